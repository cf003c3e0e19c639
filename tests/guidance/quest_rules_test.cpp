// The quests: goals and rewards by level band, the three lines of every kind, the offer and its answer, the
// one progress hook with its saves, the reward, giving up, the serial that comes after the quest ended, the
// draw's conditions and the decoration check.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guidance/quest.h"
#include "stage/stage.h"
#include "support/scripted_game.h"

namespace {

// Runs the quest functions against a scripted server, whose requests stay open until a test
// answers them. That lets a test end a quest, or start another, while an answer is still out. The
// helpers look only at requests sent after the set-up.
class QuestTest : public testing_support::ScriptedGame {
 protected:
  // The base set-up has to run first: it makes the game, and whatever it sends must fall before
  // the mark taken here.
  void SetUp() override {
    ScriptedGame::SetUp();
    sentBefore = scripted.sent.size();
  }
  const stage::Words& words() { return app->stage.words(); }
  // The endpoints sent since the test began.
  std::vector<std::string> sentSince() {
    std::vector<std::string> out;
    for (std::size_t i = sentBefore; i < scripted.sent.size(); ++i) out.push_back(endpoint(i));
    return out;
  }
  std::size_t last(const std::string& name) {
    // The condition compares before it decrements, so the body sees the last index down to
    // `sentBefore` and the unsigned counter can't wrap there, even when nothing was sent.
    for (std::size_t i = scripted.sent.size(); i-- > sentBefore;)
      if (endpoint(i) == name) return i;
    // ADD_FAILURE marks the test as failed but lets it run on, so an index still has to be
    // returned.
    ADD_FAILURE() << name << " was not sent";
    return 0;
  }
  // Offers a kind at a level and accepts it.
  void accepted(int kind, int level) {
    // The level goes in first because the offer takes its goal and reward from it.
    g().qmGameLevelNum = level;
    guidance::questAppearProc(g(), kind);
    guidance::questAcceptProc(g(), 1);
  }
  // Answers the oldest open request to `name`, whatever else is still out.
  void answerOpen(const std::string& name, const std::string& body) {
    for (auto it = scripted.open.begin(); it != scripted.open.end(); ++it)
      if (endpoint(*it) == name) {
        // The index is copied out before the erase, which ends the iterator's validity. It then
        // goes to the front of the queue, as reply() is given only a body and not which request to
        // answer. Returning at once keeps the loop from using the old iterator.
        const std::size_t i = *it;
        scripted.open.erase(it);
        scripted.open.push_front(i);
        return reply(body);
      }
    ADD_FAILURE() << "no open " << name;
  }
  void answerRegistration(int sn) {
    answerOpen("func_No31", R"({"result":"ok","nSn":)" + std::to_string(sn) + "}");
  }
  std::size_t sentBefore = 0;
};

TEST_F(QuestTest, GoalsAndRewardsFollowTheLevelBand) {
  struct Case {
    int kind, level, goal, reward;
  };
  // The levels sit on both sides of the band edges: kind 1 keeps 30 at level 10, takes 50 from 11
  // to 20 and 100 at 21. For kinds 7 and 8 the goal is the number of a theme and not an amount, so
  // level 15 gives theme 2. Kind 7 has no theme at level 1, where its goal is 0. Kinds 0 and 20
  // lie just outside the range and give 0 for both.
  const Case cases[] = {
      {1, 1, 30, 1000},  {1, 10, 30, 1000}, {1, 11, 50, 2000},  {1, 20, 50, 2000}, {1, 21, 100, 5000},
      {3, 15, 3000, 30}, {6, 30, 10, 30},   {7, 1, 0, 300},     {7, 2, 1, 300},    {7, 15, 2, 500},
      {8, 21, 3, 1500},  {14, 12, 1000, 3}, {15, 25, 10, 3000}, {17, 1, 5, 5},     {17, 40, 5, 5},
      {18, 15, 50, 5},   {19, 30, 50, 5},   {0, 5, 0, 0},       {20, 5, 0, 0},
  };
  for (const Case& c : cases) {
    g().qmGameLevelNum = c.level;
    EXPECT_EQ(guidance::questChallengeNumProc(g(), c.kind), c.goal)
        << "kind " << c.kind << " level " << c.level;
    EXPECT_EQ(guidance::questRewardNumProc(g(), c.kind), c.reward)
        << "kind " << c.kind << " level " << c.level;
  }
}

TEST_F(QuestTest, TheLinesWriteTheGoalWithoutSeparatorsOrSpaces) {
  struct Case {
    // The three line functions share one signature, so a pointer to the wanted one can stand in
    // each row.
    std::string (*line)(const stage::Words&, int, int, const std::string&);
    int kind, goal;
    const char* language;
    std::string text;
  };
  // For kinds 7 and 8 the goal picks a theme name: 1 is Shabby, 2 Tropical and 3 Provence. A theme
  // of 4, like an unknown kind, gives an empty line and no error.
  const Case cases[] = {
      {guidance::questMissionProc, 1, 30, "en", "Sell 30 outfits!"},
      {guidance::questMissionProc, 1, 30, "ko", "의상 30벌 판매하기!"},
      {guidance::questMissionProc, 3, 2000, "en", "Achieve sales of over 2000!"},
      {guidance::questMissionProc, 7, 2, "en", "Decorate the entire store floor in Tropical style!"},
      {guidance::questMissionProc, 8, 3, "ko", "매장 전체 프로방스 테마로 꾸미기!"},
      {guidance::questMissionProc, 14, 500, "ko", "놀러가서 골드 500획득하기!"},
      {guidance::questMissionProc, 7, 4, "en", ""},
      {guidance::questMissionProc, 20, 5, "en", ""},
      {guidance::questCheckScriptProc, 6, 3, "ko",
       "아직 택배 배송 회 수가 부족해요~ 영업>창고에서 택배 주문을 더 수행주세요~"},
      {guidance::questCheckScriptProc, 7, 1, "en",
       "The entire store floor is not yet decorated with the Shabby theme. Please decorate the entire floor "
       "with "
       "the Shabby theme in Decorating~"},
      {guidance::questDoneScriptProc, 3, 5000, "en", "Well done~ You have achieved sales of 5000"},
      {guidance::questDoneScriptProc, 15, 3, "en", "Well done~ 3 friends have visited~"},
      {guidance::questDoneScriptProc, 19, 50, "ko", "잘했어요~ 마네킨 잡화 50벌 판매를 했군요~"},
      {guidance::questDoneScriptProc, 0, 5, "ko", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.line(words(), c.kind, c.goal, c.language), c.text);
  // Every kind has its three lines in both languages.
  for (int kind = 1; kind <= 19; ++kind)
    for (int theme = 1; theme <= ((kind == 7 || kind == 8) ? 3 : 1); ++theme)
      for (const char* language : {"ko", "en"}) {
        // Kinds 7 and 8 go through all three themes here; the other kinds pass once, with 10 as a
        // plain amount.
        const int goal = (kind == 7 || kind == 8) ? theme : 10;
        EXPECT_NE(guidance::questMissionProc(words(), kind, goal, language), "") << kind;
        EXPECT_NE(guidance::questCheckScriptProc(words(), kind, goal, language), "") << kind;
        EXPECT_NE(guidance::questDoneScriptProc(words(), kind, goal, language), "") << kind;
      }
}

TEST_F(QuestTest, AnAcceptedQuestIsRegisteredCountedSavedAndRewarded) {
  // The language is set before the offer because the title is written as text then, not looked up
  // each time it is shown.
  g().gameLanguage = "en";
  g().qmGoldNum = 100;
  accepted(1, 12);
  EXPECT_EQ(g().questChallengeName, "Sell 50 outfits!");
  EXPECT_EQ(g().questRewardTypNum, 4);
  EXPECT_EQ(g().questScreenNum, 3);
  EXPECT_EQ(g().isQuestModeNum, 1);
  const std::size_t reg = last("func_No31");
  // Level 12 falls in the second band, so kind 1 registers a goal of 50 and a reward of 2000, with
  // progress at 0.
  EXPECT_EQ(filled(reg), (std::vector<std::string>{"qn=1", "qc=50", "qr=2000", "qp=0"}));
  answerRegistration(77);
  steps(1);
  EXPECT_EQ(g().questSnNum, 77);

  guidance::questProgressNumPlus(g(), 2, 40);  // another kind counts nothing
  EXPECT_EQ(g().questProgressNum, 0);
  // 30 is still short of the goal of 50, and 25 more makes 55. The count isn't cut at the goal, so
  // the save below carries 55.
  guidance::questProgressNumPlus(g(), 1, 30);
  guidance::questProgressNumPlus(g(), 1, 25);
  answerOpen("func_No32", R"({"result":"ok"})");  // one at a time: the second goes out now
  EXPECT_EQ(filled(last("func_No32")),
            (std::vector<std::string>{"qn=1", "questChallengeNum=50", "questProgressNum=55"}));
  EXPECT_EQ(g().isQuestDoneNum, 1);

  const int before = g().questCountNum;
  guidance::questDoneProc(g());
  // The 100 set at the start plus the reward of 2000.
  EXPECT_EQ(g().qmGoldNum, 2100);
  EXPECT_EQ(field(last("func_No33"), "sn"), "77");
  EXPECT_EQ(field(last("func_No55"), "ty"), "3");
  EXPECT_EQ(g().questCountNum, before + 1);
  EXPECT_EQ(g().questTypNum, 0);
  EXPECT_EQ(g().questSnNum, 0);
  EXPECT_EQ(g().isQuestDoneNum, 0);
  EXPECT_EQ(g().questChallengeName, "");
}

TEST_F(QuestTest, ADeclinedOfferOrAGivenUpQuestLeavesNoTrace) {
  g().qmGameLevelNum = 5;
  guidance::questAppearProc(g(), 9);
  // Any value other than 1 would do; it shows that declining sets the count to 1.
  g().questScreenCheckCount = 3;
  guidance::questAcceptProc(g(), 2);
  EXPECT_EQ(g().questTypNum, 0);
  EXPECT_EQ(g().questScreenCheckCount, 1);
  // An offer alone sends nothing; the registration goes out only once the quest is accepted.
  EXPECT_TRUE(sentSince().empty());

  const int count = g().questCountNum;
  const std::vector<int> marks = g().questDoneArray;
  // A theme kind is used because finishing one sets a mark in questDoneArray, so unchanged marks
  // show that giving up is not taken for finishing.
  accepted(7, 5);
  answerRegistration(5);
  steps(1);
  guidance::questCancelProc(g());
  // Giving up closes the quest on the server with the same request as finishing does, but without
  // the func_No55 that follows a reward.
  EXPECT_EQ(field(last("func_No33"), "sn"), "5");
  EXPECT_EQ(g().questTypNum, 0);
  EXPECT_EQ(g().questCountNum, count);
  EXPECT_EQ(g().questDoneArray, marks);
  for (const std::string& e : sentSince()) EXPECT_NE(e, "func_No55");
}

TEST_F(QuestTest, AQuestEndedBeforeItsSerialIsClosedWhenTheSerialArrives) {
  accepted(16, 5);
  guidance::questCancelProc(g());  // the registration is still out
  // The closing request names the quest by its serial, which isn't known yet, so it can't go out
  // at this point.
  for (const std::string& e : sentSince()) EXPECT_NE(e, "func_No33");
  answerRegistration(31);
  steps(1);
  EXPECT_EQ(field(last("func_No33"), "sn"), "31");
  EXPECT_EQ(g().questSnNum, 0);  // the record stays cleared

  // A refused registration has nothing to close; the next quest keeps its own serial.
  accepted(16, 5);
  guidance::questProgressNumPlus(g(), 16, 5);
  guidance::questDoneProc(g());
  // Taken after the quest has ended, so the loop below sees only what the refusal itself sets off.
  const std::size_t sent = scripted.sent.size();
  answerOpen("func_No31", R"({"result":"error","message":"Exist"})");
  steps(1);
  for (std::size_t i = sent; i < scripted.sent.size(); ++i) EXPECT_NE(endpoint(i), "func_No33");
  accepted(2, 5);
  answerRegistration(40);
  steps(1);
  // A close still waiting from the refused quest would have used up this serial; the new quest
  // keeping 40 shows that none was left.
  EXPECT_EQ(g().questSnNum, 40);
}

TEST_F(QuestTest, ABrokenRegistrationAnswerGoesOutAgainAndItsSerialClosesTheQuest) {
  accepted(16, 5);
  const std::size_t first = last("func_No31");
  // The body breaks off after the comma and can't be parsed. Unlike the refusal with "error", it
  // doesn't tell whether the quest was registered, so the request is sent again with the same
  // values.
  answerOpen("func_No31", R"({"result":"ok",)");
  steps(1);
  const std::size_t again = last("func_No31");
  // If nothing new was sent, last() would find the first request again and the comparisons below
  // would hold it against itself, so the test stops here.
  ASSERT_NE(again, first);
  for (const char* key : {"qn", "qc", "qr", "qp"}) EXPECT_EQ(field(again, key), field(first, key)) << key;
  guidance::questCancelProc(g());  // the serial is not known yet: the end waits for it
  for (const std::string& e : sentSince()) EXPECT_NE(e, "func_No33");
  answerRegistration(7);
  steps(1);
  EXPECT_EQ(field(last("func_No33"), "sn"), "7");
  EXPECT_EQ(g().isMessageNum, 0);
}

TEST_F(QuestTest, ThemeQuestsMarkTheirBandAndAreNotOfferedAgain) {
  struct Case {
    int kind, level;
    std::size_t index;
  };
  // Level 15 gives kind 7 its theme 2, marked at index 1; level 25 gives kind 8 its theme 3,
  // marked at index 5. Both fit three places for kind 7 followed by three for kind 8.
  for (const Case c : {Case{7, 15, 1}, Case{8, 25, 5}}) {
    g().questDoneArray.assign(20, 0);
    accepted(c.kind, c.level);
    guidance::questStoreDecoCheckProc(g());  // nothing is laid yet
    EXPECT_EQ(g().isQuestDoneNum, 0);
    // Sets the goal as reached by hand, so the reward can be tested without laying any decoration.
    g().questProgressNum = g().questChallengeNum;
    guidance::questDoneProc(g());
    std::vector<int> marks(20, 0);
    marks[c.index] = 1;
    EXPECT_EQ(g().questDoneArray, marks);
    std::vector<std::string> expected(20, "0");
    expected[c.index] = "1";
    std::string joined;
    for (const std::string& m : expected) joined += (joined.empty() ? "" : ",") + m;
    EXPECT_EQ(field(last("func_No2"), "questDoneArray"), joined);
    // Takes this save off the open queue, so the next case finds its own and not this one.
    answerOpen("func_No2", R"({"result":"ok"})");
    // Story mode alone keeps quests from being offered, so it must be off for the draws below to
    // prove anything about the marks.
    g().isStoryModeNum = 0;
    // A single draw may come up empty even when the kind is allowed, hence the many tries.
    for (int i = 0; i < 300; ++i) guidance::questCheckProc(g(), c.kind);
    EXPECT_EQ(g().questTypNum, 0) << "kind " << c.kind;
  }
}

TEST_F(QuestTest, TheDrawOffersAKindOnlyWhenItsConditionHolds) {
  struct Case {
    int kind;
    std::function<void(game::mainclip&)> set;
    bool offered;
  };
  // Several kinds come in pairs that differ in one value, such as level 1 against 2 or a hold of 0
  // against 1. The last row changes nothing and is offered, which shows that the two refusals of
  // kind 3 above it come from their flags.
  const std::vector<Case> cases = {
      {7, [](game::mainclip& m) { m.qmGameLevelNum = 1; }, false},
      {7, [](game::mainclip& m) { m.qmGameLevelNum = 2; }, true},
      {6, [](game::mainclip& m) { m.warehouseHoldNum = 0; }, false},
      {6, [](game::mainclip& m) { m.warehouseHoldNum = 1; }, true},
      {4,
       [](game::mainclip& m) {
         m.storeStaffEmployArray = {1, 1, 1, 1, 0};
       },
       false},
      {4,
       [](game::mainclip& m) {
         // Only the fourth entry differs from the row before, 3 instead of 1, and that is enough
         // for the offer.
         m.storeStaffEmployArray = {1, 1, 1, 3, 0};
       },
       true},
      {5, [](game::mainclip& m) { m.atelierStaffEmployArray = {1, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0}; }, true},
      {13, [](game::mainclip& m) { m.qmGameLevelNum = 1; }, false},
      {18, [](game::mainclip& m) { m.storeClothMannequinTyp = 0; }, false},
      {19, [](game::mainclip& m) { m.storeSundryMannequinTyp = 2; }, true},
      {3, [](game::mainclip& m) { m.isStoryModeNum = 1; }, false},
      {3, [](game::mainclip& m) { m.isDailybonusNum = 1; }, false},
      {3, [](game::mainclip&) {}, true},
  };
  for (const Case& c : cases) {
    // These defaults go in before `set`, which may override them. The hold, the staff arrays and
    // the mannequin types are not put back, so their values carry over into later rows.
    g().qmGameLevelNum = 5;
    g().isStoryModeNum = g().isDailybonusNum = 0;
    g().questDoneArray.assign(20, 0);
    c.set(g());
    g().questTypNum = 0;
    int offers = 0;
    // Stops at the first offer. A row that expects none has to get through all 300 draws.
    for (int i = 0; i < 300 && offers == 0; ++i) {
      guidance::questCheckProc(g(), c.kind);
      offers += g().questTypNum != 0;
    }
    EXPECT_EQ(offers > 0, c.offered) << "kind " << c.kind;
    // Declines what was offered, so the next row doesn't start with a quest standing.
    guidance::questAcceptProc(g(), 2);
  }
}

TEST_F(QuestTest, TheDecorationCheckReadsTheThemeFromTheGoalInEitherLanguage) {
  g().currentStoreFloorMaxNum = 36;
  g().currentStoreWallpaperMaxNum = 12;
  g().gameLanguage = "ko";
  accepted(8, 15);          // theme 2, Tropical, decoration 6
  g().gameLanguage = "en";  // the title stays Korean until the next load
  g().storeFloorApplyArray.assign(49, 6);
  // 36 tiles are in use, so index 35 is the last one that counts, although the array holds 49. One
  // wrong tile leaves the progress at 0: the check is all or nothing and keeps no partial count.
  g().storeFloorApplyArray[35] = 3;  // the last tile in use is still Shabby
  g().storeWallpaperApplyArray.assign(12, 6);
  g().storeDecoApplyArray = {6, 6, 6, 6};
  guidance::questStoreDecoCheckProc(g());
  EXPECT_EQ(g().questProgressNum, 0);
  g().storeFloorApplyArray[35] = 6;
  g().storeDecoApplyArray[3] = 8;  // the counter in another theme
  guidance::questStoreDecoCheckProc(g());
  EXPECT_EQ(g().questProgressNum, 0);
  g().storeDecoApplyArray[3] = 6;
  guidance::questStoreDecoCheckProc(g());
  // The progress jumps straight to the goal, which for this kind is the theme number 2, and so the
  // quest counts as done.
  EXPECT_EQ(g().questProgressNum, 2);
  EXPECT_EQ(g().isQuestDoneNum, 1);
  // Tiles past the store's size are never looked at; a grown store must be laid again.
  g().currentStoreFloorMaxNum = 49;
  // Tile 40 now lies inside the 49 in use and doesn't match, yet the progress stays at 2: a later
  // check doesn't take back what was reached.
  g().storeFloorApplyArray[40] = 1;
  guidance::questStoreDecoCheckProc(g());
  EXPECT_EQ(g().questProgressNum, 2);

  // Clears the finished quest by the way of declining, so that the next one starts from an empty
  // record.
  guidance::questAcceptProc(g(), 2);
  accepted(7, 5);  // theme 1, Shabby, decoration 3: the floor alone
  g().currentStoreFloorMaxNum = 36;
  g().storeFloorApplyArray.assign(36, 3);
  // The wallpaper is set to 1, and the four decorations are still 6 from above. Neither matches
  // the 3 that is wanted, so the quest can be done only if the floor alone is looked at.
  g().storeWallpaperApplyArray.assign(12, 1);
  guidance::questStoreDecoCheckProc(g());
  EXPECT_EQ(g().isQuestDoneNum, 1);
}

}  // namespace
