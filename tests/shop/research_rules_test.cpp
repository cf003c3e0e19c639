// Research's rules: the percent, what an input may put in, the input's pay and save, the offer on inputs,
// and the costume received.
#include "shop/research_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/fields.h"
#include "game/mainclip.h"
#include "game/record_fields.h"
#include "game/shell.h"
#include "server/item_save.h"
#include "support/scripted_game.h"

namespace {

using server::ResearchInput;

TEST(ResearchPercent, WholeNumbersOfTheSumOfBothNeeds) {
  struct Case {
    std::int64_t p, l, np, nl;
    int percent;
  } cases[] = {
      {10, 0, 300, 300, 1}, {290, 0, 500, 500, 29},    {145, 145, 500, 500, 29},  {580, 0, 500, 500, 58},
      {0, 0, 300, 300, 0},  {300, 300, 300, 300, 100}, {1990, 0, 1000, 1000, 99}, {600, 0, 300, 300, 100},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shop::researchPercent({c.p, c.l, c.np, c.nl}), c.percent) << c.p << "+" << c.l;
}

// Each test starts from a new game's record at level 1 with tab 1, item 1 selected. The progress
// helpers return references into the game's own lists, so writing through them sets what the rules
// read; item n lies at index n - 1.
class ResearchRulesTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    game::recordNewGameSet(g());
    g().qmGameLevelNum = 1;
    select(1, 1);
  }
  // Sets only the two numbers; the item's name and need fields stay as they were.
  void select(int tab, int item) {
    g().researchItemTyp = tab;
    g().researchItemNo = item;
  }
  std::vector<int>& passion(int tab) {
    return server::researchProgressList(g(), tab, ResearchInput::Passion);
  }
  std::vector<int>& luck(int tab) { return server::researchProgressList(g(), tab, ResearchInput::Luck); }
};

// An input goes in whole or not at all. "All" is what is missing: with 150 in, 150 is missing, so
// 200 held gives 150 but 100 held gives 0. "Ten" shrinks only to what is missing (295 in gives 5),
// never to what is held, so 5 held against 150 missing gives 0.
TEST_F(ResearchRulesTest, AnInputTakesOnlyWhatIsMissingAndHeld) {
  // Costume 1 needs 300 of each.
  struct Case {
    std::int64_t held, put;
    bool all;
    std::int64_t amount;
  } cases[] = {
      {200, 150, true, 150}, {200, 150, false, 10}, {100, 150, true, 0},
      {100, 150, false, 10}, {5, 150, false, 0},    {5, 295, true, 5},
      {50, 295, false, 5},   {500, 300, false, 0},  {500, 300, true, 0},
  };
  for (const Case& c : cases) {
    g().qmPassionNum = c.held;
    passion(1)[0] = static_cast<int>(c.put);
    EXPECT_EQ(shop::researchInputAmount(g(), ResearchInput::Passion, c.all), c.amount)
        << "held " << c.held << " put " << c.put << (c.all ? " all" : " ten");
  }
}

TEST_F(ResearchRulesTest, NothingGoesIntoAReadyHeldOrLockedItem) {
  g().qmPassionNum = g().qmLuckNum = 5000;
  luck(1)[0] = 300;
  passion(1)[0] = 200;
  // Not ready yet: 200 + 300 is 500 of 600, and passion alone lacks 100.
  EXPECT_EQ(shop::researchInputAmount(g(), ResearchInput::Passion, true), 100);
  luck(1)[0] = 400;  // the sum of both meets the need of 600
  EXPECT_EQ(shop::researchInputAmount(g(), ResearchInput::Passion, true), 0);
  // Without the luck the item is unready again, so the next 0 can come only from the costume being
  // held.
  luck(1)[0] = 0;
  g().clothHoldInfoArray3[0] = 1;
  EXPECT_EQ(shop::researchInputAmount(g(), ResearchInput::Passion, false), 0);
  select(2, 1);  // opens at level 6
  g().qmGameLevelNum = 5;
  EXPECT_EQ(shop::researchInputAmount(g(), ResearchInput::Luck, false), 0);
  g().qmGameLevelNum = 6;
  EXPECT_EQ(shop::researchInputAmount(g(), ResearchInput::Luck, false), 10);
}

TEST_F(ResearchRulesTest, AnInputPaysAddsAndSavesTheEightListsOfItsCurrency) {
  g().qmLuckNum = 100;
  shop::researchPassionLuckInputProc(g(), ResearchInput::Luck, 5, 4, 10);
  shop::researchPassionLuckInputProc(g(), ResearchInput::Luck, 5, 4, 10);
  EXPECT_EQ(g().qmLuckNum, 80);
  EXPECT_EQ(luck(5)[3], 20);
  EXPECT_EQ(passion(5)[3], 0);
  // The last item put into is kept by number, not by list index.
  EXPECT_EQ(g().dataResearchNoSaveNum, 4);
  ok();  // each endpoint sends one request at a time
  ok();
  ASSERT_EQ(endpoints(), (std::vector<std::string>{"func_No15", "func_No23", "func_No15", "func_No23"}));
  // The payment is sent as a change, while the progress goes out as whole lists with running
  // totals: the second save carries 20, not another 10. The other currency's fields stay empty.
  EXPECT_EQ(field(0, "lc"), "-10");
  EXPECT_EQ(field(3, "researchClothProgressTyp5_2"), "0,0,0,20,0,0,0,0,0,0");
  EXPECT_EQ(field(3, "researchClothProgressTyp5_1"), "");
  EXPECT_EQ(field(3, "researchClothProgressTyp1_2"), "0,0,0,0,0,0,0,0,0,0");
}

