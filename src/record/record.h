// The player's record as the server keeps it and the full load returns it: every key with its group, its
// kind, the save that writes it and its value in a new game. Plain rows that the server and the game both
// read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "record/totals.h"

namespace record {

enum class Kind : std::uint8_t {
  Number,  // a whole number, decimal on the wire
  Text,
  List,  // entries joined by ","; "" in a save or a load leaves the list as it is
  Rack,  // a list that also travels as "EMPTY" when the rack holds nothing
};

// Where the server takes a key's value from when it answers a load.
enum class Source : std::uint8_t {
  Record,   // the player's stored record
  Account,  // the account itself: its number, the boutique name, the transfer key
  Setting,  // the server's settings: version, event, keyword, switches
  Clock,    // the server's clock
  Today,    // the player's counters of the current server day
};

// How a group travels in the load reply.
enum class Shape : std::uint8_t {
  Row,       // a list whose first element is an object holding the keys
  Optional,  // as Row, or an empty text while the group's first key is 0 (no active quest)
  Object,    // a plain object
  Top,       // keys directly on the reply
};

enum class Group : std::uint8_t {
  info,
  shop,
  cloth,
  Material,
  Deco,
  Stuff,
  StoreRack,
  AtelierRack,
  WareRack,
  Item,
  Research,
  Collection,
  Quest,
  Achieve,
  Top,
  Env,
  today_info,
};

struct GroupRow {
  Group group;
  std::string_view name;  // the group's key in the load reply ("" for the reply itself)
  Shape shape;
};

// A key's value in a new game. A list has `length` entries "0", except entries `from` to `to` (counted
// from 1), which hold `mark`. A rack of length 0 holds nothing and travels as "EMPTY".
struct NewGame {
  std::int64_t number = 0;
  std::string_view text = {};
  int length = 0;
  int from = 0, to = 0;
  std::string_view mark = {};
};

struct Key {
  std::string_view name;  // the key in the load, and in its save unless `form` names it otherwise
  Group group;
  Kind kind;
  Source source;
  // The save that writes this key under the "" convention, and the key's place in that save's form (`ud`
  // being 1); "" and 0 for keys that only the server changes. Currency totals change through the
  // currency calls (currencies.h).
  std::string_view save;
  int field;
  NewGame newGame;
  // What a number may hold: a save that sends a value outside it is refused, and a stored value outside it
  // (from before the range was kept) is read as its nearest end.
  Range range = counted;
  // The most entries a list or rack takes, as many as the game holds of it: its new-game length, unless it
  // starts shorter than it may grow (a rack, the truck's order). A save that sends more is refused, and a
  // load that brings more is cut to it.
  std::size_t most = 0;
  std::string_view form = {};

  std::string_view formName() const { return form.empty() ? name : form; }
  std::size_t mostEntries() const { return most > 0 ? most : static_cast<std::size_t>(newGame.length); }
};

// The fullest rack of any area, cloth or sundry, on the floor, in the atelier or in a warehouse.
inline constexpr std::size_t rackMostEntries = 9;
// The truck's waiting order: item type and number, pieces, price, experience, reward type and amount, and
// pieces delivered.
inline constexpr std::size_t truckOrderEntries = 8;

// Every key, in the order in which the load reply carries them.
std::span<const Key> keys();
// The key with this load name, or nullptr.
const Key* find(std::string_view name);
// The keys that `save` writes, in the order of its form.
std::vector<const Key*> saveFields(std::string_view save);
// Every save that writes keys under the "" convention, each once, in the order of first appearance.
std::vector<std::string_view> saves();

std::span<const GroupRow> groups();
const GroupRow& group(Group group);

// The new-game list of a list or rack key, entry by entry.
std::vector<std::string> newGameList(const Key& key);
// The new-game value as the wire carries it: decimal, the text, the joined list, or "EMPTY".
std::string newGameWire(const Key& key);

// Lists and racks on the wire.
inline constexpr std::string_view emptyRack = "EMPTY";
std::string joinList(const std::vector<std::string>& entries);
std::vector<std::string> splitList(std::string_view text);

}  // namespace record
