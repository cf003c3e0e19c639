// The workshop's rewards: the row a game reaches, what each row pays for each draw, the payment through
// the wallet by kind, and the line "workshopend" writes in both languages.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/mainclip.h"
#include "game/shell.h"
#include "sidegames/workshop_screen.h"
#include "stage/clip.h"
#include "support/scripted_game.h"

namespace {

using sidegames::workshopReward;
using sidegames::workshopRewardChoices;
using sidegames::workshopRewardRow;

TEST(WorkshopRewardRow, ByHowFarTheGameGot) {
  struct Case {
    int mode, reached, row;
  };
  // In mode 1 several results can share a row: 7 and 8 both reach row 3, while 9, 10 and 11 each
  // move up one. In mode 2 the listed results equal their row.
  const Case cases[] = {
      {1, 3, 1},  {1, 4, 1},  {1, 5, 2},  {1, 6, 2}, {1, 7, 3}, {1, 8, 3}, {1, 9, 4}, {1, 10, 5}, {1, 11, 6},
      {1, 12, 7}, {1, 13, 7}, {1, 14, 8}, {2, 1, 1}, {2, 2, 2}, {2, 4, 4}, {2, 6, 6}, {2, 7, 7},  {2, 8, 8},
  };
  for (const Case& c : cases)
    EXPECT_EQ(workshopRewardRow(c.mode, c.reached), c.row) << "mode " << c.mode << " reached " << c.reached;
}

TEST(WorkshopReward, EachRowPaysItsDraw) {
  struct Case {
    int row, draw, kind, amount;
  };
  // Draws count from 0, and kinds 1 to 4 are gold, passion, luck and shop points, as the payment
  // test below shows. Row 6 with draw 3 therefore pays 5 shop points.
  const Case cases[] = {
      {1, 0, 1, 1},
      {2, 0, 1, 30},
      {3, 0, 1, 50},
      {3, 1, 2, 1},
      {3, 2, 3, 1},
      {4, 0, 1, 80},
      {4, 1, 2, 2},
      {4, 2, 3, 2},
      {5, 0, 1, 100},
      {5, 1, 2, 3},
      {5, 2, 3, 3},
      {6, 0, 1, 200},
      {6, 1, 2, 5},
      {6, 2, 3, 5},
      {6, 3, 4, 5},
      {7, 0, 4, 10},
      {8, 0, 4, 30},
      // Past a row's choices, or no row at all: nothing.
      {3, 3, 0, 0},
      {1, 1, 0, 0},
      {0, 0, 0, 0},
      {9, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const auto r = workshopReward(c.row, c.draw);
    EXPECT_EQ(r.kind, c.kind) << "row " << c.row << " draw " << c.draw;
    EXPECT_EQ(r.amount, c.amount) << "row " << c.row << " draw " << c.draw;
  }
  // Rows 3 to 5 draw among three (never shop points), row 6 among four, the others give their one reward.
  const int choices[] = {1, 1, 3, 3, 3, 4, 1, 1};
  // The count is the exclusive upper bound for a draw: row 3 has three choices, so draws 0 to 2
  // pay, and draw 3 gives kind 0 and amount 0 in the table above.
  for (int row = 1; row <= 8; ++row) EXPECT_EQ(workshopRewardChoices(row), choices[row - 1]) << row;
}

class WorkshopRewardPayTest : public testing_support::ScriptedGame {};

TEST_F(WorkshopRewardPayTest, PaysThroughTheWalletAndShowsTheLine) {
  struct Case {
    const char* lang;
    int kind, amount;
    // A pointer to member names the balance that a kind must raise, so one loop can check all
    // four.
    std::int64_t game::mainclip::*total;
    const char* line;
  };
  const Case cases[] = {
      {"ko", 1, 30, &game::mainclip::qmGoldNum, "골드 30획득!"},
      {"ko", 2, 5, &game::mainclip::qmPassionNum, "열정 5획득!"},
      {"en", 3, 1, &game::mainclip::qmLuckNum, "Luck 1 Obtain!"},
      {"en", 4, 10, &game::mainclip::qmShopPointNum, "ShopPoint 10 Obtain!"},
  };
  auto screen = std::make_unique<sidegames::WorkshopScreen>(g());
  // The menu slot takes a raw pointer while the local unique_ptr keeps ownership.
  g().menuMC[sidegames::workshopMenuNum] = screen.get();
  for (const Case& c : cases) {
    g().gameLanguage = c.lang;
    // Taken afresh on each pass, because the balances and the list of sent requests carry over
    // from one case to the next.
    const std::int64_t before = g().*c.total;
    const std::size_t sent = scripted.sent.size();
    sidegames::pierreWorkshopRewardProc(g(), c.kind, c.amount);
    EXPECT_EQ(g().*c.total, before + c.amount) << c.line;
    EXPECT_EQ(scripted.sent.size(), sent + 1) << c.line << ": the gain goes to the server";
    EXPECT_EQ(popup(), "workshopend");
    EXPECT_EQ(g().messageMC->clip().child("txt_num27").text(), c.line);
    // The icon clip has its frames in the order of the kinds, so the kind serves directly as the
    // frame number.
    EXPECT_EQ(g().messageMC->clip().child("mc_icon27").currentFrame(), c.kind);
    // Closed here so that the next pass sees the notice opened by its own payment and not this
    // one.
    game::messageMCClose(g());
    steps(30);
  }
  // The screen dies with this function, before the fixture's teardown runs, so the slot must not
  // keep pointing at it.
  g().menuMC[sidegames::workshopMenuNum] = nullptr;
}

}  // namespace
