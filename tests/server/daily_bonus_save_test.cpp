// The daily bonus save: the player number and its request id, sent again as it was when lost; only an "ok"
// answer pays the bonus, once; a broken answer sends it again.
#include "server/daily_bonus_save.h"

#include <gtest/gtest.h>

#include "game/mainclip.h"
#include "support/scripted_game.h"

namespace {

using DailyBonusSaveTest = testing_support::ScriptedGame;

TEST_F(DailyBonusSaveTest, ALostOneGoesOutAgainAndOnlyAnOkAnswerPaysOnce) {
  struct Case {
    const char* answer;
    int paid, refused;
  };
  const Case cases[] = {
      {R"({"result":"ok"})", 1, 0},
      {R"({"result":"error","message":"Exist"})", 0, 1},  // the day was taken already
      {R"({"result":"error","message":"NotValueScope"})", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    const std::size_t from = scripted.sent.size();
    int paid = 0, refused = 0;
    g().qmGameDairyBonusLevelNum = 5;
    server::dailyBonusPays([&paid](game::mainclip&, const server::DailyBonusTaken&) { ++paid; });
    server::zgQuillaModeDailyBounsSave(g(), {1, 4, 5}, [&refused](game::mainclip&) { ++refused; });
    ASSERT_EQ(scripted.sent.size(), from + 1);
    EXPECT_EQ(endpoint(from), "func_No38");
    ASSERT_EQ(scripted.sent[from].form.size(), 2u);
    EXPECT_EQ(scripted.sent[from].form[0], (std::pair<std::string, std::string>{"ud", "42"}));
    EXPECT_EQ(scripted.sent[from].form[1].first, "rq");
    scripted.answer(0);
    ASSERT_EQ(scripted.sent.size(), from + 2);
    EXPECT_EQ(scripted.sent[from + 1].form, scripted.sent[from].form);
    EXPECT_EQ(g().dataConnectCheckNum, 1);
    EXPECT_EQ(paid, 0);
    // A broken answer may hide a taken day: the same request goes out again.
    reply(R"({"result":"ok",)");
    ASSERT_EQ(scripted.sent.size(), from + 3);
    EXPECT_EQ(scripted.sent[from + 2].form, scripted.sent[from].form);
    EXPECT_EQ(paid + refused, 0);
    reply(c.answer);
    EXPECT_EQ(g().dataConnectCheckNum, 0);
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(refused, c.refused);
    EXPECT_EQ(g().qmGameDairyBonusLevelNum, 5);
    EXPECT_EQ(g().isMessageNum, 0);
    EXPECT_FALSE(server::dailyBonusOwed(g())) << "any answer with a result settles it";
  }
}

// A bonus whose answer never came is owed: at the next start it goes again with its id when the server
// names the day of the take or a later one as the last bonus, and its "ok" pays once; when the server names
// an earlier day the mark never arrived, and it is dropped so that the board offers the bonus again.
TEST_F(DailyBonusSaveTest, ABonusWhoseAnswerNeverCameIsPaidOnceOrOfferedAgain) {
  struct Case {
    const char* lastBonus;
    bool sentAgain;
  };
  for (const Case& c : {Case{"2027-03-05 09:30:01", true}, Case{"2027-03-06 08:00:00", true},
                        Case{"2027-03-04 20:00:00", false}, Case{"", false}}) {
    SCOPED_TRACE(c.lastBonus);
    int paid = 0;
    server::dailyBonusPays([&paid](game::mainclip&, const server::DailyBonusTaken& t) {
      EXPECT_EQ(t.amount, 5);
      ++paid;
    });
    g().currentYear = "2027";
    g().currentMonth = "03";
    g().currentDay = "05";
    server::zgQuillaModeDailyBounsSave(g(), {1, 4, 5});
    const std::size_t first = scripted.sent.size() - 1;
    g().dataConnectCheckNum = g().dataConnectCheckMaxNum;
    scripted.answer(0);
    EXPECT_TRUE(server::dailyBonusOwed(g()));
    EXPECT_EQ(paid, 0);
    server::dailyBonusOverRecord(g(), {{"result", "ok"}, {"isSaveDateString", c.lastBonus}});
    EXPECT_EQ(server::dailyBonusOwed(g()), c.sentAgain);
    const std::size_t from = scripted.sent.size();
    server::dailyBonusResend(*g().link);
    if (!c.sentAgain) {
      EXPECT_EQ(scripted.sent.size(), from);
      continue;
    }
    ASSERT_EQ(scripted.sent.size(), from + 1);
    EXPECT_EQ(scripted.sent[from].form, scripted.sent[first].form) << "the same id";
    reply(R"({"result":"ok"})");
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(server::dailyBonusOwed(g()));
    server::dailyBonusResend(*g().link);
    EXPECT_EQ(scripted.sent.size(), from + 1);
  }
}

}  // namespace
