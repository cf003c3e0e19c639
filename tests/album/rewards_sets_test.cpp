// A set's completion, found when it is shown and saved at once, its mark and reward button, and the reward:
// gold, or a theme set's tenth costume saved with the holdings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "album/collection_rules.h"
#include "album/collection_sets.h"
#include "album/rewards_fixture.h"
#include "game/fields.h"

namespace {

using stage::Clip;

class RewardsSetsTest : public testing_support::CollectionFixture {
 protected:
  Clip& button() { return at("mc_collectionrewardclip"); }
  Clip& mark() { return at("mc_collectiondoneeffect"); }
  Clip& themeText() { return at("mc_thematextclip"); }
  std::vector<bool> shown() { return {mark().visible(), button().visible(), themeText().visible()}; }
};

TEST_F(RewardsSetsTest, ASetFoundCompleteIsSavedOnceAndShowsItsMarkAndButton) {
  struct Case {
    int tab, set;
    std::vector<int> costumes;  // held, of the tab's type
    std::vector<int>* list;
    const char* field;
    const char* frame;
    bool themeLine;
  };
  const std::vector<Case> cases = {
      {2, 5, {13, 14, 15}, &g().collectionDoneArray2, "collectionDoneArray2", "typ2", false},
      {3, 5, {21, 22, 23, 24}, &g().collectionDoneArray3, "collectionDoneArray3", "typ3", false},
      {6, 1, {1, 2, 3, 4, 5}, &g().collectionDoneArray5, "collectionDoneArray5", "typ3", false},
      // A theme set asks for its first nine: the tenth is the reward.
      {4,
       4,
       {31, 32, 33, 34, 35, 36, 37, 38, 39},
       &g().collectionDoneArray4,
       "collectionDoneArray4",
       "typ4_4",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    game::recordNewGameSet(g());
    screen->tempCollectionSaveInfo.fill("");
    scripted.sent.clear();
    scripted.open.clear();
    const int type = c.tab == 6 ? 6 : c.tab;
    for (int number : c.costumes) hold(type, {number});
    show(c.tab, c.set);
    EXPECT_EQ(c.list->at(static_cast<std::size_t>(c.set - 1)), 1);
    ASSERT_EQ(sentTo("func_No24").size(), 1u);
    std::vector<int> expected(c.list->size(), 0);
    expected[static_cast<std::size_t>(c.set - 1)] = 1;
    EXPECT_EQ(filled(0), std::vector<std::string>{std::string(c.field) + "=" + game::joinList(expected)});
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, c.themeLine}));
    EXPECT_EQ(button().frameLabel(), c.frame);
    // The stamp comes down once, when the set is found complete.
    EXPECT_TRUE(mark().child("mc_stamp").isPlaying());
    steps(10);
    EXPECT_EQ(mark().child("mc_stamp").currentFrame(), 8);
    // Shown again: the same mark and button, and nothing more to save.
    ok();
    show(c.tab, c.set);
    EXPECT_FALSE(mark().child("mc_stamp").isPlaying());
    EXPECT_EQ(scripted.sent.size(), 1u);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, c.themeLine}));
  }
}

TEST_F(RewardsSetsTest, AnIncompleteSetAStatelessTabOrAStrangeStateShowsNothing) {
  hold(2, {13, 14});
  show(2, 5);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
  // Tabs 1, 7 and 8 keep no state, whatever is held.
  for (int type : {1, 5, 7})
    server::clothHoldList(g(), type).assign(server::clothHoldList(g(), type).size(), 5);
  for (int tab : {1, 7, 8}) {
    show(tab, 1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false})) << tab;
  }
  // A state that is no state is never tested, even with the set held.
  hold(2, {13, 14, 15});
  g().collectionDoneArray2[4] = 7;
  show(2, 5);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(scripted.sent.empty());
  EXPECT_EQ(g().collectionDoneArray2[4], 7);
  // A rewarded set shows its mark alone.
  g().collectionDoneArray4[0] = 2;
  show(4, 1);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(RewardsSetsTest, AGoldRewardPaysOnceSavesTheSetAndLeavesTheMark) {
  hold(3, {6, 7, 8, 9, 10});
  show(3, 2);
  ok();
  const auto gold = g().qmGoldNum;
  screen->mcCollectionrewardclip();
  EXPECT_EQ(plays(57), 1);
  EXPECT_EQ(g().collectionDoneArray3[1], 2);
  EXPECT_EQ(g().qmGoldNum, gold + 1000);
  EXPECT_EQ(lastFilled(), std::vector<std::string>{"gd=1000"});
  EXPECT_EQ(sentTo("func_No24").size(), 2u);
  EXPECT_EQ(field(sentTo("func_No24")[1], "collectionDoneArray3"), "0,2,0,0,0,0,0,0,0,0");
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  // A second press (a finger that reaches a hidden button) pays nothing.
  screen->mcCollectionrewardclip();
  EXPECT_EQ(g().qmGoldNum, gold + 1000);
  EXPECT_EQ(plays(57), 1);
}

