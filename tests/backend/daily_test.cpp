// The server's clock, the daily bonus and the counters of the server day; the advert board and the mailbox.
#include <gtest/gtest.h>

#include "backend/fixture.h"

namespace {

using namespace backend_testing;

TEST_F(BackendTest, TheServerTimeIsTheServersClock) {
  now = "2024-12-24 23:59:58";
  const Answer answer = call("func_No62", {});
  EXPECT_EQ(answer.result(), "ok");
  EXPECT_EQ(answer.body.at("n_time"), "2024-12-24 23:59:58");
  EXPECT_EQ(loaded(load(newPlayer()), "currentTime"), "2024-12-24 23:59:58");
}

TEST_F(BackendTest, DailyCountsBelongToTheServerDay) {
  const Player player = newPlayer();
  for (const char* kind : {"1", "1", "3"})
    EXPECT_EQ(save(player, "func_No55", {{"ty", kind}}).result(), "ok");
  Json today = load(player).at("today_info");
  EXPECT_EQ(today, (Json{{"adverCountNum", 2}, {"eventCountNum", 0}, {"questCountNum", 1}}));

  now = "2024-05-02 00:00:00";
  today = load(player).at("today_info");
  EXPECT_EQ(today, (Json{{"adverCountNum", 0}, {"eventCountNum", 0}, {"questCountNum", 0}}));
}

// At most once a server day, and never on a day before the last one taken (the clock set back and forth).
TEST_F(BackendTest, TheDailyBonusIsTakenOnceADay) {
  const Player player = newPlayer();
  EXPECT_EQ(save(player, "func_No38", {}).result(), "ok");
  Json reply = load(player);
  EXPECT_EQ(loaded(reply, "qmGameDailyBonusNum"), 1);
  EXPECT_EQ(loaded(reply, "isSaveDateString"), now);

  const struct {
    const char* now;
    bool taken;
    const char* lastTaken;
  } days[] = {
      {"2024-05-01 23:00:00", false, "2024-05-01 10:00:00"},  // the same day
      {"2024-05-02 08:00:00", true, "2024-05-02 08:00:00"},   // the next
      {"2024-05-01 12:00:00", false, "2024-05-02 08:00:00"},  // back a day
      {"2023-12-31 12:00:00", false, "2024-05-02 08:00:00"},  // back a year
      {"2024-05-02 23:59:59", false, "2024-05-02 08:00:00"},  // forth to the day taken
      {"2024-05-03 00:00:00", true, "2024-05-03 00:00:00"},   // and past it
  };
  for (const auto& d : days) {
    now = d.now;
    const Answer answer = save(player, "func_No38", {});
    EXPECT_EQ(answer.result(), d.taken ? "ok" : "error") << d.now;
    if (!d.taken) {
      EXPECT_EQ(answer.message(), "Exist") << d.now;
    }
    EXPECT_EQ(loaded(load(player), "isSaveDateString"), d.lastTaken) << d.now;
  }
}

TEST_F(BackendTest, TheAdvertBoardAndTheMailboxStartEmpty) {
  const Answer board = call("func_No21", {});
  EXPECT_EQ(board.result(), "ok");
  EXPECT_EQ(board.body.at("Ad"), Json::array());
  const Answer mail = save(newPlayer(), "func_No39", {});
  EXPECT_EQ(mail.result(), "ok");
  EXPECT_EQ(mail.body.at("mail"), Json::array());
}

}  // namespace
