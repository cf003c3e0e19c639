// The story hooks: each event's rule against the state it reads, its rolls made last, the common guard, the
// draw for id 0 and the hand-over, which notes a once-only event's slot only when the window opened.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/popup.h"
#include "guidance/story.h"
#include "guidance/story_rules.h"
#include "support/game_fixture.h"

namespace {

using game::mainclip;
using guidance::storyEventProc;

// Rolls given in turn (a roll not given misses), and the sizes asked.
struct Rolls {
  // A roll of 1 is a hit; the other numbers miss.
  std::deque<int> given;
  std::vector<int> asked;
  // The returned function keeps a pointer to this object, so the object must stay in place while
  // the function is used. `ask` therefore fills the fixture's member first and takes the function
  // from there.
  guidance::StoryRoll fn() {
    return [this](int n) {
      // Noted before the roll is answered, so rolls that miss are listed too.
      asked.push_back(n);
      if (given.empty()) return n;  // the last of n: a miss unless n is 1
      const int r = given.front();
      given.pop_front();
      return r;
    };
  }
};

class StoryTriggers : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    reset();
  }
  // A boutique on the map in area 1 at level 1, every tutorial seen and no story yet.
  void reset() {
    // The starting state is one in which nothing bars a story, so a case changes just the fields
    // its rule reads. Called between cases, it also removes the marks and trials of the case
    // before.
    mainclip& m = g();
    m.isStoryModeNum = m.isTutorialModeNum = m.isMessageNum = 0;
    // Indexed by tutorial number less one: tutorial 3 is entry 2 and tutorial 10 is entry 9.
    m.tutorialDataInfoArray.assign(40, 1);
    for (int c = 1; c <= 4; ++c)
      std::fill(m.storyEventDoneArray[c].begin(), m.storyEventDoneArray[c].end(), 0);
    m.mapAreaNum = 1;
    m.qmGameLevelNum = 1;
    m.qmGoldNum = m.qmPassionNum = m.qmLuckNum = 0;
    m.gameMenuNum = 0;
    m.mapStoreMenuNum = 1;
    m.warehouseHoldNum = 0;
    m.foreignDelivery.isTimer = 0;
    m.storyEventIsMoveDone = m.storyEventVisitUserNum = 0;
    m.storyEventStoreStaffEmployNum = m.storyEventStoreStaffTryNum = m.storyEventStoreStaffTrySubNum = 0;
    m.storyEventAtelierStaffEmployNum = m.storyEventAtelierStaffTryNum = m.storyEventAtelierStaffTrySubNum =
        0;
    m.clothHoldInfoArray3.assign(39, 0);
    m.storeStaffEmployArray.assign(5, 0);
  }
  // Asks for an event; the window opens for it unless `opens` is false. Returns the events handed over.
  std::vector<std::string> ask(int category, int id, std::vector<int> rolls = {}, bool opens = true) {
    // Fresh rolls for each request, so `roll.asked` afterwards holds the sizes asked by the latest
    // request alone.
    roll = Rolls{{rolls.begin(), rolls.end()}, {}};
    std::vector<std::string> told;
    storyEventProc(g(), category, id, roll.fn(), [&](mainclip& m, int c, int i) {
      told.push_back(std::to_string(c) + "-" + std::to_string(i));
      // Stands for a window that refused to open: the event was handed over, but no story is on
      // show.
      if (!opens) return;
      // Once this is set, the caller can see that the window opened and note the slot. It stays
      // set after the call, so a second `ask` is blocked until something clears it.
      m.isStoryModeNum = 1;
      m.storyEventCategory = c;
      m.storyEventTyp = i;
    });
    return told;
  }
  // Like `ask`, but takes the story off show again, so several events can be tried in a row. Other
  // effects, such as a staff proposal, are left to be read. tells(0, 0) is used further down just
  // for this clearing, as category 0 tells nothing.
  bool tells(int category, int id, std::vector<int> rolls = {}) {
    const bool told = !ask(category, id, std::move(rolls)).empty();
    g().isStoryModeNum = 0;
    g().storyEventCategory = g().storyEventTyp = 0;
    g().storyEventSaveNum = {};
    return told;
  }
  Rolls roll;
};

