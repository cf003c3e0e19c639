// The delivery truck: what an order asks and pays, the order card on both trucks, the record the server
// keeps after each load, the completion and the trip of two minutes.
#include "warehouse/truck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/cloth.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "game/sound.h"
#include "rules/prices.h"
#include "stage/clip.h"
#include "support/day_timers.h"
#include "support/scripted_game.h"
#include "warehouse/warehouse.h"

namespace {

using warehouse::TruckOrder;

class TruckTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    timers.install(g(), app->stage);
    g().warehouseHoldNum = 1;
  }
  void TearDown() override {
    timers.remove();
    ScriptedGame::TearDown();
  }
  warehouse::Warehouse& w(int n) { return *warehouse::warehouseOf(g(), 22 + n); }
  stage::Clip& view(int n) { return w(n).truckclip().child("mc_deliveryviewclip"); }
  std::size_t pictures(int n) { return view(n).child("mc_clothdp").children().size(); }
  std::string text(int n, const char* field) { return view(n).child(field).text(); }
  int effects(int n) {
    const std::string name = game::effectSoundName(n);
    return static_cast<int>(std::count_if(audio->calls.begin(), audio->calls.end(),
                                          [&](const auto& c) { return c.name == name; }));
  }
  void order(const TruckOrder& o) {
    g().warehouseDeliveryInfo.assign(o.begin(), o.end());
    g().deliveryClothTypNum = o[0], g().deliveryClothSubNum = o[1], g().deliveryClothNum = o[2];
    g().deliveryClothPriceNum = o[3], g().deliveryRewardExpNum = o[4], g().deliveryRewardTypNum = o[5];
    g().deliveryRewardNum = o[6], g().deliveryClothCount = o[7];
    g().isDeliveryModeNum = 2;
  }
  // The record as the latest shop-info save sent it.
  std::string lastRecord() {
    for (std::size_t i = scripted.sent.size(); i-- > 0;)
      if (endpoint(i) == "func_No2") return field(i, "warehouseDeliveryInfo");
    return "";
  }
  // Answers every request still open, so that the next save of the same block goes out.
  void answerAll() {
    while (!scripted.open.empty()) ok();
  }
  void tick(int n) {
    for (int i = 0; i < n; ++i) warehouse::warehouseDeliveryProgressTimerHandler(g());
  }

  testing_support::DayTimers timers;
};

// Draws answered from a list, in the order type, number, quantity, bonus kind.
warehouse::TruckDraw drawn(std::vector<int> answers) {
  return [answers, i = std::size_t{0}](int n) mutable {
    const int a = answers.at(i++);
    EXPECT_LT(a, n);
    return a;
  };
}

