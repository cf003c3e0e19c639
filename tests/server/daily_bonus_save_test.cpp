// The daily bonus save: the player number alone, sent again when lost, and an answer changes nothing.
#include "server/daily_bonus_save.h"

#include <gtest/gtest.h>

#include "game/mainclip.h"
#include "support/scripted_game.h"

namespace {

using DailyBonusSaveTest = testing_support::ScriptedGame;

TEST_F(DailyBonusSaveTest, CarriesThePlayerAloneAndALostOneGoesOutAgain) {
  g().qmGameDairyBonusLevelNum = 5;
  server::zgQuillaModeDailyBounsSave(g());
  ASSERT_EQ(scripted.sent.size(), 1u);
  EXPECT_EQ(endpoint(0), "func_No38");
  EXPECT_EQ(scripted.sent[0].form, (platform::Form{{"ud", "42"}}));
  scripted.answer(0);
  ASSERT_EQ(scripted.sent.size(), 2u);
  EXPECT_EQ(scripted.sent[1].form, scripted.sent[0].form);
  EXPECT_EQ(g().dataConnectCheckNum, 1);
  reply(R"({"result":"error","message":"Exist"})");
  EXPECT_EQ(g().dataConnectCheckNum, 0);
  EXPECT_EQ(g().qmGameDairyBonusLevelNum, 5);
  EXPECT_EQ(g().isMessageNum, 0);
}

}  // namespace
