/*
 * Shows one magazine page at a time: its picture, its item list and its lit tab. The constructor
 * wires buttons, drags and named fields once; open redraws on each entry, and leave stops the
 * drags again. What is drawn follows fashionMagazineMenuNum, which a tab tap changes through
 * mcDpmenuclipProc before fashionMagazineMenuSet repaints the page. Ownership stays on the main
 * object, so a change to it shows only after the page is drawn again.
 */
#include "sidegames/magazine_screen.h"

#include <string>

#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "widgets/drag_list.h"

namespace sidegames {

namespace {

using stage::Clip;

constexpr int mapSound = 7;
constexpr int tutorialMagazine = 28;
constexpr int tabGrounds = 10;  // 9 and 10 are covers of issues still to come

}  // namespace

MagazineScreen::MagazineScreen(game::mainclip& g) : game(g) {
  clip_ = g.art.create("menuclip14", "menuMC14");
  clip_->gotoAndStop(1);
  game::armButton(clip_->child("btn_map"), [this] { btnMap(); });
  Clip& tabs = clip_->child("mc_dpmenuclip");
  for (int p = 1; p <= 8; ++p) {
    // Each handler keeps its own copy of p. A tap on the shown page does nothing, so its list is
    // not sent back to the top.
    game::armButton(tabs.child("btn_blank" + std::to_string(p)), [this, p] {
      if (p != fashionMagazineMenuNum) mcDpmenuclipProc(p);
    });
    Clip& list = clip_->child("mc_itemclip" + std::to_string(p));
    list.setPos(magazineListX, magazineListTop);
    list.setMask(&clip_->child("mc_itemmask"));
    // The lower bound comes first: y runs from -170 to 57, a travel of 227.
    lists_[static_cast<std::size_t>(p - 1)] = std::make_shared<widgets::DragList>(
        list, widgets::DragList::Axis::Vertical, magazineListEnd, magazineListTop, magazineListX);
    // The picture depends only on page and item (entry 7 of page 3 stops at "typ3_7"), so it is
    // set once here and not at each draw.
    for (int i = 1; i <= 14; ++i)
      list.at("mc_itembuyclip" + std::to_string(i) + ".mc_itemdp").gotoAndStop(magazineItemLabel(p, i));
    armItems(p);
  }

  game::Fields& f = *g.fields;
  f.bind("menuMC14.fashionMagazineMenuNum", fashionMagazineMenuNum);
  // A function and not a bound variable, because the answer depends on which page is shown and
  // where its list stands.
  f.add("menuMC14.listY", [this] { return game::numberText(itemList(fashionMagazineMenuNum).y()); });
  f.bind("fashionMagazineBuyItemTyp", g.fashionMagazineBuyItemTyp);
  f.bind("fashionMagazineBuyItemNo", g.fashionMagazineBuyItemNo);
  f.bind("fashionMagazineBuyItemPriceTyp", g.fashionMagazineBuyItemPriceTyp);
  f.bind("fashionMagazineBuyItemPrice", g.fashionMagazineBuyItemPrice);
  f.bind("fashionMagazineGainNum", g.fashionMagazineGainNum);
  f.bind("mysteryHouseReceiveMagazineTyp", g.mysteryHouseReceiveMagazineTyp);
  f.bind("mysteryHouseReceiveMagazineNum", g.mysteryHouseReceiveMagazineNum);
}

MagazineScreen::~MagazineScreen() = default;

Clip& MagazineScreen::itemList(int page) {
  return clip_->child("mc_itemclip" + std::to_string(page));
}

widgets::DragList& MagazineScreen::listDrag(int page) {
  return *lists_[static_cast<std::size_t>(page - 1)];
}

void MagazineScreen::open(game::mainclip&) {
  varInit();
}

// The page number is kept, so the next open shows the same page. Dragging resumes when varInit
// calls listen.
void MagazineScreen::leave(game::mainclip&) {
  clip_->at("mc_fashionmagazineclip.mc_effect").gotoAndStop(1);
  for (auto& list : lists_) list->stop();
}

bool MagazineScreen::backOverMap(game::mainclip& g) {
  game::focus0(g);
  leave(g);
  game::menuProc(g, 1);
  return true;
}

void MagazineScreen::varInit() {
  gameLanguageFashionMagazineSet();
  shopPointSet();
  fashionMagazineMenuSet();
  for (auto& list : lists_) list->listen();
  // Tutorial 28 sits at index 27. A list too short to hold it counts as nothing to show, and the
  // page is already drawn when the tutorial opens.
  if (game.tutorialDataInfoArray.size() >= tutorialMagazine &&
      game.tutorialDataInfoArray[tutorialMagazine - 1] == 0 && game.isTutorialModeNum == 0 && game.tutoMCOpen)
    game.tutoMCOpen(game, tutorialMagazine);
}

void MagazineScreen::gameLanguageFashionMagazineSet() {
  game::languageFrame(game, clip_->child("mc_textclip"));
}

void MagazineScreen::fashionMagazineMenuSet() {
  clip_->child("mc_fashionmagazineclip").gotoAndStop(fashionMagazineMenuNum);
  fashionMagazineDpInfoSet();
  fashionMagazineItemInfoSet();
  dpBgSet();
}

void MagazineScreen::fashionMagazineDpInfoSet() {
  const int p = fashionMagazineMenuNum;
  Clip& page = clip_->child("mc_fashionmagazineclip");
  Clip& drawing = page.child("mc_fashionmagazine");
  const std::vector<int>& held = magazinePageList(game, p);
  for (int i = 1; i <= 14; ++i)
    drawing.child("mc_item" + std::to_string(i)).gotoAndStop(magazineItemHeld(held, i) ? 1 : 2);
  if (p != 1) return;
  // The first volume's three extra views come with items 2, 11 and 12.
  constexpr int viewItems[] = {2, 11, 12};
  for (int v = 1; v <= 3; ++v)
    drawing.child("mc_view" + std::to_string(v)).setVisible(magazineItemHeld(held, viewItems[v - 1]));
}

void MagazineScreen::dpBgSet() {
  // Clearing all ten grounds first means the previous tab need not be remembered.
  for (int k = 1; k <= tabGrounds; ++k) clip_->child("mc_dpbg" + std::to_string(k)).gotoAndStop(1);
  clip_->child("mc_dpbg" + std::to_string(fashionMagazineMenuNum)).gotoAndStop(2);
}

void MagazineScreen::mcDpmenuclipProc(int page) {
  // The focus call runs even for a page out of range; the shown page then stays.
  game::focus0(game);
  if (page < 1 || page > 8) return;
  fashionMagazineMenuNum = page;
  fashionMagazineMenuSet();
}

void MagazineScreen::shopPointSet() {
  clip_->child("txt_shopoint").setText(std::to_string(game.qmShopPointNum));
}

void MagazineScreen::btnMap() {
  game::focus0(game);
  leave(game);
  game::menuProc(game, 1);
  game::gameEffectSound(game, mapSound);
}

}  // namespace sidegames
