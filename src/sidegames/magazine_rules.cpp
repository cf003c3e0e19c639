// The fashion magazine's rules on the main object: the items owned by page, an entry's look and label, the
// buy of an item and the costume a complete page gives.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/fields.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "rules/magazine.h"
#include "rules/wallet.h"
#include "server/holdings_save.h"
#include "sidegames/magazine_screen.h"

namespace sidegames {

using game::mainclip;

std::vector<int>& magazinePageList(mainclip& game, int page) {
  const std::array<std::vector<int>*, 8> pages{
      &game.fashionMagazineItemInfoArray1, &game.fashionMagazineItemInfoArray2,
      &game.fashionMagazineItemInfoArray3, &game.fashionMagazineItemInfoArray4,
      &game.fashionMagazineItemInfoArray5, &game.fashionMagazineItemInfoArray6,
      &game.fashionMagazineItemInfoArray7, &game.fashionMagazineItemInfoArray8};
  return *pages[static_cast<std::size_t>(std::clamp(page, 1, 8) - 1)];
}

bool magazineItemHeld(const std::vector<int>& list, int item) {
  const auto i = static_cast<std::size_t>(item - 1);
  return item >= 1 && i < list.size() && list[i] == 1;
}

MagazineEntryLook magazineEntryLook(int code) {
  if (code >= 1 && code <= 5) return {1, code, true};
  if (code >= 6 && code <= 12) return {code - 4, 0, false};
  return {};
}

std::string magazineItemLabel(int page, int item) {
  return "typ" + std::to_string(page) + "_" + std::to_string(item);
}

void fashionMagazineItemBuyProc(mainclip& game) {
  // Another price type pays nothing.
  rules::currencyMinusProc(game, static_cast<data::RewardKind>(game.fashionMagazineBuyItemPriceTyp),
                           game.fashionMagazineBuyItemPrice);
  rules::fashionMagazineItemReceiveProc(game, game.fashionMagazineBuyItemTyp, game.fashionMagazineBuyItemNo);
}

void fashionMagazineItemBuyEnd(mainclip& game) {
  game.fashionMagazineBuyItemTyp = 0;
  game.fashionMagazineBuyItemNo = 0;
  game.fashionMagazineBuyItemPriceTyp = 0;
  game.fashionMagazineBuyItemPrice = 0;
}

void fashionMagazineGainProc(mainclip& game, int page) {
  if (page < 1 || page > 8) return;
  game.fashionMagazineGainNum = page;
  std::vector<int>& costumes = game.clothHoldInfoArray5;
  // The record keeps twenty entries of this type, the eight costumes first.
  if (costumes.size() < 20) costumes.resize(20, 0);
  costumes[static_cast<std::size_t>(page - 1)] = 1;
  if (game.link)
    server::zgQuillaModeClothHoldInfoSave(game, {{server::clothHoldKey(5), game::joinList(costumes)}});
  game::messageMCOpen(game, "fashionmagazinegain");
}

}  // namespace sidegames