TEST_F(RewardsSetsTest, ATypeSixSetIsKeptInListFiveAndPaysItsOwnAmount) {
  hold(6, {1, 2, 3, 4, 5});
  show(6, 1);
  ok();
  screen->mcCollectionrewardclip();
  EXPECT_EQ(g().collectionDoneArray5[0], 2);
  EXPECT_EQ(g().collectionDoneArray2[0], 0);
  EXPECT_EQ(lastFilled(), std::vector<std::string>{"gd=1000"});
}

TEST_F(RewardsSetsTest, AThemeRewardHoldsTheTenthCostumeAndTheSavesReplyDrawsTheSetAgain) {
  hold(4, {31, 32, 33, 34, 35, 36, 37, 38, 39});
  show(4, 4);
  ok();
  int redraws = 0;
  g().collectionClothDpViewProc = [&](game::mainclip&) { ++redraws; };
  screen->mcCollectionrewardclip();
  EXPECT_EQ(g().clothHoldInfoArray4[39], 1);
  EXPECT_EQ(g().collectionDoneArray4[3], 2);
  EXPECT_EQ(g().dataIsClothHoldTypNum, 5);
  // The theme line stays until the set is drawn again.
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, true}));
  const auto cloth = sentTo("func_No3");
  ASSERT_EQ(cloth.size(), 1u);
  EXPECT_EQ(filled(cloth[0]),
            std::vector<std::string>{"clothHoldInfoArray4=" + game::joinList(g().clothHoldInfoArray4)});
  EXPECT_EQ(album::collectionSetShownCount(g(), 4, 4), 10);
  ok();  // the collection save
  ok();  // the holdings save
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(g().dataIsClothHoldTypNum, 0);
}

TEST_F(RewardsSetsTest, TheScreensOwnRedrawFollowsTheThemeCostumesSave) {
  // Built, the screen hands its redraw of the set on view to the holdings save's reply.
  ASSERT_TRUE(g().collectionClothDpViewProc);
  screen->collectionSubNum = 3;
  screen->collectionMenuNum = 4;
  album::collectionRewardClothPlusProc(g(), 30);
  ok();
  EXPECT_EQ(screen->collectionSubNum, 3);
  EXPECT_EQ(g().dataIsClothHoldTypNum, 0);
}

TEST_F(RewardsSetsTest, TheRewardCostumeKeepsTheCountItAlreadyHas) {
  g().clothHoldInfoArray4[9] = 3;
  album::collectionRewardClothPlusProc(g(), 10);
  EXPECT_EQ(g().clothHoldInfoArray4[9], 3);
  // A number that is no theme costume changes and sends nothing.
  album::collectionRewardClothPlusProc(g(), 131);
  EXPECT_EQ(sentTo("func_No3").size(), 1u);
}

TEST_F(RewardsSetsTest, EachSaveOfAVisitCarriesEveryListThatChangedInIt) {
  hold(2, {13, 14, 15});
  show(2, 5);
  ok();
  hold(3, {6, 7, 8, 9, 10});
  show(3, 2);
  ok();
  screen->mcCollectionrewardclip();
  const auto saves = sentTo("func_No24");
  ASSERT_EQ(saves.size(), 3u);
  EXPECT_EQ(filled(saves[2]),
            (std::vector<std::string>{"collectionDoneArray2=0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
                                      "collectionDoneArray3=0,2,0,0,0,0,0,0,0,0"}));
}

TEST_F(RewardsSetsTest, MovingFromACompleteThemeSetToAnOpenOneHidesTheButtonMarkAndLine) {
  hold(4, {31, 32, 33, 34, 35, 36, 37, 38, 39});
  show(4, 4);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
  show(4, 5);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(RewardsSetsTest, TheRulesOfTheSetsByTab) {
  struct Case {
    int tab, set, list, shownOpen, shownRewarded;
    const char* frame;
  };
  for (const Case& c :
       {Case{1, 2, 0, 11, 11, "typ3"}, Case{2, 18, 2, 3, 3, "typ2"}, Case{3, 5, 3, 4, 4, "typ3"},
        Case{4, 13, 4, 9, 10, "typ4_13"}, Case{6, 18, 5, 5, 5, "typ3"}, Case{7, 1, 0, 8, 8, "typ3"},
        Case{8, 1, 0, 9, 9, "typ3"}}) {
    SCOPED_TRACE(c.tab);
    EXPECT_EQ(album::collectionDoneListOf(c.tab), c.list);
    EXPECT_EQ(album::collectionSetShownCount(g(), c.tab, c.set), c.shownOpen);
    if (c.tab == 4) g().collectionDoneArray4[12] = 2;
    EXPECT_EQ(album::collectionSetShownCount(g(), c.tab, c.set), c.shownRewarded);
    if (c.list != 0) {
      EXPECT_EQ(album::collectionRewardFrame(c.tab, c.set), c.frame);
    }
  }
  EXPECT_EQ(album::collectionDoneListOf(5), 0);
}

}  // namespace
