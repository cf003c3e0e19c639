// Hands the shop and research screens to the main object: the router's menus 5 and 6.
#pragma once

namespace game {
struct mainclip;
}

namespace shop {

class ShopScreen;
class ResearchScreen;

void shopWire(game::mainclip& game, ShopScreen& shop, ResearchScreen& research);

}  // namespace shop
