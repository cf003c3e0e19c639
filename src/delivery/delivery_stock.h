// The warehouse racks as the delivery screens' browser reaches them: a rack named by its warehouse and tab,
// its live lists (the stored racks outside a business day, the warehouse scene's working copy during one),
// whether the boutique owns it and how much it holds, and the redraw that a change during a day asks of the
// scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {
struct mainclip;
}

namespace delivery {

// Tabs 1..8 are the clothing racks of a warehouse, 9..12 its accessory shelves 1..4.
inline constexpr int browserTabMaxNum = 12;
inline constexpr int browserSlotMaxNum = 9;

struct BrowserRack {
  int warehouse = 1;  // 1 or 2
  int tab = 1;        // 1..12
  bool sundry() const { return tab > 8; }
  int sceneRack() const { return sundry() ? tab - 8 : tab; }  // the rack's number within its warehouse
  std::string storedKey() const;  // "warehouseClothRackInfoArray9" for warehouse 2, tab 1
  bool operator==(const BrowserRack&) const = default;
};

struct RackLists {
  std::vector<std::string>& codes;
  std::vector<std::string>& prices;
};

// A business day runs: its warehouse scenes hold the live stock.
bool dayRuns(const game::mainclip& game);
RackLists storedLists(game::mainclip& game, BrowserRack rack);
RackLists liveLists(game::mainclip& game, BrowserRack rack);
bool rackOwned(const game::mainclip& game, BrowserRack rack);
int rackCapacity(const game::mainclip& game, BrowserRack rack);
// Changes the live lists of a rack: during a day the warehouse scene clears the rack's pictures first and
// draws it again after.
void changeLiveRack(game::mainclip& game, BrowserRack rack, const std::function<void(RackLists)>& change);

}  // namespace delivery
