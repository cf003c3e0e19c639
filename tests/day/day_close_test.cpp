// Leaving a day: the folds that bring the stored racks up to date from the day's working copies, and the
// early leave, which saves the racks, the materials and the pieces made and nothing else of the day.
#include "day/day_close.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "day/day_scenes.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/scripted_game.h"
#include "widgets/day_scene.h"

namespace {

using Strings = std::vector<std::string>;

class DayCloseTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    // A player past the tutorials and the stories told once (the second day's among them): none covers the
    // day's dialogs.
    g().tutorialDataInfoArray.assign(40, 1);
    for (auto& marks : g().storyEventDoneArray) std::fill(marks.begin(), marks.end(), 1);
  }
  // A finger on the middle of the dialog's button.
  void tap(const std::string& button) {
    const stage::Rect r = g().messageMC->clip().child(button).stageBounds();
    const stage::Point p{r.x + r.w / 2, r.y + r.h / 2};
    app->stage.pointerDown(p);
    app->stage.pointerUp(p);
    steps(1);
  }
};

TEST_F(DayCloseTest, TheFoldsTakeTheWorkingRacksAndKeepWhatTheyDoNotCover) {
  g().storeClothRackInfoArray1 = {"11", "12"};
  g().storeClothRackPriceArray1 = {"10", "10"};
  g().tempStoreClothRackInfoArray[1] = {"41"};
  g().tempStoreClothRackPriceArray[1] = {"900"};
  g().storeMannequinRackInfoArray = {"0", "0", "0", "0", "0"};
  g().tempStoreMannequinRackInfoArray = {"41", "52"};
  day::storeRackFold(g());
  EXPECT_EQ(g().storeClothRackInfoArray1, (Strings{"41"}));
  EXPECT_EQ(g().storeClothRackPriceArray1, (Strings{"900"}));
  EXPECT_EQ(g().storeMannequinRackInfoArray,
            (Strings{"41", "52", "0", "0", "0"}));  // places keep their length

  g().atelierSundryRackInfoArray1 = {"51"};
  day::atelierRackFold(g());
  EXPECT_TRUE(g().atelierSundryRackInfoArray1.empty());  // emptied during the day

  // Only the first warehouse: the second's stored racks stay as they are.
  g().warehouseHoldNum = 0;
  g().warehouseClothRackInfoArray1 = {"11"};
  EXPECT_FALSE(day::warehouseRackFold(g()));
  EXPECT_EQ(g().warehouseClothRackInfoArray1, (Strings{"11"}));
  g().warehouseHoldNum = 1;
  g().warehouseClothRackInfoArray9 = {"33"};
  g().tempWarehouseClothRackInfoArray[1][8] = {"21"};
  g().tempWarehouseClothRackPriceArray[1][8] = {"50"};
  g().tempWarehouseSundryRackInfoArray[2][4] = {"71"};
  EXPECT_TRUE(day::warehouseRackFold(g()));
  EXPECT_TRUE(g().warehouseClothRackInfoArray1.empty());
  EXPECT_EQ(g().warehouseClothRackInfoArray8, (Strings{"21"}));
  EXPECT_EQ(g().warehouseClothRackInfoArray9, (Strings{"33"}));
  g().warehouseAddHoldNum = 1;
  day::warehouseRackFold(g());
  EXPECT_TRUE(g().warehouseClothRackInfoArray9.empty());
  EXPECT_EQ(g().warehouseSundryRackInfoArray8, (Strings{"71"}));
}

