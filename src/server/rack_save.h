// The rack saves: what the racks of the sales floor, the atelier and the two warehouses hold, as item codes
// and prices. A rack travels as two lists, or as "EMPTY" when it holds nothing or the boutique lacks it; the
// mannequins always travel whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/block_save.h"

namespace game {
struct mainclip;
}

namespace server {

// One rack's two fields on the wire.
struct RackForm {
  std::string codes, prices;
};
enum class RackUse : std::uint8_t {
  Rack,        // its lists, or "EMPTY" in both when it holds nothing or is not `owned`
  Mannequins,  // the mannequin lists, always whole
};
RackForm rackListString(const std::vector<std::string>& codes, const std::vector<std::string>& prices,
                        bool owned, RackUse use = RackUse::Rack);

// func_No7, func_No8, func_No9 with the fields the sender changed ("" elsewhere); `tag` goes with the
// request (a shop upgrade's save is tagged upgradeSaveTag).
void zgQuillaModeStoreRackSave(game::mainclip& game, const SaveValues& values, int tag = 0);
void zgQuillaModeAtelierRackSave(game::mainclip& game, const SaveValues& values);
void zgQuillaModeWareHouseRackSave(game::mainclip& game, const SaveValues& values);

// The stored lists of the rack whose code list is saved under `codesKey` ("warehouseClothRackInfoArray9"); a key
// of no rack is an error of the caller.
struct StoredRack {
  std::vector<std::string>& codes;
  std::vector<std::string>& prices;
};
StoredRack storedRack(game::mainclip& game, std::string_view codesKey);
// A day scene's working copy of that stored rack, entry by entry: a code whose price is missing stands at 0,
// so that the two lists keep one length.
void storedRackCopy(game::mainclip& game, std::string_view codesKey, std::vector<std::string>& codes,
                    std::vector<std::string>& prices);

// Every rack of a place as it is stored: the floor by the store size (with the mannequins and their types),
// the atelier, and the warehouses, whose save goes only while warehouse 1 is owned; false when none went.
void storeRackInfoSave(game::mainclip& game);
void atelierRackInfoSave(game::mainclip& game);
bool warehouseRackInfoSave(game::mainclip& game);

}  // namespace server
