/*
 * Runs the map screen: it wires the presses, sets the map up on each opening and slides it between
 * two pages. A slide starts in stageMoveStart, advances through a frame hook and ends in
 * stageMoveStop, which marks the areas and places the cursor again. A menu press takes two steps:
 * mcMenuclipProc starts the button's slide, and a script on the button's late frame then calls
 * mcMenuclipMove, which leaves the map. isMove_ and menuSliding_ keep most presses out while
 * either kind of slide runs.
 */
#include "hub/map.h"

#include <cmath>

#include "data/limits.h"
#include "data/unlocks.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "platform/device.h"
#include "server/board_loads.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace hub {

using game::mainclip;
using stage::Clip;

namespace {

// These buttons sit on the screen's own clip and stay put while the pages slide. 14 and 16 lie
// inside mc_mapclip and have a second copy for page 2, so they are handled apart.
constexpr int fixedMenus[] = {3, 5, 6, 7, 8, 10, 11, 12, 13, 15, 17};
// The buttons with a caption of their own language frame.
constexpr int captionedMenus[] = {3, 5, 6, 7, 8, 11, 13, 17};

// The cursor stands this far above (below) an area's mark.
int cursorOffset(int area) {
  switch (area) {
    case 5:
      return 10;
    case 9:
      return 5;
    case 10:
      return -5;
    case 12:
      return -15;
    case 11:
    case 13:
    case 14:
    case 15:
    case 16:
      return -30;
    case 17:
    case 18:
      return 15;
    default:
      return -25;
  }
}

// Tutorials count from 1 and the array from 0. A number past the array's end counts as not seen,
// so tutorialIf may still open it.
bool tutorialSeen(const mainclip& game, int n) {
  const auto& t = game.tutorialDataInfoArray;
  return n >= 1 && static_cast<std::size_t>(n) <= t.size() && t[n - 1] == 1;
}

void tutorialIf(mainclip& game, int n, bool when) {
  if (when && game.isTutorialModeNum == 0 && game.isDailybonusNum == 0 && !tutorialSeen(game, n) &&
      game.tutoMCOpen)
    game.tutoMCOpen(game, n);
}

}  // namespace

// From 0 to -800 with a share of 0.45 the steps are -360, -558, -666.9 and so on, landing on the
// eleventh. Near the end it returns the target itself, so stagemapMove can compare for equality;
// shrinking steps alone would crawl on long after the eye sees no change.
double stagemapStep(double x, double target, double share) {
  const double next = x + (target - x) * share;
  return std::abs(target - next) <= 2 ? target : next;
}

MapScreen::MapScreen(mainclip& game) : game_(game) {
  clip_ = game.art.create("menuclip1", "menuMC1");
  Clip& map = clip_->child("mc_mapclip");
  for (int n = 1; n <= data::currentAreaMaxNum; ++n)
    game::armButton(map.child("mc_area" + std::to_string(n)), [this, n] {
      game::focus0(game_);
      mcAreaProc(n);
    });
  auto slideCall = [this](Clip& b, int frame) {
    // A slide that was pressed before the map opened again (which forgets the press) opens nothing.
    b.setFrameScript(frame, [this] {
      if (menuClipNum > 0) mcMenuclipMove(menuClipNum);
    });
  };
  for (int n : fixedMenus) {
    Clip& b = clip_->child("mc_menuclip" + std::to_string(n));
    // Button 12 calls back one frame later than the others and takes its press on btn_blank inside
    // it, while the frame script still sits on the button.
    slideCall(b, n == 12 ? 11 : 10);
    Clip& target = n == 12 ? b.child("btn_blank") : b;
    target.onPress([this, n](stage::PointerEvent&) { mcMenuclipProc(n); });
  }
  for (const char* name : {"mc_menuclip14", "mc_menuclip16", "mc_menuclip14_1", "mc_menuclip16_1"}) {
    const std::string s = name;
    // "mc_menuclip" fills indexes 0 to 10, so index 12 is the second digit: 4 or 6. Plain names
    // have 13 characters, and the page-2 copies have 15 with "_1".
    const int n = s[12] == '4' ? 14 : 16;
    const bool copy = s.size() > 13;
    Clip& b = map.child(s);
    slideCall(b, 10);
    b.onPress([this, n, copy](stage::PointerEvent&) {
      // The page-2 copies answer only while page 2 rests.
      if (copy && currentPosNum_ != xNum2_) return game::focus0(game_);
      mcMenuclipProc(n);
    });
  }
  clip_->child("mc_menuclip21").onPress([this](stage::PointerEvent&) { mcMenuclipSalesMove(); });
  clip_->child("mc_nextarea").onPress([this](stage::PointerEvent&) { mcNextareaMove(); });
  clip_->child("mc_questicon").onPress([this](stage::PointerEvent&) {
    game::focus0(game_);
    game::gameEffectSound(game_, 4);
    if (game_.questMCOpen) game_.questMCOpen(game_, game_.isQuestDoneNum == 0 ? "questcheck" : "questend");
  });
  // The lock only takes the visit button's taps.
  clip_->child("mc_unlock_goto").onPress([this](stage::PointerEvent&) { game::focus0(game_); });
}

