// The rankings: each tab loads its ranking once, the rows fill the list up to fifty, every answer ends the
// load, and the way out waits for it.
#include "social/ranking_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/mainclip.h"
#include "game/screen.h"
#include "game/shell.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/scripted_game.h"

namespace {

using stage::Clip;

// A reply of `rows` rows: place k, boutique "Shop k", value k * 100 (as a number on even places).
std::string rowsReply(int rows) {
  nlohmann::json reply = {{"result", "ok"}, {"myrank", "3"}, {"rank", nlohmann::json::array()}};
  for (int k = 1; k <= rows; ++k) {
    nlohmann::json value = k * 100;
    if (k % 2) value = std::to_string(k * 100);
    reply["rank"].push_back(
        {{"rank", std::to_string(k)}, {"shopname", "Shop " + std::to_string(k)}, {"value", value}});
  }
  return reply.dump();
}

class RankingScreenTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    owned = std::make_unique<social::RankingScreen>(g());
    screen = owned.get();
    g().menuMC[social::rankingScreenNum] = screen;
    g().mapStoreMenuNum = 1;
  }
  void TearDown() override {
    g().menuMC[social::rankingScreenNum] = nullptr;
    ScriptedGame::TearDown();
    owned.reset();
  }
  void openScreen() {
    game::menuProc(g(), social::rankingScreenNum);
    steps(1);
  }
  Clip& at(const std::string& path) { return screen->clip().at(path); }
  Clip& row(const char* field, int i) {
    return at("mc_rankingclip." + std::string(field) + std::to_string(i));
  }
  bool overlay() { return at("mc_textdataload").visible(); }
  void tap(const std::string& path) {
    const stage::Rect b = at(path).stageBounds();
    const stage::Point p{b.x + b.w / 2, b.y + b.h / 2};
    app->stage.pointerDown(p);
    app->stage.pointerUp(p);
    steps(1);
  }
  int effects(const std::string& name) {
    int n = 0;
    for (const auto& c : audio->calls) n += c.name == name;
    return n;
  }

  std::unique_ptr<social::RankingScreen> owned;
  social::RankingScreen* screen = nullptr;
};

TEST_F(RankingScreenTest, EachTabSendsItsRankingAndShowsItsTitleAndGround) {
  openScreen();
  ASSERT_EQ(scripted.sent.size(), 1u);
  EXPECT_EQ(endpoint(0), "func_No51");
  EXPECT_EQ(field(0, "ud"), "42");
  EXPECT_EQ(field(0, "tp"), "0");
  reply(rowsReply(2));
  for (int tab : {4, 2, 7, 1, 5, 3, 6}) {
    SCOPED_TRACE(tab);
    const int clicks = effects("efs_3");
    tap("btn_blank" + std::to_string(tab));
    EXPECT_EQ(lastUrl(), "https://example.test/app/func_No51");
    EXPECT_EQ(lastField("tp"), std::to_string(tab - 1));
    EXPECT_EQ(at("mc_rankingtoptextclip").currentFrame(), tab);
    for (int k = 1; k <= social::rankingMenuMaxNum; ++k)
      EXPECT_EQ(at("mc_dpbg" + std::to_string(k)).currentFrame(), k == tab ? 2 : 1) << k;
    EXPECT_TRUE(overlay());
    EXPECT_EQ(screen->rankingMenuNum, tab);
    EXPECT_EQ(effects("efs_3"), clicks + 1);
    EXPECT_EQ(row("txt_name", 1).text(), "");  // emptied for the new ranking
    reply(rowsReply(1));
    EXPECT_FALSE(overlay());
  }
}

TEST_F(RankingScreenTest, TheRowsFillTheListToFiftyAtItsRestPosition) {
  openScreen();
  reply(rowsReply(3));
  screen->clip().child("mc_rankingclip").setPos(social::rankingListX, -200);  // dragged down the list
  tap("btn_blank5");
  reply(rowsReply(60));
  EXPECT_EQ(g().rankingNoArray.size(), 60u);  // kept as they came; the list has room for fifty
  EXPECT_DOUBLE_EQ(screen->listPosition(), social::rankingListRest);
  EXPECT_EQ(row("txt_no", 1).text(), "1");
  EXPECT_EQ(row("txt_name", 1).text(), "Shop 1");
  EXPECT_EQ(row("txt_num", 1).text(), "100");
  EXPECT_EQ(row("txt_num", 50).text(), "5000");  // a number as decimal text
  EXPECT_EQ(row("txt_name", 50).text(), "Shop 50");
  EXPECT_FALSE(overlay());
  EXPECT_EQ(screen->isClickNum, 0);
  EXPECT_EQ(at("txt_guide").text(), "");

  // A shorter ranking leaves the rows below it empty.
  tap("btn_blank2");
  reply(rowsReply(2));
  EXPECT_EQ(row("txt_name", 2).text(), "Shop 2");
  EXPECT_EQ(row("txt_name", 3).text(), "");
  EXPECT_EQ(row("txt_num", 50).text(), "");
}