TEST_F(StoryTriggers, CategoryOneToldAtItsPlaceOnceTheFirstDayIsOver) {
  // `set` changes the plain state from `reset` into the one the case is about.
  struct Case {
    const char* what;
    int id;
    std::function<void(mainclip&)> set;
    bool told;
  };
  const Case cases[] = {
      {"the floor of a day", 18, [](mainclip& m) { m.mapStoreMenuNum = 21; }, true},
      {"the floor before tutorial 3", 18,
       [](mainclip& m) {
         m.mapStoreMenuNum = 21;
         m.tutorialDataInfoArray[2] = 0;
       },
       false},
      {"the map", 18, [](mainclip&) {}, false},
      {"seen already", 18,
       [](mainclip& m) {
         // Category 1 is indexed by id less one, so entry 17 is the mark of story 18.
         m.mapStoreMenuNum = 21;
         m.storyEventDoneArray[1][17] = 1;
       },
       false},
      {"the atelier", 20, [](mainclip& m) { m.mapStoreMenuNum = 22; }, true},
      {"the atelier's set-up under the floor", 20, [](mainclip& m) { m.mapStoreMenuNum = 21; }, false},
      {"an atelier tip", 23, [](mainclip& m) { m.mapStoreMenuNum = 22; }, true},
      {"the truck without a warehouse", 24, [](mainclip&) {}, false},
      {"the truck", 24, [](mainclip& m) { m.warehouseHoldNum = 1; }, true},
      {"the board", 25, [](mainclip& m) { m.warehouseHoldNum = 1; }, true},
      {"the board before tutorial 10", 25,
       [](mainclip& m) {
         m.warehouseHoldNum = 1;
         m.tutorialDataInfoArray[9] = 0;
       },
       false},
      {"brooch fills before the board's story", 26, [](mainclip& m) { m.warehouseHoldNum = 1; }, false},
      {"brooch fills", 26,
       [](mainclip& m) {
         m.warehouseHoldNum = 1;
         // Entry 24 is the mark of story 25. Story 26 waits for it, so the board is explained
         // before its brooch fills.
         m.storyEventDoneArray[1][24] = 1;
       },
       true},
      {"the plane while the board is open", 27,
       [](mainclip& m) {
         // Value 2 still bars the plane's story, while value 1 in the next case allows it.
         m.warehouseHoldNum = 1;
         m.foreignDelivery.isTimer = 2;
       },
       false},
      {"the plane being readied", 27,
       [](mainclip& m) {
         m.warehouseHoldNum = 1;
         m.foreignDelivery.isTimer = 1;
       },
       true},
      {"a decoration bought", 28, [](mainclip&) {}, true},
      {"the area's own story", 3, [](mainclip& m) { m.mapAreaNum = 3; }, true},
      {"another area's story", 3, [](mainclip& m) { m.mapAreaNum = 4; }, false},
      {"the staff after a move: no move is noted", 9, [](mainclip& m) { m.mapAreaNum = 2; }, false},
      {"the staff after a move, in area 0", 16, [](mainclip& m) { m.mapAreaNum = 0; }, false},
  };
  for (const Case& k : cases) {
    reset();
    k.set(g());
    EXPECT_EQ(tells(1, k.id), k.told) << k.what;
  }
}

