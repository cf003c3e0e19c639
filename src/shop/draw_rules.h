// What a costume draw pays and grants: a hit grants the target costume, a miss a consolation prize; both
// pay the card's price in brooches, and the draw waits until the server has answered.
#pragma once

#include <cstdint>

namespace game {
struct mainclip;
}

namespace shop {

void clothDrawPlusProc(game::mainclip& game, int number, std::int64_t price);
void clothDrawItemPlusProc(game::mainclip& game, int kind, std::int64_t price, std::int64_t amount);
void clothDrawDataEndProc(game::mainclip& game);

}  // namespace shop