// Each input pays 10 and adds 20 while the offer runs. The third is cut to 10 by the need but
// still uses up one of the ten, so seven more on item 2 end the offer at 7 * 20 = 140, and the
// eighth adds a plain 10.
TEST_F(ResearchRulesTest, TheResearchOfferDoublesTenInputsNeverPastTheNeed) {
  g().qmPassionNum = 1000;
  g().storyEventDiscountTypNum17 = 1;
  passion(1)[0] = 250;
  shop::researchPassionLuckInputProc(g(), ResearchInput::Passion, 1, 1, 10);
  EXPECT_EQ(passion(1)[0], 270);
  shop::researchPassionLuckInputProc(g(), ResearchInput::Passion, 1, 1, 10);
  shop::researchPassionLuckInputProc(g(), ResearchInput::Passion, 1, 1, 10);
  EXPECT_EQ(passion(1)[0], 300);  // 290 + 20 stops at the need of 300
  EXPECT_EQ(g().qmPassionNum, 970);
  for (int k = 0; k < 7; ++k) shop::researchPassionLuckInputProc(g(), ResearchInput::Passion, 1, 2, 10);
  EXPECT_EQ(g().storyEventDiscountTypNum17, 0);
  EXPECT_EQ(g().storyEventDiscountTypNum17_1, 0);
  EXPECT_EQ(passion(1)[1], 140);
  shop::researchPassionLuckInputProc(g(), ResearchInput::Passion, 1, 2, 10);
  EXPECT_EQ(passion(1)[1], 150);
}

TEST_F(ResearchRulesTest, TheCostumeOfTab5Item4IsTrendCostume24) {
  select(5, 4);
  passion(5)[3] = 2100;
  luck(5)[3] = 2100;
  shop::researchClothGetProc(g());
  EXPECT_EQ(g().clothHoldInfoArray3[23], 1);
  EXPECT_EQ(g().dataIsClothHoldTypNum, 3);
  EXPECT_EQ(g().messageMC->frameName(), "researchclothgetting");  // at once, before any reply
  ASSERT_EQ(endpoints(), (std::vector<std::string>{"func_No3", "func_No25"}));
  // Only the list of the costume's own type, 3, is filled in the save.
  EXPECT_EQ(field(0, "clothHoldInfoArray4"), "");
  EXPECT_EQ(field(0, "clothHoldInfoArray3"), game::joinList(g().clothHoldInfoArray3));
  EXPECT_EQ(g().achieveProgressNumArray[4], 1);
  EXPECT_EQ(g().achieveProgressNumArray[7], 1);
  EXPECT_EQ(passion(5)[3], 2100);  // the progress stays
}

// The first try fails on progress, 590 of 600; the second has the full need but the costume is
// already held. Neither sends a request nor opens a message.
TEST_F(ResearchRulesTest, ACostumeNotReadyOrHeldIsNotGranted) {
  passion(1)[0] = 290;
  luck(1)[0] = 300;
  shop::researchClothGetProc(g());
  passion(1)[0] = 300;
  g().clothHoldInfoArray3[0] = 1;
  shop::researchClothGetProc(g());
  EXPECT_TRUE(scripted.sent.empty());
  EXPECT_EQ(g().isMessageNum, 0);
}

TEST_F(ResearchRulesTest, TheEndEmptiesTheSelectionAndRedrawsTheItemTaken) {
  select(3, 2);
  g().researchItemName = "Black Cargo Joggers";
  g().researchItemNeedPassionNum = g().researchItemNeedLuckNum = 1000;
  g().researchItemActionNum = 1;
  int redrawn = 0;
  // Records the item handed to the redraw. It must be read before the selection is emptied, or the
  // redraw would get 0 instead of 2.
  g().researchItemInfoViewProc = [&redrawn](game::mainclip&, int item) { redrawn = item; };
  shop::researchClothGetEnd(g());
  EXPECT_EQ(redrawn, 2);
  EXPECT_EQ(g().researchItemTyp, 0);
  EXPECT_EQ(g().researchItemNo, 0);
  EXPECT_EQ(g().researchItemName, "");
  EXPECT_EQ(g().researchItemNeedPassionNum + g().researchItemNeedLuckNum + g().researchItemActionNum, 0);
}

TEST_F(ResearchRulesTest, ACostumeTakenAgainAfterARefusalIsCountedOnce) {
  passion(1)[0] = luck(1)[0] = 300;
  shop::researchClothGetProc(g());
  EXPECT_EQ(g().achieveProgressNumArray[7], 1);
  // The refusal's notice gives the costume back and ends as the receipt does.
  g().clothHoldInfoArray3[0] = 0;
  game::messageMCClose(g());
  shop::researchClothGetEnd(g());
  // The end has emptied the selection, so the same item has to be chosen again before it can be
  // taken.
  select(1, 1);
  shop::researchClothGetProc(g());
  EXPECT_EQ(g().achieveProgressNumArray[4], 1);
  EXPECT_EQ(g().achieveProgressNumArray[7], 1);
  // Received, the next costume counts.
  game::messageMCClose(g());
  shop::researchClothGetEnd(g());
  select(1, 2);
  passion(1)[1] = luck(1)[1] = 400;
  shop::researchClothGetProc(g());
  EXPECT_EQ(g().achieveProgressNumArray[7], 2);
}

}  // namespace
