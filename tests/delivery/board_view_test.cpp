#include <gtest/gtest.h>

#include "delivery_fixture.h"

namespace {

using delivery::Kind;

class BoardView : public testing_support::DeliveryFixture {
 protected:
  // Order k of the board: type, number, units asked and in, and its pay.
  void order(Kind kind, int k, int typ, int no, int num, int progress, std::vector<std::string> names = {}) {
    game::DeliveryOrder& o = delivery::boardOf(g(), kind).orders[static_cast<std::size_t>(k - 1)];
    o.sid = std::to_string(100 + k);
    o.typ = typ, o.no = no, o.num = num, o.progress = progress;
    o.gold = 1000 + k, o.exp = 100 + k;
    o.userUID.assign(names.size(), "7");
    o.userShopName = std::move(names);
  }
  // A board with orders still open.
  void openBoard(Kind kind) {
    order(kind, 1, 4, 12, 7, 2);
    order(kind, 2, 1, 3, 5, 5);
    order(kind, 3, 7, 5, 6, 0);
    order(kind, 4, 2, 54, 5, 1);
    order(kind, 5, 6, 80, 7, 0);
  }
  std::string text(Kind kind, const std::string& path) { return at(kind, path).text(); }
};

TEST_F(BoardView, DrawsEveryOrderAndOpensTheBoard) {
  openBoard(Kind::Overseas);
  game::DeliveryBoard& b = g().foreignDelivery;
  b.isTimer = 1, b.countNum = 300, b.gostraightNum = 1;
  g().foreignDeliveryTimer->start();
  at(Kind::Overseas, "mc_timerclip").setVisible(true);
  at(Kind::Overseas, "mc_textdataload").setVisible(true);
  overseas->viewSet();

  EXPECT_EQ(b.isTimer, 2);
  EXPECT_EQ(b.countNum, 0);
  EXPECT_EQ(b.gostraightNum, 0);
  EXPECT_FALSE(g().foreignDeliveryTimer->running());
  EXPECT_FALSE(at(Kind::Overseas, "mc_timerclip").visible());
  EXPECT_FALSE(at(Kind::Overseas, "mc_textdataload").visible());
  EXPECT_EQ(overseas->plane().currentFrame(), 1);
  EXPECT_EQ(overseas->clickNum, 1);

  stage::Clip& first = at(Kind::Overseas, "mc_deliveryview1");
  EXPECT_EQ(first.child("mc_typ").currentFrame(), 4);
  EXPECT_EQ(first.child("mc_clothclip").currentFrame(), first.child("mc_clothclip").labelFrame("typ4"));
  stage::Clip& cloth = first.at("mc_clothclip.mc_cloth");
  EXPECT_EQ(cloth.currentFrame(), cloth.labelFrame("c12"));
  EXPECT_EQ(text(Kind::Overseas, "mc_deliveryview1.txt_num"), "2/7");
  EXPECT_EQ(text(Kind::Overseas, "mc_deliveryview1.txt_rewardgold"), "1001");
  EXPECT_EQ(text(Kind::Overseas, "mc_deliveryview1.txt_rewardexp"), "101");
  EXPECT_FALSE(first.child("mc_done").visible());
  EXPECT_TRUE(first.child("mc_clothfill").visible());
  EXPECT_EQ(text(Kind::Overseas, "mc_deliveryview1.mc_clothfill.txt_price"), "5");
  // A full order: its done mark on the English frame, no fill button.
  stage::Clip& second = at(Kind::Overseas, "mc_deliveryview2");
  EXPECT_TRUE(second.child("mc_done").visible());
  EXPECT_EQ(second.child("mc_done").currentFrame(), 2);
  EXPECT_EQ(second.at("mc_done.mc_textclip").currentFrame(), 2);
  EXPECT_FALSE(second.child("mc_clothfill").visible());

  stage::Clip& reward = at(Kind::Overseas, "mc_allclearrewardclip");
  EXPECT_TRUE(reward.visible());
  EXPECT_EQ(reward.child("txt_gold").text(), "300");
  EXPECT_EQ(reward.child("txt_shoppoint").text(), "5");
}

// The fill price: the overseas one halves under the story's offer (never below 1), the express one never.
TEST_F(BoardView, FillPriceByBoardAndOffer) {
  struct Case {
    Kind kind;
    int offer;
    const char* price;
  };
  const Case cases[] = {{Kind::Overseas, 0, "5"}, {Kind::Overseas, 1, "2"}, {Kind::Express, 1, "5"}};
  for (const Case& c : cases) {
    openBoard(c.kind);
    g().storyEventDiscountTypNum20 = c.offer;
    screen(c.kind).viewSet();
    EXPECT_EQ(text(c.kind, "mc_deliveryview1.mc_clothfill.txt_price"), c.price) << c.offer;
  }
}

// An order past its quantity still shows its fill button, yet counts as full: with the four others full the
// board is all clear.
TEST_F(BoardView, OrderPastItsQuantityShowsTheFillButtonYetCountsFull) {
  for (int k = 1; k <= 5; ++k) order(Kind::Express, k, 1, k, 2, k == 3 ? 3 : 2);
  EXPECT_TRUE(g().expressDelivery.allClear());
  express->viewSet();
  EXPECT_TRUE(at(Kind::Express, "mc_deliveryview3.mc_clothfill").visible());
  EXPECT_FALSE(at(Kind::Express, "mc_deliveryview3.mc_done").visible());
  EXPECT_EQ(express->clickNum, 1);
}

TEST_F(BoardView, ListsTheFirstSevenParticipants) {
  openBoard(Kind::Overseas);
  order(Kind::Overseas, 1, 4, 12, 9, 8, {"a", "b", "c", "d", "e", "f", "g", "h"});
  order(Kind::Overseas, 2, 1, 3, 5, 2, {"Rose", "Lily"});
  at(Kind::Overseas, "mc_userclip2.mc_user5.txt_name").setText("old");
  overseas->viewSet();
  stage::Clip& first = at(Kind::Overseas, "mc_userclip1");
  EXPECT_TRUE(first.visible());
  for (int j = 0; j < 7; ++j) {
    EXPECT_TRUE(first.child("mc_user" + std::to_string(j)).visible());
    EXPECT_EQ(first.at("mc_user" + std::to_string(j) + ".txt_name").text(),
              std::string(1, static_cast<char>('a' + j)));
  }
  stage::Clip& second = at(Kind::Overseas, "mc_userclip2");
  EXPECT_EQ(second.at("mc_user1.txt_name").text(), "Lily");
  EXPECT_FALSE(second.child("mc_user2").visible());
  EXPECT_EQ(second.at("mc_user5.txt_name").text(), "");
  EXPECT_FALSE(at(Kind::Overseas, "mc_userclip3").visible());
}

// The first tutorial opens over the screen only while that screen is on top, unseen, with no tutorial or
// story showing: a reply that comes after the player left opens nothing.
TEST_F(BoardView, FirstTutorialOnlyWhileTheScreenIsOnTop) {
  struct Case {
    Kind kind;
    int menuOnTop, seen, story;
    int opened;
  };
  const Case cases[] = {{Kind::Overseas, 7, 0, 0, 9}, {Kind::Express, 17, 0, 0, 34},
                        {Kind::Overseas, 1, 0, 0, 0}, {Kind::Express, 7, 0, 0, 0},
                        {Kind::Overseas, 7, 1, 0, 0}, {Kind::Overseas, 7, 0, 1, 0}};
  for (const Case& c : cases) {
    int opened = 0;
    g().tutoMCOpen = [&opened](game::mainclip&, int n) { opened = n; };
    openBoard(c.kind);
    g().gameMenuNum = c.menuOnTop;
    g().tutorialDataInfoArray.assign(40, 0);
    g().tutorialDataInfoArray[static_cast<std::size_t>(delivery::twinOf(c.kind).firstTutorial - 1)] = c.seen;
    g().isStoryModeNum = c.story;
    screen(c.kind).viewSet();
    EXPECT_EQ(opened, c.opened) << "menu " << c.menuOnTop << " seen " << c.seen << " story " << c.story;
  }
}

TEST_F(BoardView, WarehouseSwitchOnlyWithTheSecondWarehouse) {
  openBoard(Kind::Overseas);
  stage::Clip& sw = at(Kind::Overseas, "mc_warehousemenuclip");
  const double home = sw.x();
  overseas->viewSet();
  EXPECT_LT(sw.x(), -500);
  g().warehouseAddHoldNum = 1;
  overseas->warehouseModeNum = 2;
  overseas->viewSet();
  EXPECT_EQ(sw.x(), home);
  EXPECT_EQ(sw.currentFrame(), 2);
  EXPECT_EQ(sw.at("mc_menu1.mc_menuicon.mc_textclip").currentFrame(), 2);
}

TEST_F(BoardView, TruckLogoInThePlayersLanguage) {
  for (const char* language : {"ko", "en"}) {
    g().gameLanguage = language;
    openBoard(Kind::Express);
    express->viewSet();
    EXPECT_EQ(express->plane().at("mc_truck.mc_logo").currentFrame(), std::string(language) == "ko" ? 1 : 2);
  }
}

// While the plane is in the air the map button leaves nothing and plays nothing.
TEST_F(BoardView, MapButtonWaitsForThePlaneToRest) {
  for (int frame : {2, 20, 44, 46, 60, 66}) {
    g().gameMenuNum = 7;
    overseas->plane().gotoAndStop(frame);
    EXPECT_FALSE(overseas->planeRests()) << frame;
    overseas->btnMap();
    EXPECT_EQ(g().gameMenuNum, 7) << frame;
  }
  for (int frame : {1, 45, 67}) {
    overseas->plane().gotoAndStop(frame);
    EXPECT_TRUE(overseas->planeRests()) << frame;
  }
}

}  // namespace
