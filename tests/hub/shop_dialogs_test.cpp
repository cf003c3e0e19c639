// The shop's purchase dialog tapped through its wait to its result against the built-in server, the
// shortage dialogs and where their buttons lead, and the research result.
#include "hub/shop_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/device_events.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "rules/shop_purchase.h"
#include "rules/wallet.h"
#include "server/link.h"
#include "server/way_in.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/game_fixture.h"

namespace {

using server::Json;

// The tests act on the real popup through stage taps and the back key, then read three things: the
// game state in g(), the dialog's own clips and the record the server hands back. Nothing moves
// between frames by itself, so a test has to call steps, settle or popup before it looks at a
// result.
class ShopDialogsTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    signIn->failSignIn = true;  // the test makes its own account
  }
  // Reads the record of whichever uid g() holds now, so the account must have been made and its
  // uid stored first.
  Json load() { return post("Load_Data", {{"ud", std::to_string(g().myUid)}}); }
  // A new boutique on the server, loaded into the game, with the shop open over the map.
  void openShopOfNewBoutique() {
    const Json made = post("New_Make_id", {{"un", "Mint"}, {"mk", "m1"}});
    // The uid has to be stored before load() runs on the next line, because load() posts
    // g().myUid.
    g().myUid = made.at("uid").get<std::int64_t>();
    ASSERT_TRUE(server::applyRecord(g(), load()));
    g().stageNum = 3;
    game::menuProc(g(), 1);
    game::menuProc(g(), 5);
  }
  void settle() {
    // Gives open requests at most 40 frames to be answered, then five more so that the game can
    // act on the replies. It doesn't fail when a request is still open after that; the checks that
    // follow have to notice.
    for (int i = 0; i < 40 && http->inFlight() > 0; ++i) steps(1);
    steps(5);
  }
  stage::Point middle(const stage::Clip& c) {
    // Stage bounds are used because the pointer calls take stage coordinates, not those of the
    // dialog.
    const stage::Rect b = c.stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
  }
  void tapAt(stage::Point p) {
    app->stage.pointerDown(p);
    app->stage.pointerUp(p);
  }
  void tap(const stage::Clip& c) { tapAt(middle(c)); }
  stage::Clip& host() { return g().messageMC->clip(); }
  std::string popup() {
    // Lets 30 frames pass before looking, so an assertion on popup() also moves the game on. A
    // closed dialog gives "", whatever frame the clip was left on.
    steps(30);
    return g().isMessageNum ? g().messageMC->frameName() : "";
  }
  // The passion, luck and shop-point shortages are only moved to from a shown dialog.
  void showShortage(const std::string& name) {
    game::messageMCOpen(g(), "broochshortage");
    steps(30);
    g().messageMC->moveTo(name);
  }
};

TEST_F(ShopDialogsTest, TenBatchesOfCarrotsGoThroughTheWaitToTheResultAndTheServerKeepsThem) {
  openShopOfNewBoutique();
  // The grant is settled before the balance is read, so the gold noted below is the amount the
  // server should hold just before the purchase.
  rules::goldPlusProc(g(), 20000);
  settle();
  const std::int64_t gold = g().qmGoldNum;
  std::vector<int> stories;
  g().storyEventTyp2Proc = [&](game::mainclip&, int id) { stories.push_back(id); };

  ASSERT_TRUE(rules::shopItemSelectSet(g(), 5, 1, 10));
  game::messageMCOpen(g(), "shopitembuy");
  ASSERT_EQ(popup(), "shopitembuy");
  EXPECT_EQ(host().child("txt_name18").text(), "당근");
  EXPECT_EQ(host().child("txt_price18").text(), "10000");
  EXPECT_EQ(host().child("txt_earn18").text(), "10000");
  EXPECT_EQ(host().child("mc_shopitemdp18").frameLabel(), "dp5_1");
  EXPECT_EQ(host().child("mc_pricetyp18").currentFrame(), 2) << "gold";

  // The point is worked out once, before the first tap, so that the second tap lands on the same
  // spot even though the button no longer answers there.
  const stage::Point yes = middle(host().child("btn_yes18"));
  tapAt(yes);
  tapAt(yes);  // the second tap finds the button gone
  // Reads the frame name directly, since popup() would run 30 frames and the wait could be over by
  // then.
  EXPECT_EQ(g().messageMC->frameName(), "shopitembuying");
  settle();
  ASSERT_EQ(popup(), "shopitembuyend");
  EXPECT_EQ(host().child("txt_name19").text(), "당근");
  tap(host().child("btn_yes19"));
  EXPECT_EQ(g().isMessageNum, 0);
  EXPECT_EQ(stories, std::vector<int>{46}) << "the end ran after the first consumable purchase";
  settle();

  // The record is fetched again to show that the purchase was stored, not just applied in memory.
  // Paying for both taps would leave gold - 20000 here.
  const Json record = load();
  EXPECT_EQ(record["info"][0]["qmGoldNum"].dump(), std::to_string(gold - 10000)) << "paid once";
  // The holdings are stored as text joined by commas. Taking six characters includes the comma, so
  // a count such as 100000 would not pass for 10000.
  EXPECT_EQ(record["Item"][0]["shopItemHoldInfoArray"].get<std::string>().substr(0, 6), "10000,");
  EXPECT_EQ(g().shopItemHoldInfoArray[0], 10000);
  // Ten batches bought together leave this counter at 1, not at 10.
  EXPECT_EQ(g().achieveProgressNumArray[13], 1);
}

