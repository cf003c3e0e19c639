// The cloth desk and the material box: the pages and what their slots show, choosing and making a design,
// the mannequin button, the two slides and the box's buy buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atelier/desk.h"
#include "atelier_fixture.h"
#include "data/cloth.h"
#include "data/materials.h"
#include "game/mainclip.h"
#include "rules/prices.h"

namespace {

using stage::Clip;

// Plays the cloth desk and the material box as a player would, by taps and steps, and calls the
// atelier's functions directly where a tap would be a detour. The rule tests need no scene and
// check page numbering, making prices and mannequin supplements from tables. The scene tests set
// the game state through g(), open the day, then read the result from clips, from the work board
// in a() and from the stock and gold in g(). State changed behind the screen's back shows only
// after a function that redraws it has run. Each scene test ends by requiring an empty error list.
class AtelierDeskTest : public testing_support::AtelierFixture {
 protected:
  Clip& desk() { return scene().child("mc_clothdeskclip"); }
  Clip& box() { return scene().child("mc_materialboxclip"); }
  Clip& slotChild(const std::string& name, int k) { return desk().child(name + std::to_string(k)); }
  void materials(int each) { g().materialHoldInfoArray.assign(14, each); }
  // Kinds count from 1 and the array from 0: held(8) reads index 7.
  int held(int kind) { return g().materialHoldInfoArray[static_cast<std::size_t>(kind - 1)]; }
  void openDesk() {
    tap(room().child("mc_clothdesk"));
    // Enough steps for the desk to finish sliding in, so that tests can use it straight away.
    steps(6);
  }
  // The first child of a slot is named c, then category, then design: c4130 is design 130 of
  // category 4. An empty slot gives an empty string.
  std::string picture(int slot) {
    const auto& kids = slotChild("mc_clothdp", slot).children();
    return kids.empty() ? "" : kids.front()->name();
  }
};

TEST(AtelierDeskRules, SlotsNumberTheDesignsPageAfterPage) {
  struct Row {
    int category, page, slot, design;
  };
  // Design 0 means the slot has nothing on that page. Category 1 has 11 to a page, so page 2, slot
  // 3 is 11 + 3 = 14. Category 3 runs in fives until page 5, which holds only 21 to 24, so page 6
  // starts at 25 and not at 26.
  const Row rows[] = {
      {1, 1, 1, 1}, {1, 2, 3, 14},  {1, 3, 11, 33}, {1, 1, 12, 0}, {2, 18, 1, 52},
      {2, 1, 4, 0}, {3, 5, 4, 24},  {3, 5, 5, 0},   {3, 6, 1, 25}, {4, 13, 10, 130},
      {5, 1, 8, 8}, {6, 18, 5, 90}, {6, 2, 6, 0},   {7, 1, 9, 9},
  };
  for (const Row& r : rows)
    EXPECT_EQ(atelier::clothdeskDesignNum(r.category, r.page, r.slot), r.design)
        << r.category << "/" << r.page << "/" << r.slot;
}

TEST(AtelierDeskRules, AQueuedDesignCostsItsMaterialsAndAFifthMoreInWholeGold) {
  struct Row {
    int type, number;
    std::int64_t price;
  };
  // 1.1 is fabric and thread (3 + 1 = 4, 4.8 queued as 4); 3.25 fabric, button, bead, diamond (28 -> 33).
  const Row rows[] = {{1, 1, 4}, {3, 25, 33}, {0, 1, 0}};
  for (const Row& r : rows)
    EXPECT_EQ(atelier::clothMakePrice(r.type, r.number), r.price) << r.type << "." << r.number;
  // A recipe lists material kinds, one piece of each: kinds 1 and 8 here, the two that the making
  // test sees spent.
  const auto recipe = data::clothRecipe(1, 1);
  EXPECT_EQ(std::vector<int>(recipe.begin(), recipe.end()), (std::vector<int>{1, 8}));
}

TEST(AtelierDeskRules, AMannequinAddsByType) {
  // Index 0 is padding, so that the type can be used as the index.
  const std::int64_t supplement[] = {0, 0, 0, 0, 100, 200, 500, 1000};
  for (int type = 1; type <= 7; ++type)
    EXPECT_EQ(atelier::mannequinSupplement(type), supplement[type]) << type;
}

TEST_F(AtelierDeskTest, TheFirstOpeningShowsTheStarterLineAndItsPrices) {
  dayOpen();
  openDesk();
  EXPECT_EQ(desk().x(), 0);
  EXPECT_EQ(a().clothdesk.isMove, 0);
  EXPECT_EQ(desk().child("mc_clothcategory1").currentFrame(), 2);
  EXPECT_EQ(picture(1), "c11");
  EXPECT_EQ(picture(11), "c111");
  EXPECT_EQ(picture(12), "");
  EXPECT_TRUE(slotChild("mc_price", 11).visible());
  // The first line has 11 designs to a page, so slot 12 stays empty and its price is hidden with
  // it.
  EXPECT_FALSE(slotChild("mc_price", 12).visible());
  EXPECT_EQ(slotChild("mc_price", 1).child("txt_num").text(), "10");
  for (int k = 1; k <= 12; ++k) EXPECT_FALSE(slotChild("mc_lock", k).visible()) << k;

  // A count past a hundred takes the next tier; a finished costume set adds to its page.
  g().clothHoldInfoArray1[0] = 101;
  g().clothHoldInfoArray4.assign(130, 1);
  // Index 125 is design 126, which lies on page 13 (121 to 130) in slot 6, the one lock expected
  // below. Index 12 of the done list is the set of that same page.
  g().clothHoldInfoArray4[125] = 0;
  g().collectionDoneArray4.assign(13, 0);
  g().collectionDoneArray4[12] = 1;
  // Draws the page again; the count written above does not reach the price by itself.
  atelier::mcSubProc(a(), 1, 1);
  EXPECT_EQ(slotChild("mc_price", 1).child("txt_num").text(), "15");
  atelier::mcClothcategoryProc(a(), 4);
  atelier::mcSubProc(a(), 4, 13);
  EXPECT_EQ(picture(10), "c4130");
  EXPECT_EQ(slotChild("mc_price", 1).child("txt_num").text(),
            std::to_string(data::clothBaseAmount(4, 121)[0] + 10));
  EXPECT_TRUE(slotChild("mc_lock", 6).visible());  // design 126 not held
  EXPECT_FALSE(slotChild("mc_lock", 5).visible());

  // A shorter page: the research page of four hides the fifth mark; pages of three show the short board.
  g().clothHoldInfoArray3.assign(39, 0);
  atelier::mcClothcategoryProc(a(), 3);
  atelier::mcSubProc(a(), 3, 5);
  EXPECT_EQ(picture(4), "c324");
  EXPECT_EQ(picture(5), "");
  EXPECT_TRUE(slotChild("mc_lock", 4).visible());
  // No lock although nothing is held: a slot without a design has nothing to lock.
  EXPECT_FALSE(slotChild("mc_lock", 5).visible());
  tap(desk().child("mc_clothcategory2"));
  EXPECT_EQ(a().clothdeskCategoryNum, 2);
  EXPECT_EQ(desk().child("mc_popupimage").currentFrame(), 2);
  EXPECT_FALSE(slotChild("mc_dpbg", 9).visible());
  EXPECT_FALSE(slotChild("btn_blank", 5).visible());
  EXPECT_FALSE(desk().child("mc_sub3_1").visible());
  EXPECT_TRUE(desk().child("mc_sub2_18").visible());
  tap(desk().child("mc_sub2_18"));
  EXPECT_EQ(picture(1), "c252");
  EXPECT_EQ(a().clothdeskSubMenuNum, 18);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AtelierDeskTest, MakingSpendsOneOfEachMaterialAndQueuesTheDesign) {
  dayOpen();
  materials(1);
  openDesk();
  tap(slotChild("btn_blank", 1));
  EXPECT_EQ(slotChild("mc_dpbg", 1).currentFrame(), 2);
  EXPECT_EQ(desk().child("mc_materialclip1").currentLabel(), "m1");
  EXPECT_EQ(desk().child("mc_materialclip2").currentLabel(), "m8");
  EXPECT_EQ(desk().child("mc_materialclip2").child("txt_num").text(), "1");
  // The button's frames carry its state: 1 idle, 2 ready to make, 3 short of material.
  ASSERT_EQ(desk().child("btn_make").currentFrame(), 2);
  tap(desk().child("btn_make"));
  // The four board arrays run in parallel, one entry per queued piece and all as text: type,
  // number, division and price.
  EXPECT_EQ(a().clothWorkBoardTypArray, (std::vector<std::string>{"1"}));
  EXPECT_EQ(a().clothWorkBoardSubNumArray, (std::vector<std::string>{"1"}));
  EXPECT_EQ(a().clothWorkBoardDivisionArray, (std::vector<std::string>{"c"}));
  EXPECT_EQ(a().clothWordBoardPriceArray, (std::vector<std::string>{"4"}));
  EXPECT_EQ(held(1), 0);
  EXPECT_EQ(held(8), 0);
  EXPECT_EQ(held(2), 1);
  EXPECT_EQ(room().child("mc_workboard").currentFrame(), 2);
  EXPECT_EQ(room().child("mc_workboard").child("txt_num").text(), "1");
  EXPECT_EQ(desk().child("txt_num").text(), "1");
  EXPECT_EQ(desk().child("btn_make").currentFrame(), 1);  // idle until the effect chooses again
  steps(8);
  // The slot is chosen again: nothing left, so the make button says so.
  EXPECT_EQ(slotChild("mc_dpbg", 1).currentFrame(), 2);
  EXPECT_EQ(desk().child("mc_materialclip1").child("txt_num").text(), "0");
  EXPECT_EQ(desk().child("btn_make").currentFrame(), 3);
  tap(desk().child("btn_make"));
  EXPECT_EQ(a().clothWorkBoardTypArray.size(), 1u);
  // Skips the button, so the refusal must come from the function's own look at the stock.
  atelier::clothMakeProc(a());  // straight in, as a tutorial would: nothing held, nothing made
  EXPECT_EQ(a().clothWorkBoardTypArray.size(), 1u);

  // Under full of materials every count reads MAX, nothing is spent and the queue still grows.
  g().salesShopItemUsed[7] = 1;
  atelier::mcClothdeskclipBtnBlankProc(a(), 2);
  EXPECT_EQ(desk().child("mc_materialclip1").child("txt_num").text(), "MAX");
  ASSERT_EQ(desk().child("btn_make").currentFrame(), 2);
  tap(desk().child("btn_make"));
  // The stock of kind 1 is still 0, so only the item in use can have let this piece through.
  EXPECT_EQ(a().clothWorkBoardTypArray.size(), 2u);
  EXPECT_EQ(held(1), 0);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AtelierDeskTest, TheMannequinButtonPlacesOnlyTheDesignJustChosen) {
  g().qmGameLevelNum = 5;
  g().storeClothMannequinTyp = 7;
  g().clothHoldInfoArray6.assign(90, 1);
  dayOpen();
  materials(30);
  openDesk();
  atelier::mcClothcategoryProc(a(), 6);
  atelier::mcSubProc(a(), 6, 18);
  // Category 6 has 5 designs to a page, so page 18, slot 5 is 17 × 5 + 5 = 90.
  atelier::mcClothdeskclipBtnBlankProc(a(), 5);  // design 90, clothing
  Clip& mannequin = desk().child("btn_mannequin");
  ASSERT_EQ(mannequin.currentFrame(), 4);
  tap(mannequin);
  // The rack stores type and number run together: 6 and 90 give 690. Its price is the sales price
  // plus the 500 that type 6 adds on a mannequin.
  EXPECT_EQ(g().tempStoreMannequinRackInfoArray.at(0), "690");
  EXPECT_EQ(g().tempStoreMannequinRackPriceArray.at(0),
            std::to_string(rules::clothSalesPriceProc(g(), 6, 90) + 500));
  EXPECT_EQ(mannequin.currentFrame(), 1);

  // A locked design after a ready one: the button waits, and a press places nothing.
  g().clothHoldInfoArray2.assign(54, 0);
  atelier::mcClothdeskclipBtnBlankProc(a(), 5);
  ASSERT_EQ(mannequin.currentFrame(), 4);
  atelier::mcClothcategoryProc(a(), 2);
  // Forced to ready, so that frame 1 below proves that choosing the locked design resets the
  // button, whatever it showed before.
  mannequin.gotoAndStop(4);  // as a tutorial shows it
  atelier::mcClothdeskclipBtnBlankProc(a(), 1);
  EXPECT_EQ(mannequin.currentFrame(), 1);
  EXPECT_EQ(desk().child("btn_make").currentFrame(), 1);
  tap(mannequin);
  EXPECT_EQ(g().tempStoreMannequinRackInfoArray.at(0), "690");

  // A cloth mannequin of level 3 shows types up to 3.
  g().storeClothMannequinTyp = 3;
  atelier::mcClothcategoryProc(a(), 6);
  atelier::mcClothdeskclipBtnBlankProc(a(), 1);
  // Frame 2 refuses, because type 6 is above the mannequin's level 3; type 1 then gets frame 4
  // again.
  EXPECT_EQ(mannequin.currentFrame(), 2);
  atelier::mcClothcategoryProc(a(), 1);
  atelier::mcClothdeskclipBtnBlankProc(a(), 1);
  EXPECT_EQ(mannequin.currentFrame(), 4);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AtelierDeskTest, TheBoxSellsNoMoreThanItsRoomAndSaysWhenGoldIsShort) {
  g().qmGoldNum = 1000;
  g().materialBoxMaxNum = 30;
  dayOpen();
  materials(30);
  g().materialHoldInfoArray[0] = 20;
  g().materialHoldInfoArray[1] = 25;
  g().materialHoldInfoArray[2] = 35;  // more than the box holds: counted as full
  tap(room().child("mc_materialbox"));
  steps(8);
  ASSERT_EQ(box().x(), 0);
  struct Row {
    int kind, ten, fill;
    const char* count;
  };
  // Frame 2 of a button offers the purchase and frame 1 does not. With room for 30, a stock of 20
  // just takes ten more, 25 can only be filled up, and 35 or 30 allow neither.
  const Row rows[] = {{1, 2, 2, "20/30"}, {2, 1, 2, "25/30"}, {3, 1, 1, "35/30"}, {4, 1, 1, "30/30"}};
  for (const Row& r : rows) {
    EXPECT_EQ(box().child("btn_mplus5_" + std::to_string(r.kind)).currentFrame(), r.ten) << r.kind;
    EXPECT_EQ(box().child("btn_mfull5_" + std::to_string(r.kind)).currentFrame(), r.fill) << r.kind;
    EXPECT_EQ(box().child("txt_materialnum5_" + std::to_string(r.kind)).text(), r.count) << r.kind;
  }
  // Two presses before the save answers: the second finds no room for ten and buys nothing.
  tap(box().child("btn_mplus5_1"));
  tap(box().child("btn_mplus5_1"));
  EXPECT_EQ(held(1), 30);
  // Ten pieces at 3 gold, paid once. The fill below buys the 5 missing pieces at 4 gold each.
  EXPECT_EQ(g().qmGoldNum, 1000 - 30);
  tap(box().child("btn_mfull5_2"));
  EXPECT_EQ(held(2), 30);
  EXPECT_EQ(g().qmGoldNum, 1000 - 30 - 5 * 4);
  atelier::materialBoxNumSet(a());
  EXPECT_EQ(box().child("btn_mfull5_2").currentFrame(), 1);

  g().qmGoldNum = 0;
  // An empty stock leaves plenty of room, so only the missing gold can stop this purchase.
  g().materialHoldInfoArray[4] = 0;
  atelier::materialBoxNumSet(a());
  tap(box().child("btn_mplus5_5"));
  EXPECT_EQ(held(5), 0);
  EXPECT_GE(box().child("mc_shortagegold").currentFrame(), 2);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AtelierDeskTest, SlidesEaseFromWhereTheyRestAndTheCloseShutsBoth) {
  dayOpen();
  a().materialbox.moveSpeedNum = 0.6;
  atelier::materialboxMoveStart(a(), 2);
  // Each step covers 0.6 of the way left to 0, so x is multiplied by 0.4: -600 becomes -240, then
  // -96, then -38.4.
  const double opening[] = {-240, -96, -38.4};
  for (double x : opening) {
    steps(1);
    EXPECT_DOUBLE_EQ(box().x(), x);
  }
  atelier::materialboxMoveStart(a(), 1);  // ignored while it slides
  steps(4);
  // Easing alone would leave the box near -0.98 after these seven steps, so the slide has to end
  // by setting x to exactly 0.
  EXPECT_EQ(box().x(), 0);
  EXPECT_EQ(a().materialbox.isMove, 0);
  tap(box().child("btn_x"));  // the open box covers the room's desk
  steps(8);
  EXPECT_EQ(box().x(), -600);
  openDesk();
  EXPECT_EQ(desk().x(), 0);
  EXPECT_EQ(picture(1), "c11");
  // Leaves the first category on purpose, so that finding category 1 after the close shows that
  // closing resets the desk.
  atelier::mcClothcategoryProc(a(), 6);
  day::salesMenuMCClose(g());
  // Read without a single step: this close puts both clips back at once instead of sliding them.
  // The desk rests at -540, the box at -600.
  EXPECT_EQ(desk().x(), -540);
  EXPECT_EQ(box().x(), -600);
  EXPECT_EQ(picture(1), "");
  EXPECT_EQ(a().clothdeskCategoryNum, 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
