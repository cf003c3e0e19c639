// The customers' made-to-order wishes: the open orders, the bubbles over the customers and the back
// rooms' boards, on the real art with stand-in scenes around them.
#include "orders/cloth_orders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orders/order_boards.h"
#include "orders/order_bubble.h"
#include "stage/library.h"
#include "support/game_fixture.h"

namespace {

using orders::OrderBoard;
using orders::OrderEnd;

// A day scene made from its symbol, as the day builds it.
class SceneStandIn : public game::Screen {
 public:
  SceneStandIn(game::mainclip& g, int n) {
    clip_ = g.art.create("menuclip" + std::to_string(n), "menuMC" + std::to_string(n));
  }
};

// A sales floor with only what the orders use: each slot's two figures, their moving parts and bubbles.
class FloorStandIn : public game::Screen {
 public:
  explicit FloorStandIn(stage::Stage& st) {
    clip_ = stage::Clip::make(st, "menuMC21");
    auto store = stage::Clip::make(st, "mc_storeclip");
    for (int k = 1; k <= 15; ++k)
      for (const char* figure : {"mc_customer_down", "mc_customer_up"}) {
        auto holder = stage::Clip::make(st, figure + std::to_string(k));
        holder->addChild(stage::Clip::make(st, "mc_costomermove"));
        store->addChild(holder);
      }
    for (int k = 1; k <= 15; ++k)
      for (const char* figure : {"mc_customerbubble_down", "mc_customerbubble_up"})
        store->addChild(stage::Clip::make(st, figure + std::to_string(k)));
    clip_->addChild(store);
  }
};

class ClothOrders : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    for (int n = 21; n <= 24; ++n) built[n - 21] = g().menuMC[static_cast<std::size_t>(n)];
    floor = std::make_unique<FloorStandIn>(app->stage);
    g().menuMC[21] = floor.get();
    for (int n = 22; n <= 24; ++n) {
      scenes.push_back(std::make_unique<SceneStandIn>(g(), n));
      g().menuMC[static_cast<std::size_t>(n)] = scenes.back().get();
    }
    orders::customOrderBubbleSet(g());
    g().warehouseHoldNum = 1;
    g().warehouseAddHoldNum = 1;
  }
  void TearDown() override {
    for (int n = 21; n <= 24; ++n) g().menuMC[static_cast<std::size_t>(n)] = built[n - 21];
    GameFixture::TearDown();
  }
  stage::Clip& bubble(int slot, bool upper) { return *orders::customOrderBubble(g(), slot, upper); }
  stage::Clip& card(int scene, int k) {
    return g().menuMC[static_cast<std::size_t>(scene)]->clip().child("mc_orderclothclip" + std::to_string(k));
  }
  // What a board shows: per slot "" for an empty place, else the pictures in its holder.
  std::vector<std::string> board(int scene) {
    std::vector<std::string> shown;
    for (int k = 1; k <= 10; ++k) {
      stage::Clip& c = card(scene, k);
      std::string s;
      if (c.currentFrame() == 2)
        for (auto& pic : c.child("mc_clothload").children()) s += (s.empty() ? "" : "+") + pic->name();
      shown.push_back(s);
    }
    return shown;
  }
  std::vector<std::string> pictures(int slot, bool upper) {
    std::vector<std::string> names;
    stage::Clip& b = bubble(slot, upper);
    if (b.currentFrame() == 2)
      for (auto& pic : b.child("mc_clothload").children()) names.push_back(pic->name());
    return names;
  }
  void place(int slot, int type, int number) { orders::orderClothSetProc(g(), slot, type, number); }

  game::Screen* built[4] = {};  // the game's own scenes, if it has built them, back after the test
  std::unique_ptr<FloorStandIn> floor;
  std::vector<std::unique_ptr<SceneStandIn>> scenes;
};

std::vector<std::string> padded(std::vector<std::string> v) {
  v.resize(10);
  return v;
}

