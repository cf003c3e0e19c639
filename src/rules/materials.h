// The material box: 14 kinds of materials bought with gold, ten at a time or filled to the box's capacity,
// which grows by 5 for brooches up to 200. Every change is saved at once; where gold or brooches are short
// the buying place shows its note and nothing is bought.
#pragma once

#include <cstdint>

namespace game {
struct mainclip;
}

namespace rules {

// Adds units of a kind (1..14) and saves the holdings.
void materialPlusProc(game::mainclip& game, int kind, std::int64_t amount);
// Fills every kind to the capacity and saves the holdings.
void materialAllPlusProc(game::mainclip& game);
// Five more units of room for every kind; saves the capacity (`saveTag` goes with the save).
void materialBoxUpgradeProc(game::mainclip& game, int saveTag = 0);

// What ten units, or the room left in a kind, or the room left in every kind cost in gold. The whole box
// costs half under the story's half-price materials.
std::int64_t materialTenPrice(int kind);
std::int64_t materialFullPrice(const game::mainclip& game, int kind);
std::int64_t materialAllFullPrice(const game::mainclip& game);
// The brooches of the next box expansion: the shop's price, half while the story's offer is open.
std::int64_t materialBoxUpgradePrice(const game::mainclip& game);

// The buying buttons of the preparation dialog and the atelier's box.
void materialTenBuy(game::mainclip& game, int kind, std::int64_t amount);
void materialFullBuy(game::mainclip& game, int kind);
void materialAllFullBuy(game::mainclip& game);
void materialBoxUpgrade(game::mainclip& game, std::int64_t price);

}  // namespace rules
