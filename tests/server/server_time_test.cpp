// The server's clock: what each selector goes on to with the time, a selector kept past a failed reply, and
// each reply going on with its own request's purpose.
#include "server/server_time.h"

#include <gtest/gtest.h>

#include "game/mainclip.h"
#include "support/scripted_game.h"

namespace {

class ServerTimeTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    using Step = std::function<void(game::mainclip&)> game::mainclip::*;
    const std::pair<Step, const char*> steps[] = {
        {&game::mainclip::expressDeliveryUseProc, "express sent"},
        {&game::mainclip::expressDeliveryTimeCheck, "express check"},
        {&game::mainclip::expressDeliveryInitSet, "express screen"},
        {&game::mainclip::foreignDeliveryUseProc, "overseas sent"},
        {&game::mainclip::foreignDeliveryTimeCheck, "overseas check"},
        {&game::mainclip::foreignDeliveryInitSet, "overseas screen"},
    };
    for (auto [step, name] : steps)
      g().*step = [this, name = std::string(name)](game::mainclip& gm) {
        log.push_back(name + " at " + gm.currentTimeNum);
      };
    g().deliveryTimeFailed = [this](game::mainclip&, int purpose) {
      log.push_back("no time for " + std::to_string(purpose));
    };
  }
  void askAndAnswer(int selector, const std::string& body) {
    g().dbTimeCheckTypNum = selector;
    server::zgQuillaModeCurrentDBTimeLoad(g());
    reply(body);
  }
  const std::string ok = R"({"result":"ok","n_time":"2027-03-05 09:05:07"})";
};

TEST_F(ServerTimeTest, TheSelectorChoosesTheStepWithTheTime) {
  struct Row {
    int selector;
    std::vector<std::string> log;
  };
  const Row rows[] = {
      {0, {}},
      {1, {"express sent at 2027-03-05 09:05:07"}},
      {2, {"express check at 2027-03-05 09:05:07", "express screen at 2027-03-05 09:05:07"}},
      {3, {"overseas sent at 2027-03-05 09:05:07"}},
      {4, {"overseas check at 2027-03-05 09:05:07", "overseas screen at 2027-03-05 09:05:07"}},
  };
  for (const Row& r : rows) {
    g().currentTimeNum.clear();
    log.clear();
    askAndAnswer(r.selector, ok);
    EXPECT_EQ(log, r.log) << r.selector;
    EXPECT_EQ(g().currentTimeNum, "2027-03-05 09:05:07");
    EXPECT_EQ(g().dbTimeCheckTypNum, 0);
  }
  EXPECT_EQ(endpoint(0), "func_No62");
  EXPECT_TRUE(scripted.sent[0].form.empty());  // not even the player's number
}

TEST_F(ServerTimeTest, AFailedReplyKeepsTheStepForTheNextTime) {
  askAndAnswer(2, R"({"result":"error"})");
  EXPECT_EQ(log, (std::vector<std::string>{"no time for 2"}));  // the board that waits is told
  log.clear();
  askAndAnswer(4, "{broken");
  EXPECT_EQ(log, (std::vector<std::string>{"no time for 4"}));
  g().dbTimeCheckTypNum = 2;
  EXPECT_EQ(g().dbTimeCheckTypNum, 2);
  EXPECT_EQ(g().currentTimeNum.size(), 19u);  // the device's clock from the launch, kept
  // The kept selector goes out with the next request.
  log.clear();
  server::zgQuillaModeCurrentDBTimeLoad(g());
  reply(ok);
  EXPECT_EQ(log, (std::vector<std::string>{"express check at 2027-03-05 09:05:07",
                                           "express screen at 2027-03-05 09:05:07"}));
}

// Each request carries its own purpose: an express check asked while the overseas done step is out leaves
// the done step its own reply, and the done save is not lost.
TEST_F(ServerTimeTest, EachReplyPerformsThePurposeOfItsOwnRequest) {
  server::zgQuillaModeCurrentDBTimeLoad(g(), 3);
  server::zgQuillaModeCurrentDBTimeLoad(g(), 2);
  EXPECT_EQ(g().dbTimeCheckTypNum, 2);
  reply(ok);
  EXPECT_EQ(log, (std::vector<std::string>{"overseas sent at 2027-03-05 09:05:07"}));
  EXPECT_EQ(g().dbTimeCheckTypNum, 2);  // still awaited
  reply(R"({"result":"ok","n_time":"2027-03-05 09:05:08"})");
  EXPECT_EQ(log, (std::vector<std::string>{"overseas sent at 2027-03-05 09:05:07",
                                           "express check at 2027-03-05 09:05:08",
                                           "express screen at 2027-03-05 09:05:08"}));
  EXPECT_EQ(g().dbTimeCheckTypNum, 0);
}

}  // namespace