void MapScreen::mapInitSet() {
  mainclip& g = game_;
  menuSliding_ = false;
  const bool noIntro = g.isIntroMcNum == 0;
  tutorialIf(g, 16, noIntro && tutorialSeen(g, 2) && g.isMessageNum == 0);
  // A dialog that the map opens with it ("gameready" after "another day") would cover what they point at.
  const bool noPopUp = g.isMessageNum == 0;
  // 17 needs both 2 and 16 seen, and 16 needs 2, so the three come in that order, if need be over
  // several openings of the map.
  tutorialIf(g, 17, tutorialSeen(g, 2) && tutorialSeen(g, 16) && noPopUp);
  tutorialIf(g, 18, g.mapAreaNum == 2 && noPopUp);
  tutorialIf(g, 33, g.mapAreaNum == 9 && noPopUp);
  Clip& quest = clip_->child("mc_questicon");
  quest.child("mc_book").gotoAndStop(1);
  quest.setVisible(false);
  gotoShopMenuUnlockLevelCheck();
  varInit();
  mapAreaSet();
  mapAreaViewSet();
  if (g.mapExtrasSet) g.mapExtrasSet(g);
  if (noIntro && g.isTutorialModeNum == 0 && g.warehouseHoldNum == 1 && g.isMessageNum == 0) {
    // The loop does not stop at the first hook: each one that is set runs, in this order, whatever
    // the one before it did.
    for (auto [hook, kind] : {std::pair{&g.storyEventTyp3Proc, 1},
                              {&g.storyEventTyp3Proc, 2},
                              {&g.storyEventTyp3Proc, 0},
                              {&g.storyEventTyp4Proc, 0}})
      if (*hook) (*hook)(g, kind);
    // Without a running quest about half of the openings ask for one: a draw of 0.3 gives 1 and
    // calls the check, 0.7 gives 2 and does not.
    if (g.questTypNum == 0) {
      // Six quests done today: no roll at all.
      if (g.questCountNum < 6 && static_cast<int>(g.device.random01() * 2) + 1 == 1 && g.questCheckProc)
        g.questCheckProc(g, 0);
    } else {
      quest.setVisible(true);
      quest.child("mc_book").gotoAndPlay(2);
      if (g.questDoneCheckProc) g.questDoneCheckProc(g);
    }
  }
  if (g.warehouseHoldNum == 1 && g.isDeliveryModeNum == 0 && g.warehouseDeliveryTimerStart)
    g.warehouseDeliveryTimerStart(g);
  // The map's music also starts behind the level-up and coupon dialogs; any other message keeps it
  // from starting here.
  const bool quietPopup =
      g.isMessageNum == 0 || game::messageMCShows(g, "levelup") || game::messageMCShows(g, "coupon");
  if (noIntro && g.isDailybonusNum == 0 && quietPopup) game::gameBgSoundPlay(g, 1);
}

void MapScreen::varInit() {
  mainclip& g = game_;
  menuClipNum = 0;
  // The flag is set as soon as the load is asked for, so an empty mailbox does not send a new
  // request on each opening.
  if (g.isMailBoxLoadNum == 0 && g.mailboxSNArray.empty() && g.link) {
    server::zgQuillaModeGiftboxDataLoad(g);
    g.isMailBoxLoadNum = 1;
  }
  mailboxMarkSet();
  if ((g.questTypNum == 7 || g.questTypNum == 8) && g.questStoreDecoCheckProc) g.questStoreDecoCheckProc(g);
  gameLanguageMapSet();
}

