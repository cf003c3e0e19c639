// What research pays and grants: passion or luck put into an item, and the trend costume received once
// its needs are met.
#pragma once

#include <cstdint>

namespace game {
struct mainclip;
}
namespace server {
enum class ResearchInput : std::uint8_t;  // passion or luck
}

namespace shop {

void researchPassionLuckInputProc(game::mainclip& game, server::ResearchInput which, int tab, int item,
                                  std::int64_t amount);
void researchClothGetProc(game::mainclip& game);
void researchClothGetEnd(game::mainclip& game);

}  // namespace shop
