// The customers' wishes across whole business days: the day's close empties every back room's board and
// then the open orders, and frees a board whose redraw was cut short, so each day starts with no wishes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "day/day_scenes.h"
#include "orders/cloth_orders.h"
#include "stage/clip.h"
#include "support/game_fixture.h"
#include "widgets/day_scene.h"

namespace {

class DayOrders : public testing_support::GameFixture {
 protected:
  // What a room's board shows: per place "" when empty, else the pictures in its holder.
  std::vector<std::string> board(int scene) {
    std::vector<std::string> shown;
    for (int k = 1; k <= 10; ++k) {
      stage::Clip& card =
          widgets::dayScene(g(), scene)->clip().child("mc_orderclothclip" + std::to_string(k));
      std::string s;
      if (card.currentFrame() == 2)
        for (auto& pic : card.child("mc_clothload").children()) s += (s.empty() ? "" : "+") + pic->name();
      shown.push_back(s);
    }
    return shown;
  }
  static std::vector<std::string> padded(std::vector<std::string> v) {
    v.resize(10);
    return v;
  }
};

TEST_F(DayOrders, TheDaysCloseEmptiesTheBoardsAndTheOrdersAndTheNextDayStartsAfresh) {
  g().warehouseHoldNum = 1;
  g().warehouseAddHoldNum = 0;  // the open orders go all the same, with the last room's close
  day::salesMenuMCOpen(g());
  orders::orderClothSetProc(g(), 1, 4, 15);
  orders::orderClothSetProc(g(), 2, 2, 5);
  orders::orderClothSetProc(g(), 3, 6, 1);
  EXPECT_EQ(board(22), padded({"c415", "c25", "c61"}));
  EXPECT_EQ(board(23), padded({"c415", "c25", "c61"}));
  EXPECT_EQ(board(24), padded({}));
  // Redraws cut short: the atelier is freed at the close, the warehouse at the next opening.
  g().atelierClothOrderCheckNum = 1;
  g().warehouseClothOrderCheckNum = 1;
  day::salesMenuMCClose(g());
  EXPECT_TRUE(g().customOrderClothTypArray.empty());
  EXPECT_TRUE(g().customOrderClothNoArray.empty());
  for (int n : {22, 23, 24}) EXPECT_EQ(board(n), padded({})) << n;
  EXPECT_EQ(g().atelierClothOrderCheckNum, 0);
  for (int slot = 1; slot <= 3; ++slot)
    EXPECT_EQ(g().isSalesOrderClothCustomerNum[static_cast<std::size_t>(slot)], 0) << slot;

  day::salesMenuMCOpen(g());
  EXPECT_EQ(g().warehouseClothOrderCheckNum, 0);
  orders::orderClothSetProc(g(), 5, 1, 1);
  EXPECT_EQ(g().customOrderClothTypArray, std::vector<int>{1});
  EXPECT_EQ(board(22), padded({"c11"}));
  EXPECT_EQ(board(23), padded({"c11"}));
  day::salesMenuMCClose(g());
}

}  // namespace
