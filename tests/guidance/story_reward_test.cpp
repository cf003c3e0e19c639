// The story's appearance and reward step: who speaks, what an event that cannot show leaves alone, what
// each reward type pays or sets and where it leads, the staff trial and the half-price hire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/stories.h"
#include "game/shell.h"
#include "guidance/story.h"
#include "guidance/story_window.h"
#include "manage/staff_purchase.h"
#include "rules/shop_purchase.h"
#include "stage/stage.h"
#include "support/scripted_game.h"

namespace {

using game::mainclip;

// Calls the reward step directly with a hand-set event and watches what it pays, which menus the
// log shows as opened and which shop tab it asks for.
class StoryRewardTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    g().mapStoreMenuNum = 1;
    g().gameMenuNum = 1;
    // Replaces the tab hook with a recorder. It captures this fixture, so it must not be called
    // after the test has ended.
    g().shopMenuNumSet = [this](mainclip&, int t) { tab = t; };
  }
  // The reward step takes category, type and amount but no id, so the id can reach it only through
  // storyEventTyp. That field has to be set before the call.
  void accept(int category, int id, int t, int a) {
    g().storyEventCategory = category;
    g().storyEventTyp = id;
    g().storyEventRewardTyp = t;
    g().storyEventRewardNum = a;
    guidance::storyEventRewardProc(g(), category, t, a);
  }
  // Compares whole log lines, so "open 1" is not found in "open 11".
  bool opened(int menu) {
    for (const std::string& line : log)
      if (line == "open " + std::to_string(menu)) return true;
    return false;
  }
  int tab = 0;
};

TEST_F(StoryRewardTest, CurrenciesArePaidAtAcceptance) {
  struct Case {
    int typ;
    std::int64_t mainclip::*balance;
  } cases[] = {{1, &mainclip::qmBroochNum},
               {2, &mainclip::qmPassionNum},
               {3, &mainclip::qmLuckNum},
               {4, &mainclip::qmGoldNum},
               {5, &mainclip::qmShopPointNum}};
  for (const Case& c : cases) {
    // Read anew for each row: only the increase of 7 matters, not the balance the player starts
    // with.
    const std::int64_t before = g().*c.balance;
    accept(1, 5, c.typ, 7);
    EXPECT_EQ(g().*c.balance, before + 7) << "reward type " << c.typ;
  }
}

