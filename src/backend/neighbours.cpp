#include "backend/neighbours.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "backend/names.h"
#include "backend/player_record.h"
#include "data/limits.h"

namespace backend {

namespace {

struct Neighbour {
  std::string_view name;
  int level, area, size;
  std::array<int, 2> floor;  // two tile themes laid as a checkerboard
  int wallpaper;
  std::array<int, 4> fixtures;  // racks, fitting room, packing stand, counter
  std::array<int, 5>
      staff;  // the member at each store post: entrance, coordinator, packing, cashier, manager
};

// clang-format off
constexpr Neighbour neighbours[] = {
    // name               level area size  floor     wall  fixtures          staff
    {"Petite Rose",           3,  1,  1, {2, 2},     2,  {2, 1, 2, 1},     {1, 0, 1, 1, 0}},
    {"Clair de Lune",         6,  2,  1, {5, 6},     5,  {5, 5, 4, 5},     {1, 1, 2, 1, 0}},
    {"Bonbon Boutique",       8,  2,  1, {7, 1},     7,  {7, 7, 7, 7},     {1, 0, 1, 2, 0}},
    {"Atelier Mimosa",       11,  3,  2, {8, 8},     9,  {8, 8, 8, 8},     {1, 1, 2, 2, 1}},
    {"Maison Printemps",     15,  4,  2, {3, 11},   12,  {11, 3, 11, 11},  {1, 0, 3, 2, 1}},
    {"Blue Ribbon",          21,  5,  2, {14, 15},  14,  {14, 15, 14, 14}, {1, 1, 3, 3, 1}},
    {"Café Couture",         26,  6,  3, {17, 17},  18,  {17, 17, 18, 17}, {1, 1, 4, 2, 2}},
    {"Robe du Ciel",         31,  7,  3, {20, 21},  20,  {21, 20, 20, 21}, {1, 1, 4, 3, 1}},
    {"Lavender Loft",        36,  8,  3, {23, 23},  24,  {23, 24, 23, 23}, {1, 1, 5, 4, 2}},
    {"Velvet Door",          45,  9,  3, {25, 26},  26,  {25, 25, 26, 25}, {1, 1, 5, 3, 2}},
    {"Menthe et Fil",        52, 10,  2, {10, 27},  27,  {27, 10, 27, 27}, {0, 1, 3, 4, 1}},
    {"Golden Thimble",       86, 16,  3, {28, 19},  28,  {28, 28, 28, 28}, {1, 1, 5, 4, 2}},
};
// clang-format on

// The Hangul names that databases made before gave four neighbours: they read as boutique names in one
// language only, and are renamed once to the names above (`renameNeighbours`).
struct FormerName {
  int index;  // in `neighbours`
  std::string_view name;
};
constexpr FormerName formerNames[] = {
    {1, "달빛 양장점"}, {4, "봄날의 옷장"}, {7, "하늘 드레스룸"}, {10, "민트 테일러"}};

// The seed mark in `meta`: "1" for the first names, "2" for today's.
constexpr std::string_view seedMark = "2";

constexpr int floorEntries = 64, wallpaperEntries = 16, fixtureEntries = 10, staffEntries = 10;

std::string joined(int count, auto&& entry) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i) text += ',';
    text += std::to_string(entry(i));
  }
  return text;
}

void open(Database& db, const Neighbour& n, std::int64_t uid) {
  auto& insert = db.statement("INSERT INTO neighbours(uid, folded, looks) VALUES(?, ?, ?)");
  insert.bind(1, uid);
  insert.bind(2, nameKey(n.name));
  insert.bind(3, nameLookKey(n.name));
  insert.exec();

  createRecord(db, uid);
  const int side = static_cast<int>(std::lround(std::sqrt(data::storeFloorTileCount(n.size))));
  const auto write = [&](std::string_view key, const std::string& value) { writeValue(db, uid, key, value); };
  write("qmGameIdInfoString", std::string(n.name));  // a player's name is kept with the account
  write("qGameLevelNum", std::to_string(n.level));
  write("mapAreaNum", std::to_string(n.area));
  write("storeSizeTypNum", std::to_string(n.size));
  write("storeClothRackHoldNum", std::to_string(data::storeClothRackCount(n.size)));
  write("storeSundryRackHoldNum", std::to_string(data::storeSundryRackCount(n.size)));
  write("storeFloorApplyArray",
        joined(floorEntries, [&](int i) { return n.floor[(i / side + i % side) % 2]; }));
  write("storeWallpaperApplyArray", joined(wallpaperEntries, [&](int) { return n.wallpaper; }));
  write("storeDecoApplyArray", joined(fixtureEntries, [&](int i) { return i < 4 ? n.fixtures[i] : 1; }));
  write("storeStaffEmployArray", joined(staffEntries, [&](int i) { return i < 5 ? n.staff[i] : 0; }));
}

// A neighbour keeps its former name where it no longer bears it, or where a player has since taken the new
// one: two boutiques of one name would be told apart by no one.
void renameNeighbours(Database& db) {
  auto& rename = db.statement(
      "UPDATE record SET value = ?2 WHERE uid = ?1 AND key = 'qmGameIdInfoString' AND value = ?3"
      " AND NOT EXISTS(SELECT 1 FROM accounts WHERE name = ?2)");
  for (const FormerName& f : formerNames) {
    rename.reset();
    rename.bind(1, firstNeighbour + f.index);
    rename.bind(2, std::string(neighbours[f.index].name));
    rename.bind(3, std::string(f.name));
    rename.exec();
  }
}

}  // namespace

void seedNeighbours(Database& db) {
  static_assert(std::size(neighbours) == neighbourCount);
  std::string mark;
  if (auto& seeded = db.statement("SELECT value FROM meta WHERE key = 'neighbours'"); seeded.executeStep()) {
    mark = seeded.getColumn(0).getString();
    seeded.reset();
  }
  if (mark == seedMark) return;
  if (mark.empty()) {
    for (int i = 0; i < neighbourCount; ++i) open(db, neighbours[i], firstNeighbour + i);
  } else {
    renameNeighbours(db);
  }
  auto& write = db.statement("INSERT OR REPLACE INTO meta(key, value) VALUES('neighbours', ?)");
  write.bind(1, std::string(seedMark));
  write.exec();
}

}  // namespace backend
