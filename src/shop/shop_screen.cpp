// The shop's shell: built once with every control armed, its opening and leaving, and its tabs.
#include "shop/shop_screen.h"

#include <string>

#include "data/limits.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace shop {

namespace {

using stage::Clip;

// Tabs start at 2, so every loop over mc_menu clips begins there.
constexpr int firstTab = 2, drawTab = 7, highlights = 11, listSlots = 10;
constexpr int tutorialShop = 7;

}  // namespace

ShopScreen::ShopScreen(game::mainclip& g) : game(g) {
  // The clip has to exist before the wiring, which looks up its children.
  clip_ = game.art.create("menuclip5", "menuMC5");
  wireShop();
  wireDraw();
}

ShopScreen::~ShopScreen() = default;

void ShopScreen::wireShop() {
  Clip& s = *clip_;
  game::armButton(s.child("btn_map"), [this] { btnMap(); });
  for (int t = firstTab; t <= data::currentShopMenuKindsNum; ++t)
    s.child("mc_menu" + std::to_string(t)).onPress([this, t](stage::PointerEvent&) { mcMenuProc(t); });
  // The panel's parts live on its frame 2, where it stays once armed.
  Clip& panel = s.child("mc_iteminfoclip");
  panel.gotoAndStop(2);
  panel.child("mc_itemplus").onPress([this](stage::PointerEvent&) { itemPlusMinusProc(1); });
  panel.child("mc_itemminus").onPress([this](stage::PointerEvent&) { itemPlusMinusProc(2); });
  panel.child("mc_itemmax").onPress([this](stage::PointerEvent&) { itemPlusMinusProc(3); });
  game::armButton(panel.child("btn_itembuy"), [this] { btnItembuy(); });
  // The list's frames each hold their own tap areas: arm them on every tab's frame.
  Clip& list = s.child("mc_menuclip");
  for (int t = firstTab; t <= data::currentShopMenuKindsNum; ++t) {
    list.gotoAndStop(t);
    for (int k = 1; k <= listSlots; ++k)
      list.child("btn_blank" + std::to_string(k)).onPress([this, k](stage::PointerEvent&) {
        mcMenuclipBtnBlankProc(k);
      });
  }
  // The arming loop leaves the list on the last tab's frame; this returns it to the tab that is
  // selected.
  list.gotoAndStop(shopMenuNum);
}

void ShopScreen::gameLanguageShopSet() {
  Clip& s = *clip_;
  for (int t = firstTab; t <= data::currentShopMenuKindsNum; ++t)
    game::languageFrame(game, s.at("mc_menu" + std::to_string(t) + ".mc_textclip"));
  game::languageFrame(game, s.at("mc_drawtext.mc_textclip"));
  Clip& board = s.child("mc_clothdrawclip");
  for (const char* text : {"mc_textclip1", "mc_textclip2"})
    if (Clip* c = board.find(text)) game::languageFrame(game, *c);
}

// The tab to show may have been set beforehand through the shopMenuNumSet hook, so this opens on
// shopMenuNum and does not reset it.
void ShopScreen::open(game::mainclip& g) {
  gameLanguageShopSet();
  // The size test comes first so that entry 6 is read only when the list holds it.
  if (g.tutorialDataInfoArray.size() > 6 && g.tutorialDataInfoArray[6] == 0 && g.isTutorialModeNum == 0 &&
      g.tutoMCOpen)
    g.tutoMCOpen(g, tutorialShop);
  // Hidden until a row is drawn: shopItemInfoViewProc shows the button again, but only after it
  // has found the row.
  clip_->at("mc_iteminfoclip.btn_itembuy").setVisible(false);
  shopMenuSet(shopMenuNum);
}

// btnMap and both back paths call this before they close or change the menu, so the draw board is
// put away on each of them.
void ShopScreen::leave(game::mainclip&) {
  clothDrawOutSet();
}

bool ShopScreen::backOverMap(game::mainclip& g) {
  leave(g);
  game::menuProc(g, 1);
  return true;
}

// Over a day the shop only goes; the scene below shows again.
bool ShopScreen::backOverDay(game::mainclip& g) {
  leave(g);
  game::menuMCClose(g, 5);
  return true;
}

void ShopScreen::btnMap() {
  game::focus0(game);
  leave(game);
  // Chooses between the same two exits as the back key: menuProc 1 as over the map, or closing
  // menu 5 as over a day.
  if (game.mapStoreMenuNum != 1)
    game::menuMCClose(game, 5);
  else
    game::menuProc(game, 1);
  game::gameEffectSound(game, 7);
}

void ShopScreen::shopMenuSet(int tab) {
  // An unknown tab is refused before anything is touched, so the current tab stays lit and shown.
  if (tab < firstTab || tab > data::currentShopMenuKindsNum) return;
  Clip& s = *clip_;
  for (int t = firstTab; t <= data::currentShopMenuKindsNum; ++t)
    s.child("mc_menu" + std::to_string(t)).gotoAndStop(1);
  s.child("mc_menu" + std::to_string(tab)).gotoAndStop(2);
  // The board is put away whenever another tab takes its place.
  if (shopMenuNum == drawTab && tab != drawTab) clothDrawOutSet();
  const bool draw = tab == drawTab;
  for (const char* part : {"mc_menuclip", "mc_menubg", "mc_iteminfoclip"}) s.child(part).setVisible(!draw);
  for (int k = 1; k <= highlights; ++k) s.child("mc_dpbg" + std::to_string(k)).setVisible(!draw);
  s.child("mc_clothdrawclip").setVisible(draw);
  s.child("mc_drawtext").setVisible(draw);
  // Set before the calls below, since shopItemInfoViewProc takes its tab from this field and not
  // from an argument.
  shopMenuNum = tab;
  if (draw) {
    clothDrawInfoSet();
    return;
  }
  shopItemNum = 1;
  shopItemInfoViewProc(1);
}

void ShopScreen::mcMenuProc(int tab) {
  game::focus0(game);
  shopMenuSet(tab);
  game::gameEffectSound(game, 3);
}

}  // namespace shop