TEST_F(StoryTriggers, RollsComeLastAndOnlyWhenTheConditionsHold) {
  // `rolls` are the answers given and `asked` the sizes expected. An empty `asked` means the event
  // was refused before any roll.
  struct Case {
    const char* what;
    int category, id;
    std::function<void(mainclip&)> set;
    std::vector<int> rolls;
    bool told;
    std::vector<int> asked;
  };
  // Tips 1-29 and 1-30 need gameMenuNum 1 besides the map's base number. Without it, a winning
  // roll is not even asked for.
  const auto onMap = [](mainclip& m) { m.gameMenuNum = 1; };
  const auto nothing = [](mainclip&) {};
  const Case cases[] = {
      {"a staff tip on the map", 1, 30, onMap, {1}, true, {10}},
      {"a staff tip, missed", 1, 30, onMap, {2}, false, {10}},
      {"a staff tip off the map", 1, 29, nothing, {1}, false, {}},
      {"an advert", 2, 2, nothing, {1}, true, {10}},
      {"parcels going well", 2, 16, nothing, {1}, true, {15}},
      {"overseas units", 2, 20, nothing, {1}, true, {50}},
      {"a gold purchase", 2, 47, nothing, {1}, true, {30}},
      {"an item purchase", 2, 50, nothing, {2}, false, {50}},
      {"a costume won", 2, 60, nothing, {1}, true, {15}},
      {"an area chat at home", 3, 4, nothing, {1}, true, {25}},
      {"an area chat elsewhere", 3, 7, nothing, {1}, false, {}},
      {"visiting friends at level 1", 3, 31, nothing, {1}, false, {}},
      {"visiting friends", 3, 76, [](mainclip& m) { m.qmGameLevelNum = 2; }, {1}, true, {15}},
      {"passion for research", 3, 73, [](mainclip& m) { m.qmLuckNum = 10; }, {1}, true, {20}},
      {"nothing for research",
       3,
       73,
       [](mainclip& m) {
         // Luck of 10 with no passion is enough in the case above; 9 of each is not. One of the
         // two has to reach 10 by itself, as they are not added up.
         m.qmLuckNum = 9;
         m.qmPassionNum = 9;
       },
       {1},
       false,
       {}},
      {"the atelier's items", 4, 1, nothing, {1}, true, {15}},
      {"the atelier's items, seen",
       4,
       1,
       [](mainclip& m) { m.storyEventDoneArray[4][0] = 1; },
       {1},
       false,
       {}},
  };
  for (const Case& k : cases) {
    reset();
    k.set(g());
    EXPECT_EQ(tells(k.category, k.id, k.rolls), k.told) << k.what;
    // The sizes are compared exactly. A roll made before a failed condition would use up chance
    // for nothing and would show here as an extra entry.
    EXPECT_EQ(roll.asked, k.asked) << k.what;
  }
}

TEST_F(StoryTriggers, OnceOnlyAlwaysAndNeverEventsOfCategoryTwo) {
  // These ids have a slot. Each is told on the clean state and refused once its own mark is set.
  for (int id : {3, 7, 8, 11, 15, 21, 24, 25, 26, 37, 42, 45, 59, 62, 63, 66, 111, 112, 113}) {
    EXPECT_TRUE(tells(2, id)) << id;
    // Slots count from 1 and the list from 0, hence the minus one.
    g().storyEventDoneArray[2][static_cast<std::size_t>(guidance::storySlot(2, id) - 1)] = 1;
    EXPECT_FALSE(tells(2, id)) << id << " once seen";
  }
  for (int id : {1, 17, 18, 19, 23, 27, 36, 41, 46, 58, 65, 67, 83, 84, 107, 110})
    EXPECT_TRUE(tells(2, id)) << id;
  // Winning rolls are supplied, so a refusal cannot come from bad luck.
  for (int id : {10, 51, 52, 53, 54, 55, 56, 57, 64})
    EXPECT_FALSE(tells(2, id, {1, 1})) << id << " is never told";
  for (int id : {0, -1, 114}) EXPECT_FALSE(tells(2, id, {1})) << id;
  EXPECT_TRUE(roll.asked.empty()) << "category 2 draws no id";
}

