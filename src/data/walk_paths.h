// The routes that customers walk, position by position, for each store size: the street in front
// of the boutique and the way through the shop to the exit, with the action points on the way.
#pragma once

#include <span>

namespace data {

struct PathPoint {
  int x = 0, y = 0;  // whole pixels in the customer holders' space, y downward
  friend bool operator==(const PathPoint&, const PathPoint&) = default;
};

enum class WalkPath { Street = 1, Store = 2 };

inline constexpr int streetPathLength = 497;
inline constexpr int storePathLength = 2148;

// Every position of a path for store size 1..3; empty for another size. An index at or past the
// end ends the walk on that path.
std::span<const PathPoint> customerMovePath(WalkPath path, int storeSize);

// Where a holder that is not in use stands, outside the scene; the visit screen parks the holder
// left behind by a layer change elsewhere.
inline constexpr PathPoint customerParkedPos = {-782, 0};
inline constexpr PathPoint visitCustomerParkedPos = {-130, 272};

// The street index at which a customer decides whether to enter: 280, 297, 314 by store size; 0 for another
// size.
int streetEntryCheckIndex(int storeSize);

// Inside, a customer moves 4 indexes a step once its order is served or past this index, else 1.
inline constexpr int storeFastStepFromIndex = 1500;
inline constexpr int storeFastStep = 4;

// What the action points of the shop path stand for, in their order along it.
enum class PointMeaning {
  EntranceEffect,
  TurnToBack,
  ClothMannequin,
  SundryMannequin,
  ToLowerHolder,
  TurnMirrored,
  ClothRack1,
  ClothRack2,
  ClothRack3,
  TurnToFront,
  SundryRack1,
  ManagerReaction,
  SundryRack2,  // stores of size 3 only
  FittingRoom,
  TurnUnmirrored,
  ToUpperHolder,
  PackingStand,
  Counter,
  Leaving,
  TurnMirroredAtExit,
};

// When a point acts: always, or while a floor rack is stocked (and shown), or while staff works.
enum class PointCondition {
  Always,
  ClothRack1Stocked,
  ClothRack2Stocked,
  ClothRack3ShownAndStocked,
  SundryRack1Stocked,
  ManagerWorks,
  SundryRack2ShownAndStocked,
  PackingStaffWorks,
};

// The walker's operation a point runs, with `code` as its argument: a stop motion, a stance
// (1 front view, 2 back view, 3 unmirrored, 4 mirrored) or a layer (1 to the lower holder,
// 2 back to the upper); a staff reaction alone has no code.
enum class PointAction { Stop, Stance, Layer, StaffReaction };

struct ActionPoint {
  int index = 0;  // on the shop path
  PointMeaning meaning{};
  PointCondition when{};
  PointAction action{};
  int code = 0;
  int reactingStaffKind = 0;  // the store staff kind whose post reacts when one of it works; 0 none
};

// The action points of store size 1..3 in list order (19, 19, 20); empty for another size.
std::span<const ActionPoint> actionPoints(int storeSize);

}  // namespace data
