// The research screen: its tabs, the items of a tab, the panel of the item shown with its inputs of
// passion and luck, and the receipt of a finished costume.
#include "shop/research_screen.h"

#include <algorithm>
#include <string>

#include "data/cloth.h"
#include "data/research.h"
#include "data/unlocks.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "server/item_save.h"
#include "shop/research_rules.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "widgets/item_picture.h"

namespace shop {

namespace {

using server::ResearchInput;
using stage::Clip;

constexpr int tabCount = 8, rowCount = 5;
constexpr int clothType = 3;
constexpr int tutorialResearch = 8;

// The number that ends the names of a currency's touch clips, such as mc_touchclip1 for passion
// and mc_touchallclip2 for luck.
int side(ResearchInput which) {
  return which == ResearchInput::Passion ? 1 : 2;
}

const char* boxName(ResearchInput which) {
  return which == ResearchInput::Passion ? "mc_needpassion" : "mc_needpluck";
}

}  // namespace

ResearchScreen::ResearchScreen(game::mainclip& g) : game(g) {
  // The clip must exist before wire(), which looks up its children to attach the controls.
  clip_ = game.art.create("menuclip6", "menuMC6");
  wire();
}

ResearchScreen::~ResearchScreen() = default;

void ResearchScreen::wire() {
  Clip& s = *clip_;
  game::armButton(s.child("btn_map"), [this] { btnMap(); });
  for (int t = 1; t <= tabCount; ++t)
    game::armButton(s.child("mc_menu" + std::to_string(t)), [this, t] {
      game::focus0(game);
      researchMenuSet(t);
      game::gameEffectSound(game, 3);
    });
  for (int r = 1; r <= rowCount; ++r)
    s.at("mc_menuclip.btn_blank" + std::to_string(r)).onPress([this, r](stage::PointerEvent&) {
      mcMenuclipBtnBlankProc(r);
    });
  // Each currency has two controls that share one handler; the flag tells the ten-input from the
  // input of all that is missing.
  for (ResearchInput which : {ResearchInput::Passion, ResearchInput::Luck}) {
    const std::string k = std::to_string(side(which));
    game::armButton(s.at("mc_touchclip" + k + ".btn_blank"),
                    [this, which] { mcTouchclipProc(which, false); });
    game::armButton(s.child("mc_touchallclip" + k), [this, which] { mcTouchclipProc(which, true); });
  }
  game::armButton(s.child("btn_earn"), [this] { btnEarn(); });

  // What the research save's reply and the receipt's confirmation ask of the screen.
  // A reply that comes after the screen was left draws nothing: the next opening draws afresh. One that
  // comes after the player moved to another tab, or left and came back, keeps the costume on view: the
  // item it remembers is of another tab's list.
  game.researchItemInfoViewProc = [this](game::mainclip& g, int item) {
    if (g.gameMenuNum != 6) return;
    // After an input on tab 2, item 3, a reply that finds tab 4 on view redraws the item tab 4
    // already shows, not its item 3. After a reopening inputTabNum is 0, which matches no tab, so
    // the item on view is kept too.
    researchItemInfoViewProc(inputTabNum == researchMenuNum ? item : researchItemNum);
  };
  game.researchClothGetEnd = [](game::mainclip& g) { researchClothGetEnd(g); };
  game::Fields& f = *game.fields;
  BOUTIQUE_BIND_FIELDS(f, game, researchItemName, researchItemNeedPassionNum, researchItemNeedLuckNum,
                       researchItemActionNum, storyEventDiscountTypNum17, storyEventDiscountTypNum17_1,
                       researchClothCountedNo);
  f.bind("menuMC6.researchMenuNum", researchMenuNum);
  f.bind("menuMC6.researchItemNum", researchItemNum);
  f.bind("menuMC6.isUnlockMode", isUnlockMode);
  f.bind("menuMC6.usePassionNum", usePassionNum);
  f.bind("menuMC6.useLuckNum", useLuckNum);
}

void ResearchScreen::gameLanguageResearchSet() {
  Clip& s = *clip_;
  game::languageFrame(game, s.child("mc_textclip"));
  game::languageFrame(game, s.at("mc_progresstexteffect.mc_textclip"));
  game::languageFrame(game, s.at("btn_earn.mc_textclip"));
  game::languageFrame(game, s.at("mc_needpassion.mc_textclip"));
  game::languageFrame(game, s.at("mc_needpluck.mc_textclip"));
  game::languageFrame(game, s.at("mc_touchallclip1.mc_textclip"));
  game::languageFrame(game, s.at("mc_touchallclip2.mc_textclip"));
  for (int t = 1; t <= tabCount; ++t)
    game::languageFrame(game, s.at("mc_menu" + std::to_string(t) + ".mc_textclip"));
}

void ResearchScreen::open(game::mainclip& g) {
  // Forgets the input of an earlier opening, so a late reply to it cannot choose the item drawn
  // now.
  inputTabNum = 0;
  gameLanguageResearchSet();
  // Entry 7 belongs to tutorial 8. The size is tested before the entry is read, and the tutorial
  // opens only if its entry is 0, no tutorial is running and the hook is set.
  if (g.tutorialDataInfoArray.size() > 7 && g.tutorialDataInfoArray[7] == 0 && g.isTutorialModeNum == 0 &&
      g.tutoMCOpen)
    g.tutoMCOpen(g, tutorialResearch);
  clip_->child("btn_earn").setVisible(false);
  clip_->child("mc_touchallclip1").setVisible(false);
  clip_->child("mc_touchallclip2").setVisible(false);
  researchMenuSet(1);
}

void ResearchScreen::leave(game::mainclip&) {}

bool ResearchScreen::backOverDay(game::mainclip& g) {
  leave(g);
  game::menuMCClose(g, g.gameMenuNum);
  return true;
}

// With mapStoreMenuNum at 1 the way back goes through menu 1; otherwise this menu just closes over
// what lies below.
void ResearchScreen::close() {
  if (game.mapStoreMenuNum == 1)
    game::menuProc(game, 1);
  else
    game::menuMCClose(game, game.gameMenuNum);
}

void ResearchScreen::btnMap() {
  game::focus0(game);
  close();
  game::gameEffectSound(game, 7);
}

void ResearchScreen::researchMenuSet(int tab) {
  if (tab < 1 || tab > tabCount) return;
  Clip& s = *clip_;
  for (int t = 1; t <= tabCount; ++t) s.child("mc_menu" + std::to_string(t)).gotoAndStop(1);
  s.child("mc_menu" + std::to_string(tab)).gotoAndStop(2);
  // Both numbers are set before the drawing, which reads the tab from researchMenuNum and falls
  // back on researchItemNum when it is given an item the tab lacks.
  researchItemNum = 1;
  researchMenuNum = tab;
  researchItemInfoViewProc(1);
}

void ResearchScreen::mcMenuclipBtnBlankProc(int row) {
  game::focus0(game);
  // The screen has five row buttons whatever the tab holds, so a press on a row without an item is
  // dropped here, before any sound.
  if (row < 1 || row > data::researchItemCount(researchMenuNum)) return;
  researchItemInfoViewProc(row);
  game::gameEffectSound(game, 4);
}

void ResearchScreen::rowsSet() {
  Clip& list = clip_->child("mc_menuclip");
  const std::string& lang = game.gameLanguage;
  // Goes through all five rows, not just the tab's items, so that names, needs and held marks left
  // by a longer tab are cleared.
  for (int r = 1; r <= rowCount; ++r) {
    const auto row = data::researchRow(researchMenuNum, r);
    list.child("txt_name" + std::to_string(r)).setText(row ? game.stage.words().get(row->nameKey, lang) : "");
    Clip& need = list.child("mc_need" + std::to_string(r));
    need.setVisible(row.has_value());
    if (row) {
      need.child("txt_needp").setText(std::to_string(row->needPassion));
      need.child("txt_needl").setText(std::to_string(row->needLuck));
    }
    list.child("mc_rowdone" + std::to_string(r))
        .setVisible(row && researchClothHeld(game, researchMenuNum, r));
  }
}

void ResearchScreen::researchUnlockLevelCheck() {
  const int tab = researchMenuNum;
  isUnlockMode = 0;
  // The first tab is treated as open at every level and has no lock marks to set; isUnlockMode is
  // already 0 by then.
  if (tab <= 1) return;
  Clip& list = clip_->child("mc_menuclip");
  const int level = data::researchCategoryUnlockLevel(tab);
  const bool locked = game.qmGameLevelNum < level;
  for (int r = 1; r <= data::researchItemCount(tab); ++r) {
    // Marks are named by tab and row, such as mc_unlock_research3_2. They are set both ways, so a
    // level gained since the last drawing hides them again.
    Clip& mark = list.child("mc_unlock_research" + std::to_string(tab) + "_" + std::to_string(r));
    mark.setVisible(locked);
    if (locked) mark.child("txt_level").setText(std::to_string(level));
  }
  isUnlockMode = locked ? 1 : 0;
}

// The flag rises only when a picture was really added, so the next drawing does not try to remove
// one that is not there.
void ResearchScreen::researchClothAddClip(int number) {
  Clip& holder = clip_->child("mc_cloth");
  if (widgets::addItemClip(game.art, {&holder}, data::ItemPicture::Large, widgets::ItemKinds::All, clothType,
                           number))
    isClothAddNum = 1;
}

void ResearchScreen::inputsHide() {
  Clip& s = *clip_;
  s.child("btn_earn").setVisible(false);
  for (int k = 1; k <= 2; ++k) {
    Clip& ten = s.child("mc_touchclip" + std::to_string(k));
    // The cursor goes back to its first frame before its clip is hidden, so it does not stay in
    // the middle of its motion.
    ten.child("mc_cursor").gotoAndStop(1);
    ten.setVisible(false);
    s.child("mc_touchallclip" + std::to_string(k)).setVisible(false);
  }
}

// Redraws the whole screen for one item of the current tab and makes it the selection that inputs
// and the receipt act on. Tab changes, row presses, a save's reply and the confirmed receipt all
// come through here.
void ResearchScreen::researchItemInfoViewProc(int item) {
  // A reply may name an item of the tab shown before (item 5 while tab 5 shows): the item on view stays.
  if (item < 1 || item > data::researchItemCount(researchMenuNum)) item = researchItemNum;
  const auto row = data::researchRow(researchMenuNum, item);
  if (!row) return;
  Clip& s = *clip_;
  // Everything that can be pressed for an item is hidden first, and only researchProgressViewProc
  // shows it again. A held item skips that call and so offers no input.
  inputsHide();

  researchItemNum = item;
  // The list goes to the tab's frame before the lock marks and rows are set, since both look up
  // children of this clip.
  s.child("mc_menuclip").gotoAndStop(researchMenuNum);
  researchUnlockLevelCheck();
  rowsSet();

  // Must be filled before researchProgressViewProc: researchInputAmount takes the tab and item
  // from this record, and with the old one the buttons would answer for the item shown before.
  game.researchItemTyp = researchMenuNum;
  game.researchItemNo = item;
  game.researchItemName = game.stage.words().get(row->nameKey, game.gameLanguage);
  game.researchItemNeedPassionNum = row->needPassion;
  game.researchItemNeedLuckNum = row->needLuck;
  game.researchItemActionNum = row->actionNum;

  const bool held = researchClothHeld(game, researchMenuNum, item);
  // The old picture leaves before the new one enters, so the holder has one at a time.
  if (isClothAddNum == 1) {
    widgets::removeItemClip(s.child("mc_cloth"));
    isClothAddNum = 0;
  }
  researchClothAddClip(row->clothNumber);
  s.child("txt_name").setText(game.researchItemName);

  s.child("mc_complete").setVisible(held);
  // A held costume shows as complete whatever its progress lists say, so they are not read here.
  if (held) {
    s.child("txt_per").setText(game.stage.words().get("research.complete", game.gameLanguage));
    s.child("mc_perbar").setScaleX(1);
    s.child("mc_needpassion").setVisible(false);
    s.child("mc_needpluck").setVisible(false);
    s.child("mc_actionclip").setVisible(false);
  } else {
    researchProgressViewProc(researchMenuNum, item);
  }
  for (int r = 1; r <= rowCount; ++r) s.child("mc_dpbg" + std::to_string(r)).gotoAndStop(r == item ? 2 : 1);
}

void ResearchScreen::researchProgressViewProc(int tab, int item) {
  Clip& s = *clip_;
  const ResearchProgress p = researchProgress(game, tab, item);
  // What is still missing of each currency. It can be 0 for one while the other still keeps the
  // item unfinished.
  usePassionNum = p.needPassion - p.passion;
  useLuckNum = p.needLuck - p.luck;
  const int percent = researchPercent(p);
  s.child("mc_perbar").setScaleX(percent / 100.0);
  Clip& action = s.child("mc_actionclip");
  // A ready item swaps the need boxes and the action for the earn button. The return leaves the
  // input controls as inputsHide left them, hidden.
  if (p.ready()) {
    s.child("mc_needpassion").setVisible(false);
    s.child("mc_needpluck").setVisible(false);
    action.setVisible(false);
    s.child("btn_earn").setVisible(true);
    s.child("txt_per").setText("100%");
    game::gameEffectSound(game, 51);
    return;
  }
  s.child("btn_earn").setVisible(false);
  s.child("mc_needpassion").setVisible(true);
  s.child("mc_needpluck").setVisible(true);
  action.setVisible(true);
  s.at("mc_needpassion.txt_num").setText(std::to_string(p.passion) + "/" + std::to_string(p.needPassion));
  s.at("mc_needpluck.txt_num").setText(std::to_string(p.luck) + "/" + std::to_string(p.needLuck));
  const std::string label = "a" + std::to_string(game.researchItemActionNum);
  // An action number without a label of its own in the clip falls back on a1.
  action.gotoAndStop(action.hasLabel(label) ? label : "a1");
  s.child("txt_per").setText(std::to_string(percent) + "%");
  for (ResearchInput which : {ResearchInput::Passion, ResearchInput::Luck}) {
    const std::string k = std::to_string(side(which));
    Clip& ten = s.child("mc_touchclip" + k);
    // The controls ask the same rule that the press will ask, so one is shown only when its input
    // would be accepted now. The ten-input's cursor plays just while it is offered.
    const bool tenOffered = researchInputAmount(game, which, false) > 0;
    ten.setVisible(tenOffered);
    if (tenOffered)
      ten.child("mc_cursor").gotoAndPlay(2);
    else
      ten.child("mc_cursor").gotoAndStop(1);
    s.child("mc_touchallclip" + k).setVisible(researchInputAmount(game, which, true) > 0);
  }
}

void ResearchScreen::mcTouchclipProc(ResearchInput which, bool all) {
  game::focus0(game);
  Clip& s = *clip_;
  Clip& effect = s.at(std::string(boxName(which)) + ".mc_effect");
  // Any frame but the first means this currency's effect is still running from the last press, so
  // a quick second press pays nothing.
  if (effect.currentFrame() != 1) return;
  // What is missing now, and whether the player holds it: a reply may not have redrawn the panel yet.
  const std::int64_t amount = researchInputAmount(game, which, all);
  if (amount <= 0) return;
  const std::string k = std::to_string(side(which));
  // Hidden until the next drawing decides again whether an input is offered. The ten-input goes in
  // both cases, the all-input only when it was the one pressed.
  s.child("mc_touchclip" + k).setVisible(false);
  if (all) s.child("mc_touchallclip" + k).setVisible(false);
  effect.gotoAndPlay(2);
  if (Clip* action = s.findAt("mc_actionclip.mc_action")) action->gotoAndPlay(2);
  s.child("mc_progresstexteffect").gotoAndPlay(2);
  // Noted before the input is sent, so that a reply, however soon it comes, finds the tab it
  // belongs to.
  inputTabNum = game.researchItemTyp;
  researchPassionLuckInputProc(game, which, game.researchItemTyp, game.researchItemNo, amount);
  game::gameEffectSound(game, which == ResearchInput::Passion ? 49 : 50);
}

void ResearchScreen::btnEarn() {
  game::focus0(game);
  Clip& earn = clip_->child("btn_earn");
  // The button's visibility is the guard against a second press: it is hidden before the grant
  // starts, and a later drawing shows it again only for an item that is ready and not held.
  if (!earn.visible()) return;
  earn.setVisible(false);
  researchClothGetProc(game);
  game::gameEffectSound(game, 52);
}

}  // namespace shop
