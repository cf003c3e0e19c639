// The mystery house's prizes on the main object: the costumes and items it grants, each list kept at its
// length.
#include <algorithm>
#include <string>

#include "game/fields.h"
#include "game/mainclip.h"
#include "server/holdings_save.h"
#include "server/item_save.h"
#include "server/top_sales_save.h"
#include "sidegames/mystery_screen.h"

namespace sidegames {

namespace {

// A costume of `type` becomes held (a count already above 0 stays), and the list keeps its length.
void holdCloth(game::mainclip& game, int type, int index, std::size_t length) {
  std::vector<int>& list = server::clothHoldList(game, type);
  if (list.size() < length) list.resize(length, 0);
  auto& count = list[static_cast<std::size_t>(index)];
  if (count <= 0) count = 1;
}

}  // namespace

void mysteryHouseClothPlusProc(game::mainclip& game, int index) {
  if (index < 0 || index >= 90) return;
  game.mysteryHouseReceiveClothNum = index + 1;
  holdCloth(game, 6, index, 90);
  game.dataIsClothHoldTypNum = 6;
  if (!game.link) return;
  server::zgQuillaModeClothHoldInfoSave(game,
                                        {{"clothHoldInfoArray6", game::joinList(game.clothHoldInfoArray6)}});
  const auto kinds = std::count_if(game.clothHoldInfoArray6.begin(), game.clothHoldInfoArray6.end(),
                                   [](int n) { return n > 0; });
  server::zgQuillaModeTopSalesSave(game, {.pa = std::to_string(kinds)});
}

void mysteryHouseItemPlusProc(game::mainclip& game, int kind, int amount) {
  if (kind < 1 || kind > 8) return;
  game.mysteryHouseReceiveItemTyp = kind;
  game.mysteryHouseReceiveItemNum = amount;
  auto& held = game.shopItemHoldInfoArray;
  if (held.size() < static_cast<std::size_t>(kind)) held.resize(static_cast<std::size_t>(kind), 0);
  held[static_cast<std::size_t>(kind - 1)] += amount;
  game.shopItemSaveTypNum = 6;
  if (game.link) server::shopItemHoldSave(game);
}

void mysteryHouseSpecialClothPlusProc(game::mainclip& game, int index) {
  if (index < 0 || index >= 9) return;
  game.mysteryHouseReceiveSpecialClothNum = index + 1;
  // The list of special costumes is kept at its full 20 entries.
  holdCloth(game, 7, index, 20);
  game.dataIsClothHoldTypNum = 7;
  if (game.link)
    server::zgQuillaModeClothHoldInfoSave(
        game, {{"clothHoldInfoArray7", game::joinList(game.clothHoldInfoArray7)}});
}

}  // namespace sidegames
