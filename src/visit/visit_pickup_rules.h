// What a pick-up on a visit gives: the reward kind of a roll, the bubbles a set-up offers under the day's
// limit, the amounts, the cloth a bubble shows, and the player's own rack that a picked cloth goes onto.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "floor/customers_rules.h"

namespace game {
struct mainclip;
}

namespace visit {

using salesfloor::Draw;

enum ReceiveKind : int { ReceiveCloth = 1, ReceiveGold = 2, ReceivePassion = 3, ReceiveLuck = 4 };

// A roll of 1..100: 1..20 a cloth, 21..70 gold, 71..85 passion, 86..100 luck.
int receiveKindOf(int roll);

// The bubbles (1 at cloth rack 1, 2 at sundry rack 1, 3 at cloth rack 2) that a set-up places, each while
// the day's count with the bubbles before it stays under the limit and its rack shows.
std::vector<int> receiveBubbles(int receiveCount, const std::array<bool, 3>& racksShown);

// The amount a taken bubble grants: gold 10..50, passion and luck 1..3.
std::int64_t receiveAmount(int kind, const Draw& draw);

// The cloth a bubble shows: any item of types 1..6, carried onto the rack at its top base price.
struct ReceiveClothPick {
  int typ = 0, no = 0;
  bool sundry = false;
  std::int64_t price = 0;
};
ReceiveClothPick receiveClothPick(const Draw& draw);

// Where a picked cloth goes: the stored rack's code key ("atelierClothRackInfoArray2"), whether that rack is
// in a warehouse, or, when no rack has room, the key of the line that says which racks are full.
struct ReceiveRack {
  std::string codesKey;
  bool warehouse = false;
  std::string fullKey;
};
ReceiveRack receiveRackOf(game::mainclip& game, bool sundry);

}  // namespace visit