TEST_F(ShopDialogsTest, AWarehouseRackWaitsForTheFacilitySaveAndTheBackKeyEnds) {
  openShopOfNewBoutique();
  g().qmBroochNum = 20;  // exactly the price
  const int racks = g().warehouseClothRackHoldNum;
  int ends = 0;
  // Counts story 56 alone; calls with another id add nothing.
  g().storyEventTyp2Proc = [&](game::mainclip&, int id) { ends += id == 56; };
  ASSERT_TRUE(rules::shopItemSelectSet(g(), 6, 3));
  game::messageMCOpen(g(), "shopitembuy");
  ASSERT_EQ(popup(), "shopitembuy");
  tap(host().child("btn_yes18"));
  settle();
  ASSERT_EQ(popup(), "shopitembuyend");
  // By the time the result shows, the pending facility save must have been cleared.
  EXPECT_EQ(g().dataShopInfoTypNum, 0);
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_EQ(g().isMessageNum, 0);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(load()["shop"][0]["warehouseClothRackHoldNum"].dump(), std::to_string(racks + 1));
}

TEST_F(ShopDialogsTest, ShortByOneShowsTheShortageWhoseYesOpensTheShopOnItsTab) {
  std::vector<int> tabs;
  g().shopMenuNumSet = [&](game::mainclip&, int tab) { tabs.push_back(tab); };
  game::menuProc(g(), 1);
  // One less than the 10000 that this same selection costs in the first test.
  g().qmGoldNum = 9999;
  ASSERT_TRUE(rules::shopItemSelectSet(g(), 5, 1, 10));
  game::messageMCOpen(g(), "shopitembuy");
  ASSERT_EQ(popup(), "shopitembuy");
  // Noted just before the tap, so the later comparison catches a request sent for a purchase that
  // can't be paid.
  const std::size_t sent = http->inFlight();
  tap(host().child("btn_yes18"));
  EXPECT_EQ(popup(), "goldshortage");
  EXPECT_EQ(g().shopPrevNum, 5);
  EXPECT_EQ(g().qmGoldNum, 9999) << "nothing paid";
  EXPECT_EQ(http->inFlight(), sent);
  tap(host().child("btn_yes21"));
  EXPECT_EQ(g().isMessageNum, 0);
  EXPECT_EQ(tabs, std::vector<int>{4});
  EXPECT_EQ(g().gameMenuNum, 5);
  EXPECT_EQ(g().shopPrevNum, 5) << "yes keeps the screen noted";

  struct Row {
    const char* dialog;
    const char* yes;
    int tab;
  };
  for (const Row& r : {Row{"passionshortage", "btn_yes32", 2}, Row{"luckshortage", "btn_yes33", 3}}) {
    tabs.clear();
    // Goes back to the map for each row; otherwise the 5 left by the row before would satisfy the
    // menu check.
    game::menuProc(g(), 1);
    showShortage(r.dialog);
    ASSERT_EQ(popup(), r.dialog);
    tap(host().child(r.yes));
    EXPECT_EQ(tabs, std::vector<int>{r.tab}) << r.dialog;
    EXPECT_EQ(g().gameMenuNum, 5) << r.dialog;
  }

  // During a business day the gold shortage's yes only closes.
  tabs.clear();
  game::menuProc(g(), 1);
  g().mapStoreMenuNum = 21;
  game::messageMCOpen(g(), "goldshortage");
  ASSERT_EQ(popup(), "goldshortage");
  tap(host().child("btn_yes21"));
  EXPECT_EQ(g().isMessageNum, 0);
  EXPECT_TRUE(tabs.empty());
  EXPECT_EQ(g().gameMenuNum, 1);

  // Without a shop to go to, the screen that shows stays.
  g().menuMC[5] = nullptr;
  game::menuProc(g(), 10);
  game::messageMCOpen(g(), "goldshortage");
  ASSERT_EQ(popup(), "goldshortage");
  tap(host().child("btn_yes21"));
  EXPECT_EQ(g().isMessageNum, 0);
  EXPECT_EQ(g().gameMenuNum, 10);
  EXPECT_TRUE(attached(10));
}

