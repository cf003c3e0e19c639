// Customers on the sales floor: the walk from the street to the exit, the stops,
// what is taken and paid, and pictures of where they stand.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "data/walk_paths.h"
#include "floor/customers.h"
#include "floor/customers_slots.h"
#include "floor/floor_staff.h"
#include "floor/sales_floor.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "support/game_fixture.h"
#include "widgets/customer_bubbles.h"

namespace {

using TestFloor = salesfloor::SalesFloor;

class CustomersFloor : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    floor = std::make_unique<TestFloor>(g());
    g().menuMC[21] = floor.get();
    g().mc_storeloadclip[21]->addChild(floor->clipPtr());
    g().mapStoreMenuNum = 21;
    sizeSet(1);
    g().mapAreaNum = 1;
    g().isSalesStoreNum = 1;  // the day's clock runs: nobody leaving closes the day
    // The floor's own tutorials are seen: they are not the subject here.
    g().tutorialDataInfoArray.assign(40, 1);
    salesfloor::customerArrayInitSet(*floor);
    salesfloor::customerFieldsBind(*g().fields, *floor);
  }
  void TearDown() override {
    EXPECT_TRUE(errors.empty()) << errors.front();
    g().menuMC[21] = nullptr;
    floor.reset();
    GameFixture::TearDown();
  }
  void sizeSet(int size) {
    g().storeSizeTypNum = size;
    floor->storeclip().child("mc_clothrack3").setVisible(size >= 2);
    floor->storeclip().child("mc_sundryrack2").setVisible(size == 3);
  }
  // The pool holds only this kind; it arrives in the first free slot.
  void arrive(int kind) {
    floor->customerDuplicateArray = {std::to_string(kind)};
    salesfloor::costomerAppearSet(*floor);
  }
  salesfloor::CustomerSlot& slot(int n) { return floor->slot[static_cast<std::size_t>(n)]; }
  stage::Clip& move(int n, bool up) {
    return floor->storeclip()
        .child((up ? "mc_customer_up" : "mc_customer_down") + std::to_string(n))
        .child("mc_costomermove");
  }
  // Steps the stage until the slot is free again; every stop start is noted with where it stood.
  struct Stop {
    int mode;
    double x, y;
    bool up;
  };
  std::vector<Stop> walkThrough(int n, int maxSteps = 24 * 300) {
    std::vector<Stop> stops;
    int mode = slot(n).isCustomerMoveMode;
    for (int i = 0; i < maxSteps && slot(n).isCustomerMove != 0; ++i) {
      app->step();
      const int now = slot(n).isCustomerMoveMode;
      if (now != mode && now >= 4) {
        const bool up = slot(n).isCustomerMovePrevMode != 3;
        stops.push_back({now, move(n, up).x(), move(n, up).y(), up});
      }
      mode = now;
    }
    return stops;
  }
  std::vector<int> modes(const std::vector<Stop>& stops) {
    std::vector<int> m;
    for (const Stop& s : stops) m.push_back(s.mode);
    return m;
  }
  void stock() {
    auto& g = this->g();
    g.tempStoreClothRackInfoArray[1] = {"31", "32"};
    g.tempStoreClothRackPriceArray[1] = {"100", "120"};
    g.tempStoreClothRackInfoArray[2] = {"33"};
    g.tempStoreClothRackPriceArray[2] = {"130"};
    g.tempStoreClothRackInfoArray[3] = {"34"};
    g.tempStoreClothRackPriceArray[3] = {"140"};
    g.tempStoreSundryRackInfoArray[1] = {"315"};
    g.tempStoreSundryRackPriceArray[1] = {"50"};
    g.tempStoreSundryRackInfoArray[2] = {"316"};
    g.tempStoreSundryRackPriceArray[2] = {"60"};
    g.tempStoreMannequinRackInfoArray = {"0", "0"};
    g.tempStoreMannequinRackPriceArray = {"0", "0"};
  }

  // A packer on post 3, drawn on the post as the day's set-up does.
  void packerEmploy() {
    g().storeStaffEmployArray = {0, 0, 1, 0, 0};
    salesfloor::storeStaffSet(*floor);
  }

  std::unique_ptr<TestFloor> floor;
};