void MapScreen::mailboxMarkSet() {
  Clip& mark = clip_->at("mc_menuclip12.mc_mailboxeffect");
  const bool mail = !game_.mailboxTypArray.empty();
  mark.setVisible(mail);
  mail ? mark.gotoAndPlay(2) : mark.gotoAndStop(1);
}

void MapScreen::gameLanguageMapSet() {
  if (game_.gameLanguage != "ko" && game_.gameLanguage != "en") return;
  for (int n : captionedMenus)
    game::languageFrame(game_, clip_->at("mc_menuclip" + std::to_string(n) + ".mc_menuicon"));
  game::languageFrame(game_, clip_->at("mc_menuclip21.mc_menuicon"));
}

void MapScreen::gotoShopMenuUnlockLevelCheck() {
  const auto levels = data::possibleActionUnlockLevel(1);
  // With no level listed the unlock level is 0, which hides the badge for any level from 0 up.
  const int unlock = levels.empty() ? 0 : levels[0];
  Clip& badge = clip_->child("mc_unlock_goto");
  badge.setVisible(game_.qmGameLevelNum < unlock);
  badge.child("txt_level").setText(std::to_string(unlock));
}

// With area 4 current, 1 to 3 show their branch, 4 stands on frame 2, 5 beckons as next and 6
// onward are locked. A current area out of range still gets these marks but leaves the cursor
// untouched.
void MapScreen::mapAreaSet() {
  const int current = game_.mapAreaNum;
  Clip& map = clip_->child("mc_mapclip");
  for (int n = 1; n <= data::currentAreaMaxNum; ++n) {
    Clip& a = map.child("mc_area" + std::to_string(n));
    a.gotoAndStop(n == current ? 2 : 1);
    a.child("mc_branch").setVisible(n < current);
    Clip& next = a.child("mc_next");
    next.setVisible(n == current + 1);
    n == current + 1 ? next.gotoAndPlay(1) : next.gotoAndStop(1);
    a.child("mc_lock").setVisible(n > current + 1);
  }
  if (current < 1 || current > data::currentAreaMaxNum) return;
  Clip& area = map.child("mc_area" + std::to_string(current));
  Clip& cursor = clip_->child("mc_areacursor");
  const stage::Rect b = area.contentBounds();
  double x = area.x() + std::floor(b.w / 2);
  // The cursor is not a child of the sliding map, so page 2's shift is taken off by hand: an area
  // at x 1000 and 60 wide puts it at 1000 + 30 - 800 = 230.
  if (current > 9) x -= 800;
  cursor.setPos(x, area.y() + cursorOffset(current));
  Clip& name = cursor.child("mc_name");
  if (game_.gameLanguage == "ko" || game_.gameLanguage == "en") game::languageFrame(game_, name);
  name.child("mc_areaname").gotoAndStop(current);
  cursor.child("mc_cursor").gotoAndPlay(2);
  // The cursor shows only when the page in view holds the current area. Before the first slide the
  // direction is 0 and its visibility is left alone.
  if (isDirectionNum_ == 1) cursor.setVisible(current <= 9);
  if (isDirectionNum_ == 2) cursor.setVisible(current > 9);
}

void MapScreen::mapAreaViewSet() {
  clip_->child("mc_nextarea").setVisible(false);
  game::gameEffectSound(game_, 1);
  stageMoveStart(game_.mapAreaNum >= 10 ? 2 : 1);
}

void MapScreen::stageMoveStart(int page) {
  game::focus0(game_);
  // The cursor would stand still while the map moves under it, so it hides until stageMoveStop
  // runs mapAreaSet.
  clip_->child("mc_areacursor").setVisible(false);
  isMove_ = 1;
  isDirectionNum_ = page;
  slide_ = stage::FrameHook(game_.stage, [this] { stagemapMove(); });
}