TEST_F(ShopDialogsTest, NegativeButtonsAndTheBackKeyForgetTheScreen) {
  int boards = 0;
  g().foreignDeliveryViewSet = [&](game::mainclip&) { ++boards; };
  struct Row {
    const char* dialog;
    const char* button;  // "" for the back key
    int prev;
    int prevAfter;
    // A running total, as the counter isn't cleared between rows. The first row's back key takes
    // it to 1 and each later row must leave it there.
    int boardsAfter;
  };
  const Row rows[] = {
      {"broochshortage", "", 7, 0, 1},  // the overseas board redraws on the back key only
      {"broochshortage", "btn_yes20", 7, 7, 1},
      {"broochshortage", "btn_no20", 7, 0, 1},
      {"goldshortage", "btn_no21", 5, 0, 1},
      {"goldshortage", "", 4, 0, 1},
      {"passionshortage", "btn_no32", 5, 0, 1},
      {"luckshortage", "", 5, 0, 1},
      {"shoppointshortage", "btn_yes34", 5, 0, 1},
      {"shoppointshortage", "", 5, 0, 1},
  };
  boards = 0;
  // The overseas screen on top with an open board: the only one the back key redraws.
  g().gameMenuNum = 7;
  g().foreignDelivery.orders[0].num = 5;
  g().foreignDelivery.isTimer = 2;
  for (const Row& r : rows) {
    // Set again for each row because most rows end with it at 0, which would hide whether this
    // row's button cleared it.
    g().shopPrevNum = r.prev;
    showShortage(r.dialog);
    ASSERT_EQ(popup(), r.dialog);
    if (*r.button)
      tap(host().child(r.button));
    else
      game::_onKeyDown(g(), game::Key::Back);
    EXPECT_EQ(g().isMessageNum, 0) << r.dialog << " " << r.button;
    EXPECT_EQ(g().shopPrevNum, r.prevAfter) << r.dialog << " " << r.button;
    EXPECT_EQ(boards, r.boardsAfter) << r.dialog << " " << r.button;
  }
}

TEST_F(ShopDialogsTest, TheResearchResultShowsTheCostumeOfItsTabAndItem) {
  int ends = 0;
  g().researchClothGetEnd = [&](game::mainclip&) { ++ends; };
  struct Row {
    int tab, item;
    const char* label;
  };
  // Tab 3 item 2 would fit five costumes a tab, (3 - 1) * 5 + 2 = 12, but the same sum gives 40
  // for tab 8 item 5, where c39 is expected. The label therefore can't come from a fixed five per
  // tab.
  for (const Row& r : {Row{1, 1, "c1"}, Row{3, 2, "c12"}, Row{8, 5, "c39"}}) {
    g().researchItemTyp = r.tab;
    g().researchItemNo = r.item;
    game::messageMCOpen(g(), "researchclothgetend");
    ASSERT_EQ(popup(), "researchclothgetend");
    EXPECT_EQ(host().child("mc_cloth22").frameLabel(), r.label);
    tap(host().child("btn_yes22"));
    EXPECT_EQ(g().isMessageNum, 0);
  }
  EXPECT_EQ(ends, 3);
}

}  // namespace
