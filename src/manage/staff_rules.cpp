// What the staff screen's panel decides before it shows anything: who is held, what a person costs under
// a story's offer, which lock marks stand and whether the kind's hire button may show at all.
#include <span>

#include "data/staff.h"
#include "data/unlocks.h"
#include "game/mainclip.h"
#include "manage/staff_purchase.h"
#include "manage/staff_screen.h"

namespace manage {

int atelierSeatIndex(int kind, int line) {
  if (kind >= 1 && kind <= 3 && line >= 1 && line <= 3) return 3 * (line - 1) + (kind - 1);
  if (kind == 4) return 9;
  if (kind == 5) return 10;
  return -1;
}

bool staffHeld(const game::mainclip& g, int place, int kind, int person) {
  const std::vector<int>* list = staffHoldArray(g, place, kind);
  return list && person >= 1 && static_cast<std::size_t>(person) <= list->size() && (*list)[person - 1] > 0;
}

int staffStoryOfferKind(int place, int kind) {
  // The store's codes follow the order its offers were written in, not the kinds'.
  constexpr int store[] = {1, 4, 2, 3, 5};
  if (kind < 1 || kind > data::staffKindCount) return 0;
  if (place == 1) return store[kind - 1];
  if (place == 2) return 5 + kind;
  return 0;
}

std::int64_t staffOfferPrice(int offer, int place, int kind, std::int64_t price) {
  const int named = staffStoryOfferKind(place, kind);
  return named != 0 && offer == named ? price / 2 : price;
}

int staffLockLevel(int place, int kind, int person) {
  const auto row = data::staffRow(static_cast<data::Place>(place), kind, person);
  if (!row || !row->lockEntry) return 0;
  const std::span<const int> levels = data::possibleActionUnlockLevel(5);
  const auto entry = static_cast<std::size_t>(*row->lockEntry);
  return entry < levels.size() ? levels[entry] : 0;
}

bool staffHireGateOpen(int level, int place, int kind) {
  const int count = data::staffCount(static_cast<data::Place>(place), kind);
  for (int n = 1; n <= count; ++n)
    if (const int first = staffLockLevel(place, kind, n); first > 0) return level >= first;
  return true;
}

}  // namespace manage
