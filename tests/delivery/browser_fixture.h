// The delivery screens' browser over the map: both warehouses owned with every rack, the stored racks filled
// by the test, the overseas screen open and ready, and the pieces taken and dropped as a finger would.
#pragma once

#include <string>
#include <vector>

#include "delivery_fixture.h"
#include "game/delivery_board.h"
#include "server/rack_save.h"
#include "stage/stage.h"

namespace testing_support {

class BrowserFixture : public DeliveryFixture {
 protected:
  void SetUp() override {
    DeliveryFixture::SetUp();
    own(2);
    g().qmGameLevelNum = 10;
    g().currentClothRackMaxNum = 6;
    game::menuProc(g(), 7);
    overseas->clickNum = 1;
    // The board's order views carry their hand-over effect.
    for (int n = 1; n <= 5; ++n) {
      stage::Clip& v = overseas->clip().child("mc_deliveryview" + std::to_string(n));
      if (!v.find("mc_effect")) v.addChild(g().art.create("deliveryplaneclip", "mc_effect"));
    }
  }
  void own(int count) {
    g().warehouseHoldNum = count >= 1;
    g().warehouseClothRackHoldNum = count >= 1 ? 8 : 0;
    g().warehouseSundryRackHoldNum = count >= 1 ? 4 : 0;
    g().warehouseAddHoldNum = count >= 2;
    g().addWarehouseClothRackHoldNum = count >= 2 ? 8 : 0;
    g().addWarehouseSundryRackHoldNum = count >= 2 ? 4 : 0;
  }
  server::StoredRack stored(const std::string& key) { return server::storedRack(g(), key); }
  // A stored rack's codes, with prices "<code>0" unless given.
  void fill(const std::string& key, std::vector<std::string> codes, std::vector<std::string> prices = {}) {
    if (prices.empty())
      for (const std::string& c : codes) prices.push_back(c + "0");
    stored(key).codes = std::move(codes);
    stored(key).prices = std::move(prices);
  }
  std::vector<std::string> codes(const std::string& key) { return stored(key).codes; }
  std::vector<std::string> prices(const std::string& key) { return stored(key).prices; }
  // Order n of the overseas board asks for `num` of an item.
  void order(int n, int typ, int no, int num = 3, int progress = 0) {
    game::DeliveryOrder& o = g().foreignDelivery.orders[static_cast<std::size_t>(n - 1)];
    o.sid = std::to_string(700 + n);
    o.typ = typ, o.no = no, o.num = num, o.progress = progress;
  }
  stage::Clip& slot(int k) { return overseas->clip().at("mc_menuclip.mc_cloth" + std::to_string(k)); }
  std::string slotLabel(int k) {
    stage::Clip& s = slot(k);
    return s.currentLabel() == "typ0" ? "typ0" : s.currentLabel() + "/" + s.child("mc_cloth").currentLabel();
  }
  stage::Point centre(stage::Clip& c) {
    const stage::Rect b = c.stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
  }
  stage::Point view(int n) { return centre(overseas->clip().child("mc_deliveryview" + std::to_string(n))); }
  stage::Point blank(int k) {
    return centre(overseas->clip().at("mc_menuclip.btn_blank" + std::to_string(k)));
  }
  // A finger on slot k, moved to `to` and lifted there.
  void dragTo(int k, stage::Point to) {
    stage::Stage& s = app->stage;
    s.pointerDown(blank(k));
    s.pointerMove(to);
    steps(1);
    s.pointerUp(to);
  }
  void tapSlot(int k) { dragTo(k, blank(k)); }
};

}  // namespace testing_support
