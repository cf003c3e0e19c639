// The warehouses as day scenes: set up once a day from the stored racks, torn down at the close, the offer
// of warehouse 2 over warehouse 1's bar, the shortcuts, the bar and the pause.
#include <gtest/gtest.h>

#include "day/day_clock.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "server/rack_save.h"
#include "warehouse/shell.h"
#include "warehouse_fixture.h"

namespace {

using warehouse::Warehouse;

class WarehouseShellTest : public testing_support::WarehouseFixture {
 protected:
  stage::Clip& offer() { return w1().clip().child("mc_unlockaddwarehouse"); }
  void store(const std::string& codesKey, std::vector<std::string> codes, std::vector<std::string> prices) {
    server::StoredRack stored = server::storedRack(g(), codesKey);
    stored.codes = std::move(codes);
    stored.prices = std::move(prices);
  }
  bool played(int effect) {
    const std::string name = game::effectSoundName(effect);
    for (const auto& c : audio->calls)
      if (c.name == name) return true;
    return false;
  }
  int opened(int menu) {
    int n = 0;
    for (const auto& line : log)
      if (line == "open " + std::to_string(menu)) ++n;
    return n;
  }
};

TEST_F(WarehouseShellTest, EachWarehouseTakesItsOwnStoredRacksOnceADay) {
  store("warehouseClothRackInfoArray2", {"11", "12"}, {"20"});  // a price short: the code stays, at 0
  store("warehouseSundryRackInfoArray4", {"123"}, {"9"});
  store("warehouseClothRackInfoArray10", {"24"}, {"31"});  // warehouse 2's rack 2
  store("warehouseSundryRackInfoArray5", {"23"}, {"7"});   // warehouse 2's shelf 1
  dayOpen(1);
  EXPECT_EQ(w1().isSalesWarehouseNum, 1);
  EXPECT_EQ(w2().isSalesWarehouseNum, 1);
  EXPECT_EQ(w1().clothCodes(2), (std::vector<std::string>{"11", "12"}));
  EXPECT_EQ(w1().clothPrices(2), (std::vector<std::string>{"20", "0"}));
  EXPECT_EQ(w1().sundryCodes(4), (std::vector<std::string>{"123"}));
  EXPECT_TRUE(w1().clothCodes(1).empty());
  EXPECT_EQ(w2().clothCodes(2), (std::vector<std::string>{"24"}));
  EXPECT_EQ(w2().sundryPrices(1), (std::vector<std::string>{"7"}));
  EXPECT_TRUE(w2().sundryCodes(4).empty());
  // The working lists are copies: the day's moves leave the stored racks alone until the close folds them.
  w1().clothCodes(2).push_back("13");
  w1().clothPrices(2).push_back("5");
  EXPECT_EQ(server::storedRack(g(), "warehouseClothRackInfoArray2").codes.size(), 2u);
  // A second opening the same day only frees the lock; the day's racks stay as they are.
  w1().isClothMovingNum = 0;
  w1().salesInitSet(g());
  EXPECT_EQ(w1().isClothMovingNum, 1);
  EXPECT_EQ(w1().clothCodes(2).size(), 3u) << "the day's goods stay";
  day::salesMenuMCClose(g());
  EXPECT_EQ(w1().isSalesWarehouseNum, 0);
  EXPECT_EQ(w2().isSalesWarehouseNum, 0);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WarehouseShellTest, TheCloseKeepsTheWorkingRacksAndWarehouse2DropsTheDaysOrders) {
  own(1);  // warehouse 2 not owned: its close still runs
  store("warehouseClothRackInfoArray1", {"11"}, {"20"});
  dayOpen(1);
  g().customOrderClothTypArray = {1, 2};
  g().customOrderClothNoArray = {4, 5};
  w1().salesOutSet(g());
  EXPECT_EQ(g().customOrderClothTypArray.size(), 2u) << "warehouse 1 leaves the orders to warehouse 2";
  w2().salesOutSet(g());
  EXPECT_TRUE(g().customOrderClothTypArray.empty());
  EXPECT_TRUE(g().customOrderClothNoArray.empty());
  EXPECT_EQ(w1().clothCodes(1), (std::vector<std::string>{"11"}));
  EXPECT_EQ(w1().isSalesWarehouseNum, 0);
  // A panel caught mid-slide by the close comes to rest shut, so that the next day can open it.
  w2().clothrack.start(w2().rackPanel(), 2);
  steps(2);
  day::salesMenuMCClose(g());
  EXPECT_EQ(w2().clothrack.isMove, 0);
  EXPECT_EQ(w2().rackPanel().x(), -400);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WarehouseShellTest, TheOfferFollowsTheHoldingsAndTheLanguage) {
  struct Case {
    int owned;
    const char* lang;
    bool shown;
    int frame, textFrame;
  };
  const Case cases[] = {
      {0, "ko", true, 1, 1},
      {0, "en", true, 1, 2},
      {1, "ko", true, 2, 0},
      {2, "en", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.owned) + c.lang);
    own(c.owned);
    g().gameLanguage = c.lang;
    dayOpen(0);
    EXPECT_EQ(offer().visible(), c.shown);
    if (c.frame) {
      EXPECT_EQ(offer().currentFrame(), c.frame);
    }
    if (c.textFrame) {
      EXPECT_EQ(offer().child("mc_textclip").currentFrame(), c.textFrame);
    }
    day::salesMenuMCClose(g());
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WarehouseShellTest, TheOfferSellsWarehouse2AndTheBarLeadsThereOnceBought) {
  own(1);
  dayOpen(1);
  tap("btn_move5");  // the offer lies over the button
  EXPECT_EQ(g().mapStoreMenuNum, 23);
  EXPECT_FALSE(played(18));
  warehouse::mcMenuProc(w1(), 24);
  EXPECT_EQ(g().mapStoreMenuNum, 23);
  for (const char* lang : {"ko", "en"}) {
    g().gameLanguage = lang;
    tap(offer());
    EXPECT_EQ(g().isMessageFrame, "shopitembuy");
    EXPECT_EQ(g().shopItemTyp, 6);
    EXPECT_EQ(g().shopItemNo, 7);
    EXPECT_EQ(g().shopItemName, g().gameLanguage == "ko" ? "추가 창고 개설" : "Opening additional warehouse");
    EXPECT_EQ(g().shopItemPriceTyp, 2);
    EXPECT_EQ(g().shopItemPrice, 100000);
    EXPECT_TRUE(played(4));
    game::messageMCClose(g());
  }
  // Bought during the day: the offer goes and the bar's button leads to warehouse 2, already set up.
  g().warehouseAddHoldNum = 1;
  g().warehouseUnlockViewSet(g(), 2);
  EXPECT_FALSE(offer().visible());
  tap("btn_move5");
  EXPECT_EQ(g().mapStoreMenuNum, 24);
  EXPECT_TRUE(played(18));
  tap("btn_move4");  // and warehouse 2's leads back
  EXPECT_EQ(g().mapStoreMenuNum, 23);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WarehouseShellTest, ALockedOfferSellsNothing) {
  own(0);
  dayOpen(0);
  warehouse::mcUnlockAddwarehouse(w1());
  EXPECT_EQ(g().isMessageNum, 0);
  EXPECT_FALSE(played(4));
}

TEST_F(WarehouseShellTest, OneShortcutAtATimeAndTheMenuFlagsAfterTheMenuOpens) {
  dayOpen(2);
  tap("mc_menuclip5");
  tap("mc_menuclip6");  // within the first slide: refused
  EXPECT_EQ(w2().menuClipNum, 5);
  EXPECT_EQ(w2().clip().child("mc_menuclip6").currentFrame(), 1);
  steps(12);
  EXPECT_EQ(opened(5), 1);
  EXPECT_EQ(opened(6), 0);
  EXPECT_EQ(g().recordCollectionMenuNum, 0);
  // The shortcut of another warehouse waits as well while one slides.
  w2().clip().child("mc_menuclip8").gotoAndStop(1);
  for (int m : {3, 5, 6, 7, 8, 17}) w2().clip().child("mc_menuclip" + std::to_string(m)).gotoAndStop(1);
  warehouse::mcMenuclipProc(w2(), 8);
  warehouse::mcMenuclipProc(w2(), 3);
  steps(12);
  EXPECT_EQ(opened(8), 1);
  EXPECT_EQ(opened(3), 0);
  EXPECT_EQ(g().recordCollectionMenuNum, 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WarehouseShellTest, TheClockPausesARunningDayOnlyAndTheMatResumesIt) {
  dayOpen(1);
  g().salesTimerMode = 0;  // the clock not started yet
  tap("mc_salestimer");
  EXPECT_EQ(g().isSalesPauseNum, 0);
  g().salesTimerMode = 1;
  g().isTutorialModeNum = 1;
  tap("mc_salestimer");
  EXPECT_EQ(g().isSalesPauseNum, 0);
  g().isTutorialModeNum = 0;
  tap("mc_salestimer");
  EXPECT_EQ(g().isSalesPauseNum, 1);
  EXPECT_EQ(g().salesTimerMode, 0);
  EXPECT_EQ(w2().clip().child("mc_mat_pause").x(), 0);
  // The other warehouse's mat lifts it all the same.
  day::salesMenuMCMove(g(), 24);
  tap("mc_mat_pause.mc_unpause");
  EXPECT_EQ(g().isSalesPauseNum, 0);
  EXPECT_EQ(w1().clip().child("mc_mat_pause").x(), -1500);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WarehouseShellTest, TheLongerHoursEffectShowsOnlyOnItsDay) {
  g().salesShopItemUsed[5] = 1;
  dayOpen(1);
  EXPECT_TRUE(w1().clip().child("mc_item5effectclip").visible());
  day::salesMenuMCClose(g());
  g().salesShopItemUsed[5] = 0;
  dayOpen(1);
  EXPECT_FALSE(w2().clip().child("mc_item5effectclip").visible());
}

}  // namespace