TEST_F(CustomersFloor, ARegularWalksInTakesTheLastPiecePaysAndLeaves) {
  stock();
  arrive(4);
  ASSERT_EQ(slot(1).isCustomerMove, 4);
  EXPECT_EQ(g().fields->get("isCustomerMoveMode1"), "1");
  EXPECT_TRUE(floor->customerDuplicateArray.empty());
  const auto stops = walkThrough(1);
  ASSERT_EQ(slot(1).isCustomerMove, 0) << "still walking";
  // Greeting, both mannequins, the two stocked racks of a small store, the sundry rack, fitting room,
  // counter and the way out (no packer, so no packing stand).
  EXPECT_EQ(modes(stops), (std::vector<int>{4, 5, 5, 6, 7, 9, 10, 12, 13}));
  EXPECT_EQ(g().tempStoreClothRackInfoArray[1], (std::vector<std::string>{"31"}));
  EXPECT_TRUE(g().tempStoreClothRackInfoArray[2].empty() == false);  // a second cloth needs the coordinator
  EXPECT_TRUE(g().tempStoreSundryRackInfoArray[1].empty());
  EXPECT_EQ(g().salesStoreClothAmount, 120);
  EXPECT_EQ(g().salesStoreSundryAmount, 50);
  EXPECT_EQ(g().salesStoreExpNum, 17);
  EXPECT_EQ(g().researchClothSalesNum, 2);
  EXPECT_EQ(floor->customerDuplicateArray, (std::vector<std::string>{"4"}));
  EXPECT_EQ(floor->currentCustomerEntryNum, 0);
  EXPECT_TRUE(slot(1).customerClothHoldArray.empty());
  EXPECT_EQ(move(1, true).x(), -782);
  EXPECT_EQ(move(1, true).child("mc_shoppingbag").currentFrame(), 1);
  EXPECT_EQ(move(1, true).child("mc_cloth1").children().size(), 0u);
  steps(2);  // the clock finds the slot free at its next step and rests
  EXPECT_EQ(floor->clip().child("mc_customerinterval1").currentFrame(), 1);
}

TEST_F(CustomersFloor, LargerStoresStopAtTheirThirdRackAndSecondSundryRack) {
  stock();
  packerEmploy();
  for (int size : {2, 3}) {
    SCOPED_TRACE(size);
    sizeSet(size);
    stock();
    arrive(5);
    const auto stops = walkThrough(1);
    std::vector<int> expected{4, 5, 5, 6, 7, 8, 9};
    if (size == 3) expected.push_back(14);
    for (int m : {10, 11, 12, 13}) expected.push_back(m);
    EXPECT_EQ(modes(stops), expected);
  }
}

TEST_F(CustomersFloor, TheLastOneOutAfterClosingTime) {
  arrive(101);
  salesfloor::customerEntryStart(*floor, 1);
  EXPECT_EQ(floor->currentCustomerEntryNum, 1);
  ++floor->currentCustomerEntryNum;
  g().isSalesStoreNum = 0;
  salesfloor::customerStopMotionProc(*floor, 10, 1);
  EXPECT_EQ(widgets::customerBubbles(floor->storeclip(), 1, true).child("mc_customereffect").currentLabel(),
            "effect3");
  salesfloor::customerStopMotionProc(*floor, 10, 1);
  EXPECT_EQ(widgets::customerBubbles(floor->storeclip(), 1, true).child("mc_customereffect").currentLabel(),
            "effect4");
  EXPECT_EQ(floor->currentCustomerEntryNum, 0);
}

TEST_F(CustomersFloor, AWalkerWhoNeverEntersGoesBackToThePoolUnlessTheDayCanClose) {
  arrive(101);
  slot(1).isCustomerMoveCount = 497;
  salesfloor::costomerMoveProc(*floor, 1);
  EXPECT_EQ(slot(1).isCustomerMove, 0);
  EXPECT_EQ(floor->customerDuplicateArray, (std::vector<std::string>{"101"}));
  arrive(102);
  floor->clip().child("btn_move1").gotoAndStop(2);
  slot(1).isCustomerMoveCount = 497;
  salesfloor::costomerMoveProc(*floor, 1);
  EXPECT_EQ(slot(1).isCustomerMove, 102);
  EXPECT_TRUE(salesfloor::salesStoreCustomerEmpty(*floor) == false);
}