// How orders end: the first equal entry goes, a served bubble thanks, a lapsed one just closes, and a
// wish that matches nothing (a served customer at the fitting room) changes nothing at all.
TEST_F(ClothOrders, AnOrderEndsAtItsFirstEqualEntry) {
  struct End {
    int type, number, slot;
    OrderEnd reason;
  };
  struct Case {
    const char* what;
    std::vector<End> ends;
    std::vector<int> types, numbers;  // the open orders left
    int bubble1, bubble2, bubble3;    // frames of the three slots' upper bubbles
  } cases[] = {
      {"nothing ends", {}, {4, 4, 6}, {15, 15, 90}, 2, 2, 2},
      {"the second twin is served", {{4, 15, 2, OrderEnd::Served}}, {4, 6}, {15, 90}, 2, 3, 2},
      {"served, then at the fitting room",
       {{4, 15, 2, OrderEnd::Served}, {99, 99, 2, OrderEnd::Lapsed}},
       {4, 6},
       {15, 90},
       2,
       3,
       2},
      {"lapsed at the fitting room", {{6, 90, 3, OrderEnd::Lapsed}}, {4, 4}, {15, 15}, 2, 2, 1},
      {"a wish nobody has", {{1, 1, 3, OrderEnd::Served}}, {4, 4, 6}, {15, 15, 90}, 2, 2, 2},
      {"both twins, then the last",
       {{4, 15, 1, OrderEnd::Lapsed}, {4, 15, 2, OrderEnd::Served}, {6, 90, 3, OrderEnd::Served}},
       {},
       {},
       1,
       3,
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    orders::salesOrderClothOutSet(g());
    for (int n : {22, 23, 24}) orders::orderBoardOutSet(g(), n);
    place(1, 4, 15);
    place(2, 4, 15);
    place(3, 6, 90);
    for (const End& e : c.ends) orders::orderClothInfoRemoveProc(g(), e.type, e.number, e.slot, e.reason);
    EXPECT_EQ(g().customOrderClothTypArray, c.types);
    EXPECT_EQ(g().customOrderClothNoArray, c.numbers);
    const int frames[] = {c.bubble1, c.bubble2, c.bubble3};
    for (int slot = 1; slot <= 3; ++slot) {
      const int f = frames[slot - 1];
      // A thanking bubble has left frame 2 and plays; both figures always agree.
      if (f == 3) {
        EXPECT_GE(bubble(slot, true).currentFrame(), 3);
        EXPECT_TRUE(bubble(slot, true).isPlaying());
      } else {
        EXPECT_EQ(bubble(slot, true).currentFrame(), f) << "slot " << slot;
      }
      EXPECT_EQ(bubble(slot, false).currentFrame(), bubble(slot, true).currentFrame());
      EXPECT_EQ(g().isSalesOrderClothCustomerNum[static_cast<std::size_t>(slot)], f == 2 ? 1 : 0);
      EXPECT_EQ(pictures(slot, false).size(), f == 2 ? 1u : 0u);
    }
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < c.types.size(); ++i)
      shown.push_back("c" + std::to_string(c.types[i]) + std::to_string(c.numbers[i]));
    EXPECT_EQ(board(22), padded(shown));
  }
}

// The bubble takes the wished item's picture on both figures, with the type's label in the player's
// language; a number outside the catalogue still marks the slot but shows no picture.
TEST_F(ClothOrders, TheBubbleShowsTheWishOnBothFigures) {
  struct Case {
    int slot, type, number;
    const char* lang;
    std::vector<std::string> pics;
    int textFrame;
  } cases[] = {
      {15, 1, 33, "ko", {"c133"}, 1}, {3, 6, 90, "en", {"c690"}, 2}, {4, 4, 130, "ko", {"c4130"}, 1},
      {5, 7, 9, "en", {"c79"}, 2},    {6, 4, 131, "ko", {}, 1},      {7, 7, 10, "ko", {}, 1},
      {8, 5, 8, "en", {"c58"}, 2},
  };
  for (const auto& c : cases) {
    g().gameLanguage = c.lang;
    place(c.slot, c.type, c.number);
    EXPECT_EQ(g().isSalesOrderClothCustomerNum[static_cast<std::size_t>(c.slot)], 1);
    for (bool upper : {false, true}) {
      EXPECT_EQ(pictures(c.slot, upper), c.pics) << c.type << "_" << c.number;
      EXPECT_EQ(bubble(c.slot, upper).child("mc_typ").currentFrame(), c.type);
      EXPECT_EQ(bubble(c.slot, upper).at("mc_typ.mc_textclip").currentFrame(), c.textFrame);
    }
  }
  EXPECT_NE(bubble(15, false).child("mc_clothload").children()[0].get(),
            bubble(15, true).child("mc_clothload").children()[0].get());
  EXPECT_EQ(g().isSalesOrderClothCustomerNum[1], 0);
}

