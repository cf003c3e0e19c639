// A sales floor on a launched game, its own shop view laid out and furnished for store size 3.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "floor/floor_setup.h"
#include "floor/furnishing.h"
#include "floor/rack_popup.h"
#include "floor/sales_floor.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "support/game_fixture.h"
#include "widgets/rack_receiver.h"

namespace testing_support {

// A warehouse scene that takes goods: `cloth` and `sundry` racks of the given room.
class FakeWarehouse : public widgets::DayScene, public widgets::RackReceiver {
 public:
  FakeWarehouse(stage::Stage& st, int room) : room_(room) { clip_ = stage::Clip::make(st, "warehouse"); }
  int receivingRack(int kind) const override {
    const auto& racks = kind == 1 ? cloth : sundry;
    for (std::size_t r = 0; r < racks.size(); ++r)
      if (static_cast<int>(racks[r].size()) < room_) return static_cast<int>(r) + 1;
    return 0;
  }
  void receiveRackItem(int kind, int rack, const std::string& code, const std::string& price) override {
    (kind == 1 ? cloth : sundry)[static_cast<std::size_t>(rack - 1)].push_back(code + "@" + price);
  }
  std::vector<std::vector<std::string>> cloth{{}, {}}, sundry{{}};

 private:
  int room_;
};

class FloorFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    floor = std::make_unique<salesfloor::SalesFloor>(g());
    g().menuMC[21] = floor.get();
    app->stage.root().addChild(floor->clipPtr());
    furnish();
    g().currentClothRackMaxNum = 6;
  }
  void TearDown() override {
    g().menuMC[21] = nullptr;
    g().menuMC[23] = nullptr;
    floor.reset();
    GameFixture::TearDown();
  }
  // The floor's own layout, laid out and furnished for store size 3 as a day's set-up does.
  void furnish() {
    g().storeSizeTypNum = 3;
    salesfloor::storeLayoutSet(*floor, 3);
    salesfloor::storeDecoSet(*floor);
  }
  stage::Clip& view() { return floor->storeclip(); }
  stage::Clip& panel() { return salesfloor::rackPopupClip(*floor); }
  // The picture names in the holders of a floor rack: "" for an empty holder.
  std::vector<std::string> shown(const std::string& rack, const std::string& stem, int slots) {
    std::vector<std::string> out;
    for (int k = 1; k <= slots; ++k) {
      const auto& kids = view().child(rack).child(stem + std::to_string(k)).children();
      std::string names;
      for (const auto& c : kids) names += (names.empty() ? "" : "+") + c->name();
      out.push_back(names);
    }
    return out;
  }
  std::vector<std::string> panelShown() {
    std::vector<std::string> out;
    for (int k = 1; k <= 9; ++k) {
      const auto& kids = panel().child("mc_clothdp" + std::to_string(k)).children();
      out.push_back(kids.empty() ? "" : kids.front()->name() + (kids.size() > 1 ? "+" : ""));
    }
    return out;
  }
  void tap(stage::Clip& c) {
    const stage::Rect b = c.stageBounds();
    const stage::Point p{b.x + b.w / 2, b.y + b.h / 2};
    app->stage.pointerDown(p);
    app->stage.pointerUp(p);
  }
  // Opens the pop-up on a rack by a tap on its own tap area and lets it slide in.
  void openOn(const std::string& rack) {
    tap(view().child(rack).child("btn_blank"));
    steps(10);
  }

  std::unique_ptr<salesfloor::SalesFloor> floor;
};

}  // namespace testing_support