TEST_F(StoryTriggers, SlotsRunInIdOrderWithoutGaps) {
  // The once-only ids of category 2 in the order of their saved positions. The marks are stored by
  // position, so putting an id in the middle would shift the later ones and misread lists already
  // saved.
  const std::vector<int> two{3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15, 21,  24,  25, 26,
                             37, 38, 39, 40, 42, 43, 44, 45, 59, 62, 63, 66, 111, 112, 113};
  int slots = 0;
  for (int id = 1; id <= 113; ++id) {
    const int slot = guidance::storySlot(2, id);
    if (slot == 0) continue;
    // Counts up only for ids that have a slot, so a gap, a repeat or a wrong order breaks the
    // equality at that id.
    EXPECT_EQ(slot, ++slots) << id;
    EXPECT_EQ(two.at(static_cast<std::size_t>(slot - 1)), id);
  }
  EXPECT_EQ(slots, 31);
  EXPECT_EQ(guidance::storySlot(3, 1), 1);
  EXPECT_EQ(guidance::storySlot(3, 2), 2);
  EXPECT_EQ(guidance::storySlot(3, 77), 3);
  EXPECT_EQ(guidance::storySlot(3, 78), 4);
  EXPECT_EQ(guidance::storySlot(3, 5), 0);
  EXPECT_EQ(guidance::storySlot(4, 1), 1);
  EXPECT_EQ(guidance::storySlot(4, 2), 0);
  // A list loaded short: the events past its end count as done.
  g().storyEventDoneArray[1].resize(20);
  // The atelier is where stories 20 and 21 are told, so only the length of the list separates
  // them. Twenty entries end with story 20; story 21 would be entry 20, past the end.
  g().mapStoreMenuNum = 22;
  EXPECT_TRUE(guidance::storyDone(g(), 1, 21));
  EXPECT_FALSE(tells(1, 21));
  EXPECT_TRUE(tells(1, 20));
}

TEST_F(StoryTriggers, TheMoveAdviceWeighsLevelAndGoldAgainstTheNextArea) {
  // `one` and `two` say whether 3-1 and 3-2 are told. The first means the next area can be
  // reached, the second that the level is enough but the gold is not yet there.
  struct Case {
    int area, level;
    std::int64_t gold;
    bool one, two;
  };
  // Area 2 asks level 4 and 30000 gold; area 10 level 50 and 5000000.
  const Case cases[] = {
      {1, 4, 30000, true, false},    {1, 4, 29999, false, true},  {1, 4, 15000, false, true},
      {1, 4, 14999, false, false},   {1, 3, 30000, false, false}, {9, 60, 9000000, false, false},
      {8, 39, 2000000, true, false},
  };
  for (const Case& k : cases) {
    // From area 1, 30000 gold gives 3-1. From 29999 down to 15000, half the price, it is 3-2, and
    // 14999 gives neither. Level 3 is below the 4 that area 2 asks, so gold does not help. From
    // area 9 neither is told, even with level and gold above what area 10 asks.
    reset();
    g().mapAreaNum = k.area;
    g().qmGameLevelNum = k.level;
    g().qmGoldNum = k.gold;
    EXPECT_EQ(tells(3, 1), k.one) << k.area << " " << k.level << " " << k.gold;
    EXPECT_EQ(tells(3, 2), k.two) << k.area << " " << k.level << " " << k.gold;
  }
  // The state of the last row, for which 3-1 was told, is still in place, so only the mark can be
  // the reason for the refusal.
  g().storyEventDoneArray[3][0] = 1;
  EXPECT_FALSE(tells(3, 1)) << "told once";
}

TEST_F(StoryTriggers, ResearchAdviceNeedsTheLevelBandsPassionAndLuck) {
  struct Case {
    int level;
    std::int64_t each;
    bool told;
  };
  // The needed amount rises with the level: 500 at level 5, 800 from 6 to 11, 1000 from 12 to 17,
  // 1300 from 18 to 23 and 2100 from 24. The rows sit on the edges of these bands, one short of
  // the amount or exactly on it.
  const Case cases[] = {{5, 500, true},    {5, 499, false},  {6, 799, false},   {11, 800, true},
                        {12, 999, false},  {17, 1000, true}, {18, 1299, false}, {23, 1300, true},
                        {24, 2099, false}, {60, 2100, true}};
  for (const Case& k : cases) {
    reset();
    g().qmGameLevelNum = k.level;
    g().qmPassionNum = g().qmLuckNum = k.each;
    g().clothHoldInfoArray3.assign(39, 1);
    // One trend outfit is left to research, since the advice is pointless when all are held.
    g().clothHoldInfoArray3[38] = 0;
    EXPECT_EQ(tells(3, 74), k.told) << k.level << " " << k.each;
  }
  // Level 60 with 2100 of each is still set and was enough above, so the missing outfit alone
  // decides.
  g().clothHoldInfoArray3.assign(39, 1);
  EXPECT_FALSE(tells(3, 74)) << "every trend outfit held";
}

