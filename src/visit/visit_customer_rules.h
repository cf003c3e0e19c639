// The visiting customer's rules apart from the clips: who may pass the visited boutique (by its area), and
// what each point of the walk through it does (by its store size).
#pragma once

#include <span>
#include <vector>

namespace visit {

// The kinds of an area 1..18: its 1xx kinds in order, the matching 5xx kinds, then kind 6; empty for
// another area. The special customers 1..5 never visit.
std::vector<int> visitCustomerKinds(int area);

// What a point of the store walk does. A stop code 1..11 (0 none), a stance 1 front, 2 back, 3 mirror off,
// 4 mirror on (0 none), a layer change 1 to the lower holder, 2 back up (0 none), a staff post that reacts
// (0 none) with its pose, and whether every slot's overlap flag clears.
struct VisitorAction {
  int stop = 0, stance = 0, layer = 0, staffPost = 0, staffPose = 0;
  bool clearOverlap = false;
};

// The store path's action points of size 1..3 (19, 19, 20 ascending indexes); empty for another size.
std::span<const int> visitorActionNumArray(int size);
// The action of list position `position` in a store of that size (nothing for a position not used).
VisitorAction visitorAction(int size, int position);

}  // namespace visit
