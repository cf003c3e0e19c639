// A sales floor on a launched game, with its shop view furnished for store size 3 by the racks' own
// symbols, the staff posts and the rack pop-up, as the floor's layout places them.
#pragma once

#include <memory>
#include <string>
#include <vector>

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
    salesfloor::rackPopupInitSet(*floor);
  }
  void TearDown() override {
    g().menuMC[21] = nullptr;
    g().menuMC[23] = nullptr;
    floor.reset();
    GameFixture::TearDown();
  }
  stage::Clip& add(stage::Clip& parent, const std::string& symbol, const std::string& name, double x,
                   double y) {
    auto c = symbol.empty() ? stage::Clip::make(app->stage, name) : g().art.create(symbol, name);
    c->setPos(x, y);
    parent.addChild(c);
    return *c;
  }
  void furnish() {
    stage::Clip& view = floor->storeclip();
    view.setPos(83, 30);
    for (int r = 1; r <= 3; ++r) {
      stage::Clip& rack =
          add(view, "storeclothrackclip", "mc_clothrack" + std::to_string(r), 380 + 90 * r, 160 + 45 * r);
      add(rack.child("mc_load"), "clothrack1", "", 0, 0);
      add(rack.child("mc_load2"), "clothracktop1", "", 0, 0);
      add(view, "", "btn_blank_clothrack" + std::to_string(r), 380 + 90 * r, 190 + 45 * r)
          .setHitArea({-40, -10, 80, 20});
    }
    for (int r = 1; r <= 2; ++r) {
      stage::Clip& rack =
          add(view, "storesundryrackclip", "mc_sundryrack" + std::to_string(r), 60 + 120 * r, 60 + 60 * r);
      add(rack.child("mc_load"), "sundryrack1", "", 0, 0);
      add(view, "", "btn_blank_sundryrack" + std::to_string(r), 140 + 120 * r, 190 + 60 * r)
          .setHitArea({-40, -10, 80, 20});
    }
    add(view, "storeclothmannequinclip", "mc_clothrack4", 300, 330);
    add(view, "storesundrymannequinclip", "mc_sundryrack3", 350, 350);
    for (int post = 1; post <= 5; ++post) {
      add(view, "storestaffclip" + std::to_string(post), "mc_staff" + std::to_string(post), 120 + 80 * post,
          300);
    }
    add(floor->clip(), "clothrackpopupclip", "mc_clothrackclip", -250, 0);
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