TEST_F(TruckTest, AnOrderAsksForAHeldItemAndPaysTenTimesItsPricePerPiece) {
  g().clothHoldInfoArray2.assign(54, 0);
  g().clothHoldInfoArray3.assign(39, 0);
  g().clothHoldInfoArray4.assign(130, 0);
  g().clothHoldInfoArray3[11] = 2;  // only item 12 of the trend line is held
  g().clothHoldInfoArray4[4] = 1;   // and item 5 of the theme line
  const auto candidates = warehouse::deliveryCandidates(g());
  ASSERT_EQ(candidates[1].size(), 33u);  // every starter, held or not
  EXPECT_TRUE(candidates[2].empty());
  EXPECT_EQ(candidates[3], std::vector<int>{12});
  EXPECT_EQ(candidates[4], std::vector<int>{5});

  const auto unit = [&](int type, int number) {
    return static_cast<int>(rules::clothSalesPriceProc(g(), type, number) * 10);
  };
  struct Case {
    std::vector<int> draws;
    TruckOrder want;
  };
  const Case cases[] = {
      // types 1, 3, 4: the first, its item 7, two pieces, no bonus
      {{0, 6, 1}, {1, 7, 2, 2 * unit(1, 7), 2 * unit(1, 7) / 10, 0, 0, 0}},
      // the trend line's one item, three pieces, passion
      {{1, 0, 2, 0}, {3, 12, 3, 3 * unit(3, 12), 3 * unit(3, 12) / 10, 2, 5, 0}},
      // the theme item, one piece, luck
      {{2, 0, 0, 1}, {4, 5, 1, unit(4, 5), unit(4, 5) / 10, 3, 5, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(warehouse::deliveryOrderDraw(g(), candidates, drawn(c.draws)), c.want);
}

TEST_F(TruckTest, ANewOrderShowsOnBothTrucksOnceAndIsSaved) {
  g().warehouseAddHoldNum = 0;  // warehouse 2's truck follows all the same, for the day it is bought
  for (int day = 0; day < 2; ++day) {
    answerAll();
    warehouse::deliveryAvailableArraySet(w(1));
  }
  EXPECT_EQ(g().isDeliveryModeNum, 2);
  const auto& r = g().warehouseDeliveryInfo;
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(r[7], 0);
  EXPECT_TRUE(data::isClothItem(r[0], r[1]));
  for (int n : {1, 2}) {
    EXPECT_EQ(w(n).truckclip().currentFrame(), 1);
    EXPECT_EQ(view(n).currentFrame(), 2);
    EXPECT_EQ(view(n).child("mc_typ").currentFrame(), r[0]);
    EXPECT_EQ(pictures(n), 1u) << n;
    EXPECT_EQ(text(n, "txt_clothnum"), "0/" + std::to_string(r[2]));
  }
  EXPECT_EQ(endpoint(scripted.sent.size() - 1), "func_No2");
  EXPECT_EQ(lastFilled(),
            std::vector<std::string>{"warehouseDeliveryInfo=" + game::joinList(g().warehouseDeliveryInfo)});
}

TEST_F(TruckTest, TheBonusIconFollowsTheOrder) {
  const struct {
    TruckOrder order;
    bool icon;
    int frame;
    const char* amount;
  } cases[] = {
      {{3, 12, 2, 900, 90, 2, 5, 1}, true, 1, "5"},
      {{1, 3, 1, 300, 30, 0, 0, 0}, false, 0, ""},
      {{4, 120, 3, 600, 60, 3, 5, 0}, true, 2, "5"},
  };
  for (const auto& c : cases) {
    order(c.order);
    warehouse::deliveryClothDataViewProc(w(1));
    const stage::Clip& icon = view(1).child("mc_rewardtyp");
    EXPECT_EQ(icon.visible(), c.icon);
    if (c.icon) {
      EXPECT_EQ(icon.currentFrame(), c.frame);
    }
    EXPECT_EQ(text(1, "txt_rewardnum"), c.amount);
    EXPECT_EQ(text(1, "txt_price"), std::to_string(c.order[3]));
    EXPECT_EQ(pictures(1), 1u);
  }
  EXPECT_EQ(text(1, "txt_clothnum"), "0/3");
}

TEST_F(TruckTest, APieceIsCountedInTheRecordAndTheLastPaysTheOrder) {
  g().warehouseAddHoldNum = 1;
  g().fashionMagazineItemInfoArray2.assign(14, 1);  // no magazine find in the way
  g().achieveProgressNumArray.assign(20, 0);
  std::vector<int> stories;
  g().storyEventTyp2Proc = [&](game::mainclip&, int kind) { stories.push_back(kind); };
  order({3, 12, 2, 900, 90, 2, 5, 0});
  for (int n : {1, 2}) warehouse::deliveryClothDataViewProc(w(n));

  g().deliveryClothCount = 1;  // the panel counts the piece on the truck
  warehouse::deliveryPieceCount(w(2));
  EXPECT_EQ(lastRecord(), "3,12,2,900,90,2,5,1");

  g().deliveryClothCount = 2;
  answerAll();
  warehouse::deliveryOrderComplete(w(2));
  answerAll();
  EXPECT_EQ(lastRecord(), "0,0,2,900,90,2,5,1");
  EXPECT_EQ(g().salesDeliveryAmount, 900);
  EXPECT_EQ(g().salesStoreExpNum, 90);
  EXPECT_EQ(g().salesStorePassionBonusNum, 5);
  EXPECT_EQ(g().achieveProgressNumArray[2], 1);
  EXPECT_EQ(stories, std::vector<int>{16});
  EXPECT_EQ(g().isDeliveryModeNum, 1);
  EXPECT_EQ(g().deliveryClothCount, 0);
  for (int n : {1, 2}) {
    EXPECT_EQ(w(n).truckclip().currentFrame(), 2) << n;
    EXPECT_EQ(view(n).currentFrame(), 1) << n;  // the card left with the order, its picture with it
  }
  EXPECT_EQ(effects(34), 1);
  // The day's close during the trip finds the holders empty and goes on.
  for (int n : {1, 2}) warehouse::deliveryClothRemove(w(n));
}

TEST_F(TruckTest, ATripLastsTwoMinutesAndBringsAnOrderOnlyWhileTheDayRuns) {
  g().warehouseAddHoldNum = 1;
  for (const int clock : {1, 0}) {
    g().isSalesStoreNum = clock;
    warehouse::warehouseDeliveryTimerStart(g());
    ASSERT_TRUE(g().warehouseDeliveryProgressTimer->running());
    tick(1);
    EXPECT_EQ(w(1).truckclip().child("txt_time").text(), "119");
    EXPECT_EQ(w(2).truckclip().child("txt_time").text(), "119");
    tick(118);
    EXPECT_EQ(g().isDeliveryModeNum, 1);
    tick(1);
    EXPECT_FALSE(g().warehouseDeliveryProgressTimer->running());
    if (clock == 1) {
      EXPECT_EQ(g().isDeliveryModeNum, 2);
      EXPECT_EQ(w(1).truckclip().currentFrame(), 1);
    } else {
      EXPECT_EQ(g().isDeliveryModeNum, 1);
      EXPECT_EQ(w(1).truckclip().child("txt_time").text(), "0");
    }
  }
}

TEST_F(TruckTest, AWarehouseBoughtDuringTheDayShowsTheTruckAsItStands) {
  order({2, 5, 3, 100, 20, 0, 0, 1});
  g().warehouseAddHoldNum = 1;
  g().warehouseUnlockViewSet(g(), 2);
  EXPECT_EQ(view(2).currentFrame(), 2);
  EXPECT_EQ(text(2, "txt_clothnum"), "1/3");
  warehouse::warehouseDeliveryTimerStart(g());
  tick(10);
  g().warehouseUnlockViewSet(g(), 2);
  EXPECT_EQ(w(2).truckclip().currentFrame(), 2);
  EXPECT_EQ(w(2).truckclip().child("txt_time").text(), "110");
}

TEST_F(TruckTest, TheCardHoldsTheOrderedPictureAndGivesUpTheEarliest) {
  const struct {
    int type, number;
    const char* picture;  // "" for none
  } cases[] = {{1, 33, "c133"}, {4, 120, "c4120"}, {7, 9, "c79"}, {5, 9, ""}, {5, 0, ""}, {0, 1, ""}};
  for (int n : {1, 2}) {
    view(n).gotoAndStop(2);
    stage::Clip& holder = view(n).child("mc_clothdp");
    for (const auto& c : cases) {
      holder.clearChildren();
      warehouse::deliveryClothAddClip(w(n), c.type, c.number);
      EXPECT_EQ(holder.children().empty() ? "" : holder.children().front()->name(), c.picture);
    }
  }
  // Two pictures: a removal takes the earlier, and only in a warehouse held with an order on its card.
  stage::Clip& holder = view(2).child("mc_clothdp");
  holder.clearChildren();
  warehouse::deliveryClothAddClip(w(2), 1, 3);
  warehouse::deliveryClothAddClip(w(2), 1, 4);
  g().warehouseAddHoldNum = 0;
  warehouse::deliveryClothRemove(w(2));
  EXPECT_EQ(holder.children().size(), 2u);
  g().warehouseAddHoldNum = 1;
  warehouse::deliveryClothRemove(w(2));
  ASSERT_EQ(holder.children().size(), 1u);
  EXPECT_EQ(holder.children().front()->name(), "c14");
  warehouse::deliveryClothRemove(w(2));
  warehouse::deliveryClothRemove(w(2));  // empty: passed over
  view(1).gotoAndStop(1);
  warehouse::deliveryClothRemove(w(1));  // no order on the card: nothing to look at
}

}  // namespace
