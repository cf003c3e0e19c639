// The active quest on the server: registered with a serial that the load returns, its progress replaced,
// ended by its serial, and every refusal the client may meet.
#include <gtest/gtest.h>

#include "backend/fixture.h"

namespace {

using namespace backend_testing;

class QuestServerTest : public BackendTest {
 protected:
  // Two calls with the defaults send the same quest, which is how a repeated registration is made;
  // another kind or goal makes it a different quest. Reward 20 and progress 0 are fixed.
  Answer registration(const Player& p, const char* kind = "3", const char* goal = "2000") {
    return save(p, "func_No31", {{"qn", kind}, {"qc", goal}, {"qr", "20"}, {"qp", "0"}});
  }
};

TEST_F(QuestServerTest, ARegisteredQuestComesBackWithTheLoadUntilItsDoneSave) {
  const Player player = newPlayer();
  EXPECT_EQ(load(player).at("Quest"), "");
  const Answer reg = registration(player);
  ASSERT_EQ(reg.result(), "ok");
  const std::int64_t sn = reg.body.at("nSn").get<std::int64_t>();
  EXPECT_GT(sn, 0);
  // A progress save names the quest by its kind, not its serial, and replaces the goal too: 2000
  // becomes 3000 in the load below, while the reward keeps the 20 it was registered with.
  EXPECT_EQ(
      save(player, "func_No32", {{"qn", "3"}, {"questChallengeNum", "3000"}, {"questProgressNum", "1250"}})
          .result(),
      "ok");
  const Json quest = load(player).at("Quest").at(0);
  EXPECT_EQ(quest, (Json{{"sn", sn},
                         {"questTypNum", 3},
                         {"questChallengeNum", 3000},
                         {"questRewardNum", 20},
                         {"questProgressNum", 1250}}));
  EXPECT_EQ(save(player, "func_No33", {{"sn", std::to_string(sn)}}).result(), "ok");
  EXPECT_EQ(load(player).at("Quest"), "");
  // The next one gets a serial of its own.
  const Answer next = registration(player, "6", "3");
  ASSERT_EQ(next.result(), "ok");
  // Greater, not just different: the serial of an ended quest must not be handed out again.
  EXPECT_GT(next.body.at("nSn").get<std::int64_t>(), sn);
}

TEST_F(QuestServerTest, ARegistrationSentAgainGetsTheSerialItAlreadyHas) {
  const Player player = newPlayer();
  const std::int64_t sn = registration(player).body.at("nSn").get<std::int64_t>();
  ASSERT_EQ(
      save(player, "func_No32", {{"qn", "3"}, {"questChallengeNum", "2000"}, {"questProgressNum", "700"}})
          .result(),
      "ok");
  // Its first answer was lost: the same quest comes again, after a progress save overtook it.
  const Answer again = registration(player);
  ASSERT_EQ(again.result(), "ok");
  EXPECT_EQ(again.body.at("nSn").get<std::int64_t>(), sn);
  // The repeated registration carried progress 0, yet the saved 700 must survive it; otherwise a
  // late retry would wipe out what the player had done.
  EXPECT_EQ(load(player).at("Quest").at(0).at("questProgressNum"), 700);
  // Same kind but goal 3000 instead of 2000, so this is no repeat, and it is refused while the
  // first quest is active.
  EXPECT_EQ(registration(player, "3", "3000").message(), "Exist");
  EXPECT_EQ(save(player, "func_No33", {{"sn", std::to_string(sn)}}).result(), "ok");
  EXPECT_EQ(load(player).at("Quest"), "");
}

TEST_F(QuestServerTest, QuestCallsRefuseWhatTheyCannotDo) {
  const Player player = newPlayer();
  // This player never gets a quest, so a progress save finds none, and a bad registration is
  // refused for its fields and not for a quest already there.
  const Player other = newPlayer("Lily Boutique", "z9y8x7w6");
  const std::int64_t sn = registration(player).body.at("nSn").get<std::int64_t>();
  const std::string serial = std::to_string(sn);
  struct Case {
    const Player* who;
    std::string endpoint;
    backend::Form form;
    std::string message;
  };
  // Messages are compared letter for letter: these calls answer NotInputParamter, where func_No41
  // in the mailbox tests answers NotInputParameter. The func_No32 case with qc and qp fails
  // because that call wants the long field names. Another player's serial gives NotOwner, while
  // one never issued, such as sn + 100, gives NotFound.
  const std::vector<Case> cases = {
      {&player, "func_No31", {{"qn", "1"}, {"qc", "30"}, {"qr", "1000"}, {"qp", "0"}}, "Exist"},
      {&other, "func_No31", {{"qn", "20"}, {"qc", "30"}, {"qr", "1000"}, {"qp", "0"}}, "NotInputParamter"},
      {&other, "func_No31", {{"qn", "1"}, {"qc", "30"}, {"qr", "1000"}}, "NotInputParamter"},
      {&player,
       "func_No32",
       {{"qn", "5"}, {"questChallengeNum", "20"}, {"questProgressNum", "4"}},
       "NotFound"},
      {&other,
       "func_No32",
       {{"qn", "3"}, {"questChallengeNum", "2000"}, {"questProgressNum", "4"}},
       "NotFound"},
      {&player, "func_No32", {{"qn", "3"}, {"qc", "2000"}, {"qp", "4"}}, "NotInputParamter"},
      {&other, "func_No33", {{"sn", serial}}, "NotOwner"},
      {&player, "func_No33", {{"sn", "0"}}, "NotFound"},
      {&player, "func_No33", {{"sn", std::to_string(sn + 100)}}, "NotFound"},
      {&player, "func_No33", {}, "NotInputParamter"},
  };
  for (const Case& c : cases) {
    const Answer a = save(*c.who, c.endpoint, c.form);
    EXPECT_EQ(a.result(), "error") << c.endpoint << " " << c.message;
    EXPECT_EQ(a.message(), c.message) << c.endpoint;
  }
  // None of them touched the player's quest; a second done save finds it ended.
  EXPECT_EQ(load(player).at("Quest").at(0).at("questProgressNum"), 0);
  EXPECT_EQ(save(player, "func_No33", {{"sn", serial}}).result(), "ok");
  // Complete and not NotFound, so the server must still know the serial of a quest that has ended.
  EXPECT_EQ(save(player, "func_No33", {{"sn", serial}}).message(), "Complete");
  EXPECT_EQ(load(other).at("Quest"), "");
}

}  // namespace