TEST_F(StoryRewardTest, EachOfferSetsItsFlagAndLeadsToItsFeature) {
  // `base` is the screen the offer is accepted on, 1 being the map, and `value` is what the flag
  // must hold afterwards.
  struct Case {
    int typ, amount, category, id, base;
    int mainclip::*flag;
    int value, menu, tab;  // menu 0: none opens; tab 0: none set
  } cases[] = {
      // typ amount c  id  base  flag                                  value menu tab
      {7, 50, 3, 35, 1, &mainclip::storyEventDiscountTypNum7, 1, 3, 0},
      {7, 50, 3, 35, 21, &mainclip::storyEventDiscountTypNum7, 1, 0, 0},
      {8, 50, 3, 58, 1, &mainclip::storyEventDiscountTypNum8, 3, 4, 0},
      {8, 50, 2, 58, 1, &mainclip::storyEventDiscountTypNum8, 0, 4, 0},
      {9, 50, 2, 57, 1, &mainclip::storyEventDiscountTypNum9, 1, 5, 4},
      {9, 1, 4, 13, 22, &mainclip::storyEventDiscountTypNum9, 1, 0, 4},
      {10, 50, 2, 53, 1, &mainclip::storyEventDiscountTypNum10, 1, 5, 2},
      {11, 1, 3, 68, 1, &mainclip::storyEventDiscountTypNum11, 1, 5, 3},
      {12, 1, 2, 46, 1, &mainclip::storyEventDiscountTypNum12, 1, 5, 5},
      {13, 50, 2, 54, 1, &mainclip::storyEventDiscountTypNum13, 1, 5, 5},
      {14, 50, 3, 66, 1, &mainclip::storyEventDiscountTypNum14, 1, 5, 6},
      {15, 50, 2, 51, 1, &mainclip::storyEventDiscountTypNum15, 1, 5, 8},
      {16, 50, 2, 56, 1, &mainclip::storyEventDiscountTypNum16, 1, 5, 7},
      {17, 10, 3, 75, 1, &mainclip::storyEventDiscountTypNum17, 1, 6, 0},
      {19, 50, 4, 4, 1, &mainclip::storyEventDiscountTypNum19, 1, 0, 0},
      {20, 50, 3, 33, 1, &mainclip::storyEventDiscountTypNum20, 1, 7, 0},
      {21, 50, 3, 34, 21, &mainclip::storyEventDiscountTypNum21, 1, 0, 0},
      {22, 50, 3, 2, 1, &mainclip::storyEventDiscountTypNum22, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("reward type " + std::to_string(c.typ) + " over " + std::to_string(c.base));
    // Rows share flags. The third type 8 row would otherwise keep the 3 set by the row before it,
    // where 0 is expected for category 2.
    g().*c.flag = 0;
    log.clear();
    tab = 0;
    // A menu opens only from the map. Accepting type 7 over base 21 still sets the flag to 1 but
    // opens nothing, and type 9 over base 22 still chooses tab 4 without opening menu 5.
    g().mapStoreMenuNum = c.base;
    g().gameMenuNum = c.base == 1 ? 1 : 0;
    accept(c.category, c.id, c.typ, c.amount);
    EXPECT_EQ(g().*c.flag, c.value);
    // Checks all five menus and not just the expected one, so a wrong menu opening beside the
    // right one fails too.
    for (int m : {3, 4, 5, 6, 7}) EXPECT_EQ(opened(m), m == c.menu) << "menu " << m;
    EXPECT_EQ(tab, c.tab);
  }
  // Still 1 from the two rows of story 3-35. The next test gets 2 from story 4-6 with the same
  // reward type and amount, so the event decides how far the discount reaches.
  EXPECT_EQ(g().storyEventDiscountTypNum7_1, 1);
}

TEST_F(StoryRewardTest, TheDecorationOfferOfOtherEventsCoversEveryItem) {
  accept(4, 6, 7, 50);
  EXPECT_EQ(g().storyEventDiscountTypNum7_1, 2);
}

TEST_F(StoryRewardTest, TheAdvertOfferOpensTheAdvertDialogOnTheMap) {
  accept(3, 30, 6, 50);
  EXPECT_EQ(g().storyEventDiscountTypNum6, 1);
  EXPECT_EQ(g().isMessageNum, 1);
  EXPECT_EQ(g().isMessageFrame, "adver");
}

TEST_F(StoryRewardTest, RewardTypeNoneStartsTrialsAndLeadsToTheVisitOrResearch) {
  // `storeKind` and `atelierKind` are the kinds put on trial, 0 for none. Stories 3-36 to 3-44 are
  // the store's and 3-46 to 3-54 the atelier's, two ids apart: 44 gives store kind 5 and 46
  // atelier kind 1. Story 3-37 is a hire offer, so it starts nothing here.
  struct Case {
    int id, storeKind, atelierKind, menu;
  } cases[] = {{36, 1, 0, 0},  {44, 5, 0, 0},  {46, 0, 1, 0}, {54, 0, 5, 0},
               {31, 0, 0, 11}, {76, 0, 0, 11}, {74, 0, 0, 6}, {37, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("3-" + std::to_string(c.id));
    // A trial from the row before must not carry over, or a row expecting 0 would read the old
    // kind.
    g().storyEventStoreStaffEmployNum = g().storyEventAtelierStaffEmployNum = 0;
    log.clear();
    accept(3, c.id, 0, 0);
    EXPECT_EQ(g().storyEventStoreStaffEmployNum, c.storeKind);
    EXPECT_EQ(g().storyEventAtelierStaffEmployNum, c.atelierKind);
    for (int m : {6, 11}) EXPECT_EQ(opened(m), m == c.menu);
  }
}

TEST_F(StoryRewardTest, PassionOfAnyOtherEventIsPaidDuringAStoreTrial) {
  // Kind 2 is on trial in the store. The hire offer for it is story 3-39, so 1-12 with the same
  // reward type has to pay its passion and leave the trial running.
  g().storyEventStoreStaffEmployNum = 2;
  g().storyEventStoreStaffTrySubNum = 1;
  const std::int64_t passion = g().qmPassionNum;
  accept(1, 12, 2, 10);
  EXPECT_EQ(g().qmPassionNum, passion + 10);
  EXPECT_EQ(g().storyEventStoreStaffEmployNum, 2);
  EXPECT_FALSE(guidance::storyHireOffer(g()));
}

TEST_F(StoryRewardTest, AHireOfferHiresWithExactlyHalfThePriceInHand) {
  // `half` is the price expected after the discount: 30 brooches become 15 and 30,000 gold become
  // 15,000.
  struct Case {
    int place, kind, person, id;
    std::int64_t mainclip::*balance;
    std::int64_t half;
  } cases[] = {{1, 2, 1, 39, &mainclip::qmBroochNum, 15},    // the coordinator, 30 brooches
               {2, 1, 2, 47, &mainclip::qmGoldNum, 15000}};  // a cutter of 30,000 gold
  for (const Case& c : cases) {
    SCOPED_TRACE("3-" + std::to_string(c.id));
    (c.place == 1 ? g().storyEventStoreStaffEmployNum : g().storyEventAtelierStaffEmployNum) = c.kind;
    (c.place == 1 ? g().storyEventStoreStaffTrySubNum : g().storyEventAtelierStaffTrySubNum) = c.person;
    // Exactly the half price is in hand, so the hire must accept a balance equal to the price and
    // leave 0.
    g().*c.balance = c.half;
    const std::size_t sent = scripted.sent.size();
    g().storyEventCategory = 3;
    g().storyEventTyp = c.id;
    // If the offer were not recognised, the step below would pay an ordinary reward, so the test
    // stops here instead of going on.
    ASSERT_TRUE(guidance::storyHireOffer(g()));
    // Types 2 and 3 pay passion and luck for other events. For a hire offer the same types must
    // lead to a hire.
    accept(3, c.id, c.place == 1 ? 2 : 3, 10);
    EXPECT_EQ(g().*c.balance, 0);
    EXPECT_EQ(g().staffEmployTyp, c.place);
    EXPECT_EQ(g().staffEmploySub, c.kind);
    EXPECT_EQ(g().staffEmployNum, c.person);
    EXPECT_EQ(g().staffEmployPrice, c.half);
    bool saved = false;
    // Looks through the requests sent since the acceptance, as the staff save need not be the last
    // of them.
    for (std::size_t i = sent; i < scripted.sent.size(); ++i) saved = saved || endpoint(i) == "func_No6";
    EXPECT_TRUE(saved);
    while (!scripted.open.empty()) ok();
    // Clears both places before the next row. A store trial left over would be looked at before
    // the atelier offer of the second row.
    g().storyEventStoreStaffEmployNum = g().storyEventAtelierStaffEmployNum = 0;
  }
}

TEST_F(StoryRewardTest, AStaffScreenHireOfTheKindOnTrialPaysTheBonusWithoutTheEndDialog) {
  // Kind 3, person 1 is on trial, and the same person is then hired through the staff screen and
  // not through the story's offer.
  g().storyEventStoreStaffEmployNum = 3;
  g().storyEventStoreStaffTryNum = 3;
  g().storyEventStoreStaffTrySubNum = 1;
  int ended = 0;
  // Counts the calls of the ending hook, so both a missing call and a second one are noticed.
  g().staffEmployEndProc = [&ended](mainclip&) { ++ended; };
  g().staffEmployTyp = 1;
  g().staffEmploySub = 3;
  g().staffEmployNum = 1;
  g().staffEmployPriceTyp = 1;
  g().staffEmployPrice = 40;
  // The balance equals the price, so the hire goes through with nothing left over.
  g().qmBroochNum = 40;
  const std::int64_t passion = g().qmPassionNum;
  // The staff purchase runs from its pop-up, so the pop-up is shown first. The check for ""
  // further down then proves it was closed.
  showPopup("staffemploy", "staffemploying");
  manage::staffEmployProc(g());
  while (!scripted.open.empty()) ok();
  // The 30 passion is the bonus for hiring the kind on trial. The trial itself ends as well, so
  // the bonus cannot be earned again from it.
  EXPECT_EQ(g().qmPassionNum, passion + 30);
  EXPECT_EQ(popup(), "");
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(g().storyEventStoreStaffEmployNum, 0);
  EXPECT_EQ(g().storyEventStaffEmploy, 0);
}

TEST_F(StoryRewardTest, TheManagersHeldSpeakForTheirPlace) {
  // `store` and `atelier` are the managers held in each place. The first one held speaks: {0, 1}
  // gives "Mu" but {1, 1} gives "An". With none held, a choice falls back to its first name, while
  // storeStaff5 and atelierStaff5 fall back to "An" and "Lo". A single name such as "Lo" is kept
  // even when another manager is held.
  struct Case {
    const char* code;
    std::vector<int> store, atelier;
    const char* shown;
  } cases[] = {
      {"Pi or An or Mu", {0, 0}, {0, 0}, "Pi"},
      {"Pi or An or Mu", {0, 1}, {0, 0}, "Mu"},
      {"Pi or An or Mu", {1, 1}, {0, 0}, "An"},
      {"Pi or Lo or Le", {1, 1}, {0, 1}, "Le"},
      {"storeStaff5", {0, 0}, {0, 0}, "An"},
      {"storeStaff5", {0, 1}, {0, 0}, "Mu"},
      {"atelierStaff5", {0, 0}, {0, 0}, "Lo"},
      {"atelierStaff5", {0, 1}, {0, 1}, "Le"},
      {"storeStaff3", {0, 0}, {0, 0}, "storeStaff3"},
      {"atelierStaff4", {0, 0}, {0, 0}, "atelierStaff4"},
      {"Ma", {0, 0}, {0, 0}, "Ma"},
      {"Lo", {0, 0}, {0, 1}, "Lo"},
      {"Pi & Staff", {0, 0}, {0, 0}, "Pi & Staff"},
      {"Staff", {0, 0}, {0, 0}, "Pi"},
  };
  for (const Case& c : cases) {
    g().storeStaffHoldArray5 = c.store;
    g().atelierStaffHoldArray5 = c.atelier;
    EXPECT_EQ(guidance::storySpeaker(g(), c.code), c.shown) << c.code;
  }
}

TEST_F(StoryRewardTest, AnEventThatCannotShowLoadsNothing) {
  // Each of these flags alone must stop the appearance, so the loop sets one at a time and clears
  // it at the end of the round.
  int mainclip::*overlays[] = {&mainclip::isDailybonusNum, &mainclip::isTutorialModeNum,
                               &mainclip::isIntroMcNum};
  for (auto flag : overlays) {
    g().*flag = 1;
    g().storyEventRewardNum = 50;  // a pending shop offer's mode
    guidance::storyEventAppearProc(g(), 1, 5);
    EXPECT_EQ(g().isStoryModeNum, 0);
    EXPECT_EQ(g().storyEventCategory, 0);
    EXPECT_EQ(g().storyEventTyp, 0);
    // Loading the story would overwrite this number and with it the mode of a shop offer that
    // still stands. The check for what may show therefore has to come before anything is loaded.
    EXPECT_EQ(g().storyEventRewardNum, 50);
    g().*flag = 0;
  }
}

TEST_F(StoryRewardTest, TheAppearanceLoadsTheRowAndOpensTheWindow) {
  const data::StoryEvent* row = data::storyEvent(1, 5);
  if (!row || row->pages == 0) GTEST_SKIP() << "the story table has no rows yet";
  g().gameLanguage = "en";
  guidance::storyEventAppearProc(g(), 1, 5);
  EXPECT_EQ(g().isStoryModeNum, 1);
  EXPECT_EQ(g().storyEventCategory, 1);
  EXPECT_EQ(g().storyEventTyp, 5);
  EXPECT_EQ(g().storyEventScreenNum, row->pages);
  EXPECT_EQ(g().storyEventRewardTyp, row->rewardTyp);
  EXPECT_EQ(g().storyEventRewardNum, row->rewardNum);
  EXPECT_EQ(g().storyEventScreenCheckCount, 1);
  const stage::Words& words = app->stage.words();
  // Pages are stored from entry 1, matching a page counter that starts at 1.
  EXPECT_EQ(g().storyEventScript[1], words.get(data::storyPageKey(1, 5, 1), "en"));
  EXPECT_EQ(g().storyEventConduct, words.get(data::storyLabelKey(1, row->label), "en"));
  // The entry after the last page must be empty, so no text of a longer story remains behind a
  // shorter one.
  EXPECT_TRUE(g().storyEventScript[static_cast<std::size_t>(row->pages) + 1].empty());
}

TEST_F(StoryRewardTest, OnlyABuyOfTheirOwnItemsUsesUpTheItemOffers) {
  // Stubbed, so a finished purchase cannot start a story of its own during this test.
  g().storyEventTyp2Proc = [](mainclip&, int) {};
  struct Case {
    // `left` is the flag after the purchase: 1 while the offer stands, 0 once it is used up.
    int tab, item, left;
  } cases[] = {{4, 5, 1}, {5, 8, 1}, {5, 4, 0}};  // a gold pack in row 5, the gift box, a double-gain day
  // Set once for all rows, so their order matters. The two purchases that must not use the offer
  // come first, and the double-gain day that does comes last.
  g().storyEventDiscountTypNum12 = 1;
  for (const Case& c : cases) {
    g().shopItemTyp = c.tab;
    g().shopItemNo = c.item;
    rules::shopItemBuyEnd(g());
    EXPECT_EQ(g().storyEventDiscountTypNum12, c.left) << "tab " << c.tab << " item " << c.item;
  }
}

}  // namespace
