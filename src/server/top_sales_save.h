// The ranking record's save: the best day's profit and takings, and how many costume-set and mystery-house
// kinds the player holds. "" leaves a value as the server has it.
#pragma once

#include <string>

namespace game {
struct mainclip;
}

namespace server {

struct TopSales {
  std::string sc = {}, sa = {}, ca = {},
              pa = {};  // day profit, day takings, type-4 kinds held, type-6 kinds held
};

// zgQuillaModeTopSalesSave (func_No46): its "ok" raises the records to the closing day's and counts for the day
// close while one is being saved; any other answer then opens the connection error, records untouched.
void zgQuillaModeTopSalesSave(game::mainclip& game, const TopSales& values);
// After a load: the kinds of type 4 and of type 6 held, each in a save of its own when there is any.
void heldKindsSave(game::mainclip& game);

}  // namespace server
