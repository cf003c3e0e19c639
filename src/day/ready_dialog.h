// The preparation before every business day ("gameready"): materials topped up, the material box enlarged
// (through "materialboxupgrade"), promotions and boost items chosen; its OK opens the day.
// The box's upgrade waits for its save and is refunded on a refusal, as the shop's upgrades are.
#pragma once

#include <cstdint>

namespace game {
struct mainclip;
}

namespace day {

// Registers both dialogs with the pop-up host and points the material rules' hooks at them.
void addReadyDialogs(game::mainclip& game);
// What the map's boutique opens.
void salesReadyOpen(game::mainclip& game);

// The map under a closing pop-up that it opened with (after "another day") starts its music and shows its
// quest icon; `always` wakes an icon that already shows as well (the preparation's cancel).
void mapWake(game::mainclip& game, bool always);

// The room a material kind (1..14) has left in the box, never below 0.
std::int64_t materialRoom(const game::mainclip& game, int kind);
// The gold each promotion costs the day: the set price, half while the story's offer stands.
std::int64_t salesPromotionPrice(const game::mainclip& game);
// The preparation, when it shows, writes the promotions' prices again (after a story's offer on them).
void salesPromotionPriceSet5(game::mainclip& game);

}  // namespace day
