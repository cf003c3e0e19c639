#include "rules/magazine.h"

#include <array>
#include <vector>

#include "game/mainclip.h"
#include "server/item_save.h"

namespace rules {

void fashionMagazineItemReceiveProc(game::mainclip& game, int page, int item) {
  const std::array<std::vector<int>*, 8> pages{
      &game.fashionMagazineItemInfoArray1, &game.fashionMagazineItemInfoArray2,
      &game.fashionMagazineItemInfoArray3, &game.fashionMagazineItemInfoArray4,
      &game.fashionMagazineItemInfoArray5, &game.fashionMagazineItemInfoArray6,
      &game.fashionMagazineItemInfoArray7, &game.fashionMagazineItemInfoArray8};
  if (page < 1 || page > 8 || item < 1 || item > 14) return;
  std::vector<int>& list = *pages[static_cast<std::size_t>(page - 1)];
  if (list.size() < 14) list.resize(14, 0);
  list[static_cast<std::size_t>(item - 1)] = 1;
  // The magazine's own purchase and the mystery house follow the save's answer.
  if (game.gameMenuNum == 14) game.shopItemSaveTypNum = 4;
  if (game.gameMenuNum == 16) game.shopItemSaveTypNum = 5;
  // The mystery house's prize dialog names the last find of the pages it and the deliveries hand out.
  if (page >= 4) {
    game.mysteryHouseReceiveMagazineTyp = page;
    game.mysteryHouseReceiveMagazineNum = item;
  }
  if (game.link) server::fashionMagazinePageSave(game, page);
}

}  // namespace rules
