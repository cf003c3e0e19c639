// The browser over a business day: it works on the warehouse scenes' working racks, which the scenes redraw,
// and keeps the stored racks to the pieces that really left them.
#include <gtest/gtest.h>

#include <memory>

#include "browser_fixture.h"
#include "day/day_clock.h"
#include "day/day_scenes.h"
#include "delivery/delivery_screen.h"
#include "delivery_fixture.h"
#include "game/delivery_board.h"
#include "game/shell.h"
#include "server/rack_save.h"
#include "warehouse/racks.h"
#include "warehouse/warehouse_fixture.h"

namespace {

using Codes = std::vector<std::string>;

class BrowserDay : public testing_support::WithDeliveryScreens<testing_support::WarehouseFixture> {
 protected:
  void prepare() override { g().currentClothRackMaxNum = 6; }
  // Stored rack `key` before the day opens; prices "<code>0".
  void store(const std::string& key, const Codes& codes) {
    server::StoredRack s = server::storedRack(g(), key);
    s.codes = codes;
    s.prices.clear();
    for (const std::string& c : codes) s.prices.push_back(c + "0");
  }
  Codes stored(const std::string& key) { return server::storedRack(g(), key).codes; }
  // The day opened on warehouse 1 and the screen opened over it, ready.
  void openOverDay(delivery::DeliveryScreen& s) {
    dayOpen(1);
    game::menuProc(g(), s.twin.menu);
    s.clickNum = 1;
  }
  Codes shownOn(warehouse::Warehouse& w, int kind, int rack) {
    Codes out;
    stage::Clip& clip = warehouse::warehouseRackClip(w, kind, rack);
    for (int k = 1; k <= 9; ++k)
      for (const auto& child :
           clip.child((kind == 1 ? "mc_cloth" : "mc_sundry") + std::to_string(k)).children())
        out.push_back(child->name());
    return out;
  }
};

// A pick takes the piece off the scene's working rack, which the scene draws again; the stored rack gives
// up the same piece.
TEST_F(BrowserDay, PickTakesFromTheWorkingRack) {
  store("warehouseClothRackInfoArray2", {"11", "12", "13"});
  openOverDay(*overseas);
  overseas->menuSet(2);
  overseas->mcMenuclipBtnblankProc(2);
  EXPECT_EQ(w1().clothCodes(2), (Codes{"11", "13"}));
  EXPECT_EQ(w1().clothPrices(2), (Codes{"110", "130"}));
  EXPECT_EQ(shownOn(w1(), 1, 2), (Codes{"rc11", "rc13"}));
  EXPECT_EQ(stored("warehouseClothRackInfoArray2"), (Codes{"11", "13"}));
  overseas->mcClothDrop();
  EXPECT_EQ(w1().clothCodes(2), (Codes{"11", "13", "12"}));
  EXPECT_EQ(shownOn(w1(), 1, 2), (Codes{"rc11", "rc13", "rc12"}));
  EXPECT_EQ(stored("warehouseClothRackInfoArray2"), (Codes{"11", "13", "12"}));
}

// When the day has changed the working rack, the stored rack loses the piece by its code and price, or
// nothing when it never held it; the return gives back only what it lost.
TEST_F(BrowserDay, StoredRackLosesOnlyThatPiece) {
  store("warehouseClothRackInfoArray1", {"11", "12"});
  openOverDay(*overseas);
  // The day moved pieces: the working rack now reads 12, 14, 11.
  w1().clothCodes(1) = {"12", "14", "11"};
  w1().clothPrices(1) = {"120", "140", "110"};
  overseas->menuSet(1);
  overseas->mcMenuclipBtnblankProc(3);  // 11, which the stored rack holds at another place
  EXPECT_EQ(stored("warehouseClothRackInfoArray1"), (Codes{"12"}));
  overseas->mcClothDrop();
  EXPECT_EQ(stored("warehouseClothRackInfoArray1"), (Codes{"12", "11"}));
  overseas->mcMenuclipBtnblankProc(2);  // 14, which it never held
  EXPECT_EQ(stored("warehouseClothRackInfoArray1"), (Codes{"12", "11"}));
  overseas->mcClothDrop();
  EXPECT_EQ(stored("warehouseClothRackInfoArray1"), (Codes{"12", "11"}));
  EXPECT_EQ(w1().clothCodes(1), (Codes{"12", "11", "14"}));
  EXPECT_EQ(w1().clothPrices(1), (Codes{"120", "110", "140"}));
}

// Warehouse 2's tabs reach the second scene's own racks and shelves during a day.
TEST_F(BrowserDay, SecondWarehouseScene) {
  store("warehouseSundryRackInfoArray6", {"52", "53"});
  openOverDay(*express);
  express->mcWarehouseMenuclip();
  express->menuSet(10);
  express->mcMenuclipBtnblankProc(1);
  EXPECT_EQ(w2().sundryCodes(2), (Codes{"53"}));
  EXPECT_EQ(stored("warehouseSundryRackInfoArray6"), (Codes{"53"}));
  EXPECT_EQ(express->clothDragClipDivision, "g");
}

// The day's close on a scripted server, with the overseas screen open over the day's first warehouse.
class BrowserDayClose : public testing_support::BrowserFixture {
 protected:
  // The day opened on the racks as they stand, and the screen over it, ready.
  void openOverDay() {
    day::salesMenuMCOpen(g());
    day::salesMenuMCMove(g(), 23);
    game::menuProc(g(), 7);
    overseas->clickNum = 1;
    while (!scripted.open.empty()) ok();
    scripted.sent.clear();
  }
  void TearDown() override {
    while (!scripted.open.empty()) ok();
    if (g().mapStoreMenuNum >= 21) day::salesMenuMCClose(g());
    BrowserFixture::TearDown();
  }
  // What the last warehouse save sent for a rack, "" when none went.
  std::string lastSaved(const std::string& key) {
    std::string sent;
    for (std::size_t i = 0; i < scripted.sent.size(); ++i)
      if (endpoint(i) == "func_No9") sent = field(i, key);
    return sent;
  }
};

// The close saves the racks while a piece is off its rack, in the finger or handed to an order: the piece
// that comes back after it reaches the server's racks as well, not only the device's.
TEST_F(BrowserDayClose, APieceBackAfterTheCloseIsSaved) {
  for (const bool handedOver : {false, true}) {
    SCOPED_TRACE(handedOver);
    fill("warehouseClothRackInfoArray2", {"11", "12", "13"});
    openOverDay();
    order(1, 1, 2);
    overseas->menuSet(2);
    overseas->mcMenuclipBtnblankProc(2);
    if (handedOver) overseas->clothDragClipHitCheckProc(1);
    g().isSalesStoreNum = 0;  // the clock has run out
    day::salesCloseCheckProc(g());
    EXPECT_EQ(lastSaved("warehouseClothRackInfoArray2"), "11,13");
    if (handedOver) {
      while (!scripted.open.empty() && endpoint(scripted.open.front()) != "func_No52") ok();
      reply(R"({"result":"complete"})");
    } else {
      overseas->mcClothDrop();
    }
    EXPECT_EQ(codes("warehouseClothRackInfoArray2"), (std::vector<std::string>{"11", "13", "12"}));
    while (!scripted.open.empty()) ok();
    EXPECT_EQ(lastSaved("warehouseClothRackInfoArray2"), "11,13,12");
    day::salesMenuMCClose(g());
  }
}

}  // namespace
