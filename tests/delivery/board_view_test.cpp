#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "delivery_fixture.h"
#include "stage/stage.h"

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

// An order no one has served greets the player: the shared board asks for the first delivery, the player's
// own board only says that nothing came yet.
TEST_F(BoardView, AnEmptyOrderSpeaksToItsBoard) {
  const auto shown = [](const stage::Clip& view) {
    std::vector<std::string> texts;
    for (const auto& c : view.children())
      if (c->textBox() != nullptr && c->visible()) texts.push_back(c->text());
    return texts;
  };
  const struct {
    Kind kind;
    const char* language;
    const char* greeting;
  } cases[] = {
      {Kind::Overseas, "en", "No deliveries yet. Be the first!"},
      {Kind::Overseas, "ko", "아직 아무도 배송하지 않았어요"},
      {Kind::Express, "en", "Nothing delivered yet"},
      {Kind::Express, "ko", "아직 배송한 물건이 없어요"},
  };
  for (const auto& c : cases) {
    g().stage.setLanguage(c.language);
    const auto texts = shown(at(c.kind, "mc_deliveryview1"));
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.greeting), texts.end()) << c.greeting;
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

// The time-end pop-up's button leaves, plane or no plane: for the day scene underneath, or for the map.
TEST_F(BoardView, TimeEndButtonLeavesForTheBase) {
  struct Case {
    int base, menuAfter;
  };
  for (const Case& c : {Case{1, 1}, Case{21, 0}}) {
    g().mapStoreMenuNum = c.base;
    g().gameMenuNum = 7;
    stage::Clip& popup = at(Kind::Overseas, "mc_timeendpopup");
    popup.setX(0);
    overseas->plane().gotoAndStop(50);
    overseas->btnTimeend();
    EXPECT_LT(popup.x(), -500);
    EXPECT_EQ(g().gameMenuNum, c.menuAfter) << "base " << c.base;
  }
}

// The landed plane (truck) draws five new orders onto the board, keeping serials and participants for the
// load, and registers their types, numbers and quantities.
TEST_F(BoardView, LandingDrawsAndRegistersNewOrders) {
  struct Case {
    Kind kind;
    const char* endpoint;
    int least, most;
  };
  const Case cases[] = {{Kind::Overseas, "func_No34", 5, 7}, {Kind::Express, "func_No56", 1, 3}};
  for (const Case& c : cases) {
    order(c.kind, 1, 1, 1, 1, 1, {"Lumi"});
    screen(c.kind).checkProc();
    const game::DeliveryBoard& b = delivery::boardOf(g(), c.kind);
    std::string types, numbers, quantities;
    for (const game::DeliveryOrder& o : b.orders) {
      EXPECT_GE(o.typ, 1);
      EXPECT_LE(o.typ, 7);
      EXPECT_GE(o.num, c.least);
      EXPECT_LE(o.num, c.most);
      EXPECT_EQ(o.progress, 0);
      EXPECT_GT(o.gold, 0);
      const std::string sep = types.empty() ? "" : ",";
      types += sep + std::to_string(o.typ);
      numbers += sep + std::to_string(o.no);
      quantities += sep + std::to_string(o.num);
    }
    EXPECT_EQ(b.orders[0].sid, "101");
    EXPECT_EQ(b.orders[0].userShopName, std::vector<std::string>{"Lumi"});
    EXPECT_EQ(endpoint(scripted.sent.size() - 1), c.endpoint);
    const std::vector<std::string> form = lastFilled();
    for (const std::string& list : {types, numbers, quantities})
      EXPECT_NE(std::find_if(form.begin(), form.end(),
                             [&list](const std::string& f) { return f.substr(f.find('=') + 1) == list; }),
                form.end())
          << list;
    reply(R"({"result":"error","message":"NotInputParamter"})");
  }
}

}  // namespace
