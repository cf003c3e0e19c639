// The arithmetic of the atelier's lines, apart from its clips: how many ticks a step takes, what the
// cheering staff, the workers' own trade and the finishing add to a piece, and whether the racks still have
// room for one more. Every random choice is floor(random x n) from the Draw handed in.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace atelier {

// floor(random x n) for a uniform random in [0, 1): 0 .. n - 1.
using Draw = std::function<int(int n)>;

// Work ticks of one step at a line seat held by staff number `staffNum` (0 empty: no work).
int makeSpeedOf(int staffNum);
// The ticks a step starting now needs: one less with a cheering staff seated, one more off with the Super
// Potion in effect.
int stepTicks(int staffNum, bool cheering, bool potion);

// A worker skilled in the item's type adds 10 to its price: staff number 2 on type 1, 3 on 2, 4 on 3, 5 on 4.
int staffFitBonus(int staffNum, int type);

// What the seated cheering staff adds to a piece at the start of its cutting: half the time, when the
// cheering staff's favourite type is the item's, an amount from its range for every cheering staff held.
std::int64_t cheeringPriceBonus(int cheeringNum, int heldCount, int type, const Draw& draw);

// A finished piece's price: its sale price (none for a design without one) times 1.8, rounded down, and
// what it gathered on the way; a design without a sale price goes for 20.
std::int64_t finishedPrice(std::optional<std::int64_t> salePrice, std::int64_t gathered);

// The atelier's racks of a division can take one more piece: what hangs there and what is under way
// together stay below the slots of the racks owned.
bool rackHasRoom(int slotsPerRack, int racksOwned, int hanging, int underWay);

}  // namespace atelier
