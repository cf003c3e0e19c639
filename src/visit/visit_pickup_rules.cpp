/*
 * Works out a pick-up's outcome from plain inputs: a roll, a Draw, the day's count, the racks on
 * show and what the player owns. The reward functions change no game state, and receiveRackOf
 * merely names a rack, leaving the caller to add the cloth and save it. A Draw is expected to
 * return 0 to n - 1, which is why its results are shifted to start at 1 or 10.
 */
#include "visit/visit_pickup_rules.h"

#include <algorithm>
#include <string>

#include "data/cloth.h"
#include "data/limits.h"
#include "game/mainclip.h"
#include "server/rack_save.h"

namespace visit {

int receiveKindOf(int roll) {
  if (roll <= 20) return ReceiveCloth;
  if (roll <= 70) return ReceiveGold;
  if (roll <= 85) return ReceivePassion;
  return ReceiveLuck;
}

// A hidden rack is passed over without using up the allowance: with two pick-ups left and rack 1
// hidden, bubbles 2 and 3 both appear. With one left and all three racks showing, only bubble 1
// does.
std::vector<int> receiveBubbles(int receiveCount, const std::array<bool, 3>& racksShown) {
  std::vector<int> bubbles;
  int running = receiveCount;
  for (int n = 1; n <= 3; ++n) {
    if (running >= data::gotoStoreMaxReceiveCount || !racksShown[static_cast<std::size_t>(n - 1)]) continue;
    ++running;
    bubbles.push_back(n);
  }
  return bubbles;
}

std::int64_t receiveAmount(int kind, const Draw& draw) {
  if (kind == ReceiveGold) return draw(41) + 10;
  if (kind == ReceivePassion || kind == ReceiveLuck) return draw(3) + 1;
  return 0;
}

ReceiveClothPick receiveClothPick(const Draw& draw) {
  ReceiveClothPick pick;
  pick.typ = draw(6) + 1;  // the mystery house's specials (type 7) never turn up on a visit
  // The type has to be drawn first, since its size bounds the number: a type of 30 items gives
  // 1..30.
  pick.no = draw(data::clothTypeSize(pick.typ)) + 1;
  pick.sundry = data::isSundry(pick.typ, pick.no);
  pick.price = data::clothBaseAmount(pick.typ, pick.no)[4];
  return pick;
}

namespace {

// The first of racks first..last (code keys stem + k) with fewer than `room` entries, "" when none.
std::string rackWithRoom(game::mainclip& game, const std::string& stem, int first, int last, int room) {
  for (int k = first; k <= last; ++k) {
    const std::string key = stem + std::to_string(k);
    if (static_cast<int>(server::storedRack(game, key).codes.size()) < room) return key;
  }
  return "";
}

}  // namespace

ReceiveRack receiveRackOf(game::mainclip& game, bool sundry) {
  const int room = sundry ? data::currentSundryRackMaxNum : game.currentClothRackMaxNum;
  const std::string kind = sundry ? "Sundry" : "Cloth";
  const std::string full = sundry ? "visitpickups.full.sundry." : "visitpickups.full.cloth.";
  // The atelier: both cloth racks as far as they are owned, the one sundry rack.
  const int atelierRacks = sundry ? 1 : std::clamp(game.atelierClothRackHoldNum, 0, 2);
  // With no rack owned the search runs over 1..0 and finds nothing, so control falls through to
  // the warehouses.
  if (std::string key = rackWithRoom(game, "atelier" + kind + "RackInfoArray", 1, atelierRacks, room);
      !key.empty())
    return {key, false, ""};
  if (game.warehouseHoldNum == 0) return {"", false, full + "atelier"};
  const int shelves = sundry ? 4 : 8;  // a warehouse's racks of the kind
  const int first =
      std::clamp(sundry ? game.warehouseSundryRackHoldNum : game.warehouseClothRackHoldNum, 0, shelves);
  const std::string stem = "warehouse" + kind + "RackInfoArray";
  if (std::string key = rackWithRoom(game, stem, 1, first, room); !key.empty()) return {key, true, ""};
  if (game.warehouseAddHoldNum == 0) return {"", false, full + "storage"};
  const int second =
      std::clamp(sundry ? game.addWarehouseSundryRackHoldNum : game.addWarehouseClothRackHoldNum, 0, shelves);
  // The second warehouse is numbered after the first one's full shelf count, whatever the player
  // owns there: three extra cloth racks are keys 9..11, even when the first warehouse holds only
  // two.
  if (std::string key = rackWithRoom(game, stem, shelves + 1, shelves + second, room); !key.empty())
    return {key, true, ""};
  return {"", false, full + "storage"};
}

}  // namespace visit
