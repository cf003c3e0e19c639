#include "shop/draw_rules.h"

#include "game/mainclip.h"

namespace shop {

void clothDrawPlusProc(game::mainclip&, int, std::int64_t) {}

void clothDrawItemPlusProc(game::mainclip&, int, std::int64_t, std::int64_t) {}

void clothDrawDataEndProc(game::mainclip&) {}

}  // namespace shop
