// Buying a unit with brooches and skipping the cool-down: the prices with the story offers, the balance
// test, one hand-over at a time, one skip per press and its one charge, and the shortage dialog's back.
#include <gtest/gtest.h>

#include <string>

#include "clear_fixture.h"
#include "delivery/delivery_rules.h"
#include "delivery/delivery_screen.h"
#include "game/delivery_board.h"
#include "game/popup.h"
#include "game/shell.h"

namespace {

using delivery::Kind;

class Fill : public testing_support::ClearFixture {
 protected:
  // A loaded board of five open orders, its screen ready for taps.
  game::DeliveryBoard& openBoard(Kind kind) {
    game::DeliveryBoard& b = delivery::boardOf(g(), kind);
    for (int k = 0; k < game::deliveryOrderMaxNum; ++k) {
      game::DeliveryOrder& o = b.orders[static_cast<std::size_t>(k)];
      o.sid = std::to_string(300 + k);
      o.typ = 1;
      o.no = k + 1;
      o.num = 5;
    }
    b.sNum = "12";
    b.isTimer = 2;
    screen(kind).clickNum = 1;
    return b;
  }
  int sent(const std::string& endpoint) const {
    int n = 0;
    for (const std::string& e : endpoints()) n += e == endpoint;
    return n;
  }
};

const char* participation(Kind kind) {
  return kind == Kind::Overseas ? "func_No52" : "func_No57";
}

// Prices: five brooches; the overseas story offers halve them (20 the fill, 21 the skip), the express
// screen never.
TEST_F(Fill, PricesFollowTheOverseasOffers) {
  struct Case {
    Kind kind;
    int offer20, offer21;
    std::int64_t fill, skip;
  };
  const Case cases[] = {
      {Kind::Overseas, 0, 0, 5, 5}, {Kind::Overseas, 1, 0, 2, 5}, {Kind::Overseas, 0, 1, 5, 2},
      {Kind::Express, 1, 1, 5, 5},  {Kind::Express, 0, 0, 5, 5},
  };
  for (const Case& c : cases) {
    g().storyEventDiscountTypNum20 = c.offer20;
    g().storyEventDiscountTypNum21 = c.offer21;
    EXPECT_EQ(delivery::fillPrice(g(), c.kind), c.fill);
    EXPECT_EQ(screen(c.kind).gostraightPrice(), c.skip);
  }
}

// A balance equal to the price buys: the unit goes to the server for its order, the button hides and the
// loading sign shows; a balance one short opens the shortage dialog noted for that screen and sends nothing.
TEST_F(Fill, AFillAsksTheServerOnlyWhenTheBalanceCovers) {
  for (Kind kind : {Kind::Overseas, Kind::Express}) {
    game::DeliveryBoard& b = openBoard(kind);
    g().qmBroochNum = 4;
    screen(kind).mcDeliveryviewClothfillProc(3);
    EXPECT_EQ(popup(), "broochshortage");
    EXPECT_EQ(g().shopPrevNum, screen(kind).twin.menu);
    EXPECT_EQ(sent(participation(kind)), 0);
    EXPECT_EQ(b.deliveringNo, 0);
    game::messageMCClose(g());

    g().qmBroochNum = 5;
    screen(kind).mcDeliveryviewClothfillProc(3);
    ASSERT_EQ(sent(participation(kind)), 1);
    EXPECT_EQ(lastField("sd"), "302");
    EXPECT_EQ(b.deliveringNo, 3);
    EXPECT_EQ(b.broochNum, 5);
    EXPECT_EQ(g().qmBroochNum, 5) << "the brooches go with the server's yes";
    EXPECT_FALSE(at(kind, "mc_deliveryview3.mc_clothfill").visible());
    EXPECT_TRUE(at(kind, "mc_textdataload").visible());
  }
}

// With offer 20 four brooches are enough on the overseas board.
TEST_F(Fill, TheOfferMakesFourBroochesEnough) {
  game::DeliveryBoard& b = openBoard(Kind::Overseas);
  g().qmBroochNum = 4;
  g().storyEventDiscountTypNum20 = 1;
  overseas->mcDeliveryviewClothfillProc(1);
  EXPECT_EQ(sent("func_No52"), 1);
  EXPECT_EQ(b.broochNum, 2);
}

// While a hand-over waits for its reply, or the board is not ready, a fill does nothing: a second one
// would overwrite the slot and the price that the reply pays by.
TEST_F(Fill, OneHandOverAtATime) {
  game::DeliveryBoard& b = openBoard(Kind::Overseas);
  g().qmBroochNum = 50;
  overseas->mcDeliveryviewClothfillProc(2);
  overseas->mcDeliveryviewClothfillProc(4);
  EXPECT_EQ(sent("func_No52"), 1);
  EXPECT_EQ(b.deliveringNo, 2);

  b.deliveringNo = 0;
  overseas->clickNum = 2;  // a unit just paid, before the board is drawn again
  overseas->mcDeliveryviewClothfillProc(4);
  EXPECT_EQ(sent("func_No52"), 1);
  EXPECT_EQ(g().isMessageNum, 0);
}

// A skip asks for the board with its marks set; a second press before the answer asks nothing more.
TEST_F(Fill, ASkipAsksOncePerPress) {
  for (Kind kind : {Kind::Overseas, Kind::Express}) {
    game::DeliveryBoard& b = delivery::boardOf(g(), kind);
    b.isTimer = 1;
    g().qmBroochNum = 5;
    const char* load = kind == Kind::Overseas ? "func_No35" : "func_No58";
    screen(kind).mcTimerclipbtnGostraight();
    screen(kind).mcTimerclipbtnGostraight();
    EXPECT_EQ(sent(load), 1);
    EXPECT_EQ(b.gostraightNum, 1);
    EXPECT_EQ(screen(kind).gostraightCheckNum, 1);
    EXPECT_TRUE(at(kind, "mc_textdataload").visible());
    if (kind == Kind::Express) {
      EXPECT_EQ(lastField("ud"), "42");
    }
  }
}

TEST_F(Fill, ASkipShortOfBroochesOpensTheShortage) {
  g().qmBroochNum = 4;
  express->mcTimerclipbtnGostraight();
  EXPECT_EQ(popup(), "broochshortage");
  EXPECT_EQ(g().shopPrevNum, 17);
  EXPECT_EQ(g().expressDelivery.gostraightNum, 0);
  EXPECT_TRUE(endpoints().empty());
}

// Back on the shortage dialog redraws the overseas board only while its screen shows an open board.
TEST_F(Fill, TheShortageBackRedrawsOnlyAnOpenOverseasBoard) {
  int redraws = 0;
  g().foreignDeliveryViewSet = [&redraws](game::mainclip&) { ++redraws; };
  struct Case {
    int menu;
    int isTimer;
    bool orders;
    int redraws;
  };
  const Case cases[] = {
      {7, 2, true, 1},   // the open board
      {7, 1, true, 0},   // a skip too dear during the cool-down
      {7, 2, false, 0},  // departed, its orders gone
      {1, 2, true, 0},   // a note left from the overseas screen, back on the map
  };
  for (const Case& c : cases) {
    redraws = 0;
    game::DeliveryBoard& b = g().foreignDelivery;
    b = game::DeliveryBoard{};
    if (c.orders) openBoard(Kind::Overseas);
    b.isTimer = c.isTimer;
    g().gameMenuNum = c.menu;
    g().shopPrevNum = 7;
    showPopup("broochshortage");
    g().messageMC->back(g());
    EXPECT_EQ(redraws, c.redraws) << c.menu << " " << c.isTimer << " " << c.orders;
    EXPECT_EQ(g().shopPrevNum, 0);
  }
}

}  // namespace