TEST_F(DayCloseTest, LeavingEarlySavesTheRacksMaterialsAndPiecesMadeAndCreditsNothing) {
  g().storeSizeTypNum = 1;
  g().qmGoldNum = 1000;
  g().qmGameExpNum = 5;
  g().atelierClothRackInfoArray2 = {"22"};
  g().atelierClothRackPriceArray2 = {"60"};
  g().materialHoldInfoArray.assign(14, 3);
  for (int warehouses : {0, 1}) {
    SCOPED_TRACE(warehouses);
    scripted.sent.clear();
    g().warehouseHoldNum = warehouses;
    day::salesMenuMCOpen(g());
    // The opening's own saves (a new truck order) are answered and set aside: the close's are counted.
    while (!scripted.open.empty()) ok();
    scripted.sent.clear();
    g().salesStoreClothAmount = 700;
    g().salesStoreExpNum = 30;
    g().tempStoreClothRackInfoArray[2] = {"41"};
    g().tempStoreClothRackPriceArray[2] = {"900"};
    game::messageMCOpen(g(), "salesend");
    ASSERT_EQ(popup(), "salesend");
    tap("btn_yes11");
    EXPECT_EQ(popup(), "");
    Strings expected{"func_No7", "func_No8", "func_No4", "func_No3"};
    if (warehouses) expected.insert(expected.begin() + 2, "func_No9");
    EXPECT_EQ(endpoints(), expected);
    EXPECT_EQ(field(0, "storeClothRackInfoArray2"), "41");
    EXPECT_EQ(field(0, "storeClothRackInfoArray3"), "EMPTY");
    EXPECT_EQ(field(1, "atelierClothRackInfoArray2"), "22");  // the atelier took its racks in the morning
    EXPECT_EQ(g().qmGoldNum, 1000);
    EXPECT_EQ(g().qmGameExpNum, 5);
    EXPECT_EQ(g().salesStoreClothAmount, 0);
    EXPECT_EQ(g().mapStoreMenuNum, 1);
    while (!scripted.open.empty()) ok();
  }
}

TEST_F(DayCloseTest, LeavingEarlyClosesATutorialThatWaitsOnTheDayUnsaved) {
  g().storeSizeTypNum = 1;
  day::salesMenuMCOpen(g());
  day::salesMenuMCMove(g(), 22);
  g().tutorialDataInfoArray[3] = 0;
  g().tutoMCOpen(g(), 4);
  // The page waits for the player on the atelier and lights nothing: the way out is in reach.
  g().tutoMC->clip().gotoAndStop("tutorialwait");
  steps(1);
  scripted.sent.clear();
  game::messageMCOpen(g(), "salesend");
  ASSERT_EQ(popup(), "salesend");
  tap("btn_yes11");
  EXPECT_EQ(g().mapStoreMenuNum, 1);
  EXPECT_EQ(g().isTutorialModeNum, 0);
  EXPECT_EQ(g().tutoMC->clip().parent(), nullptr);
  EXPECT_EQ(g().tutorialDataInfoArray[3], 0);
  for (const std::string& e : endpoints()) EXPECT_NE(e, "func_No2");  // no flag saved
  while (!scripted.open.empty()) ok();
}

TEST_F(DayCloseTest, AWarehouseBoughtDuringTheDayIsOnEveryBarAtOnce) {
  g().warehouseHoldNum = g().warehouseAddHoldNum = 0;
  day::salesMenuMCOpen(g());
  auto shown = [&](int scene, int button) {
    return widgets::dayScene(g(), scene)->clip().child("btn_move" + std::to_string(button)).visible();
  };
  // The floor, the atelier and warehouse 1 keep their buttons in place under the offers; otherwise the
  // warehouses show only what is owned.
  stage::Clip& offer = widgets::dayScene(g(), 21)->clip().child("mc_unlockwarehouse");
  EXPECT_TRUE(offer.visible());
  EXPECT_TRUE(shown(22, 4));
  EXPECT_FALSE(shown(23, 4));
  g().warehouseHoldNum = 1;
  ASSERT_TRUE(g().warehouseUnlockViewSet);
  g().warehouseUnlockViewSet(g(), 1);
  EXPECT_FALSE(offer.visible());
  for (int scene = 21; scene <= 24; ++scene) {
    EXPECT_TRUE(shown(scene, 4)) << scene;
    EXPECT_EQ(shown(scene, 5), scene != 24) << scene;
  }
  day::salesMenuMCClose(g());
}

}  // namespace
