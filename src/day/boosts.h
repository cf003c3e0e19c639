// The boost items of the day: the day's copies of the consumables and what the chosen boosts change.
#pragma once

namespace game {
struct mainclip;
}

namespace day {

// Takes the day's copies of the held consumables and applies the boosts chosen for the day.
void salesShopItemSet(game::mainclip& game);

}  // namespace day
