// The level and experience save against the built-in server: a gain and the level it brings are stored,
// with the level's rewards, and a story flag save leaves the level and the experience as they were.
#include "server/level_save.h"

#include <gtest/gtest.h>

#include <string>

#include "game/mainclip.h"
#include "rules/levels.h"
#include "app/in_process_http.h"
#include "server/link.h"
#include "support/game_fixture.h"

namespace {

using server::Json;

class LevelSaveTest : public testing_support::GameFixture {
 protected:
  Json info() { return post("Load_Data", {{"ud", std::to_string(g().myUid)}})["info"][0]; }
  void settle() {
    for (int i = 0; i < 20 && http->inFlight() > 0; ++i) steps(1);
    steps(5);
  }
};

TEST_F(LevelSaveTest, TheServerKeepsWhatEachSenderLeavesOut) {
  const Json made = post("New_Make_id", {{"un", "Mint"}, {"mk", "m1"}});
  g().myUid = made.at("uid").get<std::int64_t>();
  g().stageNum = 3;
  g().qmGameLevelNum = 1;
  g().qmGameExpNum = 0;
  rules::expPlusProc(g(), 120);
  settle();
  EXPECT_EQ(g().qmGameLevelNum, 2);
  Json stored = info();
  EXPECT_EQ(stored["qGameLevelNum"].dump(), "2");
  EXPECT_EQ(stored["qmGameExpNum"].dump(), "120");
  EXPECT_EQ(stored["qmGoldNum"].dump(), "500");
  EXPECT_EQ(stored["qmBroochNum"].dump(), "3");
  EXPECT_EQ(g().qmGoldNum, 500) << "the server's total";

  std::string flags = "1";
  for (int i = 1; i < 32; ++i) flags += ",0";
  server::zgQuillaModeStoryEventLevelExpSave(g(), "", "", flags);
  settle();
  stored = info();
  EXPECT_EQ(stored["qGameLevelNum"].dump(), "2");
  EXPECT_EQ(stored["qmGameExpNum"].dump(), "120");
  EXPECT_EQ(stored["storyEventDoneArray"], flags);
}

}  // namespace