void MapScreen::stagemapMove() {
  if (isMove_ != 1) return;
  Clip& map = clip_->child("mc_mapclip");
  const double target = isDirectionNum_ == 2 ? xNum2_ : xNum1_;
  const double x = stagemapStep(map.x(), target, moveSpeedNum_);
  map.setX(x);
  if (x == target) {
    currentPosNum_ = target;
    stageMoveStop(target);
  }
}

void MapScreen::stageMoveStop(double x) {
  isMove_ = 0;
  stageRemoveListener();
  Clip& arrow = clip_->child("mc_nextarea");
  arrow.setVisible(true);
  // The arrow's frame is the number of the page in view; mcNextareaMove reads it back to pick the
  // other one.
  arrow.gotoAndStop(x == xNum2_ ? 2 : 1);
  mapAreaSet();
}

void MapScreen::mcNextareaMove() {
  game::focus0(game_);
  Clip& arrow = clip_->child("mc_nextarea");
  const int to = arrow.currentFrame() == 1 ? 2 : 1;
  arrow.setVisible(false);
  game::gameEffectSound(game_, 1);
  stageMoveStart(to);
}

// With area 4 current, a press on 2 opens the branch dialog, 4 the day's preparation, 5 the move
// and 7 the look ahead. selectAreaNum is set only for the branch and the look ahead.
void MapScreen::mcAreaProc(int n) {
  if (isMove_ == 1 || menuSliding_) return;
  mainclip& g = game_;
  game::gameEffectSound(g, 14);
  if (n < g.mapAreaNum) {
    g.selectAreaNum = n;
    game::messageMCOpen(g, "branch");
  } else if (n == g.mapAreaNum) {
    game::gameBgSoundStop(g, 1);
    if (g.salesReadyOpen) g.salesReadyOpen(g);
  } else if (n == g.mapAreaNum + 1) {
    game::messageMCOpen(g, "areamove");
  } else {
    g.selectAreaNum = n;
    game::messageMCOpen(g, "areainfo");
  }
}

Clip& MapScreen::menuButton(int n) {
  if (n == 14 || n == 16) {
    const bool page2 = currentPosNum_ == xNum2_;
    return clip_->at("mc_mapclip.mc_menuclip" + std::to_string(n) + (page2 ? "_1" : ""));
  }
  return clip_->child("mc_menuclip" + std::to_string(n));
}

void MapScreen::mcMenuclipProc(int n) {
  game::focus0(game_);
  if (isMove_ == 1 || menuSliding_) return;
  Clip& b = menuButton(n);
  // A button off its first frame has already been pressed, so a second press must not restart its
  // slide.
  if (b.currentFrame() != 1) return;
  menuSliding_ = game::pressMenuSlide(game_, b, *this, n);
  if (n == 12 && !game_.mailboxTypArray.empty()) clip_->at("mc_menuclip12.mc_mailboxeffect").gotoAndStop(1);
}

void MapScreen::mcMenuclipMove(int menuNum) {
  // Cleared before mapOutSet, which would otherwise take the finished slide for an abandoned one
  // and send all the buttons back to frame 1.
  menuSliding_ = false;
  mapOutSet();
  game::menuProc(game_, menuNum);
}

void MapScreen::mcMenuclipSalesMove() {
  game::focus0(game_);
  if (menuSliding_) return;
  game::gameBgSoundStop(game_, 1);
  game::gameEffectSound(game_, 9);
  if (game_.salesReadyOpen) game_.salesReadyOpen(game_);
}

void MapScreen::mapOutSet() {
  // A menu button still sliding when the map goes another way (the top bar's plus buttons) opens nothing
  // later.
  if (menuSliding_) {
    for (int n : fixedMenus) clip_->child("mc_menuclip" + std::to_string(n)).gotoAndStop(1);
    for (const char* name : {"mc_menuclip14", "mc_menuclip16", "mc_menuclip14_1", "mc_menuclip16_1"})
      clip_->at(std::string("mc_mapclip.") + name).gotoAndStop(1);
    menuSliding_ = false;
  }
  if (game_.mapExtrasOutSet) game_.mapExtrasOutSet(game_);
  game::gameBgSoundStop(game_, 1);
  // Dropping the hook halts a page slide midway with isMove_ still 1; the next opening starts a
  // new slide from where the map stands.
  stageRemoveListener();
}

}  // namespace hub