TEST_F(CustomersFloor, PosesMoveTheGoodsWithTheFacing) {
  arrive(101);
  g().tempStoreClothRackInfoArray[1] = {"11"};
  g().tempStoreClothRackPriceArray[1] = {"100"};
  salesfloor::customerClothBuyProc(*floor, 1, 1, 1);
  ASSERT_EQ(slot(1).customerClothHoldArray, (std::vector<std::string>{"11"}));
  EXPECT_EQ(floor->isClothMovingNum, 1);
  salesfloor::customerStancChange(*floor, 4, 1);  // mirrored, not yet in the buying pose
  EXPECT_EQ(move(1, true).child("mc_customerload").scaleX(), -1);
  EXPECT_EQ(move(1, true).child("mc_shoppingbag").x(), -15);
  EXPECT_EQ(move(1, false).child("mc_mannequinpack1").x(), -11);
  EXPECT_EQ(move(1, true).child("mc_mannequinpack1").x(), 11);
  salesfloor::customerStancChange(*floor, 1, 1);  // faces the viewer with goods: the buying pose
  EXPECT_EQ(salesfloor::customerFigure(g(), 101, true).currentLabel(), "buy");
  EXPECT_EQ(move(1, false).child("mc_mannequinpack1").x(), 11);  // the down figure is mirrored
  EXPECT_EQ(move(1, true).child("mc_mannequinpack1").x(), -11);
  salesfloor::customerStancChange(*floor, 4, 1);
  EXPECT_EQ(move(1, true).child("mc_shoppingbag").x(), 15);
  salesfloor::customerStancChange(*floor, 3, 1);
  EXPECT_EQ(move(1, true).child("mc_shoppingbag").x(), -15);
  EXPECT_EQ(move(1, true).child("mc_customerload").scaleX(), 1);
  // Hand-overs: the customer ends in the up holder where the down one stood.
  move(1, true).setPos(100, 200);
  salesfloor::customerUpDownChange(*floor, 1, 1);
  EXPECT_EQ(slot(1).isCustomerMoveMode, 3);
  move(1, false).setPos(110, 210);
  salesfloor::customerUpDownChange(*floor, 2, 1);
  EXPECT_EQ(move(1, true).x(), 110);
  EXPECT_EQ(move(1, false).x(), -782);
  salesfloor::customerUpDownChange(*floor, 7, 1);
  EXPECT_EQ(slot(1).isCustomerMoveMode, 2);
}

TEST_F(CustomersFloor, AnOverlappingCustomerFurtherUpIsDrawnBehind) {
  arrive(101);
  arrive(102);
  stage::Clip& store = floor->storeclip();
  stage::Clip& a = store.child("mc_customer_up1");
  stage::Clip& b = store.child("mc_customer_up2");
  move(1, true).setPos(500, 300);
  move(2, true).setPos(505, 280);
  ASSERT_LT(store.childIndex(a), store.childIndex(b));
  salesfloor::costomerHitCheckUp(*floor, 1);  // 1 stands lower but is drawn behind: one exchange
  EXPECT_GT(store.childIndex(a), store.childIndex(b));
  salesfloor::costomerHitCheckUp(*floor, 1);
  EXPECT_GT(store.childIndex(a), store.childIndex(b));
}

TEST_F(CustomersFloor, AmongTheClothRacksACustomerIsDrawnBehindTheRacksBeforeIt) {
  arrive(101);
  stage::Clip& store = floor->storeclip();
  stage::Clip& holder = store.child("mc_customer_down1");
  const auto index = [&store](const char* name) { return store.childIndex(store.child(name)); };
  // Shop view positions of the moving part, less the holder's place.
  const auto standAt = [&](double x, double y) {
    move(1, false).setPos(x - holder.x(), y - holder.y());
    salesfloor::customerRackDepth(*floor, 1);
  };
  standAt(440, 240);  // between racks 2 and 1
  EXPECT_LT(store.childIndex(holder), index("mc_clothrack1"));
  EXPECT_GT(store.childIndex(holder), index("mc_clothrack2"));
  standAt(330, 190);  // behind every rack, in front of the sundry rack
  EXPECT_LT(store.childIndex(holder), index("mc_clothrack3"));
  EXPECT_GT(store.childIndex(holder), index("mc_sundryrack1"));
  standAt(300, 330);  // out in the room
  EXPECT_GT(store.childIndex(holder), index("mc_staff2"));
}