// The medal follows the place the server gave, not the row: three boutiques tied for second all wear
// silver, the next place after them none; a new list takes the medals off the rows it leaves empty.
TEST_F(RankingScreenTest, TiedRowsWearTheMedalOfTheirSharedPlace) {
  openScreen();
  nlohmann::json tied = {{"result", "ok"}, {"myrank", "1"}, {"rank", nlohmann::json::array()}};
  for (const char* place : {"1", "2", "2", "2", "5", "x"})
    tied["rank"].push_back({{"rank", place}, {"shopname", "Shop"}, {"value", 7}});
  reply(tied.dump());
  const int frames[] = {2, 3, 3, 3, 1, 1};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(row("mc_medal", i).currentFrame(), frames[i - 1]) << i;
  tap("btn_blank2");
  reply(rowsReply(0));
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(row("mc_medal", i).currentFrame(), 1) << i;
}

TEST_F(RankingScreenTest, APressDuringALoadOrOnTheTabShownSendsNothing) {
  openScreen();
  const int clicks = effects("efs_3");
  tap("btn_blank3");  // still loading tab 1: not even a sound
  EXPECT_EQ(scripted.sent.size(), 1u);
  EXPECT_EQ(screen->rankingMenuNum, 1);
  EXPECT_EQ(effects("efs_3"), clicks);
  reply(rowsReply(4));
  tap("btn_blank1");
  EXPECT_EQ(scripted.sent.size(), 1u);
  EXPECT_EQ(effects("efs_3"), clicks);
  EXPECT_EQ(row("txt_name", 4).text(), "Shop 4");
}

TEST_F(RankingScreenTest, EveryAnswerEndsTheLoadAndARefusalLetsTheSameTabTryAgain) {
  struct Case {
    const char* reply;
    const char* guide;  // the line over the list
    bool again;         // the tab shown loads again on a press
  };
  const Case cases[] = {
      {R"({"result":"ok","rank":[]})", "ranking.empty", false},
      {R"({"result":"ok"})", "ranking.empty", false},
      {R"({"result":"error"})", "ranking.failed", true},
      {R"({"result":"busy","rank":[{"rank":"1","shopname":"X","value":"9"}]})", "ranking.failed", true},
      {"<html>", "ranking.failed", true},
      {R"(["ok"])", "ranking.failed", true},
  };
  openScreen();
  reply(rowsReply(2));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    tap("btn_blank4");
    reply(c.reply);
    EXPECT_FALSE(overlay());
    EXPECT_EQ(screen->isClickNum, 0);
    EXPECT_TRUE(g().rankingNoArray.empty());
    EXPECT_EQ(row("txt_name", 1).text(), "");
    EXPECT_EQ(at("txt_guide").text(), app->stage.words().get(c.guide, g().gameLanguage));
    EXPECT_EQ(g().isMessageNum, 0);  // no connection error: the screen goes on
    const std::size_t sent = scripted.sent.size();
    tap("btn_blank4");
    EXPECT_EQ(scripted.sent.size(), sent + (c.again ? 1 : 0));
    if (c.again) {
      reply(rowsReply(1));
      EXPECT_EQ(at("txt_guide").text(), "");
    }
    tap("btn_blank1");
    reply(rowsReply(1));
  }
}

TEST_F(RankingScreenTest, ALostRequestGoesAgainWithItsOwnRanking) {
  openScreen();
  reply(rowsReply(1));
  tap("btn_blank6");
  scripted.answer(0);
  ASSERT_EQ(scripted.sent.size(), 3u);
  EXPECT_EQ(field(2, "tp"), "5");
  EXPECT_EQ(field(2, "ud"), "42");
  EXPECT_TRUE(overlay());
  reply(rowsReply(1));
  EXPECT_FALSE(overlay());
}

TEST_F(RankingScreenTest, TheWayOutWaitsForTheLoadAndTheTabsStartAtTheFirstOnReturn) {
  openScreen();
  tap("btn_map");
  EXPECT_TRUE(screen->backOverMap(g()));                 // the back key is taken, and does nothing
  EXPECT_EQ(g().gameMenuNum, social::rankingScreenNum);  // neither it nor the map button leaves
  reply(rowsReply(30));
  screen->clip().child("mc_rankingclip").setPos(social::rankingListX, -300);

  // Left on tab 1: back on it, nothing is sent and the list stays where it was dragged.
  tap("btn_map");
  EXPECT_EQ(g().gameMenuNum, 1);
  openScreen();
  EXPECT_EQ(scripted.sent.size(), 1u);
  EXPECT_DOUBLE_EQ(screen->listPosition(), -300);
  EXPECT_EQ(row("txt_name", 30).text(), "Shop 30");

  // Left on tab 3: back on tab 1, loaded again.
  tap("btn_blank3");
  reply(rowsReply(1));
  EXPECT_TRUE(screen->backOverMap(g()));
  EXPECT_EQ(g().gameMenuNum, 1);
  openScreen();
  EXPECT_EQ(scripted.sent.size(), 3u);
  EXPECT_EQ(lastField("tp"), "0");
  EXPECT_EQ(at("mc_rankingtoptextclip").currentFrame(), 1);
  reply(rowsReply(1));
}

TEST_F(RankingScreenTest, ANoteKeptOverAListThatIsNotReloadedSpeaksTheLanguageOfTheReturn) {
  g().gameLanguage = "ko";
  openScreen();
  reply(R"({"result":"ok","rank":[]})");
  tap("btn_map");
  g().gameLanguage = "en";
  openScreen();
  EXPECT_EQ(scripted.sent.size(), 1u);  // tab 1 again: nothing is sent, the note stays
  EXPECT_EQ(at("txt_guide").text(), app->stage.words().get("ranking.empty", "en"));
}

}  // namespace
