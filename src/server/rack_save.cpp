/*
 * Turns the stored racks of the floor, the atelier and the warehouses into pairs of code and price
 * fields, sends them as block saves, and acts on the answers. Three constant tables tie each
 * rack's wire keys to its lists in the game state and to the room or size it needs. A whole-place
 * save walks its table, lets the ownership rule choose between lists and "EMPTY", and hands the
 * fields to that place's sender. The reply comes back through one handler that knows the place,
 * counts the accepted save for the day's close, and releases the mannequin popup or the delivery
 * boards that waited on it. Lookups by code key use the same tables.
 */
#include "server/rack_save.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "game/mainclip.h"
#include "game/popup.h"
#include "record/record.h"
#include "server/counted.h"

namespace server {

namespace {

using game::mainclip;
using List = std::vector<std::string> game::RackState::*;

// Which of the boutique's rooms and sizes a rack comes with.
enum class Owner : std::uint8_t { Always, StoreSize2, StoreSize3, Warehouse1, Warehouse2 };

// The two list members are pointers to members, bound to no game until used as `game.*row.codes`,
// so the tables can be constexpr. Keys and members must name the same rack in each row: a mismatch
// would save one rack's goods under another's name, and nothing here checks it.
struct RackRow {
  std::string_view codesKey, pricesKey;
  List codes, prices;
  Owner owner;
};

using R = game::RackState;

// clang-format off
constexpr std::array<RackRow, 5> floorRacks{{
    {"storeClothRackInfoArray1",  "storeClothRackPriceArray1",  &R::storeClothRackInfoArray1,  &R::storeClothRackPriceArray1,  Owner::Always},
    {"storeClothRackInfoArray2",  "storeClothRackPriceArray2",  &R::storeClothRackInfoArray2,  &R::storeClothRackPriceArray2,  Owner::Always},
    {"storeClothRackInfoArray3",  "storeClothRackPriceArray3",  &R::storeClothRackInfoArray3,  &R::storeClothRackPriceArray3,  Owner::StoreSize2},
    {"storeSundryRackInfoArray1", "storeSundryRackPriceArray1", &R::storeSundryRackInfoArray1, &R::storeSundryRackPriceArray1, Owner::Always},
    {"storeSundryRackInfoArray2", "storeSundryRackPriceArray2", &R::storeSundryRackInfoArray2, &R::storeSundryRackPriceArray2, Owner::StoreSize3},
}};

// The atelier has no size rule: a rack goes as "EMPTY" only while it holds nothing.
constexpr std::array<RackRow, 3> atelierRacks{{
    {"atelierClothRackInfoArray1",  "atelierClothRackPriceArray1",  &R::atelierClothRackInfoArray1,  &R::atelierClothRackPriceArray1,  Owner::Always},
    {"atelierClothRackInfoArray2",  "atelierClothRackPriceArray2",  &R::atelierClothRackInfoArray2,  &R::atelierClothRackPriceArray2,  Owner::Always},
    {"atelierSundryRackInfoArray1", "atelierSundryRackPriceArray1", &R::atelierSundryRackInfoArray1, &R::atelierSundryRackPriceArray1, Owner::Always},
}};

// Warehouse 2's racks are stored after warehouse 1's: cloth 9..16, sundry 5..8.
constexpr std::array<RackRow, 24> warehouseRacks{{
    {"warehouseClothRackInfoArray1",   "warehouseClothRackPriceArray1",   &R::warehouseClothRackInfoArray1,   &R::warehouseClothRackPriceArray1,   Owner::Warehouse1},
    {"warehouseClothRackInfoArray2",   "warehouseClothRackPriceArray2",   &R::warehouseClothRackInfoArray2,   &R::warehouseClothRackPriceArray2,   Owner::Warehouse1},
    {"warehouseClothRackInfoArray3",   "warehouseClothRackPriceArray3",   &R::warehouseClothRackInfoArray3,   &R::warehouseClothRackPriceArray3,   Owner::Warehouse1},
    {"warehouseClothRackInfoArray4",   "warehouseClothRackPriceArray4",   &R::warehouseClothRackInfoArray4,   &R::warehouseClothRackPriceArray4,   Owner::Warehouse1},
    {"warehouseClothRackInfoArray5",   "warehouseClothRackPriceArray5",   &R::warehouseClothRackInfoArray5,   &R::warehouseClothRackPriceArray5,   Owner::Warehouse1},
    {"warehouseClothRackInfoArray6",   "warehouseClothRackPriceArray6",   &R::warehouseClothRackInfoArray6,   &R::warehouseClothRackPriceArray6,   Owner::Warehouse1},
    {"warehouseClothRackInfoArray7",   "warehouseClothRackPriceArray7",   &R::warehouseClothRackInfoArray7,   &R::warehouseClothRackPriceArray7,   Owner::Warehouse1},
    {"warehouseClothRackInfoArray8",   "warehouseClothRackPriceArray8",   &R::warehouseClothRackInfoArray8,   &R::warehouseClothRackPriceArray8,   Owner::Warehouse1},
    {"warehouseSundryRackInfoArray1",  "warehouseSundryRackPriceArray1",  &R::warehouseSundryRackInfoArray1,  &R::warehouseSundryRackPriceArray1,  Owner::Warehouse1},
    {"warehouseSundryRackInfoArray2",  "warehouseSundryRackPriceArray2",  &R::warehouseSundryRackInfoArray2,  &R::warehouseSundryRackPriceArray2,  Owner::Warehouse1},
    {"warehouseSundryRackInfoArray3",  "warehouseSundryRackPriceArray3",  &R::warehouseSundryRackInfoArray3,  &R::warehouseSundryRackPriceArray3,  Owner::Warehouse1},
    {"warehouseSundryRackInfoArray4",  "warehouseSundryRackPriceArray4",  &R::warehouseSundryRackInfoArray4,  &R::warehouseSundryRackPriceArray4,  Owner::Warehouse1},
    {"warehouseClothRackInfoArray9",   "warehouseClothRackPriceArray9",   &R::warehouseClothRackInfoArray9,   &R::warehouseClothRackPriceArray9,   Owner::Warehouse2},
    {"warehouseClothRackInfoArray10",  "warehouseClothRackPriceArray10",  &R::warehouseClothRackInfoArray10,  &R::warehouseClothRackPriceArray10,  Owner::Warehouse2},
    {"warehouseClothRackInfoArray11",  "warehouseClothRackPriceArray11",  &R::warehouseClothRackInfoArray11,  &R::warehouseClothRackPriceArray11,  Owner::Warehouse2},
    {"warehouseClothRackInfoArray12",  "warehouseClothRackPriceArray12",  &R::warehouseClothRackInfoArray12,  &R::warehouseClothRackPriceArray12,  Owner::Warehouse2},
    {"warehouseClothRackInfoArray13",  "warehouseClothRackPriceArray13",  &R::warehouseClothRackInfoArray13,  &R::warehouseClothRackPriceArray13,  Owner::Warehouse2},
    {"warehouseClothRackInfoArray14",  "warehouseClothRackPriceArray14",  &R::warehouseClothRackInfoArray14,  &R::warehouseClothRackPriceArray14,  Owner::Warehouse2},
    {"warehouseClothRackInfoArray15",  "warehouseClothRackPriceArray15",  &R::warehouseClothRackInfoArray15,  &R::warehouseClothRackPriceArray15,  Owner::Warehouse2},
    {"warehouseClothRackInfoArray16",  "warehouseClothRackPriceArray16",  &R::warehouseClothRackInfoArray16,  &R::warehouseClothRackPriceArray16,  Owner::Warehouse2},
    {"warehouseSundryRackInfoArray5",  "warehouseSundryRackPriceArray5",  &R::warehouseSundryRackInfoArray5,  &R::warehouseSundryRackPriceArray5,  Owner::Warehouse2},
    {"warehouseSundryRackInfoArray6",  "warehouseSundryRackPriceArray6",  &R::warehouseSundryRackInfoArray6,  &R::warehouseSundryRackPriceArray6,  Owner::Warehouse2},
    {"warehouseSundryRackInfoArray7",  "warehouseSundryRackPriceArray7",  &R::warehouseSundryRackInfoArray7,  &R::warehouseSundryRackPriceArray7,  Owner::Warehouse2},
    {"warehouseSundryRackInfoArray8",  "warehouseSundryRackPriceArray8",  &R::warehouseSundryRackInfoArray8,  &R::warehouseSundryRackPriceArray8,  Owner::Warehouse2},
}};
// clang-format on

bool owns(const mainclip& game, Owner owner) {
  // With storeSizeTypNum 2, for instance, the third cloth rack travels with its lists, while the
  // second sundry rack needs 3 and goes as "EMPTY" whatever its lists hold.
  switch (owner) {
    case Owner::Always:
      return true;
    case Owner::StoreSize2:
      return game.storeSizeTypNum >= 2;
    case Owner::StoreSize3:
      return game.storeSizeTypNum >= 3;
    case Owner::Warehouse1:
      return game.warehouseHoldNum != 0;
    case Owner::Warehouse2:
      // Needs both flags: warehouseAddHoldNum alone does not open the second warehouse's racks.
      return game.warehouseHoldNum != 0 && game.warehouseAddHoldNum != 0;
  }
  // Reached only by a value outside the enumerators. Without a default case, compilers can warn
  // when a new owner is left out of the switch.
  return false;
}

// Appends two fields per row, codes before prices, to whatever `out` already holds. The row count
// is deduced, so a rack added to a table goes out with the next save without a change here. A rack
// that is not owned still sends both its keys, with "EMPTY" in them.
template <std::size_t N>
void addRacks(const mainclip& game, const std::array<RackRow, N>& rows, SaveValues& out) {
  for (const RackRow& row : rows) {
    RackForm form = rackListString(game.*row.codes, game.*row.prices, owns(game, row.owner));
    out.emplace_back(row.codesKey, std::move(form.codes));
    out.emplace_back(row.pricesKey, std::move(form.prices));
  }
}

// A mannequin bought in the shop waits on the shop's wait frame for the floor's save.
bool mannequinWaits(const mainclip& game) {
  // Both conditions are needed: the menu number alone does not tell whether the popup stands on
  // its wait frame.
  return game.gameMenuNum == 5 && game::messageMCShows(game, "shopitembuying");
}

// Which room a save belongs to. It is bound into the reply handler when the call kind is built, so
// one handler serves all three endpoints.
enum class Place : std::uint8_t { Floor, Atelier, Warehouse };

// The warehouse save that a delivery board sent reloads that board; `expressToo` is false on "error".
void reloadBoards(mainclip& game, bool expressToo) {
  // The mark is cleared before the reload is called, so one save brings one reload, and a mark set
  // anew during the reload is kept. It is cleared even when no reload function is set.
  if (game.foreignDelivery.warehouseSaveNum == 1) {
    game.foreignDelivery.warehouseSaveNum = 0;
    if (game.zgQuillaModeOverseasDeliveryDataLoad) game.zgQuillaModeOverseasDeliveryDataLoad(game);
  }
  // After an "error" the express board's mark stays at 1, so the next "ok" of a warehouse save
  // reloads that board.
  if (expressToo && game.expressDelivery.warehouseSaveNum == 1) {
    game.expressDelivery.warehouseSaveNum = 0;
    if (game.zgQuillaModeExpressDeliveryDataLoad) game.zgQuillaModeExpressDeliveryDataLoad(game);
  }
}

// Handles each readable answer to a rack save. Only "ok" returns early; any other result, "error"
// included, ends in unusableReply.
void rackReply(Link& link, const Request& sent, Place place, const Json& reply) {
  mainclip& game = link.game();
  // Runs for every answer, before the result is looked at, so that a refusal reaches the upgrade's
  // handling too.
  upgradeSaveAnswered(game, reply, sent);
  const std::string result = resultOf(reply);
  if (result == "ok") {
    // Read before the save is counted, so that the popup's move rests on the state in which the
    // answer found it.
    const bool waited = mannequinWaits(game);
    countForDayClose(game, sent);
    if (place == Place::Floor && waited) game.messageMC->moveTo("shopitembuyend");
    if (place == Place::Warehouse) reloadBoards(game, true);
    return;
  }
  if (result == "error" && place == Place::Warehouse) reloadBoards(game, false);
  unusableReply(link, sent);
}

// Builds the call kind of one place on top of the common block save. `place` is captured by value
// because the kind outlives this call. Only the floor adds a wait and an ending for unusable
// answers, since the shop's mannequin purchase waits on the floor's save alone.
CallKind rackKind(std::string_view endpoint, Place place) {
  CallKind k = blockSaveKind(endpoint, [place](Link& link, const Json& reply, const Request& sent) {
    rackReply(link, sent, place, reply);
  });
  if (place == Place::Floor) {
    k.waitedOn = mannequinWaits;
    k.unusable = [](Link& link, const Request& sent) {
      mainclip& game = link.game();
      // The order of the two tests matters: upgradeSaveUnanswered must hear of every unusable
      // floor save, whether or not a mannequin waits. The popup moves on only if it returns true.
      if (upgradeSaveUnanswered(game, sent) && mannequinWaits(game)) game.messageMC->moveTo("shopitembuyend");
    };
  }
  return k;
}

// Built at first use and kept for the program's life, so each send passes the same object and
// nothing depends on the order in which globals of different files are initialised. The atelier
// and warehouse kinds do the same.
const CallKind& floorKind() {
  static const CallKind k = rackKind("func_No7", Place::Floor);
  return k;
}
const CallKind& atelierKind() {
  static const CallKind k = rackKind("func_No8", Place::Atelier);
  return k;
}
const CallKind& warehouseKind() {
  static const CallKind k = rackKind("func_No9", Place::Warehouse);
  return k;
}

}  // namespace

RackForm rackListString(const std::vector<std::string>& codes, const std::vector<std::string>& prices,
                        bool owned, RackUse use) {
  // The code list alone decides whether a rack is empty; prices left over without codes are not
  // sent. Mannequins skip this test, so their lists go as they are, even when empty or passed as
  // not owned.
  if (use == RackUse::Rack && (!owned || codes.empty()))
    return {std::string(record::emptyRack), std::string(record::emptyRack)};
  return {record::joinList(codes), record::joinList(prices)};
}

// Searches the three tables in turn; the generic lambda is needed because their lengths differ.
// Only code keys match, so a price key throws as well. Ownership is not checked. The result refers
// to the game's own lists: writing through it changes the record, and it must not outlive `game`.
StoredRack storedRack(mainclip& game, std::string_view codesKey) {
  auto in = [&](const auto& rows) -> const RackRow* {
    for (const RackRow& row : rows)
      if (row.codesKey == codesKey) return &row;
    return nullptr;
  };
  const RackRow* row = in(floorRacks);
  if (!row) row = in(atelierRacks);
  if (!row) row = in(warehouseRacks);
  if (!row) throw std::out_of_range("no rack " + std::string(codesKey));
  return {game.*row->codes, game.*row->prices};
}

void storedRackCopy(mainclip& game, std::string_view codesKey, std::vector<std::string>& codes,
                    std::vector<std::string>& prices) {
  const StoredRack stored = storedRack(game, codesKey);
  // The targets are emptied first, so they must not be the stored lists themselves.
  codes.clear();
  prices.clear();
  for (std::size_t k = 0; k < stored.codes.size(); ++k) {
    codes.push_back(stored.codes[k]);
    // With three codes and two prices the third price becomes "0"; prices beyond the last code are
    // dropped.
    prices.push_back(k < stored.prices.size() ? stored.prices[k] : "0");
  }
}

// game.link must be set before any of these three senders is called.
void zgQuillaModeStoreRackSave(mainclip& game, const SaveValues& values, int tag) {
  sendBlockSave(*game.link, floorKind(), values, tag);
}
void zgQuillaModeAtelierRackSave(mainclip& game, const SaveValues& values) {
  sendBlockSave(*game.link, atelierKind(), values);
}
void zgQuillaModeWareHouseRackSave(mainclip& game, const SaveValues& values) {
  sendBlockSave(*game.link, warehouseKind(), values);
}

// Sends 14 fields: five racks with two each, the two mannequin types, and the two mannequin lists.
// It goes with the default tag 0.
void storeRackInfoSave(mainclip& game) {
  SaveValues values;
  addRacks(game, floorRacks, values);
  values.emplace_back("storeClothMannequinTyp", std::to_string(game.storeClothMannequinTyp));
  values.emplace_back("storeSundryMannequinTyp", std::to_string(game.storeSundryMannequinTyp));
  RackForm mannequins = rackListString(game.storeMannequinRackInfoArray, game.storeMannequinRackPriceArray,
                                       true, RackUse::Mannequins);
  values.emplace_back("storeMannequinRackInfoArray", std::move(mannequins.codes));
  values.emplace_back("storeMannequinRackPriceArray", std::move(mannequins.prices));
  zgQuillaModeStoreRackSave(game, values);
}

void atelierRackInfoSave(mainclip& game) {
  SaveValues values;
  addRacks(game, atelierRacks, values);
  zgQuillaModeAtelierRackSave(game, values);
}

// Sends all 24 racks, 48 fields, whenever warehouse 1 is held. Without warehouse 2 its 12 racks go
// as "EMPTY", so 24 of those fields carry no goods.
bool warehouseRackInfoSave(mainclip& game) {
  if (game.warehouseHoldNum == 0) return false;
  SaveValues values;
  addRacks(game, warehouseRacks, values);
  zgQuillaModeWareHouseRackSave(game, values);
  return true;
}

}  // namespace server
