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

TEST_F(BackendTest, TheDailyBonusIsTakenOnceADay) {
  const Player player = newPlayer();
  EXPECT_EQ(save(player, "func_No38", {}).result(), "ok");
  Json reply = load(player);
  EXPECT_EQ(loaded(reply, "qmGameDailyBonusNum"), 1);
  EXPECT_EQ(loaded(reply, "isSaveDateString"), now);

  now = "2024-05-01 23:00:00";
  EXPECT_EQ(save(player, "func_No38", {}).message(), "Exist");
  EXPECT_EQ(loaded(load(player), "isSaveDateString"), "2024-05-01 10:00:00");
  now = "2024-05-02 08:00:00";
  EXPECT_EQ(save(player, "func_No38", {}).result(), "ok");
  EXPECT_EQ(loaded(load(player), "isSaveDateString"), now);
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