TEST_F(CustomersFloor, ACustomersBubblesFollowItOverTheRacksItSlipsBehind) {
  arrive(101);
  stage::Clip& store = floor->storeclip();
  stage::Clip& holder = store.child("mc_customer_down1");
  stage::Clip& bubbles = widgets::customerBubbles(store, 1, false);
  move(1, false).setPos(440 - holder.x(), 240 - holder.y());  // between racks 2 and 1
  salesfloor::customerRackDepth(*floor, 1);
  app->step();
  ASSERT_LT(store.childIndex(holder), store.childIndex(store.child("mc_clothrack1")));
  // Everything of the room and every figure lies under the bubbles; only the counter's pops, the
  // other bubbles and the racks' tap areas come after them.
  const auto above = [](const std::string& name) {
    for (const char* over : {"mc_customerbubble", "mc_effect_", "mc_fashionmagazine", "btn_blank"})
      if (name.rfind(over, 0) == 0) return true;
    return false;
  };
  for (const auto& c : store.children()) {
    if (above(c->name())) continue;
    EXPECT_LT(store.childIndex(*c), store.childIndex(bubbles)) << c->name();
  }
  const stage::Matrix at = bubbles.stageMatrix(), figure = move(1, false).stageMatrix();
  EXPECT_DOUBLE_EQ(at.tx, figure.tx);
  EXPECT_DOUBLE_EQ(at.ty, figure.ty);
  EXPECT_DOUBLE_EQ(at.a, figure.a);
  move(1, false).setVisible(false);  // stepped into the fitting room
  app->step();
  EXPECT_FALSE(bubbles.visible());
}

TEST_F(CustomersFloor, AWishOnTheRackIsTakenAtItsPremiumAndServed) {
  arrive(101);
  slot(1).customerOrderClothTyp = 4;
  slot(1).customerOrderClothNo = 12;
  g().tempStoreClothRackInfoArray[1] = {"31", "412", "33"};
  g().tempStoreClothRackPriceArray[1] = {"10", "251", "30"};
  salesfloor::customerClothBuyCheck(*floor, 1, 1);
  EXPECT_EQ(slot(1).customerClothHoldArray, (std::vector<std::string>{"412"}));
  EXPECT_EQ(slot(1).customerClothHoldPriceArray, (std::vector<std::string>{"878"}));
  EXPECT_EQ(g().tempStoreClothRackInfoArray[1], (std::vector<std::string>{"31", "33"}));
  EXPECT_EQ(g().tempStoreClothRackPriceArray[1], (std::vector<std::string>{"10", "30"}));
  EXPECT_EQ(slot(1).customerOrderClothTyp, 99);
  EXPECT_EQ(floor->isClothMovingNum, 1);
  // A served wish walks four points a step.
  slot(1).isCustomerMoveMode = 2;
  slot(1).isCustomerMoveCount = 100;
  salesfloor::costomerStoreMoveProc(*floor, 1);
  EXPECT_EQ(slot(1).isCustomerMoveCount, 104);
}

TEST_F(CustomersFloor, ACustomerWithGoodsStepsIntoTheFittingRoomAndOutAtTheStopsEnd) {
  arrive(101);
  slot(1).customerClothHoldArray = {"11"};
  slot(1).isCustomerMovePrevMode = 3;
  slot(1).isCustomerMoveMode = 10;
  for (int i = 0; i < 40 && move(1, false).visible(); ++i) salesfloor::dressRoomUseProc(*floor, 1);
  ASSERT_FALSE(move(1, false).visible()) << "one chance in two each time";
  stage::Clip& room = floor->storeclip().child("mc_dressroom1");
  EXPECT_GT(room.currentFrame(), 1);
  salesfloor::customerStartMotionProc(*floor, 1);
  EXPECT_TRUE(move(1, false).visible());
  EXPECT_EQ(room.child("mc_dressroom").currentFrame(), 2);
  EXPECT_EQ(slot(1).isCustomerMoveMode, 3);
  // With only a mannequin's look in hand nobody steps in.
  slot(1).customerClothHoldArray.clear();
  slot(1).customerMannequinClothHoldPriceArray = {"300"};
  for (int i = 0; i < 20; ++i) salesfloor::dressRoomUseProc(*floor, 1);
  EXPECT_TRUE(move(1, false).visible());
}

