// The top bar: the share of the level drawn as text and bar, and the "+" buttons' way to the shop.
#include "game/top_bar.h"

#include <gtest/gtest.h>

#include "data/levels.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "stage/clip.h"
#include "support/game_fixture.h"

namespace {

using testing_support::GameFixture;

TEST_F(GameFixture, TopBarShowsTheShareOfTheLevel) {
  // Level 152 begins below the sum of the needs before it, so its first experience lies under the start.
  const auto level152Start = data::gameExpArray()[151];
  struct Row {
    int level;
    std::int64_t exp;
    std::string text;
    double bar;
  };
  const Row rows[] = {
      {1, 0, "0%", 0},      {1, 99, "99%", 0.99},       {1, 29, "29%", 0.29},
      {2, 200, "40%", 0.4}, {12, 8728, "58%", 0.58},    {152, level152Start, "0%", 0},
      {200, 0, "MAX", 1},   {200, 999999999, "MAX", 1},
  };
  for (const Row& r : rows) {
    g().qmGameLevelNum = r.level;
    g().qmGameExpNum = r.exp;
    game::topUiLevelSet(g());
    stage::Clip& exp = g().mc_topui->child("mc_expclip");
    EXPECT_EQ(g().mc_topui->child("txt_level").text(), std::to_string(r.level));
    EXPECT_EQ(exp.child("txt_num").text(), r.text) << "level " << r.level << ", " << r.exp;
    EXPECT_NEAR(exp.child("mc_bar").scaleX(), r.bar, 1e-9) << "level " << r.level << ", " << r.exp;
  }
}

TEST_F(GameFixture, TopBarPlusLeadsToTheShopTabOfItsCurrency) {
  struct Row {
    int shown;     // the menu that shows on the map base
    int dragging;  // a cloth on its way to the overseas board
    int cardGame;  // the workshop's card game
    bool shopBuilt;
    std::vector<std::string> log;  // what the screens ran after the menu opened
    int menuAfter;
    int base = 1;  // the map, or a day's scene
  };
  const Row rows[] = {
      {1, 0, 0, true, {"leave 1", "tab 3", "open 5"}, 5},
      {3, 0, 0, true, {"preview back", "leave 3", "tab 3", "open 5"}, 5},
      {9, 0, 0, true, {"leave 9", "tab 3", "open 5"}, 5},
      {14, 0, 0, true, {"leave 14", "tab 3", "open 5"}, 5},
      {5, 0, 0, true, {"tab 3", "open 5"}, 5},  // the shop opens again on the new tab
      {12, 0, 0, true, {"tab 3", "open 5"}, 5},
      {7, 0, 0, true, {"tab 3", "open 5"}, 5},
      {7, 1, 0, true, {}, 7},
      {13, 0, 0, true, {}, 13},
      {15, 0, 0, true, {}, 15},
      {1, 0, 1, true, {}, 1},
      {1, 0, 0, false, {}, 1},
      // Over a business day the buttons are hidden, and a tap that reaches one leaves the day alone.
      {0, 0, 0, true, {}, 0, 21},
      {5, 0, 0, true, {}, 5, 22},
      {0, 0, 0, true, {}, 0, 24},
  };
  g().shopMenuNumSet = [this](game::mainclip&, int tab) { log.push_back("tab " + std::to_string(tab)); };
  g().decoPreviewBack = [this](game::mainclip&) { log.push_back("preview back"); };
  game::Screen* shop = g().menuMC[5];
  for (const Row& r : rows) {
    g().isClothDragMove = [&r](const game::mainclip&) { return r.dragging; };
    g().workshopGameModeNum = [&r](const game::mainclip&) { return r.cardGame; };
    g().menuMC[5] = r.shopBuilt ? shop : nullptr;
    g().mapStoreMenuNum = 1;
    game::menuProc(g(), r.base == 1 ? r.shown : 1);
    if (r.base != 1) {
      game::menuMCClose(g(), 1);
      g().mapStoreMenuNum = r.base;
      g().gameMenuNum = r.shown;
    }
    log.clear();
    audio->calls.clear();
    game::mcTopuiPlusProc(g(), 3);
    EXPECT_EQ(log, r.log) << "over menu " << r.shown;
    EXPECT_EQ(g().gameMenuNum, r.menuAfter) << "over menu " << r.shown;
    const bool sound = !audio->calls.empty() && audio->calls.back().name == "efs_5";
    EXPECT_EQ(sound, !r.log.empty()) << "over menu " << r.shown;
  }
}

}  // namespace
