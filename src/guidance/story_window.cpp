/*
 * Runs the story window from opening to closing: it pages through the loaded event's script,
 * offers the accept and decline buttons on the last page, then shows a saving, shortage or end
 * page if the reward needs one. The window works on the event fields in mainclip, so these must be
 * filled before storyMCOpen moves the clip to its story frame. Entering a frame runs that frame's
 * script, which arms the buttons and sets the text. Accepting hands over to storyEventRewardProc,
 * which may move the clip on through storyMCMove. The buttons that finish an event go through
 * storyEnd, which runs the event's end step and then closes the window.
 */
#include "guidance/story_window.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/materials.h"
#include "data/staff.h"
#include "data/stories.h"
#include "game/cut_pieces.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "guidance/story.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"

namespace guidance {

namespace {

using game::mainclip;
using stage::Clip;

StoryWindow* windowOf(mainclip& g) {
  return dynamic_cast<StoryWindow*>(g.storyMC);
}

bool speaker(std::string_view code) {
  for (std::string_view s : data::storySpeakers)
    if (s == code) return true;
  return false;
}

// The window's own words, by key, in the player's language.
std::string said(const mainclip& g, std::string_view key) {
  return g.stage.words().get(key, g.gameLanguage);
}

// The hire offer's place, 1 store or 2 atelier, as the reward step reads it (the store first).
int offerPlace(const mainclip& g) {
  if (!storyHireOffer(g)) return 0;
  return g.storyEventStoreStaffEmployNum != 0 ? 1 : 2;
}

// The hire test must come before the test for types up to 5. An accepted hire arrives as reward
// type 2 or 3, so the later test would take it for a plain currency gift and hide the decline
// button.
bool declinable(const mainclip& g) {
  const int t = g.storyEventRewardTyp;
  if (t == 0 && g.storyEventCategory == 3 && g.storyEventTyp == 74) return true;
  if (storyHireOffer(g)) return true;
  if (t <= 5) return false;
  // The bonus item in the open shop comes at once and cannot be refused.
  const bool shopBonus = g.storyEventCategory == 2 && (g.storyEventTyp == 46 || g.storyEventTyp == 50);
  return !(t == 12 && g.storyEventRewardNum == 1 && g.gameMenuNum == 5 && shopBonus);
}

std::string amountText(std::int64_t n) {
  return std::to_string(n);
}

}  // namespace

StoryWindow::StoryWindow(mainclip& game) : game_(game), cutPieces_(std::make_unique<game::CutPieces>(game)) {
  clip_ = game.art.create("storyclip", "storyMC");
  clip_->setFrameScript("story", [this] { armStory(); });
  clip_->setFrameScript("storyend", [this] {
    game::armButton(clip_->child("btn_yes2"), [this] { btnYes2(); });
    storyEventEndScriptSet2();
  });
  clip_->setFrameScript("storypointshortage", [this] {
    game::armButton(clip_->child("btn_yes3"), [this] { btnYes3(); });
    storyEventShortageScriptSet3();
  });
  // A hire's or the materials' save that the server refuses gives the saving page a way on: the end page
  // says that it could not be saved. Other waits go on to the rules that were there before.
  game.waitDialogFailProc = [next = game.waitDialogFailProc](mainclip& g) {
    // The handler captures the earlier handler but not this window, and looks the window up
    // through the game on each call. The frame test keeps it to waits that began on the saving
    // page.
    if (g.isStoryModeNum == 1 && g.storyMC && g.storyMC->clip().frameLabel() == "storysaving") {
      if (StoryWindow* w = windowOf(g)) w->saveRefused();
      return true;
    }
    return next ? next(g) : false;
  };
}

StoryWindow::~StoryWindow() = default;

void StoryWindow::cutFollowed(bool followed) {
  if (!followed) {
    // The hook goes first, so that no later frame hides the pieces again after showAll has brought
    // them back.
    hook_.reset();
    cutPieces_->showAll();
    return;
  }
  if (!hook_) hook_ = std::make_unique<stage::FrameHook>(game_.stage, [this] { hideCutPieces(); });
  hideCutPieces();
}

// The box's shape holds room about its face; the tray and the cards over it, the buttons and the saving
// badge cut what lies across their edges, and the speaker whatever lies in her bounds.
void StoryWindow::hideCutPieces() {
  // The margin comes off every side: a box at x 100 with width 300 gives a face from x 110 with
  // width 280.
  constexpr double boxRoom = 10;
  Clip& c = *clip_;
  game::Cutters by;
  if (Clip* box = c.find("mc_box"); box && box->visible()) {
    const stage::Rect b = box->stageBounds();
    by.faces.push_back({b.x + boxRoom, b.y + boxRoom, b.w - 2 * boxRoom, b.h - 2 * boxRoom});
  }
  for (const char* part : {"btn_next", "btn_conduct", "btn_noconduct", "btn_yes2", "btn_yes3",
                           "mc_rewardclip", "mc_staffdp", "txt_discount", "mc_saving"})
    if (Clip* p = c.find(part); p && p->visible()) by.faces.push_back(p->stageBounds());
  // The speaker's name tag is a face of its own beside her figure.
  if (Clip* speaker = c.find("mc_char"); speaker && speaker->visible()) {
    // The figure and the name tag are numbered like the speaker clip's frame, so frame 3 uses
    // mc_speaker3 and mc_nametag3.
    const std::string f = std::to_string(speaker->currentFrame());
    by.figure = speaker->child("mc_speaker" + f).stageHitArea();
    by.faces.push_back(speaker->child("mc_nametag" + f).stageBounds());
  }
  cutPieces_->hide(by);
}

void StoryWindow::armStory() {
  Clip& c = *clip_;
  // Both places are read before storyEventInfoSet runs, because the last page may move the accept
  // button halfway towards the decline button.
  conductPlace_ = {c.child("btn_conduct").x(), c.child("btn_conduct").y()};
  noConductPlace_ = {c.child("btn_noconduct").x(), c.child("btn_noconduct").y()};
  game::armReleaseButton(c.child("btn_next"), [this] { btnNext(); });
  game::armReleaseButton(c.child("btn_conduct"), [this] { btnConduct(); });
  game::armButton(c.child("btn_noconduct"), [this] { btnNoConduct(); });
  storyEventInfoSet();
}

bool StoryWindow::back(mainclip& g) {
  const std::string frame = clip_->frameLabel();
  // The key closes the window on the end and shortage pages only. On a story or saving page it
  // does nothing, yet the result is still true.
  if (frame != "storyend" && frame != "storypointshortage") return true;
  // Leaving by the back key drops the hire's follow-up, so that no later end page tells it.
  g.storyEventStaffEmploy = 0;
  storyEnd();
  return true;
}

// Puts the page back to its plain state before the first script page, so that buttons, staff panel
// and reward from an earlier event do not show through.
void StoryWindow::storyEventInfoSet() {
  Clip& c = *clip_;
  c.child("mc_staffdp").setVisible(false);
  c.child("btn_conduct").setVisible(false);
  c.child("btn_noconduct").setVisible(false);
  c.child("btn_conduct").setPos(conductPlace_.x, conductPlace_.y);
  c.child("btn_noconduct").setPos(noConductPlace_.x, noConductPlace_.y);
  c.child("mc_rewardclip").setVisible(false);
  c.child("txt_discount").setVisible(false);
  c.child("btn_next").setVisible(true);
  storyEventScriptProc();
}

void StoryWindow::speakerShow() {
  mainclip& g = game_;
  std::string code = g.storyEventCharTyp;
  if (code == "Pi & Staff") {
    const int p = g.storyEventScreenCheckCount;
    // Each page of a shared dialogue has its own speaker, for pages 1 to 5. A later page gets an
    // empty code, and a code that is not in the speaker list falls back to Pi.
    code = p >= 1 && p <= 5 ? g.storyEventCharDialogTyp[static_cast<std::size_t>(p)] : std::string{};
  }
  clip_->child("mc_char").gotoAndStop(speaker(code) ? code : std::string("Pi"));
}

void StoryWindow::storyEventScriptProc() {
  mainclip& g = game_;
  Clip& c = *clip_;
  const int p = g.storyEventScreenCheckCount;
  if (p >= 1 && p <= 13) c.child("txt_script").setText(g.storyEventScript[static_cast<std::size_t>(p)]);
  speakerShow();
  // Everything below belongs to the last page. With three pages, counts 1 and 2 return here and
  // count 3 goes on to show the buttons and the reward. An event with no pages counts as being on
  // its last page at once.
  if (p < g.storyEventScreenNum) return;

  c.child("btn_next").setVisible(false);
  Clip& conduct = c.child("btn_conduct");
  conduct.setVisible(true);
  conduct.child("txt_name").setText(g.storyEventConduct);
  // A lone accept button sits midway between the two places: with y 200 and 260 it stands at 230.
  // If the offer can be declined, it goes back to its own place below.
  conduct.setPos(conductPlace_.x, (conductPlace_.y + noConductPlace_.y) / 2);
  if (declinable(g)) {
    Clip& no = c.child("btn_noconduct");
    no.setVisible(true);
    no.child("txt_name").setText(said(g, "story.window.decline"));
    conduct.setPos(conductPlace_.x, conductPlace_.y);
  }

  const int place = offerPlace(g);
  if (place != 0) staffShow(place);
  const int t = g.storyEventRewardTyp;
  if (t == 18) materialsShow();
  Clip& reward = c.child("mc_rewardclip");
  if (place != 0 || (t >= 1 && t <= 5)) {
    reward.setVisible(true);
    reward.child("mc_rewardtyp").gotoAndStop(1);
    // A hire borrows the icon of passion (2) for the store or luck (3) for the atelier and shows a
    // fixed 30. The other rewards use their type as the icon frame and show the event's own
    // amount.
    reward.at("mc_rewardtyp.mc_icon").gotoAndStop(place == 1 ? 2 : place == 2 ? 3 : t);
    reward.child("txt_rewardnum")
        .setText(std::string(1, '+') += amountText(place != 0 ? 30 : g.storyEventRewardNum));
  } else if (const std::int64_t lot = storyItemBonus(g); lot > 0) {
    reward.setVisible(true);
    reward.child("mc_rewardtyp").gotoAndStop(2);
    // The item number is a valid icon frame here, since storyItemBonus gives 0 unless it lies
    // between 1 and 8.
    reward.at("mc_rewardtyp.mc_icon").gotoAndStop(g.shopItemNo);
    reward.child("txt_rewardnum").setText(std::string(1, '+') += amountText(lot));
  }
}

void StoryWindow::staffShow(int place) {
  mainclip& g = game_;
  const int kind = place == 1 ? g.storyEventStoreStaffEmployNum : g.storyEventAtelierStaffEmployNum;
  const int person = place == 1 ? g.storyEventStoreStaffTrySubNum : g.storyEventAtelierStaffTrySubNum;
  const std::optional<data::StaffRow> row = data::staffRow(static_cast<data::Place>(place), kind, person);
  // Without a catalogue row the panel stays hidden, as storyEventInfoSet left it.
  if (!row) return;
  Clip& dp = clip_->child("mc_staffdp");
  dp.setVisible(true);
  dp.child("txt_name").setText(said(g, row->nameKey));
  Clip& shown = dp.child(place == 1 ? "mc_staffdp1" : "mc_staffdp2");
  dp.child(place == 1 ? "mc_staffdp2" : "mc_staffdp1").setVisible(false);
  shown.setVisible(true);
  shown.gotoAndStop(kind);
  shown.child("mc_staff").gotoAndStop("staff" + std::to_string(person));
  // Price type 0 has no frame of its own, as frames count from 1, so it shows the first.
  dp.child("mc_pricetyp").gotoAndStop(std::max(1, static_cast<int>(row->price.typ)));
  // This is the full catalogue price, while storyStaffHire charges half of it: 100 shown here
  // costs 50.
  dp.child("txt_price").setText(amountText(row->price.amount));
  dp.child("txt_exp").setText(said(g, row->expKey));
}

void StoryWindow::materialsShow() {
  mainclip& g = game_;
  std::int64_t total = 0;
  for (int k = 1; k <= 14; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    const int have = i < g.materialHoldInfoArray.size() ? g.materialHoldInfoArray[i] : 0;
    // A stock above the box's limit counts as nothing missing, not as a negative amount. With a
    // limit of 50, 30 held and a unit price of 4, 20 are missing and add 80 to the total.
    const std::int64_t missing = std::max(0, g.materialBoxMaxNum - have);
    tempMBuyNum_[i] = static_cast<int>(missing);
    if (const auto row = data::materialRow(k)) total += row->unitPrice * missing;
  }
  // Whole-number division drops the odd unit, so a total of 81 gives 40.
  const std::string half = amountText(total / 2);
  Clip& line = clip_->child("txt_discount");
  line.setVisible(true);
  line.setText(amountText(total) + said(g, "story.window.materials") + half);
}

void StoryWindow::storyEventEndScriptSet2() {
  mainclip& g = game_;
  std::string text;
  // The place is read before the trial fields are cleared, because it is worked out from them.
  // Once they are zero, storyHireOffer no longer holds for this event.
  const int place = offerPlace(g);
  // A refusal is tested first, so that the page does not announce a hire that was not saved. The
  // trial fields are left as they are in that case.
  if (refused_) {
    text = said(g, "story.window.refused");
  } else if (place != 0) {
    text = said(g, place == 1 ? "story.window.hired.store" : "story.window.hired.atelier");
    if (place == 1) {
      g.storyEventStoreStaffEmployNum = g.storyEventStoreStaffTryNum = g.storyEventStoreStaffTrySubNum = 0;
    } else {
      g.storyEventAtelierStaffEmployNum = g.storyEventAtelierStaffTryNum = 0;
      g.storyEventAtelierStaffTrySubNum = 0;
    }
  } else {
    text = storyEndMessage(g, g.storyEventRewardTyp, g.storyEventRewardNum);
  }
  clip_->child("txt_script2").setText(text);
}

void StoryWindow::storyEventShortageScriptSet3() {
  mainclip& g = game_;
  std::string key;
  const int place = offerPlace(g);
  if (place == 1) {
    key = "story.window.short.1";
  } else if (place == 2) {
    // The text is chosen by event id, not by price type: hire events 47, 49 and 51 take the text
    // of reward type 18, and 53 and 55 that of type 1.
    key = g.storyEventTyp <= 51 ? "story.window.short.18" : "story.window.short.1";
  } else {
    const int t = g.storyEventRewardTyp;
    if ((t >= 1 && t <= 3) || t == 5 || t == 18) key = "story.window.short." + std::to_string(t);
  }
  clip_->child("txt_script3").setText(key.empty() ? std::string{} : said(g, key));
}

void StoryWindow::saveRefused() {
  // The flag must be set before the frame changes, since the end page's script reads it to choose
  // its text.
  refused_ = true;
  clip_->gotoAndStop("storyend");
}

void StoryWindow::storyEnd() {
  mainclip& g = game_;
  refused_ = false;
  // The end step runs while the event fields still hold the event and the window still counts as
  // open. The window closes even when no end step is set.
  if (g.storyEventDoneProc) g.storyEventDoneProc(g, g.storyEventCategory);
  storyMCClose(g);
}

void StoryWindow::btnNext() {
  game::focus0(game_);
  ++game_.storyEventScreenCheckCount;
  storyEventScriptProc();
  game::gameEffectSound(game_, 5);
}

void StoryWindow::btnConduct() {
  mainclip& g = game_;
  game::focus0(g);
  // The type is kept in a local because ending the event clears the field, and the sound at the
  // end still depends on it.
  const int t = g.storyEventRewardTyp;
  storyEventRewardProc(g, g.storyEventCategory, t, g.storyEventRewardNum);
  // The frame is read after the reward step, which may have moved the window to a page that must
  // stay until the player or a save moves it on. The mode test avoids ending an event whose window
  // the reward step has already closed.
  const std::string frame = clip_->frameLabel();
  const bool waits = frame == "storysaving" || frame == "storyend" || frame == "storypointshortage";
  if (!waits && g.isStoryModeNum == 1) storyEnd();
  game::gameEffectSound(g, t == 0 ? 1 : 6);
}

void StoryWindow::btnNoConduct() {
  game::focus0(game_);
  // Declining runs the same end step as accepting; only the reward step is left out.
  storyEnd();
  game::gameEffectSound(game_, 7);
}

void StoryWindow::btnYes2() {
  mainclip& g = game_;
  game::focus0(g);
  // The window must be closed before the follow-up below, because storyEventGuard turns down any
  // event while isStoryModeNum is not 0.
  storyEnd();
  game::gameEffectSound(g, 6);
  if (g.storyEventStaffEmploy == 1) {
    g.storyEventStaffEmploy = 0;
    // The kind hired picks the follow-up event of category 2: kinds 1 to 5 give 27 to 31 for the
    // store and 32 to 36 for the atelier, so kind 3 leads to 29 or 34.
    const int k = g.staffEmploySub;
    if (k >= 1 && k <= 5 && g.storyEventTyp2Proc) {
      if (g.staffEmployTyp == 1) g.storyEventTyp2Proc(g, 26 + k);
      if (g.staffEmployTyp == 2) g.storyEventTyp2Proc(g, 31 + k);
    }
  }
}

void StoryWindow::btnYes3() {
  game::focus0(game_);
  storyEnd();
  game::gameEffectSound(game_, 1);
}

std::string storyEndMessage(const mainclip& g, int rewardTyp, int amount) {
  const stage::Words& words = g.stage.words();
  const auto& lang = g.gameLanguage;
  const std::string stem = "story.window.end." + std::to_string(rewardTyp);
  if (rewardTyp >= 1 && rewardTyp <= 5)
    return words.get(stem, lang) + std::to_string(amount) + words.get(stem + ".after", lang);
  // For types 8 to 15 the amount picks the text: 1 means doubled, 50 means half price, and other
  // amounts give no text. This test must precede the wider 6 to 22 range, which would otherwise
  // take these types by their own key.
  if (rewardTyp >= 8 && rewardTyp <= 15) {
    if (amount == 1) return words.get("story.window.end.double", lang);
    if (amount == 50) return words.get("story.window.end.half", lang);
    return {};
  }
  if (rewardTyp >= 6 && rewardTyp <= 22) return words.get(stem, lang);
  return {};
}

void storyMCOpen(mainclip& g) {
  StoryWindow* w = windowOf(g);
  // Nothing changes when the window or its holder is absent. The mode stays 0, which
  // storyEventProc takes as a sign that the event did not open.
  if (!w || !g.mc_storyloadclip) return;
  g.mc_storyloadclip->addChild(w->clipPtr());
  g.isStoryModeNum = 1;
  w->clip().gotoAndStop("story");
  w->clip().at("mc_curtain.mc_deep").setVisible(g.isMessageNum == 1);
  w->cutFollowed(true);
}

void storyMCClose(mainclip& g) {
  if (StoryWindow* w = windowOf(g)) {
    w->cutFollowed(false);
    // Frame 1 is the closed state, which storyMCMove checks for before it moves the clip.
    w->clip().gotoAndStop(1);
    w->clip().removeFromParent();
  }
  g.isStoryModeNum = 0;
}

void storyMCMove(mainclip& g, const std::string& frame) {
  StoryWindow* w = windowOf(g);
  // A move that arrives after the window has closed is dropped, so a late step cannot bring up a
  // page with no event behind it.
  if (!w || g.isStoryModeNum != 1 || w->clip().currentFrame() == 1) return;
  w->clip().gotoAndStop(frame);
}

}  // namespace guidance
