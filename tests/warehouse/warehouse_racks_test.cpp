// The warehouses' racks: which show, how a rack draws its small pictures up to the rail's length, how an
// item is cut out or appended, where goods sent from the floor and the atelier land, and that random moves
// among the floor, the atelier, both warehouses and the truck never lose or double a piece.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "atelier/atelier.h"
#include "atelier/racks.h"
#include "data/cloth.h"
#include "floor/rack_popup.h"
#include "floor/racks.h"
#include "floor/sales_floor.h"
#include "game/mainclip.h"
#include "warehouse/panel.h"
#include "warehouse/racks.h"
#include "warehouse/warehouse.h"
#include "warehouse_fixture.h"

namespace {

using Strings = std::vector<std::string>;
using warehouse::warehouseRackCloth;
using warehouse::warehouseRackSundry;

class WarehouseRacksTest : public testing_support::WarehouseFixture {
 protected:
  // What each holder of a rack shows, slot 1..9: the picture's name, "" for none, "+" joined for several.
  Strings shownOn(warehouse::Warehouse& w, int kind, int rack) {
    Strings out;
    stage::Clip& clip = warehouse::warehouseRackClip(w, kind, rack);
    for (int k = 1; k <= 9; ++k) {
      std::string names;
      for (const auto& child :
           clip.child((kind == 1 ? "mc_cloth" : "mc_sundry") + std::to_string(k)).children())
        names += (names.empty() ? "" : "+") + child->name();
      out.push_back(names);
    }
    return out;
  }
  static Strings upTo(Strings names, std::size_t n) {
    names.resize(9);
    for (std::size_t k = n; k < 9; ++k) names[k].clear();
    return names;
  }
  // New lists for a rack, its old pictures cleared first, as every writer does.
  void stock(warehouse::Warehouse& w, int kind, int rack, const Strings& codes) {
    if (kind == 1) warehouse::warehouseClothRackRemoveProc2(w, rack);
    if (kind == 2) warehouse::warehouseSundryRackRemoveProc2(w, rack);
    (kind == 1 ? w.clothCodes(rack) : w.sundryCodes(rack)) = codes;
    (kind == 1 ? w.clothPrices(rack) : w.sundryPrices(rack)) = Strings(codes.size(), "10");
  }
  void draw(warehouse::Warehouse& w, int kind, int rack) {
    if (kind == 1) warehouse::warehouseClothInfoSet(w, rack);
    if (kind == 2) warehouse::warehouseSundryInfoSet(w, rack);
  }
};

// Each item has one small picture, from the family of its kind only: a cloth rack shows clothing, a shelf
// sundries, and anything else leaves the slot empty.
TEST_F(WarehouseRacksTest, EachItemHasItsSmallPictureOnItsOwnKindOfRackOnly) {
  dayOpen();
  struct Case {
    int kind, type, number;
    const char* picture;  // "" none
  };
  const Case cases[] = {
      {1, 4, 120, "rc4120"}, {1, 4, 129, ""}, {2, 4, 129, "rc4129"}, {2, 2, 3, "rc23"},   {1, 2, 3, ""},
      {1, 2, 4, "rc24"},     {2, 2, 4, ""},   {1, 1, 22, "rc122"},   {1, 1, 23, ""},      {2, 1, 23, "rc123"},
      {1, 5, 8, "rc58"},     {2, 5, 1, ""},   {1, 4, 0, ""},         {1, 4, 131, ""},     {2, 7, 10, ""},
      {1, 7, 7, "rc77"},     {1, 7, 8, ""},   {2, 7, 9, "rc79"},     {1, 3, 17, "rc317"}, {2, 3, 39, "rc339"},
  };
  w1().clothCodes(2) = w1().sundryCodes(2) = {"", "", ""};  // the clears below reach slot 3
  for (const Case& c : cases) {
    warehouse::warehouseRackCustomerAddClip(w1(), c.kind, c.type, 2, 3, c.number);
    const std::string shown = shownOn(w1(), c.kind, 2)[2];
    EXPECT_EQ(shown, c.picture) << c.kind << " " << c.type << " " << c.number;
    if (c.kind == 1) warehouse::warehouseClothRackRemoveProc2(w1(), 2);
    if (c.kind == 2) warehouse::warehouseSundryRackRemoveProc2(w1(), 2);
  }
  // Over the whole catalogue: every item on exactly one kind of rack.
  int cloth = 0, sundry = 0;
  for (int type = 1; type <= 7; ++type) {
    for (int number = 1; number <= data::clothTypeSize(type); ++number) {
      for (int kind = 1; kind <= 2; ++kind) {
        w1().clothCodes(1) = {data::clothCode(type, number)};
        w1().sundryCodes(1) = w1().clothCodes(1);
        warehouse::warehouseRackCustomerAddClip(w1(), kind, type, 1, 1, number);
        const bool placed = !shownOn(w1(), kind, 1)[0].empty();
        (kind == 1 ? cloth : sundry) += placed;
        if (placed) {
          EXPECT_EQ(shownOn(w1(), kind, 1)[0], "rc" + data::clothCode(type, number));
        }
        if (kind == 1) warehouse::warehouseClothRackRemoveProc2(w1(), 1);
        if (kind == 2) warehouse::warehouseSundryRackRemoveProc2(w1(), 1);
      }
    }
  }
  EXPECT_EQ(cloth, 284);
  EXPECT_EQ(sundry, 79);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Only the racks bought show, each warehouse by its own counts, and a rack bought during the day shows at
// once, empty, and takes goods only when the racks before it are full.
TEST_F(WarehouseRacksTest, TheRacksBoughtShowAndTakeGoodsInNumberOrder) {
  own(2, 3, 1);
  g().addWarehouseClothRackHoldNum = 8;
  g().addWarehouseSundryRackHoldNum = 2;
  g().currentClothRackMaxNum = 6;
  dayOpen();
  for (int rack = 1; rack <= 8; ++rack) {
    EXPECT_EQ(warehouse::warehouseRackClip(w1(), 1, rack).visible(), rack <= 3) << rack;
    EXPECT_TRUE(warehouse::warehouseRackClip(w2(), 1, rack).visible()) << rack;
  }
  for (int shelf = 1; shelf <= 4; ++shelf) {
    EXPECT_EQ(warehouse::warehouseRackClip(w1(), 2, shelf).visible(), shelf == 1);
    EXPECT_EQ(warehouse::warehouseRackClip(w2(), 2, shelf).visible(), shelf <= 2);
  }
  EXPECT_FALSE(warehouse::warehouseRackClip(w1(), 1, 1).child("mc_cursor").visible());

  for (int rack = 1; rack <= 3; ++rack) stock(w1(), 1, rack, Strings(6, "11"));
  EXPECT_EQ(w1().receivingRack(1), 0);  // all full: racks 4..8 are not bought
  EXPECT_EQ(w1().receivingRack(2), 1);
  w1().clothCodes(2).pop_back();
  EXPECT_EQ(w1().receivingRack(1), 2);
  w1().clothCodes(2).push_back("11");

  g().warehouseClothRackHoldNum = 4;  // bought during the day
  warehouse::warehouseDecoSet(w1());
  EXPECT_TRUE(warehouse::warehouseRackClip(w1(), 1, 4).visible());
  EXPECT_EQ(w1().receivingRack(1), 4);
  w1().receiveRackItem(1, 4, "4120", "oops");
  EXPECT_EQ(w1().clothCodes(4), Strings{"4120"});
  EXPECT_EQ(w1().clothPrices(4), Strings{"0"});
  EXPECT_EQ(shownOn(w1(), 1, 4)[0], "rc4120");

  g().warehouseHoldNum = 0;  // a warehouse not owned takes nothing
  EXPECT_EQ(w1().receivingRack(2), 0);
}

// A rack draws one picture per entry up to the rail's length; the rest stay listed and saved, unshown. A
// cut closes the gap; a cut past the end, or a code the catalogue does not know, changes nothing else.
TEST_F(WarehouseRacksTest, ARackDrawsUpToItsLengthAndACutClosesTheGap) {
  const Strings nine = {"11", "12", "13", "14", "15", "16", "17", "18", "19"};
  const Strings pictures = {"rc11", "rc12", "rc13", "rc14", "rc15", "rc16", "rc17", "rc18", "rc19"};
  dayOpen();
  for (int length : {6, 7, 8, 9}) {
    g().currentClothRackMaxNum = length;
    stock(w1(), 1, 2, nine);
    draw(w1(), 1, 2);
    EXPECT_EQ(shownOn(w1(), 1, 2), upTo(pictures, static_cast<std::size_t>(length))) << length;
    EXPECT_EQ(w1().clothCodes(2), nine);
    warehouse::warehouseClothRackRemoveProc2(w1(), 2);
    EXPECT_EQ(shownOn(w1(), 1, 2), upTo({}, 0));
  }

  struct Cut {
    Strings rack;
    int slot;
    Strings left, shown;
  };
  const Cut cuts[] = {
      {{"11", "12", "13"}, 2, {"11", "13"}, {"rc11", "rc13"}},
      {{"11"}, 1, {}, {}},
      {{"11", "12"}, 5, {"11", "12"}, {"rc11", "rc12"}},
      {{"999", "12", "13"}, 3, {"999", "12"}, {"", "rc12"}},  // a slot left empty is passed over
  };
  g().currentClothRackMaxNum = 6;
  for (const Cut& c : cuts) {
    stock(w1(), 1, 3, c.rack);
    w1().clothPrices(3) = Strings(c.rack.size(), "5");
    draw(w1(), 1, 3);
    warehouse::warehouseClothRackRemoveProc(w1(), 3, c.slot);
    EXPECT_EQ(shownOn(w1(), 1, 3), upTo({}, 0));
    warehouse::warehouseClothInfoSet(w1(), 3);
    EXPECT_EQ(w1().clothCodes(3), c.left);
    EXPECT_EQ(w1().clothPrices(3).size(), c.left.size());
    EXPECT_EQ(shownOn(w1(), 1, 3), upTo(c.shown, c.shown.size()));
  }

  // The shelves: a type-5 code (no sundry has it) leaves its place empty, the others draw as usual.
  stock(w2(), 2, 1, {"123", "51", "315"});
  draw(w2(), 2, 1);
  EXPECT_EQ(shownOn(w2(), 2, 1), upTo({"rc123", "", "rc315"}, 3));
  warehouse::warehouseSundryRackRemoveProc(w2(), 1, 1);
  warehouse::warehouseSundryInfoSet(w2(), 1);
  EXPECT_EQ(shownOn(w2(), 2, 1), upTo({"", "rc315"}, 2));

  // The day's end takes every picture away and keeps the lists.
  warehouse::warehouseRackRemove(w2());
  EXPECT_EQ(shownOn(w2(), 2, 1), upTo({}, 0));
  EXPECT_EQ(w2().sundryCodes(1), (Strings{"51", "315"}));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The panel's clear works from the count of its last view, and passes over a slot whose code named no item.
TEST_F(WarehouseRacksTest, ThePanelsClearPassesOverAnEmptySlotAndRunsOnce) {
  dayOpen();
  stage::Clip& panel = w1().rackPanel();
  ASSERT_NE(panel.findAt("mc_clothdp1"), nullptr);
  warehouse::clothRackPopUpAddClip(w1(), 7, 4, 7);
  warehouse::clothRackPopUpAddClip(w1(), 7, 5, 10);  // no such item
  EXPECT_EQ(panel.child("mc_clothdp4").children().front()->name(), "c77");
  EXPECT_TRUE(panel.child("mc_clothdp5").children().empty());
  w1().tempStoreClothRackLenthNum = 5;
  warehouse::clothRackPopUpRemoveProc(w1());
  EXPECT_TRUE(panel.child("mc_clothdp4").children().empty());
  EXPECT_EQ(w1().tempStoreClothRackLenthNum, 0);
  warehouse::clothRackPopUpRemoveProc(w1());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A released rack opens the panel on that rack; a rack not bought cannot be reached.
TEST_F(WarehouseRacksTest, ATapOnARackOpensThePanelOnIt) {
  own(1, 2, 2);
  dayOpen();
  ASSERT_NE(w1().rackPanel().findAt("mc_clothdp1"), nullptr);
  stock(w1(), 2, 2, {"123", "23"});
  draw(w1(), 2, 2);
  tap(warehouse::warehouseRackClip(w1(), 2, 2).child("btn_blank"));
  steps(24);
  EXPECT_EQ(w1().rackPanel().x(), 0);
  EXPECT_EQ(w1().clothRackCategoryNum, 2);
  EXPECT_EQ(w1().clothRackSubMenuNum, 2);
  EXPECT_EQ(w1().tempStoreClothRackLenthNum, 2);
  tap(w1().rackPanel().child("btn_x"));
  steps(24);
  EXPECT_EQ(w1().rackPanel().x(), -400);
  EXPECT_FALSE(warehouse::warehouseRackClip(w1(), 1, 3).visible());
}

// Pieces move at random: off the floor's pop-up and the atelier's into a warehouse, out of a warehouse's
// panel to the floor or onto the truck. Every piece stays on exactly one rack or in the truck's load, and
// every rack shows one picture per piece up to its rail's length.
TEST_F(WarehouseRacksTest, RandomMovesAmongTheRoomsNeverLoseOrDoubleAPiece) {
  std::mt19937 random(11);
  own(2, 2, 1);
  g().currentClothRackMaxNum = 6;
  g().storeClothRackHoldNum = 2;
  g().storeSundryRackHoldNum = 1;
  g().atelierClothRackHoldNum = 2;
  // A truck waiting for three of item 1-2 ("12").
  g().isDeliveryModeNum = 2;
  g().deliveryClothTypNum = 1;
  g().deliveryClothSubNum = 2;
  g().deliveryClothNum = 3;
  g().deliveryClothCount = 0;
  dayOpen(0);
  auto& floor = *dynamic_cast<salesfloor::SalesFloor*>(g().menuMC[21]);
  auto& atelier = *dynamic_cast<atelier::Atelier*>(g().menuMC[22]);
  const Strings goods = {"11", "12", "13", "4120", "123", "23", "62"};
  auto isSundry = [](const std::string& code) {
    const auto item = data::parseClothCode(code);
    return data::isSundry(item->type, item->number);
  };
  auto addTo = [&](Strings& codes, Strings& prices, const std::string& code) {
    codes.push_back(code);
    prices.push_back("10");
  };
  // The day starts with pieces on the floor's and the atelier's first racks.
  for (const std::string& code : goods) {
    const bool cloth = !isSundry(code);
    addTo(cloth ? g().tempStoreClothRackInfoArray[1] : g().tempStoreSundryRackInfoArray[1],
          cloth ? g().tempStoreClothRackPriceArray[1] : g().tempStoreSundryRackPriceArray[1], code);
    addTo(cloth ? g().tempAtelierClothRackInfoArray[1] : g().tempAtelierSundryRackInfoArray[1],
          cloth ? g().tempAtelierClothRackPriceArray[1] : g().tempAtelierSundryRackPriceArray[1], code);
  }
  salesfloor::storeClothInfoSet(floor, 1);
  salesfloor::storeSundryInfoSet(floor, 1);
  atelier::atelierClothInfoSet(atelier, 1);
  atelier::atelierSundryInfoSet(atelier, 1);
  auto inWarehouses = [&] {
    std::size_t n = 0;
    for (int h = 1; h <= 2; ++h)
      n += w(h).clothCodes(1).size() + w(h).clothCodes(2).size() + w(h).sundryCodes(1).size();
    return n;
  };
  auto everywhere = [&] {
    std::map<std::string, int> seen;
    auto count = [&](const Strings& codes) {
      for (const auto& code : codes) ++seen[code];
    };
    for (std::size_t r = 1; r <= 3; ++r) count(g().tempStoreClothRackInfoArray[r]);
    for (std::size_t r = 1; r <= 2; ++r) count(g().tempStoreSundryRackInfoArray[r]);
    for (std::size_t r = 1; r <= 2; ++r) count(g().tempAtelierClothRackInfoArray[r]);
    count(g().tempAtelierSundryRackInfoArray[1]);
    for (int n = 1; n <= 2; ++n) {
      for (int r = 1; r <= 8; ++r) count(w(n).clothCodes(r));
      for (int r = 1; r <= 4; ++r) count(w(n).sundryCodes(r));
    }
    return seen;
  };
  const auto total = everywhere();
  int intoWarehouses = 0, truckLoad = 0, delivered = 0;
  for (int step = 0; step < 300; ++step) {
    const int what = static_cast<int>(random() % 5);
    const int kind = 1 + static_cast<int>(random() % 2);
    const int rack = kind == 1 ? 1 + static_cast<int>(random() % 2) : 1;
    const int slot = 1 + static_cast<int>(random() % 7);
    const std::size_t stored = inWarehouses();
    if (what == 0) {
      // The floor's pop-up sends a piece to warehouse 1 or 2.
      salesfloor::clothrackMoveStart(floor, 2, kind, rack, false);
      steps(12);
      (kind == 1 ? floor.clothMoveModeNum : floor.sundryMoveModeNum) = 1 + static_cast<int>(random() % 2);
      if (salesfloor::rackPopupClip(floor).child("btn_blank" + std::to_string(slot)).visible())
        salesfloor::mcClothrackclipBtnblankProc(floor, slot);
      salesfloor::clothrackCloseNow(floor);
    } else if (what == 1) {
      // The atelier's pop-up sends a piece to a warehouse (target 2 or 3).
      atelier::clothrackMoveStart(atelier, 2, kind, kind == 1 ? rack : 1);
      steps(12);
      (kind == 1 ? atelier.clothMoveModeNum : atelier.sundryMoveModeNum) = 2 + static_cast<int>(random() % 2);
      if (atelier::clothrackClip(atelier).child("btn_blank" + std::to_string(slot)).visible())
        atelier::mcClothrackclipBtnblankProc(atelier, slot);
      atelier::clothrackCloseNow(atelier);
    } else if (what == 2) {
      // A warehouse's panel sends a piece to the floor or onto the truck.
      warehouse::Warehouse& room = w(1 + static_cast<int>(random() % 2));
      warehouse::clothrackMoveStart(room, 2, kind, rack);
      steps(12);
      (kind == 1 ? room.clothMoveModeNum : room.sundryMoveModeNum) = 1 + static_cast<int>(random() % 2);
      const stage::Clip* area = room.rackPanel().findAt("btn_blank" + std::to_string(slot));
      const int modeBefore = g().isDeliveryModeNum;
      if (area != nullptr && area->visible()) warehouse::mcClothrackclipBtnblankProc(room, slot);
      if (modeBefore == 2 && g().isDeliveryModeNum != 2) {
        delivered += 3;  // the order's three pieces, some of them counted in the load until now
        truckLoad = 0;
        g().isDeliveryModeNum = 2;  // the next order waits at once: the same item again
        g().deliveryClothTypNum = 1;
        g().deliveryClothSubNum = 2;
        g().deliveryClothNum = 3;
        g().deliveryClothCount = 0;
      } else {
        truckLoad = g().deliveryClothCount;
      }
      warehouse::clothrackShutNow(room);
    } else if (what == 3) {
      // Room comes back on the floor: its first pieces go back to the atelier, to be sent on again.
      for (int r = 1; r <= 2; ++r) {
        const auto at = static_cast<std::size_t>(r);
        if (g().tempAtelierClothRackInfoArray[at].size() >= 6) continue;
        if (auto taken = salesfloor::storeRackTakeProc(floor, 1, r, 1)) {
          atelier::atelierClothRackRemoveProc2(atelier, r, 1);
          g().tempAtelierClothRackInfoArray[at].push_back(taken->code);
          g().tempAtelierClothRackPriceArray[at].push_back(taken->price);
          atelier::atelierClothInfoSet(atelier, r);
        }
      }
    } else {
      steps(3);
    }
    intoWarehouses += inWarehouses() > stored;
    // Every piece is still on a rack, in the truck's load or delivered.
    auto now = everywhere();
    now["12"] += truckLoad + delivered;
    std::erase_if(now, [](const auto& entry) { return entry.second == 0; });
    ASSERT_EQ(now, total) << "step " << step;
    for (int h = 1; h <= 2; ++h) {
      for (int k = 1; k <= 2; ++k) {
        for (int r = 1; r <= (k == 1 ? 2 : 1); ++r) {
          const Strings& codes = k == 1 ? w(h).clothCodes(r) : w(h).sundryCodes(r);
          ASSERT_EQ(codes.size(), (k == 1 ? w(h).clothPrices(r) : w(h).sundryPrices(r)).size());
          ASSERT_LE(codes.size(), k == 1 ? 6u : 9u);
          Strings want;
          for (const auto& code : codes) want.push_back("rc" + code);
          ASSERT_EQ(shownOn(w(h), k, r), upTo(want, want.size())) << "warehouse " << h << " kind " << k;
        }
      }
    }
  }
  EXPECT_GT(intoWarehouses, 10);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
