/*
 * Plays the pick-up bubbles on a live VisitScreen against a scripted server. A test gives a bubble
 * its reward with bubbleOf, presses it with mcReceiveclip, answers the open requests and then
 * looks at the player's numbers, the overlay, the guide line and the forms sent. The reward is
 * granted at the press, before the server has answered. The answer to the report, func_No27,
 * decides whether the pick-up counts in receiveCountNum, and a refusal takes nothing back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/mainclip.h"
#include "stage/clip.h"
#include "support/scripted_game.h"
#include "visit/visit_screen.h"

namespace {

class VisitPickups : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    visit = std::make_unique<visit::VisitScreen>(g());
    // The screen is mounted as menu 11 and made the open menu, since an accepted report counts
    // only while that menu is open.
    g().menuMC[11] = visit.get();
    g().gameMenuNum = 11;
    g().gotoStoreUserName = "Rosie";
    g().gotoStoreUserNum = 7;
    g().gotoStoreReceiveCount = 0;
    g().currentClothRackMaxNum = 6;
    g().atelierClothRackHoldNum = 1;
    g().questTypNum = 0;
    // Records the quest progress so that a test can compare kinds and amounts.
    g().questProgressNumPlus = [this](game::mainclip&, int kind, std::int64_t n) {
      quests.emplace_back(kind, n);
    };
    // Bubbles belong to racks that are shown, so the racks must be visible before
    // gotoStoreReceiveItemSet decides which bubbles appear.
    for (const char* rack : {"mc_clothrack1", "mc_sundryrack1", "mc_clothrack2"})
      visit->store().child(rack).setVisible(true);
    visit->gotoStoreReceiveItemSet();
  }
  void TearDown() override {
    visit->customersOutSet();  // the shared figures leave this screen's holders
    // The menu table holds a plain pointer, so it is cleared before the screen it points to is
    // destroyed.
    g().menuMC[11] = nullptr;
    visit.reset();
    ScriptedGame::TearDown();
  }
  // Bubble n shows a reward of this kind (a cloth: type 1, number 1).
  void bubbleOf(int n, int kind) {
    auto& r = visit->receive[static_cast<std::size_t>(n)];
    // Starts from an empty record, so that cloth fields of an earlier reward do not linger on one
    // of another kind.
    r = {};
    r.typ = kind;
    if (kind == 1) {
      // Type 1 and number 1 make the code "11" that the storing test looks for on the rack.
      r.clothTyp = r.clothNo = 1;
      r.division = "c";
      r.price = 35;
    }
  }
  bool overlay() { return visit->clip().child("mc_textdataload").visible(); }
  std::string guide() { return visit->clip().child("txt_guide").text(); }
  std::size_t sentTo(const std::string& endpoint) {
    auto e = endpoints();
    return static_cast<std::size_t>(std::count(e.begin(), e.end(), endpoint));
  }
  // The request index of the latest post to the endpoint.
  std::size_t lastTo(const std::string& endpoint) {
    // The index is unsigned, so it is tested before it is lowered: the body sees the last request
    // first and index 0 last, and an empty list skips the loop.
    for (std::size_t i = scripted.sent.size(); i-- > 0;)
      if (this->endpoint(i) == endpoint) return i;
    ADD_FAILURE() << "nothing sent to " << endpoint;
    return 0;
  }
  // Answers every open request in order: the pick-up report with `body`, the others "ok".
  void answerAll(const std::string& body) {
    // Looks at the open list anew each round, so a request that joins it meanwhile is answered as
    // well.
    while (!scripted.open.empty()) {
      const std::size_t i = scripted.open.front();
      reply(endpoint(i) == "func_No27" ? body : R"({"result":"ok"})");
    }
    steps(1);
  }

  std::unique_ptr<visit::VisitScreen> visit;
  std::vector<std::pair<int, std::int64_t>> quests;
};

TEST_F(VisitPickups, SetUpShowsNoneInOwnBoutiqueOrAtTheLimit) {
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(visit->receiveClip(n).visible()) << n;
  EXPECT_FALSE(visit->receiveClip(4).visible());
  // One short of the day's limit of 30, so only the first bubble is left.
  g().gotoStoreReceiveCount = 29;
  visit->gotoStoreReceiveItemSet();
  EXPECT_TRUE(visit->receiveClip(1).visible());
  EXPECT_FALSE(visit->receiveClip(2).visible());
  g().gotoStoreReceiveCount = 0;
  // The player's own boutique is told by its name, so giving the visited owner the same name hides
  // all the bubbles.
  g().gotoStoreUserName = g().qmGameIdInfoString;
  visit->gotoStoreReceiveItemSet();
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(visit->receiveClip(n).visible()) << n;
}

TEST_F(VisitPickups, GoldIsGrantedBeforeTheReportAndStaysWhenRefused) {
  bubbleOf(1, 2);
  const std::int64_t gold = g().qmGoldNum;
  visit->mcReceiveclip(1);
  const std::int64_t granted = g().qmGoldNum - gold;
  EXPECT_GE(granted, 10);
  EXPECT_LE(granted, 50);
  EXPECT_TRUE(overlay());
  const std::size_t report = lastTo("func_No27");
  EXPECT_EQ(field(report, "wd"), "7");
  EXPECT_EQ(field(report, "td"), "42");
  EXPECT_EQ(field(report, "ud"), "?");
  EXPECT_EQ(visit->receiveClip(1).at("mc_textbubble.txt_num").text(), "+" + std::to_string(granted));
  // A second press on the bubble running its taken motion does nothing.
  visit->mcReceiveclip(1);
  EXPECT_EQ(sentTo("func_No27"), 1u);
  // The refusal arrives when the gold is already in. It frees the overlay and sets the guide line,
  // but the gold stays and the pick-up is not counted.
  answerAll(R"({"result":"error","message":"TodayExist"})");
  EXPECT_FALSE(overlay());
  EXPECT_EQ(guide(), "이전에 방문해서 획득했어요~");
  EXPECT_EQ(g().qmGoldNum - gold, granted);
  EXPECT_EQ(visit->receiveCountNum, 0);
}

TEST_F(VisitPickups, RefusalsAndUnreadableAnswersFreeTheScreen) {
  const struct {
    std::string body, guide;
  } cases[] = {
      {R"({"result":"error","message":"TodayMaxOverFlow"})", "오늘 획득 가능 횟수를 모두 사용했어요~"},
      {R"({"result":"error","message":"NotInputParamter"})", ""},
      {R"({"result":"error","message":"Strange"})", "선물은 받았지만 서버에 기록하지 못했어요~"},
      {"not json", "선물은 받았지만 서버에 기록하지 못했어요~"},
  };
  // One known refusal has a line of its own and the other is silent; an unknown message and an
  // answer that is not JSON share the general line. The silent case also shows that the line of
  // the case before it does not linger.
  for (const auto& c : cases) {
    visit->gotoStoreReceiveItemSet();
    bubbleOf(2, 3);
    visit->mcReceiveclip(2);
    answerAll(c.body);
    EXPECT_FALSE(overlay()) << c.body;
    EXPECT_EQ(guide(), c.guide) << c.body;
    // Another bubble can be taken at once.
    bubbleOf(3, 4);
    visit->mcReceiveclip(3);
    EXPECT_TRUE(overlay()) << c.body;
    answerAll(R"({"result":"ok"})");
  }
}

TEST_F(VisitPickups, AcceptedPickupsCountAndTheThirdSendsTheLog) {
  for (int k = 1; k <= 4; ++k) {
    // Sets the bubbles up again, because one already taken ignores a press. The running count is
    // not reset by this.
    visit->gotoStoreReceiveItemSet();
    bubbleOf(1, 4);
    visit->mcReceiveclip(1);
    answerAll(R"({"result":"ok"})");
    EXPECT_FALSE(overlay());
    EXPECT_EQ(visit->receiveCountNum, k);
    // From the third accepted pick-up on, each one sends the log again: none at k = 1 and 2, one
    // at 3, two at 4.
    EXPECT_EQ(sentTo("func_No42"), k >= 3 ? static_cast<std::size_t>(k - 2) : 0u) << k;
  }
  const std::size_t log = lastTo("func_No42");
  EXPECT_EQ(field(log, "ud"), "42");
  EXPECT_EQ(field(log, "fd"), "7");
  const auto& calls = audio->calls;
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                          [](const auto& c) { return c.name.find("58") != std::string::npos; }));
}

TEST_F(VisitPickups, AcceptanceAfterLeavingDoesNothing) {
  bubbleOf(1, 2);
  visit->mcReceiveclip(1);
  // Leaves while the report is still open, so the late "ok" finds another menu and must not raise
  // the count.
  g().gameMenuNum = 1;
  answerAll(R"({"result":"ok"})");
  EXPECT_EQ(visit->receiveCountNum, 0);
}

TEST_F(VisitPickups, ClothGoesOntoTheAtelierAndCountsForItsQuestOnlyWhenStored) {
  g().questTypNum = 13;
  g().atelierClothRackInfoArray1 = {"12"};
  g().atelierClothRackPriceArray1 = {"20"};
  bubbleOf(1, 1);
  visit->mcReceiveclip(1);
  EXPECT_EQ(g().atelierClothRackInfoArray1, (std::vector<std::string>{"12", "11"}));
  // Codes and prices are two lists matched by position, so both grow by one entry at the same end.
  EXPECT_EQ(g().atelierClothRackPriceArray1, (std::vector<std::string>{"20", "35"}));
  const std::size_t save = lastTo("func_No8");
  EXPECT_EQ(field(save, "atelierClothRackInfoArray1"), "12,11");
  EXPECT_EQ(field(save, "atelierClothRackPriceArray1"), "20,35");
  EXPECT_EQ(field(save, "atelierClothRackInfoArray2"), "");
  EXPECT_EQ(quests, (std::vector<std::pair<int, std::int64_t>>{{13, 1}}));
  answerAll(R"({"result":"ok"})");

  // No room anywhere: nothing stored, the line says so, the pick-up is still reported, no quest count.
  g().atelierClothRackInfoArray1 = std::vector<std::string>(6, "11");
  // Uses bubble 2, since bubble 1 has already been taken.
  bubbleOf(2, 1);
  visit->mcReceiveclip(2);
  EXPECT_EQ(g().atelierClothRackInfoArray1.size(), 6u);
  EXPECT_EQ(guide(), "아뜰리에 의상랙이 가득찼어요~");
  // Still the one entry from the cloth that was stored, though two reports have gone out.
  EXPECT_EQ(quests.size(), 1u);
  EXPECT_EQ(sentTo("func_No27"), 2u);
}

TEST_F(VisitPickups, ALostReportIsSentAgainWithItsOwnForm) {
  bubbleOf(1, 2);
  visit->mcReceiveclip(1);
  g().gotoStoreUserNum = 99;  // another boutique loaded meanwhile
  while (!scripted.open.empty() && endpoint(scripted.open.front()) != "func_No27") ok();
  // Status 0 plays the part of a request that was lost.
  scripted.answer(0);
  steps(1);
  const std::size_t again = lastTo("func_No27");
  EXPECT_EQ(sentTo("func_No27"), 2u);
  // The repeat carries the form as first sent, with owner 7; built anew from gotoStoreUserNum, it
  // would credit the pick-up to 99.
  EXPECT_EQ(field(again, "wd"), "7");
  EXPECT_EQ(field(again, "td"), "42");
}

}  // namespace

namespace {

TEST_F(VisitPickups, AMagazineItemTurnsUpOnlyWhileNotHeld) {
  g().fashionMagazineItemInfoArray3.assign(14, 0);
  int accepted = 0;
  // The find depends on chance, so accepted pick-ups are repeated until entry 3 is set. The bound
  // of 20000 makes a find that never comes fail at the check below and not hang the test.
  while (g().fashionMagazineItemInfoArray3[3] == 0 && accepted < 20000) {
    visit->receiveCountNum = 0;  // no visit log in between
    visit->mcReceiveclipProcOk(2);
    ++accepted;
  }
  ASSERT_EQ(g().fashionMagazineItemInfoArray3[3], 1);
  const stage::Clip& find = visit->store().child("mc_fashionmagazineitemreceiveclip");
  EXPECT_EQ(find.x(), visit->receiveClip(2).x() + 22);
  EXPECT_EQ(find.y(), visit->receiveClip(2).y() - 50);
  EXPECT_EQ(field(lastTo("func_No22"), "fashionMagazineItemInfoArray3"), "0,0,0,1,0,0,0,0,0,0,0,0,0,0");
  // Answers the saves still open, so that the count taken next is compared with later requests
  // only.
  answerAll(R"({"result":"ok"})");
  const std::size_t saves = sentTo("func_No22");
  // Entry 3 is now held, so even 3000 more accepted pick-ups must not send another save of the
  // list.
  for (int k = 0; k < 3000; ++k) {
    visit->receiveCountNum = 0;
    visit->mcReceiveclipProcOk(2);
  }
  EXPECT_EQ(sentTo("func_No22"), saves);
}

}  // namespace
