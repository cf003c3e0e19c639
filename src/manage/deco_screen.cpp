// The decoration screen's opening and leaving, its top controls (category tabs, close, the tab to the staff
// screen), the level marks of the store list and the drag of the two item strips.
#include "manage/deco_screen.h"

#include <algorithm>
#include <string>

#include "atelier/atelier.h"
#include "atelier/production.h"
#include "data/limits.h"
#include "data/unlocks.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "game/top_bar.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "widgets/drag_list.h"
#include "widgets/store_room.h"

namespace manage {

namespace {

using stage::Clip;

// The strips scroll sideways between these x (their y stays put): 28 store slots and 18 atelier slots.
struct StripRange {
  double from, to, y;
};
constexpr StripRange stripRanges[] = {{0, 0, 0}, {-1115, 150, 27}, {-530, 150, 27}};
constexpr int stripSlots[] = {0, 28, 18};

constexpr int staffMenu = 4;
constexpr int staffTabCallFrame = 10;  // where the staff tab's slide opens the staff screen
constexpr double parkedX = -460;       // a command clip while no command runs
constexpr int levelMarks = 11;         // over store positions 3..12 (marks 1..10) and 14 (mark 11)
constexpr int areas = 18;

// The store preview's place and scale by store size (the command's code puts it back to these y).
void previewPlace(Clip& view, int storeSize) {
  view.setPos(83, 30);
  view.setScale(1);
  if (storeSize == 1) view.setY(0);
  if (storeSize == 2) view.setY(-50);
  if (storeSize == 3) {
    view.setScale(0.8);
    view.setX(133);
  }
}

}  // namespace

DecorationScreen::DecorationScreen(game::mainclip& g) : game(g) {
  clip_ = game.art.create("menuclip3", "menuMC3");
  for (int list = 1; list <= 2; ++list) {
    const StripRange& r = stripRanges[list];
    Clip& strip = menuStrip(list);
    strip.setPos(r.to, r.y);
    menuClipDrag_[static_cast<std::size_t>(list)] =
        std::make_unique<widgets::DragList>(strip, widgets::DragList::Axis::Horizontal, r.from, r.to, r.y);
    strip.setMask(&uimenu().child("mc_stripmask"));
  }
  wire();
}

DecorationScreen::~DecorationScreen() = default;

stage::Clip& DecorationScreen::uimenu() {
  return clip_->child("mc_uimenuclip");
}
stage::Clip& DecorationScreen::viewclip1() {
  return clip_->child("mc_viewclip1");
}
stage::Clip& DecorationScreen::viewclip2() {
  return clip_->child("mc_viewclip2");
}
stage::Clip& DecorationScreen::commandclip(int kind) {
  return viewclip1().child("mc_commandclip" + std::to_string(kind));
}
stage::Clip& DecorationScreen::menuStrip(int list) {
  return uimenu().child("mc_decomenuclip" + std::to_string(list));
}
widgets::DragList& DecorationScreen::menuClip(int list) {
  return *menuClipDrag_[static_cast<std::size_t>(list == 2 ? 2 : 1)];
}

void DecorationScreen::wire() {
  Clip& c = *clip_;
  for (int tab = 1; tab <= 2; ++tab)
    c.child("mc_menu" + std::to_string(tab)).onPress([this, tab](stage::PointerEvent&) { mcMenuProc(tab); });
  game::armButton(c.child("mc_menu3"), [this] { mcMenuProc(3); });
  Clip& staffTab = c.child("mc_category2");
  staffTab.onPress([this](stage::PointerEvent&) { mcCategoryProc(); });
  staffTab.setFrameScript(staffTabCallFrame, [this] { mcMenuclipMove(staffMenu); });
  // The panel takes the taps it covers; a press on a strip has started its drag by the time it gets here,
  // and the strip's place at that press is what a slot's release is measured from.
  uimenu().onPress([this](stage::PointerEvent&) {
    for (int list = 1; list <= 2; ++list)
      menuOldYPos[static_cast<std::size_t>(list)] = menuClip(list).pressedAt();
  });
  // The slots' press and release go to the list taps, which tell a tap from a drag.
  for (int list = 1; list <= 2; ++list) {
    Clip& strip = menuStrip(list);
    for (int slot = 1; slot <= stripSlots[list]; ++slot) {
      Clip& button = strip.child("btn_blank" + std::to_string(slot));
      button.onPress(
          [this, list, slot](stage::PointerEvent&) { mcDecomenuclipBtnBlankDownProc(list, slot); });
      button.onRelease(
          [this, list, slot](stage::PointerEvent&) { mcDecomenuclipBtnBlankUpProc(list, slot); });
    }
  }
  wirePanel();
  wirePreview();
  wireCommands();
}

// decoManagementInitSet
void DecorationScreen::open(game::mainclip&) {
  varInit();
  for (int list = 1; list <= 2; ++list) menuClip(list).listen();
}

// decoManagementOutSet
void DecorationScreen::leave(game::mainclip&) {
  // Every holder that might show a picture is emptied, whatever the size was: an empty one is passed over.
  widgets::storeRoomClear(viewclip1(), 3);
  wallpaperFacing.reset();
  for (int list = 1; list <= 2; ++list) menuClip(list).stop();
  // A staff tab still sliding when the screen goes by another way must not open the staff screen later.
  clip_->child("mc_category2").gotoAndStop(1);
}

bool DecorationScreen::backOverMap(game::mainclip&) {
  game::focus0(game);
  closeToBase();
  return true;
}

bool DecorationScreen::backOverDay(game::mainclip& g) {
  return backOverMap(g);
}

void DecorationScreen::varInit() {
  // Every opening starts browsing, with no staged tiles and empty layers, however the last one ended.
  commandModeReset();
  gameLanguagedecoManagementSet();
  const auto levels = data::possibleActionUnlockLevel(4);
  for (std::size_t i = 0; i < levels.size() && i < 5; ++i) tempLevel[i + 1] = levels[i];
  for (auto* held : {&game.atelierDecoHoldArray1, &game.atelierDecoHoldArray2}) {
    if (held->size() < 20) held->resize(20, 0);
    for (int i = 0; i < areas && i < game.mapAreaNum; ++i) (*held)[static_cast<std::size_t>(i)] = 1;
  }
  uimenu().child("btn_decoinfosave").setVisible(false);
  Clip& store = viewclip1();
  for (const char* rack :
       {"mc_clothrack1", "mc_clothrack2", "mc_clothrack3", "mc_sundryrack1", "mc_sundryrack2"})
    store.at(std::string(rack) + ".mc_cursor").setVisible(false);
  Clip& atelier = viewclip2();
  for (const char* rack : {"mc_clothrack1", "mc_clothrack2", "mc_sundryrack1"})
    atelier.at(std::string(rack) + ".mc_cursor").setVisible(false);
  atelier.at("mc_clothdesk.mc_closetext").setVisible(false);
  for (int kind = 1; kind <= 2; ++kind) commandclip(kind).setPos(parkedX, 0);
  widgets::storeRoomClear(store, 3);
  decoInfoSet(1);
  decoInfoSet(2);
  categoryMenuSet(1);
  widgets::storeRoomLayoutSet(store, game.storeSizeTypNum);
  previewPlace(store, game.storeSizeTypNum);
  if (game.tutorialDataInfoArray.size() > 5 && game.tutorialDataInfoArray[5] == 0 &&
      game.isTutorialModeNum == 0 && game.tutoMCOpen)
    game.tutoMCOpen(game, 6);
}

void DecorationScreen::gameLanguagedecoManagementSet() {
  if (game.gameLanguage != "ko" && game.gameLanguage != "en") return;
  Clip& c = *clip_;
  Clip& panel = uimenu();
  game::languageFrame(game, c.at("mc_category1.mc_textclip"));
  game::languageFrame(game, c.at("mc_category2.mc_menuicon"));
  for (int k = 1; k <= data::currentStoreDecoKindsMaxNum; ++k)
    game::languageFrame(game, panel.at("mc_menu1_" + std::to_string(k) + ".mc_textclip"));
  for (int k = 1; k <= data::currentAtelierDecoKindsMaxNum; ++k)
    game::languageFrame(game, panel.at("mc_menu2_" + std::to_string(k) + ".mc_textclip"));
  game::languageFrame(game, panel.at("btn_decoinfosave.mc_textclip"));
  game::languageFrame(game, panel.at("mc_hold.mc_textclip"));
}

// A mark stands over a store position whose level the player has not reached, and tells that level.
void DecorationScreen::decoUnlockLevelCheck() {
  Clip& strip = menuStrip(1);
  for (int m = 1; m <= levelMarks; ++m) {
    const int position = m <= 10 ? m + 2 : 14;
    const int level = decoUnlockLevelOf(position);
    Clip& mark = strip.child("mc_unlock_deco" + std::to_string(m));
    const bool shown = game.qmGameLevelNum < level;
    mark.setVisible(shown);
    if (shown) mark.child("txt_level").setText(std::to_string(level));
  }
}

void DecorationScreen::pointSet() {
  game::topUiPointSet(game);
}

void DecorationScreen::mcMenuclipMove(int menu) {
  leave(game);
  dayDecorationReSet();
  game::menuProc(game, menu);
}

void DecorationScreen::mcMenuProc(int tab) {
  game::focus0(game);
  if (tab == 1 || tab == 2) {
    if (clip_->child("mc_menu" + std::to_string(tab)).currentFrame() != 1) return;
    categoryMenuSet(tab);
    game::gameEffectSound(game, 18);
    return;
  }
  if (decoModeNum == 1) {
    decoVisibleTrue();
    commandclipBack(categorySubMenuNum);
  } else {
    closeToBase();
    return;
  }
  game::gameEffectSound(game, 7);
}

void DecorationScreen::mcCategoryProc() {
  game::focus0(game);
  Clip& tab = clip_->child("mc_category2");
  if (tab.currentFrame() != 1) return;
  tab.gotoAndPlay(2);
  game::gameEffectSound(game, 9);
}

// The close button and the back key: a running command is put back first, then the screen goes, over a day
// to the scene below with the furnishing taken again, else to the map.
void DecorationScreen::closeToBase() {
  if (decoModeNum == 1) {
    decoVisibleTrue();
    commandclipBack(categorySubMenuNum);
  }
  leave(game);
  if (game.mapStoreMenuNum != 1) {
    game::menuMCClose(game, game.gameMenuNum);
    game.salesDecoStaffMenuNum = 0;
    dayDecorationReSet();
    if (auto* a = dynamic_cast<atelier::Atelier*>(game.menuMC[22]); a && a->atelierStaffNum5 > 0)
      atelier::mcStaffActionProc(*a, atelier::managerSeatNum, 1);
  } else {
    game::menuProc(game, 1);
  }
  game::gameEffectSound(game, 7);
}

// Over a running day the sales floor and the atelier draw what the screen laid and applied.
void DecorationScreen::dayDecorationReSet() {
  if (game.mapStoreMenuNum == 0 || game.mapStoreMenuNum == 1) return;
  if (game.storeDecoReSet) game.storeDecoReSet(game);
  if (game.atelierDecoReSet) game.atelierDecoReSet(game);
}

DecorationScreen* decoScreen(game::mainclip& game) {
  return dynamic_cast<DecorationScreen*>(game.menuMC[3]);
}

}  // namespace manage