TEST_F(CustomersFloor, ShotsOfCustomersAtTheirStops) {
  const std::filesystem::path dir = std::filesystem::path(BOUTIQUE_SOURCE_DIR) / "build" / "shots";
  std::filesystem::create_directories(dir);
  const int kinds[] = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114};
  for (int size = 1; size <= 3; ++size) {
    // The day's own set-up lays out and furnishes the floor for the size.
    g().isSalesStoreNum = 0;
    g().storeSizeTypNum = size;
    g().storeDecoApplyArray = {1, 1, 1, 1};
    g().storeStaffEmployArray = {0, 0, 1, 0, 0};
    floor->salesInitSet(g());
    g().isSalesStoreNum = 1;
    stock();
    arrive(5);
    std::vector<Stop> stops = walkThrough(1);
    salesfloor::customersOutSet(*floor);
    // Where each stop stands, in the shop view's space, for whoever lays out the furniture.
    std::ofstream note(dir / ("customers-stops-" + std::to_string(size) + ".txt"));
    for (const Stop& s : stops) note << "mode " << s.mode << " at " << s.x - 780 << ", " << s.y - 50 << "\n";
    // One customer standing at each stop, as the stop shows them.
    for (std::size_t i = 0; i < stops.size() && i < 14; ++i) {
      const int n = static_cast<int>(i) + 1;
      slot(n).isCustomerMove = kinds[i];
      slot(n).isCustomerMoveMode = stops[i].mode;
      salesfloor::costomerMoveStart(*floor, n);
      floor->clip().child("mc_customerinterval" + std::to_string(n)).gotoAndStop(1);
      move(n, stops[i].up).setPos(stops[i].x, stops[i].y);
      if (!stops[i].up) {
        move(n, true).setPos(-782, 0);
        salesfloor::customerRackDepth(*floor, n);
      }
      salesfloor::customerFigure(g(), kinds[i], true).gotoAndStop(i % 2 ? "front_stop" : "back_stop");
      salesfloor::customerFigure(g(), kinds[i], false).gotoAndStop(i % 2 ? "front_stop" : "back_stop");
    }
    // The two paths drawn over the floor, to see that they pass beside the furniture, not through it.
    std::string svg;
    for (const auto way : {data::WalkPath::Street, data::WalkPath::Store}) {
      svg += "<polyline fill=\"none\" stroke-width=\"2\" stroke-dasharray=\"4 4\" stroke=\"";
      svg += way == data::WalkPath::Street ? "#4a7fa8" : "#c9527a";
      svg += "\" points=\"";
      for (const data::PathPoint& p : data::customerMovePath(way, size))
        svg += std::to_string(p.x - 780) + "," + std::to_string(p.y - 50) + " ";
      svg += "\"/>";
    }
    auto trace = stage::Clip::make(app->stage, "trace");
    trace->setPicture(
        g().art.addPicture("customers.test.trace" + std::to_string(size), svg, {-600, 0, 1400, 800}));
    floor->storeclip().addChildAt(trace, 1);
    // Only the shop view shows in the picture.
    for (stage::Clip* c = &floor->storeclip(); c->parent(); c = c->parent())
      for (const auto& sibling : c->parent()->children()) sibling->setVisible(sibling.get() == c);
    steps(1);
    const std::string file = (dir / ("customers-stops-" + std::to_string(size) + ".png")).string();
    EXPECT_TRUE(testing_support::sharedRenderer().savePng(app->stage, file, 1280, 768));
    salesfloor::customersOutSet(*floor);
    floor->storeclip().removeChild(*trace);
  }
}

}  // namespace

TEST_F(CustomersFloor, APauseFreezesTheCustomersWhereTheyStand) {
  arrive(4);
  steps(24);
  const double x = move(1, true).x(), y = move(1, true).y();
  floor->salesPauseSet(g(), 0);
  steps(48);
  EXPECT_EQ(move(1, true).x(), x);
  EXPECT_EQ(move(1, true).y(), y);
  floor->salesPauseSet(g(), 1);
  steps(24);
  EXPECT_NE(move(1, true).x(), x);
}
