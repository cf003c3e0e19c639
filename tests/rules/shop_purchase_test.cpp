// Shop purchases: the selection's prices, what each tab pays and grants and which saves it sends, the
// upgrades with their limits, the packages, and the step after the reply (story events, offers, refresh).
#include "rules/shop_purchase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/mainclip.h"
#include "server/facility_save.h"
#include "server/owed_calls.h"
#include "support/scripted_game.h"

namespace {

// Exercises a shop purchase from the selection to the step after the reply. A test puts a
// selection into the game state, buys it, and then answers the captured requests in a chosen way
// to see which balances, items and upgrades stay. Requests pile up in scripted.sent for the whole
// test, so a row notes the list's size first and compares only what was added since. Changes are
// made on the device before the server answers, which is why many checks come once before and once
// after a reply.
class ShopPurchaseTest : public testing_support::ScriptedGame {
 protected:
  // The base fixture is set up first. The arrays then get their full size, because tests reach
  // counter n and item n at index n - 1; counters and items start at 0 and achievement levels at
  // 1.
  void SetUp() override {
    ScriptedGame::SetUp();
    g().achieveProgressNumArray = std::vector<int>(20, 0);
    g().achieveLevelArray = std::vector<int>(20, 1);
    g().shopItemHoldInfoArray = std::vector<int>(10, 0);
  }
  // Passes the values on without looking them up, so a row can use a token price and amount of 1
  // where only the tab and number matter.
  void select(int tab, int no, int priceTyp, std::int64_t price, std::int64_t num) {
    pickShopRow(tab, no, priceTyp, price, num);
  }
  // Answers every open request with an error, so that nothing follows and the next request goes out.
  void answerAll() {
    while (!scripted.open.empty()) error();
  }
  // Lists requests in sending order whether or not they have been answered; the result is empty
  // when nothing was sent since the given index.
  std::vector<std::string> endpointsFrom(std::size_t from) const {
    std::vector<std::string> out;
    for (std::size_t i = from; i < scripted.sent.size(); ++i) out.push_back(endpoint(i));
    return out;
  }
};

TEST_F(ShopPurchaseTest, TheSelectionTakesTheRowsPriceAndAmountTimesTheQuantity) {
  struct Row {
    int tab, row, quantity, clothLevel, sundryLevel;
    bool offered;
    int priceTyp;
    std::int64_t price, num;
    const char* name;
    int box = 30;  // the material box's room
  };
  // Only tab 5 multiplies by the quantity: three batches of 5/4 cost 3 * 30 = 90 and give 3 * 12 =
  // 36, while 4/3 stays at 100 for 10000 despite a quantity of 5. Asking for 11 batches of 5/2
  // gives 10 * 3000 = 30000 and 10 * 5 = 50.
  const Row rows[] = {
      {2, 2, 1, 0, 0, true, 1, 300, 350, "350 열정"},
      {4, 3, 5, 0, 0, true, 1, 100, 10000, "10000 골드"},  // only consumables come in batches
      {5, 1, 10, 0, 0, true, 2, 10000, 10000, "당근"},
      {5, 4, 3, 0, 0, true, 1, 90, 36, "수익/경험치획득 2배"},
      {5, 2, 11, 0, 0, true, 2, 30000, 50, "비타8"},  // ten batches at most
      {6, 5, 1, 0, 0, true, 2, 100000, 1, "의상 마네킨 업그레이드"},
      {6, 5, 1, 4, 0, true, 1, 150, 1, "의상 마네킨 업그레이드"},
      {6, 6, 1, 0, 4, true, 1, 100, 1, "잡화 마네킨 업그레이드"},
      {6, 5, 1, 7, 0, false, 0, 0, 0, ""},
      {6, 6, 1, 0, 7, false, 0, 0, 0, ""},
      {6, 1, 1, 0, 0, true, 1, 10, 5, "재료 상자 공간 +5", 195},
      {6, 1, 1, 0, 0, false, 0, 0, 0, "", 200},
      {7, 1, 1, 0, 0, false, 0, 0, 0, ""},
      {8, 3, 1, 0, 0, true, 2, 8100, 1, "아이템 패키지B"},
  };
  for (const Row& r : rows) {
    // Empties the selection and its name so that values left by the row before can't pass for this
    // row's; a row that is not offered must leave them empty.
    select(0, 0, 0, 0, 0);
    g().shopItemName.clear();
    // The level decides the price and its currency: at 0 the cloth mannequin costs 100000 gold, at
    // 4 it costs 150 brooches, and at 7 it is no longer offered. In the same way the box is
    // offered with room for 195 but not for 200.
    g().storeClothMannequinTyp = r.clothLevel;
    g().storeSundryMannequinTyp = r.sundryLevel;
    g().materialBoxMaxNum = r.box;
    const std::string at = std::to_string(r.tab) + "/" + std::to_string(r.row);
    ASSERT_EQ(rules::shopItemSelectSet(g(), r.tab, r.row, r.quantity), r.offered) << at;
    EXPECT_EQ(g().shopItemPriceTyp, r.priceTyp) << at;
    EXPECT_EQ(g().shopItemPrice, r.price) << at;
    EXPECT_EQ(g().shopItemNum, r.num) << at;
    EXPECT_EQ(g().shopItemName, r.name) << at;
  }
  ASSERT_TRUE(rules::warehouseOfferSelectSet(g(), 7));
  EXPECT_EQ(g().shopItemName, "추가 창고 개설");
  EXPECT_EQ(g().shopItemPrice, 100000);
  EXPECT_EQ(g().shopItemPriceTyp, 2);
}

TEST_F(ShopPurchaseTest, EachTabPaysGrantsCountsAndSaves) {
  struct Row {
    int tab, no, priceTyp;
    std::int64_t price, num;
    std::vector<std::string> endpoints;
    // The gains of a currency bought for a currency, sent once the server has taken the price.
    std::vector<std::string> afterPrice;
    // Counts from 1, with 0 for a purchase that advances no counter. Currencies add the amount
    // gained, such as 350, while consumables add 1 for the purchase however many batches it holds.
    int achieve;
    int achieveAfter;
  };
  const Row rows[] = {
      {2, 2, 1, 300, 350, {"func_No11", "func_No25"}, {"func_No12"}, 12, 350},
      {3, 1, 1, 50, 50, {"func_No11", "func_No25"}, {"func_No14"}, 13, 50},
      {4, 5, 1, 500, 60000, {"func_No11", "func_No25"}, {"func_No16"}, 11, 60000},
      // Ten batches of carrots: one item save and one purchase counted.
      {5, 1, 2, 10000, 10000, {"func_No17", "func_No22", "func_No25"}, {}, 14, 1},
      {6, 3, 1, 20, 1, {"func_No11", "func_No2"}, {}, 0, 0},
      {8, 2, 1, 54, 1, {"func_No11", "func_No22"}, {}, 0, 0},
      {8, 1, 1, 270, 1, {"func_No11"}, {"func_No12", "func_No14", "func_No16"}, 0, 0},
      {7, 1, 1, 10, 1, {"func_No11"}, {}, 0, 0},  // the draw is not bought here
  };
  for (const Row& r : rows) {
    g().achieveProgressNumArray = std::vector<int>(20, 0);
    // The same 100000 in each currency lets one subtraction check any row's price, and refills
    // what earlier rows spent.
    g().qmBroochNum = g().qmGoldNum = g().qmPassionNum = g().qmLuckNum = 100000;
    const std::size_t from = scripted.sent.size();
    select(r.tab, r.no, r.priceTyp, r.price, r.num);
    rules::shopItemBuyProc(g());
    const std::string at = std::to_string(r.tab) + "/" + std::to_string(r.no);
    EXPECT_EQ(endpointsFrom(from), r.endpoints) << at;
    EXPECT_EQ(r.priceTyp == 1 ? g().qmBroochNum : g().qmGoldNum, 100000 - r.price) << at;
    if (r.achieve) {
      EXPECT_EQ(g().achieveProgressNumArray[r.achieve - 1], r.achieveAfter) << at;
    }
    // Held until the server answers: the refusals below take a purchase back.
    if (r.tab == 5) {
      EXPECT_EQ(g().shopItemHoldInfoArray[0], 10000) << at;
    }
    // The first comparison above shows that no gain went out with the price; this one starts at
    // the same index, so it also checks that the gains follow in order. The point package sends
    // three after a single price.
    if (!r.afterPrice.empty()) {
      reply(R"({"result":"ok"})");  // the price, taken
      std::vector<std::string> all = r.endpoints;
      all.insert(all.end(), r.afterPrice.begin(), r.afterPrice.end());
      EXPECT_EQ(endpointsFrom(from), all) << at;
    }
    // Comes after the checks because an error can take the purchase back. It also leaves no
    // request open that could hold up the next row's calls.
    answerAll();
  }
}

TEST_F(ShopPurchaseTest, UpgradesStepToTheirLimitsAndSaveOnlyTheirField) {
  struct Row {
    int item;
    // A pointer to member lets one loop set and read a different field for each upgrade.
    int game::mainclip::*field;
    int before, after;
    const char* endpoint;
    const char* key;
    int waitsForFacilitySave;
  };
  using M = game::mainclip;
  // Pairs of rows show the step and the limit: the box goes from 195 to 200 and stays there, and
  // cloth racks stay at 8. The sundry mannequin goes 3, 4, 6, 7 and skips 5, while the cloth
  // mannequin does go from 4 to 5. A rack count above its limit, 9 in the last row, comes down to
  // 4.
  const Row rows[] = {
      {1, &M::materialBoxMaxNum, 195, 200, "func_No4", "materialBoxMaxNum", 0},
      {1, &M::materialBoxMaxNum, 200, 200, "func_No4", "materialBoxMaxNum", 0},
      {2, &M::warehouseHoldNum, 0, 1, "func_No2", "warehouseHoldNum", 1},
      {3, &M::warehouseClothRackHoldNum, 2, 3, "func_No2", "warehouseClothRackHoldNum", 1},
      {3, &M::warehouseClothRackHoldNum, 8, 8, "func_No2", "warehouseClothRackHoldNum", 1},  // still saved
      {4, &M::warehouseSundryRackHoldNum, 4, 4, "func_No2", "warehouseSundryRackHoldNum", 1},
      {5, &M::storeClothMannequinTyp, 4, 5, "func_No7", "storeClothMannequinTyp", 0},
      {6, &M::storeSundryMannequinTyp, 3, 4, "func_No7", "storeSundryMannequinTyp", 0},
      {6, &M::storeSundryMannequinTyp, 4, 6, "func_No7", "storeSundryMannequinTyp", 0},
      {6, &M::storeSundryMannequinTyp, 6, 7, "func_No7", "storeSundryMannequinTyp", 0},
      {6, &M::storeSundryMannequinTyp, 7, 7, "func_No7", "storeSundryMannequinTyp", 0},
      {7, &M::warehouseAddHoldNum, 0, 1, "func_No2", "warehouseAddHoldNum", 1},
      {8, &M::addWarehouseClothRackHoldNum, 5, 6, "func_No2", "addWarehouseClothRackHoldNum", 1},
      {9, &M::addWarehouseSundryRackHoldNum, 9, 4, "func_No2", "addWarehouseSundryRackHoldNum", 1},
  };
  for (const Row& r : rows) {
    // Cleared for each row so that a 1 afterwards comes from this call. It is expected only for
    // the upgrades saved through func_No2.
    g().dataShopInfoTypNum = 0;
    g().*r.field = r.before;
    const std::size_t from = scripted.sent.size();
    rules::shopItemUpgradeProc(g(), r.item);
    const std::string at = std::to_string(r.item) + " from " + std::to_string(r.before);
    EXPECT_EQ(g().*r.field, r.after) << at;
    ASSERT_EQ(scripted.sent.size(), from + 1) << at;
    EXPECT_EQ(endpoint(from), r.endpoint) << at;
    // Compares the whole list of filled fields, so a save that carried a second field would fail.
    EXPECT_EQ(filled(from), std::vector<std::string>{std::string(r.key) + "=" + std::to_string(r.after)})
        << at;
    EXPECT_EQ(g().dataShopInfoTypNum, r.waitsForFacilitySave) << at;
    answerAll();
  }
}

// Whatever the upgrade, a refused save leaves the player as the server holds things: the level it had and
// the price back, with one gain; an accepted one keeps both and gives nothing back.
TEST_F(ShopPurchaseTest, ARefusedUpgradeSaveGivesTheUpgradeAndItsPriceBack) {
  struct Row {
    int item;
    int game::mainclip::*field;
    int before, priceTyp;
    std::int64_t price;
    const char *spend, *save, *gain;
  };
  using M = game::mainclip;
  // Gives for each upgrade the call that spends, the call that saves and the call that gives back.
  // Brooches are spent by func_No11 and returned by func_No10; gold is spent by func_No17 and
  // returned by func_No16.
  const Row rows[] = {
      {1, &M::materialBoxMaxNum, 30, 1, 10, "func_No11", "func_No4", "func_No10"},
      {2, &M::warehouseHoldNum, 0, 2, 30000, "func_No17", "func_No2", "func_No16"},
      {3, &M::warehouseClothRackHoldNum, 2, 1, 20, "func_No11", "func_No2", "func_No10"},
      {4, &M::warehouseSundryRackHoldNum, 1, 1, 20, "func_No11", "func_No2", "func_No10"},
      {5, &M::storeClothMannequinTyp, 0, 2, 100000, "func_No17", "func_No7", "func_No16"},
      {6, &M::storeSundryMannequinTyp, 4, 1, 100, "func_No11", "func_No7", "func_No10"},
      {7, &M::warehouseAddHoldNum, 0, 2, 100000, "func_No17", "func_No2", "func_No16"},
      {8, &M::addWarehouseClothRackHoldNum, 5, 1, 20, "func_No11", "func_No2", "func_No10"},
      {9, &M::addWarehouseSundryRackHoldNum, 1, 1, 20, "func_No11", "func_No2", "func_No10"},
  };
  for (const bool refused : {true, false}) {
    for (const Row& r : rows) {
      const std::string at = std::to_string(r.item) + (refused ? " refused" : " kept");
      const std::int64_t held = 200000;
      g().qmBroochNum = g().qmGoldNum = held;
      g().*r.field = r.before;
      const std::size_t from = scripted.sent.size();
      select(6, r.item, r.priceTyp, r.price, 1);
      rules::shopItemBuyProc(g());
      // Read before any answer, since the upgrade takes effect at once. The assertion below rules
      // out a start at the limit, where a level put back would look the same as one kept.
      const int bought = g().*r.field;
      ASSERT_NE(bought, r.before) << at;
      const std::string total = r.priceTyp == 1 ? "Brooch" : "Gold";
      // Answers the spend first, with the total the server now holds: 200000 - 30000 = 170000 for
      // the first warehouse. The save is answered next, and its refusal must bring the balance
      // back to 200000.
      reply(R"({"result":"ok",")" + total + R"(":)" + std::to_string(held - r.price) + "}");
      if (refused)
        error();
      else
        ok();
      std::int64_t& balance = r.priceTyp == 1 ? g().qmBroochNum : g().qmGoldNum;
      EXPECT_EQ(g().*r.field, refused ? r.before : bought) << at;
      EXPECT_EQ(balance, refused ? held : held - r.price) << at;
      EXPECT_EQ(g().shopUpgradeWaitNo, 0) << at;
      std::vector<std::string> sent = {r.spend, r.save};
      if (refused) sent.emplace_back(r.gain);
      EXPECT_EQ(endpointsFrom(from), sent) << at;
      if (!refused) continue;
      EXPECT_EQ(field(from + 2, r.priceTyp == 1 ? "bh" : "gd"), std::to_string(r.price)) << at;
      // The balance was already back before this answer; the server's total confirms it, and no
      // fourth request may follow.
      reply(R"({"result":"ok",")" + total + R"(":)" + std::to_string(held) + "}");
      EXPECT_EQ(balance, held) << at;
      EXPECT_EQ(scripted.sent.size(), from + 3) << at << ": the refund goes once";
    }
  }
  // A refusal of the facility save that no upgrade sent gives nothing back.
  g().warehouseHoldNum = 1;
  const std::size_t from = scripted.sent.size();
  server::zgQuillaModeShopInfoSave(g(), {{"warehouseHoldNum", "1"}});
  error();
  EXPECT_EQ(endpointsFrom(from), std::vector<std::string>{"func_No2"});
  EXPECT_EQ(g().warehouseHoldNum, 1);
}

// The spend and the save answer on lanes of their own, in either order: a refused save gives back only a
// price the server took, once that is known; a broken save's answer gives nothing back and keeps the
// upgrade, its save owed until the server takes it.
TEST_F(ShopPurchaseTest, AnUpgradeGivesBackOnlyWhatTheServerTook) {
  struct Row {
    const char* at;
    const char* spend;  // the spend's answer: "ok", "error", or "" when it has not come yet
    const char* save;   // the save's answer: "error" or "broken"
    bool saveFirst;
    const char* spendAfter;  // the spend's answer after the save's, when it comes then
    std::int64_t gold;       // the balance at the end
    int level;               // warehouse 1 held at the end
    bool refunded;
  };
  // Gold starts at 50000 and the warehouse costs 30000. A refused spend returns the gold without a
  // gain, so only the second row, where the spend was taken and the save refused, sends a refund.
  // A broken answer leaves 20000 and the warehouse held, because it does not say that the save was
  // refused.
  const Row rows[] = {
      {"both refused", "error", "error", false, "", 50000, 0, false},
      {"save refused, then spend taken", "", "error", true, "ok", 50000, 0, true},
      {"save refused, then spend refused", "", "error", true, "error", 50000, 0, false},
      {"spend taken, save broken", "ok", "broken", false, "", 20000, 1, false},
  };
  for (const Row& r : rows) {
    g().qmGoldNum = 50000;
    g().warehouseHoldNum = 0;
    const std::size_t from = scripted.sent.size();
    select(6, 2, 2, 30000, 1);
    rules::shopItemBuyProc(g());
    ASSERT_EQ(endpointsFrom(from), (std::vector<std::string>{"func_No17", "func_No2"})) << r.at;
    // Answers a chosen request instead of the oldest one, which is what lets the save overtake the
    // spend. The broken body is cut off after its first field and so can't be parsed. A refusal
    // still arrives with status 200 and shows only in the body.
    auto answer = [&](std::size_t i, const std::string& what) {
      const std::string body = what == "ok"       ? R"({"result":"ok","Gold":20000})"
                               : what == "broken" ? R"({"result":"ok",)"
                                                  : R"({"result":"error","message":"NotFound"})";
      // The index must still be open, since erasing the end position is undefined. It is removed
      // before done runs, because the answer can itself send further requests.
      scripted.open.erase(std::find(scripted.open.begin(), scripted.open.end(), i));
      scripted.sent[i].done({200, body, {}});
    };
    if (!r.saveFirst) answer(from, r.spend);
    answer(from + 1, r.save);
    if (r.saveFirst) {
      EXPECT_EQ(scripted.sent.size(), from + 2) << r.at << ": nothing given back before the spend answers";
      answer(from, r.spendAfter);
    }
    const std::vector<std::string> gain = endpointsFrom(from + 2);
    EXPECT_EQ(gain.size(), r.refunded ? 1u : 0u) << r.at;
    if (r.refunded) {
      EXPECT_EQ(field(from + 2, "gd"), "30000") << r.at;
      reply(R"({"result":"ok","Gold":50000})");
    }
    EXPECT_EQ(g().qmGoldNum, r.gold) << r.at;
    EXPECT_EQ(g().warehouseHoldNum, r.level) << r.at;
    // Not taken, the save stays owed at the level the device holds (owed_calls_test.cpp).
    EXPECT_TRUE(server::owes(g(), "func_No2")) << r.at;
    EXPECT_EQ(g().shopUpgradeWaitNo, 0) << r.at;
    // Empties the stored list; otherwise a save owed by this row would satisfy the next row's
    // check by itself.
    g().zgQuillaModeData.set("owedCalls", std::vector<std::string>{});
  }
}

// A purchase of another tab whose grant the server refuses (its currency gain, or the consumables' save)
// after its price went through: the price comes back with one gain of its own, what it added goes (all of
// a package, the gains the server took spent again) and its achievement count goes down; a grant taken
// keeps both and gives nothing back.
TEST_F(ShopPurchaseTest, ARefusedGrantGivesThePriceBackOnce) {
  struct Row {
    int tab, no, priceTyp;
    std::int64_t price, num;
    const char* grant;  // the call whose refusal undoes the purchase
    // The items held right after buying, before any answer; left empty where the row buys
    // currency, and then not compared.
    std::vector<int> added;
  };
  // In the point package only the luck gain is refused, yet the passion and gold that the server
  // accepted must go as well. No row's refund call is also one of its purchase's own calls, so
  // counting that endpoint counts refunds alone.
  const Row rows[] = {
      {2, 1, 1, 50, 50, "func_No12", {}},
      {3, 2, 1, 300, 350, "func_No14", {}},
      {4, 1, 1, 20, 2000, "func_No16", {}},
      {5, 1, 2, 2000, 2000, "func_No22", {2000, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {5, 6, 1, 15, 12, "func_No22", {0, 0, 0, 0, 0, 12, 0, 0, 0, 0}},
      {8, 1, 1, 270, 1, "func_No14", {}},  // the point package: a refused part takes back the whole of it
      {8, 2, 1, 54, 1, "func_No22", {0, 0, 0, 12, 0, 12, 12, 0, 0, 0}},
  };
  for (const bool refused : {true, false}) {
    for (const Row& r : rows) {
      const std::string at =
          std::to_string(r.tab) + "_" + std::to_string(r.no) + (refused ? " refused" : " kept");
      const std::int64_t held = 100000;
      g().qmBroochNum = g().qmGoldNum = held;
      g().qmPassionNum = g().qmLuckNum = 0;
      g().shopItemHoldInfoArray = std::vector<int>(10, 0);
      // Counters are not reset between rows, so the state just before the purchase is what a
      // refusal must restore.
      const std::vector<int> counters = g().achieveProgressNumArray;
      select(r.tab, r.no, r.priceTyp, r.price, r.num);
      rules::shopItemBuyProc(g());
      const auto items = g().shopItemHoldInfoArray;
      const char* refund = r.priceTyp == 1 ? "func_No10" : "func_No16";
      int refunds = 0;
      // Answers the oldest request until none is left, including the gains and refunds that
      // earlier answers set off. Only the row's grant is refused; the price and the refund are
      // accepted.
      while (!scripted.open.empty()) {
        const std::size_t i = scripted.open.front();
        const std::string ep = endpoint(i);
        if (ep == refund) ++refunds;
        if (refused && ep == r.grant)
          error();
        else
          ok();
      }
      std::int64_t& balance = r.priceTyp == 1 ? g().qmBroochNum : g().qmGoldNum;
      if (refused) {
        EXPECT_EQ(balance, held) << at;
        EXPECT_EQ(refunds, 1) << at;
        EXPECT_EQ(g().shopItemHoldInfoArray, std::vector<int>(10, 0)) << at;
        EXPECT_EQ(g().qmPassionNum, 0) << at;
        EXPECT_EQ(g().qmLuckNum, 0) << at;
        // With a brooch price the gold balance is only touched by the grant, so it must be back at
        // its start too: a refused 4/1 may not keep its 2000.
        if (r.priceTyp == 1) {
          EXPECT_EQ(g().qmGoldNum, held) << at;
        }
        EXPECT_EQ(g().achieveProgressNumArray, counters) << at << ": the purchase counts for nothing";
      } else {
        EXPECT_EQ(balance, held - r.price) << at;
        EXPECT_EQ(refunds, 0) << at;
        EXPECT_EQ(g().shopItemHoldInfoArray, items) << at;
      }
      if (!r.added.empty()) {
        EXPECT_EQ(items, r.added) << at;
      }
    }
  }
}

TEST_F(ShopPurchaseTest, PackagesGrantTheirContents) {
  // Package 2 adds 12 to items 4, 6 and 7, turning 1 into 13. Package 3 later adds 1000, 5 and 20
  // to items 1 to 3. The error answered in between removes nothing, because the package was
  // granted directly and no purchase stands behind it.
  g().shopItemHoldInfoArray = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
  rules::shopItemPackageProc(g(), 2);
  EXPECT_EQ(g().shopItemHoldInfoArray, (std::vector<int>{1, 1, 1, 13, 1, 13, 13, 1, 0, 0}));
  EXPECT_EQ(lastField("shopItemHoldInfoArray"), "1,1,1,13,1,13,13,1,0,0");
  EXPECT_EQ(g().shopItemSaveTypNum, 1);
  answerAll();
  rules::shopItemPackageProc(g(), 3);
  EXPECT_EQ(g().shopItemHoldInfoArray, (std::vector<int>{1001, 6, 21, 13, 1, 13, 13, 1, 0, 0}));
  answerAll();
  const std::size_t from = scripted.sent.size();
  g().qmPassionNum = g().qmLuckNum = g().qmGoldNum = 0;
  rules::shopItemPackageProc(g(), 1);
  // Called directly, the package has no price to wait for, so its three gains go out at once.
  EXPECT_EQ(endpointsFrom(from), (std::vector<std::string>{"func_No12", "func_No14", "func_No16"}));
  EXPECT_EQ(g().qmPassionNum, 100);
  EXPECT_EQ(g().qmLuckNum, 100);
  EXPECT_EQ(g().qmGoldNum, 10000);
}

TEST_F(ShopPurchaseTest, AStorysConsumableBonusEndsItsOffer) {
  g().isStoryModeNum = 1;
  g().storyEventRewardTyp = 12;
  // Both offers stand beforehand, so the one still at 1 afterwards shows that a single bonus ends
  // a single offer. Item 5 is found at index 4, and its 12 pieces are added to zero.
  g().storyEventDiscountTypNum12 = g().storyEventDiscountTypNum13 = 1;
  std::vector<std::string> frames;
  g().storyMCMove = [&](game::mainclip&, const std::string& f) { frames.push_back(f); };
  rules::shopItemPlusProc(g(), 5, 12);
  EXPECT_EQ(g().shopItemHoldInfoArray[4], 12);
  EXPECT_EQ(g().storyEventDiscountTypNum12, 0);
  EXPECT_EQ(g().storyEventDiscountTypNum13, 1) << "one offer at a time";
  EXPECT_EQ(frames, std::vector<std::string>{"storyend"});
}

TEST_F(ShopPurchaseTest, TheEndTriesTheTabsStoryEvents) {
  struct Row {
    int tab, no, achieve, count;
    std::vector<int> tried;
  };
  // The counter picks the events: in tab 2 a count of 300 tries 39, while 299 tries 44, 48 and 52
  // in that order. In tab 5 the item matters as well, so at a count of 2 item 5 tries 50 and 54
  // but item 8 only 50. Tabs 6 and 8 need no counter here.
  const Row rows[] = {
      {2, 1, 12, 300, {39}},        {2, 1, 12, 299, {44, 48, 52}}, {3, 2, 13, 300, {40}},
      {3, 2, 13, 50, {45, 49, 53}}, {4, 1, 11, 30000, {38}},       {4, 1, 11, 2000, {43, 47, 51}},
      {5, 3, 14, 1, {46}},          {5, 3, 14, 10, {41}},          {5, 5, 14, 2, {50, 54}},
      {5, 7, 14, 11, {50, 55}},     {5, 8, 14, 2, {50}},           {6, 2, 0, 0, {56}},
      {8, 1, 0, 0, {57}},
  };
  std::vector<int> tried;
  g().storyEventTyp2Proc = [&](game::mainclip&, int id) { tried.push_back(id); };
  for (const Row& r : rows) {
    tried.clear();
    g().achieveProgressNumArray = std::vector<int>(20, 0);
    // An achievement of 0 means that no counter is set; without the test the index would be -1.
    if (r.achieve) g().achieveProgressNumArray[r.achieve - 1] = r.count;
    select(r.tab, r.no, 1, 1, 1);
    rules::shopItemBuyEnd(g());
    EXPECT_EQ(tried, r.tried) << r.tab << "/" << r.no << " at " << r.count;
  }
}

TEST_F(ShopPurchaseTest, TheEndUsesUpOneStoryOffer) {
  using Offers = std::array<int, 8>;  // offers 9..16
  // Gathers the eight separate fields so that a row compares them all at once, which also catches
  // an offer that changed when it should not have. Index 0 is offer 9.
  auto offers = [this] {
    return Offers{g().storyEventDiscountTypNum9,  g().storyEventDiscountTypNum10,
                  g().storyEventDiscountTypNum11, g().storyEventDiscountTypNum12,
                  g().storyEventDiscountTypNum13, g().storyEventDiscountTypNum14,
                  g().storyEventDiscountTypNum15, g().storyEventDiscountTypNum16};
  };
  auto set = [this](const Offers& o) {
    g().storyEventDiscountTypNum9 = o[0];
    g().storyEventDiscountTypNum10 = o[1];
    g().storyEventDiscountTypNum11 = o[2];
    g().storyEventDiscountTypNum12 = o[3];
    g().storyEventDiscountTypNum13 = o[4];
    g().storyEventDiscountTypNum14 = o[5];
    g().storyEventDiscountTypNum15 = o[6];
    g().storyEventDiscountTypNum16 = o[7];
  };
  struct Row {
    Offers before;
    int tab, no;
    Offers after;
  };
  // The first standing offer decides alone. Offer 12 ends with item 5 but not item 8, and offer 13
  // ends with item 7 but not item 4; in neither case is offer 15 touched. In the last row offer 14
  // ends and offer 16 stays.
  const Row rows[] = {
      {{1, 0, 0, 0, 0, 0, 0, 0}, 2, 1, {0, 0, 0, 0, 0, 0, 0, 0}},  // the tab bought is not asked
      {{0, 0, 0, 1, 0, 0, 0, 0}, 5, 8, {0, 0, 0, 1, 0, 0, 0, 0}},  // gift boxes leave offer 12
      {{0, 0, 0, 1, 0, 0, 1, 0}, 2, 1, {0, 0, 0, 1, 0, 0, 1, 0}},  // ... and nothing later is looked at
      {{0, 0, 0, 1, 0, 0, 1, 0}, 5, 5, {0, 0, 0, 0, 0, 0, 1, 0}},
      {{0, 0, 0, 0, 1, 0, 1, 0}, 5, 7, {0, 0, 0, 0, 0, 0, 1, 0}},
      {{0, 0, 0, 0, 1, 0, 1, 0}, 5, 4, {0, 0, 0, 0, 1, 0, 1, 0}},
      {{0, 1, 1, 0, 0, 0, 0, 0}, 8, 1, {0, 0, 1, 0, 0, 0, 0, 0}},
      {{0, 0, 0, 0, 0, 1, 0, 1}, 6, 1, {0, 0, 0, 0, 0, 0, 0, 1}},
  };
  for (const Row& r : rows) {
    set(r.before);
    select(r.tab, r.no, 1, 1, 1);
    rules::shopItemBuyEnd(g());
    EXPECT_EQ(offers(), r.after) << r.tab << "/" << r.no;
  }
}

TEST_F(ShopPurchaseTest, TheEndRefreshesTheShopOrTheDayScenes) {
  // The handlers write to one list, so a row checks their order as well as which of them ran.
  std::vector<std::string> log;
  g().shopMenuPointSet = [&](game::mainclip&) { log.push_back("shop points"); };
  g().shopItemInfoViewProc = [&](game::mainclip&) { log.push_back("shop panel"); };
  g().salesPointSet = [&](game::mainclip&) { log.push_back("floor points"); };
  g().warehouseUnlockViewSet = [&](game::mainclip&, int w) { log.push_back("offers " + std::to_string(w)); };
  g().warehouseDeliveryTimerEnd = [&](game::mainclip&) { log.push_back("truck"); };
  g().warehouseDecoSet = [&](game::mainclip&, int w) { log.push_back("racks " + std::to_string(w)); };
  struct Row {
    int menu, base, tab, no;
    std::vector<std::string> log;
  };
  // An open shop, menu 5, refreshes itself and nothing else. On bases 21 to 24 the floor points
  // come first, followed by the scene of the upgrade bought: offers for items 2 and 7, racks for
  // items 4 and 9, and the truck only for item 2. A consumable bought there refreshes just the
  // points, and the last row refreshes nothing.
  const Row rows[] = {
      {5, 1, 6, 2, {"shop points", "shop panel"}},
      {0, 21, 6, 2, {"floor points", "offers 1", "truck"}},
      {0, 23, 6, 4, {"floor points", "racks 1"}},
      {0, 22, 6, 7, {"floor points", "offers 2"}},
      {0, 24, 6, 9, {"floor points", "racks 2"}},
      {0, 21, 5, 2, {"floor points"}},
      {1, 1, 2, 1, {}},
  };
  for (const Row& r : rows) {
    log.clear();
    g().gameMenuNum = r.menu;
    g().mapStoreMenuNum = r.base;
    select(r.tab, r.no, 1, 1, 1);
    rules::shopItemBuyEnd(g());
    EXPECT_EQ(log, r.log) << r.base << " " << r.tab << "/" << r.no;
  }
}

}  // namespace
