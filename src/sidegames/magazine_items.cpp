// The fashion magazine's item list: the entries of a page, a tap that opens an item's buy, and the item
// shown with its mark, price or hint.
#include <string>

#include "data/magazine.h"
#include "game/mainclip.h"
#include "game/menu_slide.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "sidegames/magazine_screen.h"
#include "stage/clip.h"
#include "widgets/drag_list.h"

namespace sidegames {

namespace {

using stage::Clip;

constexpr int tapSound = 3;

// The item pages 4 to 6 are only won, so their entries take no finger (their lists still drag).
bool tappablePage(int page) {
  return page != 4 && page != 5 && page != 6;
}

}  // namespace

void MagazineScreen::armItems(int page) {
  if (!tappablePage(page)) return;
  Clip& list = itemList(page);
  for (int i = 1; i <= 14; ++i) {
    Clip& blank = list.child("btn_blank" + std::to_string(i));
    // The press keeps the item and the list's place; only a release on the same item with the list still
    // (by less than 6) opens the buy.
    blank.onPress([this, page, i](stage::PointerEvent&) { mcItemclipBtnBlankDownProc(page, i); });
    blank.onRelease([this, page, i](stage::PointerEvent&) { mcItemclipBtnBlankUpProc(page, i); });
  }
}

void MagazineScreen::mcItemclipBtnBlankDownProc(int page, int item) {
  game::focus0(game);
  currentMenuBtnNum[static_cast<std::size_t>(page - 1)] = item;
  // The press bubbles on to the list, which notes where it stood.
  menuOldYPos[static_cast<std::size_t>(page - 1)] = itemList(page).y();
}

void MagazineScreen::mcItemclipBtnBlankUpProc(int page, int item) {
  game::focus0(game);
  const auto k = static_cast<std::size_t>(page - 1);
  const double moved = itemList(page).y() - menuOldYPos[k];
  if (moved > -6 && moved < 6 && currentMenuBtnNum[k] == item) {
    itemBuyPopUp(item);
    game::gameEffectSound(game, tapSound);
  }
}

void MagazineScreen::fashionMagazineItemInfoSet() {
  const int p = fashionMagazineMenuNum;
  for (int q = 1; q <= 8; ++q) itemList(q).setVisible(q == p);
  listDrag(p).moveTo(magazineListTop);
  Clip& list = itemList(p);
  const std::vector<int>& held = magazinePageList(game, p);
  int owned = 0;
  for (int i = 1; i <= 14; ++i) {
    const auto row = data::magazineItem(p, i);
    const MagazineEntryLook look = magazineEntryLook(row ? static_cast<int>(row->code) : 0);
    Clip& blank = list.child("btn_blank" + std::to_string(i));
    Clip& entry = list.child("mc_itembuyclip" + std::to_string(i));
    const bool has = magazineItemHeld(held, i);
    owned += has;
    blank.setVisible(!has && look.buyable && tappablePage(p));
    entry.gotoAndStop(look.frame);
    entry.child("mc_ok").setVisible(has);
    if (look.frame == 1) {
      entry.child("mc_payicon").gotoAndStop(look.payIcon);
      entry.child("txt_num").setText(std::to_string(row ? row->price : 0));
    } else {
      game::languageFrame(game, entry.child("mc_textclip"));
    }
  }
  Clip& effect = clip_->at("mc_fashionmagazineclip.mc_effect");
  if (owned < 14) {
    effect.gotoAndStop(1);
    return;
  }
  effect.gotoAndPlay(2);
  Clip& star = effect.child("mc_stareffect");
  game::armStarEffect(game, star);
  star.gotoAndPlay(2);
  const std::vector<int>& costumes = game.clothHoldInfoArray5;
  const auto c = static_cast<std::size_t>(p - 1);
  if (c >= costumes.size() || costumes[c] == 0) fashionMagazineGainProc(game, p);
}

void MagazineScreen::itemBuyPopUp(int item) {
  const int p = fashionMagazineMenuNum;
  const auto row = data::magazineItem(p, item);
  if (!row) return;
  game.fashionMagazineBuyItemTyp = p;
  game.fashionMagazineBuyItemNo = item;
  game.fashionMagazineBuyItemPriceTyp = static_cast<int>(row->code);
  game.fashionMagazineBuyItemPrice = row->price;
  game::messageMCOpen(game, "fashionmagazineitembuy");
}

}  // namespace sidegames