TEST_F(StoryTriggers, StaffTrialsProposeTheFirstPersonNotHiredAndAreNeverTold) {
  mainclip& m = g();
  m.qmGameLevelNum = 20;
  // Persons 1 and 2 are held, so the first free entry is index 2 and person 3 is proposed.
  m.storeStaffHoldArray3 = {1, 1, 0, 0, 0};
  // The event is refused and yet leaves its proposal in the two Try fields. The result alone does
  // not show this, so the fields are read afterwards.
  EXPECT_FALSE(tells(3, 40));
  EXPECT_EQ(m.storyEventStoreStaffTryNum, 3);
  EXPECT_EQ(m.storyEventStoreStaffTrySubNum, 3);
  m.storeStaffHoldArray2 = {1};
  EXPECT_FALSE(tells(3, 38));
  EXPECT_EQ(m.storyEventStoreStaffTryNum, 3) << "nobody free keeps the earlier proposal";
  m.qmGameLevelNum = 5;
  // The person is free again here, so the level of 5 is the only reason left for the refusal.
  m.storeStaffHoldArray2 = {0};
  EXPECT_FALSE(tells(3, 38));
  EXPECT_EQ(m.storyEventStoreStaffTryNum, 3) << "level 6 for the coordinator";
  // Person 1 is held, so the proposal for atelier kind 4 is person 2. The store's proposal has
  // fields of its own.
  m.atelierStaffHoldArray4 = {1, 0, 0, 0, 0};
  EXPECT_FALSE(tells(3, 52));
  EXPECT_EQ(m.storyEventAtelierStaffTryNum, 4);
  EXPECT_EQ(m.storyEventAtelierStaffTrySubNum, 2);
  m.storyEventStoreStaffEmployNum = 1;
  // Somebody is free for kind 1, so without the running trial the proposal would change from 3 to
  // 1.
  m.storeStaffHoldArray1 = {0};
  EXPECT_FALSE(tells(3, 36));
  EXPECT_EQ(m.storyEventStoreStaffTryNum, 3) << "no proposal while a store trial runs";
  // The hire offers follow the kind on trial.
  EXPECT_TRUE(tells(3, 37));
  // Kind 1 is on trial, and its offer is 3-37. Story 3-39 belongs to kind 2.
  EXPECT_FALSE(tells(3, 39));
  // The store trial is ended before the atelier's offers are asked for: kind 5 there goes with
  // 3-55, while 3-47 belongs to kind 1.
  m.storyEventStoreStaffEmployNum = 0;
  m.storyEventAtelierStaffEmployNum = 5;
  EXPECT_TRUE(tells(3, 55));
  EXPECT_FALSE(tells(3, 47));
}

TEST_F(StoryTriggers, TheOffersOfCategoriesThreeAndFourAreNeverMade) {
  // Level, balances and warehouse are set high on purpose, so no missing condition can explain the
  // refusals.
  g().qmGameLevelNum = 90;
  g().qmGoldNum = g().qmBroochNum = g().qmPassionNum = g().qmLuckNum = 1000000;
  g().warehouseHoldNum = 1;
  for (int id : {30, 33, 34, 35, 56, 60, 65, 66, 67, 68, 69, 70, 71, 72, 75})
    EXPECT_FALSE(tells(3, id, {1, 1})) << "3-" << id;
  for (int id = 2; id <= 15; ++id) EXPECT_FALSE(tells(4, id, {1, 1})) << "4-" << id;
}

TEST_F(StoryTriggers, FewStoreStaffAndVisitingFriends) {
  // Entries of 1 and 2 still count as few staff. One more, in the second list, ends the advice
  // although the roll would win.
  g().storeStaffEmployArray = {1, 0, 2, 0, 0};
  EXPECT_TRUE(tells(3, 32, {1}));
  g().storeStaffEmployArray = {1, 0, 2, 1, 0};
  EXPECT_FALSE(tells(3, 32, {1}));
  // The friends who came are counted by the visitors' gift.
  EXPECT_FALSE(tells(3, 77));
  g().storyEventVisitUserNum = 1;
  EXPECT_TRUE(tells(3, 77));
  // One friend is enough for 3-77 but not for 3-78, which is told at 11.
  EXPECT_FALSE(tells(3, 78));
  g().storyEventVisitUserNum = 11;
  EXPECT_TRUE(tells(3, 78));
  // Story 3-78 has slot 4, so its mark is entry 3.
  g().storyEventDoneArray[3][3] = 1;
  EXPECT_FALSE(tells(3, 78));
}