// A board shows the first ten orders; later ones move up as earlier ones leave, and a slot that no
// longer has an order keeps no picture of the one it showed.
TEST_F(ClothOrders, BoardsShowTheFirstTenOrders) {
  for (int k = 1; k <= 12; ++k) place(k, 2, k);
  std::vector<std::string> first;
  for (int k = 1; k <= 10; ++k) first.push_back("c2" + std::to_string(k));
  for (int n : {22, 23, 24}) EXPECT_EQ(board(n), first);

  orders::orderClothInfoRemoveProc(g(), 2, 3, 3, OrderEnd::Served);
  std::vector<std::string> moved = first;
  moved.erase(moved.begin() + 2);
  moved.push_back("c211");
  EXPECT_EQ(board(22), moved);

  // Down to four, then three: the fourth place empties, and a new fourth order shows alone there.
  for (int k : {1, 2, 4, 5, 6, 7, 8, 9}) orders::orderClothInfoRemoveProc(g(), 2, k, k, OrderEnd::Lapsed);
  EXPECT_EQ(board(23), padded({"c210", "c211", "c212"}));
  place(1, 3, 7);
  EXPECT_EQ(board(23), padded({"c210", "c211", "c212", "c37"}));
  EXPECT_EQ(card(23, 4).child("mc_typ").currentFrame(), 3);
}

TEST_F(ClothOrders, AWarehouseBoardDrawsOnlyWhileTheWarehouseIsHeld) {
  g().warehouseAddHoldNum = 0;
  g().gameLanguage = "en";
  place(1, 4, 15);
  place(2, 6, 3);
  EXPECT_EQ(board(22), padded({"c415", "c63"}));
  EXPECT_EQ(board(23), padded({"c415", "c63"}));
  EXPECT_EQ(board(24), padded({}));
  EXPECT_EQ(card(22, 2).at("mc_typ.mc_textclip").currentFrame(), 2);
  // Bought during the day: the next order draws the whole board.
  g().warehouseAddHoldNum = 1;
  place(3, 1, 2);
  EXPECT_EQ(board(24), padded({"c415", "c63", "c12"}));
}

// A request made while its board redraws waits on the retry clip, which asks again on its frame 20;
// every request in the meantime starts the wait again, and one redraw serves them all.
TEST_F(ClothOrders, ARequestDuringARedrawWaitsForTheRetryClip) {
  stage::Clip& retry = g().menuMC[22]->clip().child("mc_orderatelierviewproc");
  place(1, 4, 1);
  g().atelierClothOrderCheckNum = 1;  // a redraw under way
  place(2, 4, 2);
  EXPECT_EQ(board(22), padded({"c41"}));
  EXPECT_TRUE(retry.isPlaying());
  steps(10);
  place(3, 4, 3);  // sends the clip back to frame 2
  EXPECT_EQ(retry.currentFrame(), 2);
  steps(17);
  EXPECT_EQ(retry.currentFrame(), 19);
  g().atelierClothOrderCheckNum = 0;
  steps(1);
  EXPECT_EQ(board(22), padded({"c41", "c42", "c43"}));
  steps(6);
  EXPECT_EQ(retry.currentFrame(), 1);
  EXPECT_FALSE(retry.isPlaying());
  // Still guarded at frame 20: the clip waits once more and draws nothing.
  g().atelierClothOrderCheckNum = 1;
  place(4, 4, 4);
  steps(18);
  EXPECT_EQ(retry.currentFrame(), 2);
  EXPECT_EQ(board(22), padded({"c41", "c42", "c43"}));
}

// The day's close: the floor empties every bubble, each back room its board, and the last the list.
TEST_F(ClothOrders, TheDaysCloseEmptiesBubblesBoardsAndList) {
  place(1, 4, 15);
  place(2, 2, 5);
  place(3, 6, 1);
  g().atelierClothOrderCheckNum = 1;
  g().warehouseClothOrderCheckNum = 1;
  orders::salesOrderClothOutSet(g());
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(g().isSalesOrderClothCustomerNum[static_cast<std::size_t>(slot)], 0);
    EXPECT_EQ(bubble(slot, false).currentFrame(), 1);
    EXPECT_EQ(bubble(slot, true).currentFrame(), 1);
  }
  orders::orderBoardOutSet(g(), 22);
  orders::orderBoardOutSet(g(), 23);
  EXPECT_EQ(g().atelierClothOrderCheckNum, 0);  // the atelier rests at the close, warehouses at the opening
  EXPECT_EQ(g().warehouseClothOrderCheckNum, 1);
  EXPECT_EQ(g().customOrderClothTypArray.size(), 3u);
  orders::orderBoardOutSet(g(), 24);
  EXPECT_TRUE(g().customOrderClothTypArray.empty());
  EXPECT_TRUE(g().customOrderClothNoArray.empty());
  for (int n : {22, 23, 24}) EXPECT_EQ(board(n), padded({}));
  orders::orderBoardInitSet(g(), 23);
  EXPECT_EQ(g().warehouseClothOrderCheckNum, 0);
  // The next day begins empty and draws its first order alone.
  place(5, 1, 1);
  EXPECT_EQ(board(22), padded({"c11"}));
  EXPECT_EQ(pictures(5, true), std::vector<std::string>{"c11"});
}

}  // namespace
