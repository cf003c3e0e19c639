// The boost items of the day: the day's copies of the consumables and what the chosen boosts change.
#pragma once

namespace game {
struct mainclip;
}

namespace day {

// Takes the day's copies of the held consumables and applies the boosts chosen for the day.
void salesShopItemSet(game::mainclip& game);
// During a day, after a confirmed save of the held items: the day's copies take in what the holdings
// gained since they were taken; what the day used stays used and no boost is applied again.
void salesShopItemRefresh(game::mainclip& game);
// The customers' buy chance in percent before the decoration's area bonus: 100 on a shopping spree, else 30.
int salesShopItemBuyPer(const game::mainclip& game);

}  // namespace day