TEST_F(StoryTriggers, IdZeroDrawsOneIdOnce) {
  g().mapAreaNum = 2;
  // The first roll picks the id, here 7 out of 78, and the second is that story's own chance of 1
  // in 25. Area 2 is set because 3-7 is told there.
  EXPECT_EQ(ask(3, 0, {7, 1}), std::vector<std::string>{"3-7"});
  EXPECT_EQ(roll.asked, (std::vector<int>{78, 25}));
  tells(0, 0);
  // The drawn story is refused by its area, so its own chance is not rolled and no other id is
  // tried.
  EXPECT_FALSE(tells(3, 0, {3, 1})) << "another area's chat: nothing else is drawn";
  EXPECT_EQ(roll.asked, (std::vector<int>{78}));
  EXPECT_TRUE(tells(1, 0, {28}));
  EXPECT_EQ(roll.asked, (std::vector<int>{32}));
  EXPECT_TRUE(tells(4, 0, {1, 1}));
  EXPECT_EQ(roll.asked, (std::vector<int>{15, 15}));
  // One past the last id in categories 1, 3 and 4 (32, 78 and 15), a negative id, and the
  // categories on both sides of 1 to 4.
  for (auto [c, id] : {std::pair{1, 33}, {3, 79}, {4, 16}, {1, -1}, {0, 1}, {5, 1}})
    EXPECT_FALSE(tells(c, id, {1})) << c << "-" << id;
}

TEST_F(StoryTriggers, NothingIsToldOverAStoryOrATutorial) {
  g().isStoryModeNum = 1;
  // Story 1-28 is told on the plain state, so the story on show is what stops it.
  EXPECT_TRUE(ask(1, 28).empty());
  g().isStoryModeNum = 0;
  g().isTutorialModeNum = 1;
  EXPECT_TRUE(ask(2, 1).empty());
  g().isTutorialModeNum = 0;
  // A pop-up, the quest window or the daily bonus do not bar a story here.
  g().isMessageNum = g().isQuestModeNum = g().isDailybonusNum = 1;
  // `ask` and not `tells`, because the story has to stay on show for the next check.
  EXPECT_EQ(ask(2, 1), std::vector<std::string>{"2-1"});
  // The first that opens blocks the next.
  EXPECT_TRUE(ask(1, 28).empty());
}

TEST_F(StoryTriggers, TheSlotIsNotedOnlyWhenTheWindowOpened) {
  ask(2, 4);
  // The note is the position in the list and not the id: story 4 is second after story 3.
  EXPECT_EQ(g().storyEventSaveNum[2], 2);
  tells(0, 0);
  ask(3, 77, {}, true);
  // The window would open here, but the event's own condition fails first, so nothing is handed
  // over.
  EXPECT_EQ(g().storyEventSaveNum[3], 0) << "no friends counted";
  g().storyEventVisitUserNum = 3;
  ask(3, 77);
  EXPECT_EQ(g().storyEventSaveNum[3], 3);
  tells(0, 0);
  ask(2, 1);
  EXPECT_EQ(g().storyEventSaveNum[2], 0) << "a repeating event has no slot";
  tells(0, 0);
  // Handed over while the window cannot open (the daily bonus shows): nothing is noted.
  EXPECT_EQ(ask(2, 5, {}, false), std::vector<std::string>{"2-5"});
  // The event was handed over as 2-5, yet all five entries are still 0. Otherwise the next story
  // of the category to end would mark story 5 as seen.
  EXPECT_EQ(g().storyEventSaveNum, (std::array<int, 5>{}));
  // The same rule for an event that had to win a roll first.
  ask(4, 1, {1}, false);
  EXPECT_EQ(g().storyEventSaveNum[4], 0);
}

}  // namespace
