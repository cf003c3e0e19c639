/*
 * Answers how many staff members a kind has and what each one costs, from constexpr tables chosen
 * by place and kind. The count and the row lookup share one selector, so they agree on which
 * members exist. A member's number is its position in its table, so new members belong at the end.
 */
#include "data/staff.h"

#include <span>

namespace data {

namespace {

// The table form of a StaffRow, without the text keys, which staffRow builds from the numbers.
struct Member {
  int level;
  Price price;
  int lockEntry;  // -1: no lock
};

constexpr Price free{};

// Members in order, kind after kind.
constexpr Member storeEntrance[] = {{1, inBrooches(30), -1}};
constexpr Member storeCoordinator[] = {{6, inBrooches(30), 4}};
constexpr Member storePacking[] = {{4, inBrooches(40), 2},
                                   {21, inBrooches(50), 10},
                                   {30, inBrooches(60), 12},
                                   {35, inBrooches(80), 16},
                                   {40, inBrooches(100), 17}};
constexpr Member storeCashier[] = {
    {0, free, -1}, {5, inBrooches(40), 3}, {9, inBrooches(50), 6}, {13, inBrooches(60), 8}};
// The prices and locks are shared, but the text keys differ, because they include the place.
constexpr Member managers[] = {{3, inBrooches(100), 1}, {23, inBrooches(100), 11}};  // in both places
constexpr Member atelierCutting[] = {{0, free, -1}, {8, inGold(30000), 5}};
constexpr Member atelierSewing[] = {{0, free, -1}, {11, inGold(30000), 7}};
constexpr Member atelierDecoration[] = {{0, free, -1}, {14, inGold(30000), 9}};
constexpr Member atelierCheering[] = {{2, inBrooches(50), 0},
                                      {6, inBrooches(60), 4},
                                      {10, inBrooches(70), 13},
                                      {12, inBrooches(90), 14},
                                      {20, inBrooches(100), 15}};

// The order of each list is the kind's number, so it must not change. A place other than Store
// reads the atelier's list.
std::span<const Member> members(Place place, int kind) {
  constexpr std::span<const Member> store[] = {storeEntrance, storeCoordinator, storePacking, storeCashier,
                                               managers};
  constexpr std::span<const Member> atelier[] = {atelierCutting, atelierSewing, atelierDecoration,
                                                 atelierCheering, managers};
  if (kind < 1 || kind > staffKindCount) return {};
  return place == Place::Store ? store[kind - 1] : atelier[kind - 1];
}

}  // namespace

int staffCount(Place place, int kind) {
  return static_cast<int>(members(place, kind).size());
}

// Store kind 3, member 2 gives level 21, 50 brooches and lock entry 10. Member 0 gives none, like
// a number past the end.
std::optional<StaffRow> staffRow(Place place, int kind, int member) {
  const auto list = members(place, kind);
  if (member < 1 || member > static_cast<int>(list.size())) return std::nullopt;
  const Member& m = list[member - 1];
  const int p = static_cast<int>(place);
  StaffRow row{wordKey("staff", {p, kind, member}, "name"), wordKey("staff", {p, kind, member}, "exp"),
               m.level, m.price, std::nullopt};
  // Entry 0 is a real lock, held by the first cheering member, so the test must let 0 through.
  if (m.lockEntry >= 0) row.lockEntry = m.lockEntry;
  return row;
}

}  // namespace data
