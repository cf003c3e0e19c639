// What a delivered unit pays, the warehouse save it sends, the all-clear with its reward and one gift mail
// per unit delivered, paid once per board, and the express magazine find.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clear_fixture.h"
#include "delivery/delivery_screen.h"
#include "game/delivery_board.h"

namespace {

using delivery::Kind;

class Clear : public testing_support::ClearFixture {
 protected:
  // A board of five orders; `full` fills them all, with participants, as a load of a full board would.
  game::DeliveryBoard& loadBoard(Kind kind, const std::string& serial, bool full) {
    game::DeliveryBoard& b = delivery::boardOf(g(), kind);
    for (int k = 0; k < game::deliveryOrderMaxNum; ++k) {
      game::DeliveryOrder& o = b.orders[static_cast<std::size_t>(k)];
      o = game::DeliveryOrder{};
      o.sid = std::to_string(500 + k);
      o.typ = 2;
      o.no = 10 + k;
      o.num = 1;
      o.progress = full ? 1 : 0;
      o.gold = 400 + k;
      o.exp = 40 + k;
      if (full) {
        o.userUID = {"42"};
        o.userShopName = {"Lumi"};
      }
    }
    b.sNum = serial;
    b.allClearNum = 0;
    return b;
  }
  std::vector<std::size_t> sentTo(const std::string& endpoint, std::size_t from = 0) const {
    std::vector<std::size_t> out;
    for (std::size_t i = from; i < scripted.sent.size(); ++i)
      if (this->endpoint(i) == endpoint) out.push_back(i);
    return out;
  }
  int storyAsked(int kind) const {
    int n = 0;
    for (int k : stories) n += k == kind;
    return n;
  }
  void SetUp() override {
    ClearFixture::SetUp();
    g().storyEventTyp2Proc = [this](game::mainclip&, int kind) { stories.push_back(kind); };
    g().warehouseHoldNum = 1;
  }
  std::vector<int> stories;
};

// A unit pays its order's gold and experience; a dragged one saves the racks, whose answer will bring the
// board back; the overseas unit counts achievement 9 and asks for story 2-19 the first time, 2-20 after.
TEST_F(Clear, AUnitPaysItsOrder) {
  struct Case {
    Kind kind;
    int unitKind;
    bool rackSave, counts;
  };
  const Case cases[] = {
      {Kind::Overseas, 1, true, true},
      {Kind::Overseas, 2, false, true},
      {Kind::Express, 1, true, false},
      {Kind::Express, 2, false, false},
  };
  for (const Case& c : cases) {
    stories.clear();
    g().achieveProgressNumArray.assign(16, 0);
    game::DeliveryBoard& b = loadBoard(c.kind, "3", false);
    b.warehouseSaveNum = 0;
    const std::int64_t gold = g().qmGoldNum, exp = g().qmGameExpNum;
    screen(c.kind).oneClearProc(c.unitKind, "503", 4);
    EXPECT_EQ(g().qmGoldNum, gold + 403);
    EXPECT_EQ(g().qmGameExpNum, exp + 43);
    EXPECT_EQ(b.warehouseSaveNum, c.rackSave ? 1 : 0);
    EXPECT_EQ(okCount("func_No16"), 1u);
    EXPECT_EQ(okCount("func_No9"), c.rackSave ? 1u : 0u);
    EXPECT_EQ(okCount("func_No25"), c.counts ? 1u : 0u);
    EXPECT_EQ(screen(c.kind).clickNum, 2);
    EXPECT_FALSE(at(c.kind, "mc_textdataload").visible());
    if (c.counts) {
      EXPECT_EQ(g().achieveProgressNumArray[8], 1);
      EXPECT_EQ(storyAsked(19), 1);
      screen(c.kind).oneClearProc(c.unitKind, "503", 4);
      EXPECT_EQ(storyAsked(20), 1);
      for (const char* e : {"func_No16", "func_No9", "func_No25"}) okAll(e);
    } else {
      EXPECT_TRUE(stories.empty());
    }
  }
}

// The rack save sends the stored racks: warehouse 2's 24 lists as "EMPTY" while it is not owned, an empty
// rack as "EMPTY" in both lists.
TEST_F(Clear, TheRackSaveSendsTheStoredRacks) {
  loadBoard(Kind::Overseas, "3", false);
  g().warehouseAddHoldNum = 0;
  g().warehouseClothRackInfoArray1 = {"21", "35"};
  g().warehouseClothRackPriceArray1 = {"120", "300"};
  g().warehouseClothRackInfoArray9 = {"12"};
  g().warehouseClothRackPriceArray9 = {"50"};
  g().warehouseClothRackInfoArray2.clear();
  overseas->warehouseRackInfoSave();
  ASSERT_EQ(endpoint(scripted.sent.size() - 1), "func_No9");
  EXPECT_EQ(lastField("warehouseClothRackInfoArray1"), "21,35");
  EXPECT_EQ(lastField("warehouseClothRackPriceArray1"), "120,300");
  EXPECT_EQ(lastField("warehouseClothRackInfoArray2"), "EMPTY");
  EXPECT_EQ(lastField("warehouseClothRackPriceArray2"), "EMPTY");
  EXPECT_EQ(lastField("warehouseClothRackInfoArray9"), "EMPTY");
  EXPECT_EQ(lastField("warehouseSundryRackPriceArray8"), "EMPTY");
}

// Without warehouse 1 nothing is saved, and the board is loaded at once, since no save's answer would
// bring it back (the board would stay busy).
TEST_F(Clear, WithoutAWarehouseTheBoardLoadsAtOnce) {
  g().warehouseHoldNum = 0;
  express->warehouseRackInfoSave();
  EXPECT_TRUE(sentTo("func_No9").empty());
  EXPECT_EQ(g().expressDelivery.warehouseSaveNum, 0);
  EXPECT_EQ(sentTo("func_No58").size(), 1u);
}

// The all-clear: the reward through the wallet, one package mail per unit delivered in list order (three
// to a player who brought three), the plane away, the board's orders emptied with their serials kept.
TEST_F(Clear, TheAllClearPaysAndMailsEveryUnit) {
  for (Kind kind : {Kind::Overseas, Kind::Express}) {
    stories.clear();
    game::DeliveryBoard& b = loadBoard(kind, "8", true);
    b.orders[0].userUID = {"7", "9", "7"};
    b.orders[0].userShopName = {"A", "B", "A"};
    b.orders[2].userUID = {"7", "11"};
    b.orders[2].userShopName = {"A", "C"};
    b.orders[4].userUID.clear();
    b.orders[4].userShopName.clear();
    const std::int64_t gold = g().qmGoldNum, passion = g().qmPassionNum, luck = g().qmLuckNum,
                       points = g().qmShopPointNum;
    screen(kind).allClearProc();
    EXPECT_EQ(b.allClearNum, 1);
    EXPECT_EQ(g().qmGoldNum, gold + 300);
    EXPECT_EQ(g().qmPassionNum, passion + 10);
    EXPECT_EQ(g().qmLuckNum, luck + 10);
    EXPECT_EQ(g().qmShopPointNum, points + 5);
    for (const char* wallet : {"func_No16", "func_No12", "func_No14", "func_No18"})
      EXPECT_EQ(okCount(wallet), 1u);
    const std::vector<std::size_t> mails = okAll("func_No40");
    std::vector<std::string> to;
    for (std::size_t i : mails) {
      to.push_back(field(i, "ud"));
      EXPECT_EQ(field(i, "ty"), "100");
      EXPECT_EQ(field(i, "sty"), "1");
      EXPECT_EQ(field(i, "rd"), "1");
      EXPECT_EQ(field(i, "tl"),
                kind == Kind::Overseas ? "해외배송 완료 보상이에요~" : "번개배송 완료 보상이에요~");
    }
    EXPECT_EQ(to, (std::vector<std::string>{"7", "9", "7", "42", "7", "11", "42"}));
    EXPECT_EQ(at(kind, "mc_plane").currentLabel(), "go");
    EXPECT_FALSE(at(kind, "mc_deliveryview1").visible());
    EXPECT_FALSE(at(kind, "mc_userclip3").visible());
    EXPECT_FALSE(at(kind, "mc_allclearrewardclip").visible());
    EXPECT_EQ(at(kind, "mc_allcleareffect").currentFrame(), 2);
    EXPECT_EQ(at(kind, "mc_allcleareffect.txt_gold").text(), "+300");
    for (const game::DeliveryOrder& o : b.orders) {
      EXPECT_EQ(o.num, 0);
      EXPECT_EQ(o.typ, 0);
      EXPECT_TRUE(o.userUID.empty());
      EXPECT_TRUE(o.userShopName.empty());
    }
    EXPECT_EQ(b.orders[1].sid, "501");
    EXPECT_EQ(b.sNum, "8");
    EXPECT_FALSE(b.allClear()) << "a second set-up on the emptied board finds nothing to clear";
    EXPECT_EQ(storyAsked(21) + storyAsked(22), kind == Kind::Overseas ? 2 : 0);
  }
}

// The same full board loaded again before its done save departs again but pays and mails nothing; the
// next board pays.
TEST_F(Clear, AFullBoardPaysOncePerSerial) {
  loadBoard(Kind::Overseas, "21", true);
  overseas->allClearProc();
  EXPECT_EQ(okCount("func_No40"), 5u);
  EXPECT_EQ(okCount("func_No16"), 1u);
  const std::int64_t gold = g().qmGoldNum;
  stories.clear();
  loadBoard(Kind::Overseas, "21", true);
  overseas->allClearProc();
  EXPECT_EQ(g().qmGoldNum, gold);
  EXPECT_EQ(okCount("func_No40"), 0u);
  EXPECT_EQ(okCount("func_No16"), 0u);
  EXPECT_TRUE(stories.empty());
  EXPECT_EQ(g().foreignDelivery.allClearNum, 1);
  EXPECT_EQ(at(Kind::Overseas, "mc_plane").currentLabel(), "go");
  EXPECT_FALSE(g().foreignDelivery.allClear());

  loadBoard(Kind::Overseas, "22", true);
  overseas->allClearProc();
  EXPECT_EQ(g().qmGoldNum, gold + 300);
  EXPECT_EQ(okCount("func_No40"), 5u);
}

// The mark of a paid board outlives the run: a game started again before the done save went out loads the
// same full board, and it leaves without paying or mailing a second time.
TEST_F(Clear, APaidBoardStaysPaidAfterARestart) {
  for (Kind kind : {Kind::Overseas, Kind::Express}) {
    delivery::DeliveryScreen* screen = kind == Kind::Overseas ? overseas.get() : express.get();
    loadBoard(kind, "31", true);
    screen->allClearProc();
    EXPECT_EQ(okCount("func_No40"), 5u);
    const std::int64_t gold = g().qmGoldNum;
    loadBoard(kind, "31", true).allClearPaidSNum.clear();  // what a new run holds in memory
    screen->allClearProc();
    EXPECT_EQ(g().qmGoldNum, gold);
    EXPECT_EQ(okCount("func_No40"), 0u);
    EXPECT_EQ(okCount("func_No16"), 1u);  // the first all-clear's gold alone
    loadBoard(kind, "32", true);
    screen->allClearProc();
    EXPECT_EQ(g().qmGoldNum, gold + 300);
    EXPECT_EQ(okCount("func_No40"), 5u);
    okAll("func_No16");
  }
}

// The express find: one of the page-8 items not yet held, marked and saved; none when all are held.
TEST_F(Clear, TheExpressFindTakesAMissingItem) {
  g().fashionMagazineItemInfoArray8.assign(14, 1);
  express->receiveMagazineItemProc();
  EXPECT_TRUE(sentTo("func_No22").empty());
  EXPECT_EQ(at(Kind::Express, "mc_fashionmagazineitemreceiveclip").currentFrame(), 1);

  g().fashionMagazineItemInfoArray8[10] = 0;
  express->receiveMagazineItemProc();
  EXPECT_EQ(g().fashionMagazineItemInfoArray8[10], 1);
  ASSERT_EQ(sentTo("func_No22").size(), 1u);
  EXPECT_EQ(lastField("fashionMagazineItemInfoArray8"), "1,1,1,1,1,1,1,1,1,1,1,1,1,1");
  EXPECT_EQ(at(Kind::Express, "mc_fashionmagazineitemreceiveclip").currentFrame(), 2);
  EXPECT_EQ(at(Kind::Express, "mc_fashionmagazineitemreceiveclip.mc_item").currentFrame(), 11);
}

// The overseas unit's find never comes once page 1's item 13 is held; over many units it comes, once.
TEST_F(Clear, TheOverseasFindComesOnlyUntilItIsHeld) {
  loadBoard(Kind::Overseas, "3", false);
  g().fashionMagazineItemInfoArray1.assign(14, 0);
  g().fashionMagazineItemInfoArray1[12] = 1;
  for (int i = 0; i < 400; ++i) overseas->oneClearProc(2, "500", 1);
  EXPECT_TRUE(sentTo("func_No22").empty());

  g().fashionMagazineItemInfoArray1[12] = 0;
  for (int i = 0; i < 2000; ++i) overseas->oneClearProc(2, "500", 1);
  EXPECT_EQ(g().fashionMagazineItemInfoArray1[12], 1);
  EXPECT_EQ(sentTo("func_No22").size(), 1u);
}

// Frame 44: the warehouse switch goes out of view and the server's time is asked for the done step; frame
// 67: new orders are drawn and registered.
TEST_F(Clear, ThePlaneLeavesForTheCoolDownAndLandsWithNewOrders) {
  struct Case {
    Kind kind;
    const char* registration;
  };
  for (const Case& c : {Case{Kind::Overseas, "func_No34"}, Case{Kind::Express, "func_No56"}}) {
    g().warehouseAddHoldNum = 1;
    screen(c.kind).warehouseSwitchInView(true);
    screen(c.kind).planeEffectEnd();
    EXPECT_LT(at(c.kind, "mc_warehousemenuclip").x(), 0);
    EXPECT_EQ(okCount("func_No62"), 1u);
    screen(c.kind).planeLandingEnd();
    EXPECT_EQ(endpoint(scripted.sent.size() - 1), c.registration);
    EXPECT_EQ(delivery::boardOf(g(), c.kind).orders[4].progress, 0);
    EXPECT_GT(delivery::boardOf(g(), c.kind).orders[4].num, 0);
  }
}

}  // namespace
