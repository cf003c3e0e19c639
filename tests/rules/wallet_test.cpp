// The wallet and the currency calls: the local change at once, the signed amount sent, the server's total
// winning, the repair of a total below zero, and what a gain's reply moves on.
#include "rules/wallet.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "record/totals.h"
#include "server/counted.h"
#include "server/link.h"
#include "support/scripted_game.h"

namespace {

// Shop points are spent only as a price of any currency (the magazine's, the mystery house's).
void shopPointMinus(game::mainclip& game, std::int64_t amount) {
  rules::currencyMinusProc(game, data::RewardKind::ShopPoint, amount);
}

class WalletTest : public testing_support::ScriptedGame {
 protected:
  // A purchase in the shop waits on its wait frame for the prize's reply.
  void shopPurchaseWaits() {
    g().gameMenuNum = 5;
    showPopup("shopitembuy", "shopitembuying");
  }
};

TEST_F(WalletTest, SpendsAndGainsSendSignedAmounts) {
  struct Row {
    void (*op)(game::mainclip&, std::int64_t);
    std::int64_t amount;
    const char* endpoint;
    const char* key;
    const char* sent;
    std::int64_t game::mainclip::*balance;
    std::int64_t after;  // from a balance of 300
  };
  const Row rows[] = {
      {rules::goldMinusProc, 500, "func_No17", "gd", "-500", &game::mainclip::qmGoldNum, -200},
      {rules::goldPlusProc, 100, "func_No16", "gd", "100", &game::mainclip::qmGoldNum, 400},
      {rules::broochMinusProc, 30, "func_No11", "bh", "-30", &game::mainclip::qmBroochNum, 270},
      {rules::passionPlusProc, 50, "func_No12", "ps", "50", &game::mainclip::qmPassionNum, 350},
      {rules::luckMinusProc, 5, "func_No15", "lc", "-5", &game::mainclip::qmLuckNum, 295},
      {rules::shopPointPlusProc, 7, "func_No18", "sp", "7", &game::mainclip::qmShopPointNum, 307},
      {shopPointMinus, 7, "func_No19", "sp", "-7", &game::mainclip::qmShopPointNum, 293},
  };
  for (const Row& r : rows) {
    g().*r.balance = 300;
    r.op(g(), r.amount);
    EXPECT_EQ(g().*r.balance, r.after) << r.endpoint;
    EXPECT_EQ(lastUrl(), std::string("https://example.test/app/") + r.endpoint);
    EXPECT_EQ(lastField("ud"), "42");
    EXPECT_EQ(lastField(r.key), r.sent) << r.endpoint;
    scripted.answer(200, R"({"result":"error","message":"NotValueScope"})");
    EXPECT_EQ(g().*r.balance, 300) << "a refusal puts back what the server holds";
  }
  rules::broochPlusProc(g(), 2, "광고");
  EXPECT_EQ(lastField("lg"), "광고");
}

// Near the bound on totals the balance stops at it and never wraps, and a reply's total, a refusal's and a
// loaded one are kept within it too. Shop points, which the top bar does not show: its boxes are sized for
// the totals of real play.
TEST_F(WalletTest, ABalanceNeverPassesTheBoundOnTotals) {
  constexpr std::int64_t bound = record::maxTotal;
  constexpr std::int64_t end64 = std::numeric_limits<std::int64_t>::max();
  struct Row {
    const char* what;
    std::int64_t balance;
    void (*op)(game::mainclip&, std::int64_t);
    std::int64_t amount;
    std::int64_t after;
    const char* reply;  // "" for none
    std::int64_t answered;
  };
  const Row rows[] = {
      {"a gain to the bound", bound - 5, rules::shopPointPlusProc, 5, bound, "", bound},
      {"a gain past the bound", bound - 5, rules::shopPointPlusProc, 6, bound,
       R"({"result":"error","message":"NotValueScope","ShopPoint":999999999999994})", bound - 5},
      {"a gain near the end of 64 bits", end64 - 1, rules::shopPointPlusProc, end64, bound, "", bound},
      {"a spend of the end of 64 bits", 100, shopPointMinus, end64, -bound,
       R"({"result":"error","message":"NotValueScope","ShopPoint":100})", 100},
      {"a reply past the bound", 100, rules::shopPointPlusProc, 10, 110,
       R"({"result":"ok","ShopPoint":9223372036854775807})", bound},
      {"a refused spend brings the server's total", 5000, shopPointMinus, 2000, 3000,
       R"({"result":"error","message":"NotValueScope","ShopPoint":500})", 500},
      {"a refusal without a total puts the amount back", 5000, shopPointMinus, 2000, 3000,
       R"({"result":"error","message":"NotMember"})", 5000},
  };
  for (const Row& r : rows) {
    g().qmShopPointNum = r.balance;
    r.op(g(), r.amount);
    EXPECT_EQ(g().qmShopPointNum, r.after) << r.what;
    scripted.answer(200, *r.reply != '\0' ? r.reply : R"({"result":"ok"})");
    EXPECT_EQ(g().qmShopPointNum, r.answered) << r.what;
  }
}

// The magazine and the mystery house show their own shop points: a spend's reply redraws them, a refused or
// broken one too, so that they show the balance the spend left and not the one before it.
TEST_F(WalletTest, ASpendsReplyOfAnyKindRedrawsTheShopPointsOnShow) {
  int redrawn = 0;
  g().shopPointSet = [&redrawn](game::mainclip&, int) { ++redrawn; };
  g().gameMenuNum = 14;
  // A broken reply goes out again until the retries run out; only its last answer is final.
  const int retries = g().dataConnectCheckMaxNum;
  const std::pair<const char*, int> cases[] = {{R"({"result":"ok","ShopPoint":40})", 1},
                                               {R"({"result":"error","message":"NotValueScope"})", 1},
                                               {"{broken", retries + 1}};
  for (const auto& [body, answers] : cases) {
    const int before = redrawn;
    shopPointMinus(g(), 5);
    for (int k = 0; k < answers; ++k) scripted.answer(200, body);
    EXPECT_EQ(redrawn, before + 1) << body;
  }
  g().shopPointSet = nullptr;
}

TEST_F(WalletTest, ABrokenReplyGoesOutAgainAsItWasAndAtTheLimitEndsInTheConnectionError) {
  g().qmGoldNum = 300;
  rules::goldPlusProc(g(), 100);
  const std::size_t first = scripted.sent.size() - 1;
  scripted.answer(200, R"({"result":"ok",)");
  ASSERT_EQ(scripted.sent.size(), first + 2);
  EXPECT_EQ(scripted.sent[first + 1].form, scripted.sent[first].form) << "the same request id";
  scripted.answer(200, R"({"result":"ok","Gold":400})");
  EXPECT_EQ(g().qmGoldNum, 400);
  EXPECT_EQ(g().dataConnectCheckNum, 0);
  rules::goldMinusProc(g(), 50);
  for (int k = 0; k < g().dataConnectCheckMaxNum; ++k) scripted.answer(200, "<html>");
  EXPECT_EQ(g().isMessageNum, 0);
  scripted.answer(200, "<html>");
  EXPECT_EQ(g().isMessageNum, 1);
  EXPECT_EQ(g().isMessageFrame, "connectionerror");
}

TEST_F(WalletTest, TheServersTotalWinsAndANegativeOneIsRepaired) {
  g().qmGoldNum = 300;
  rules::goldMinusProc(g(), 500);
  scripted.answer(200, R"({"result":"ok","Gold":-150})");
  EXPECT_EQ(g().qmGoldNum, -150);
  EXPECT_EQ(lastUrl(), "https://example.test/app/func_No16");
  EXPECT_EQ(lastField("gd"), "150");
  scripted.answer(200, R"({"result":"ok","Gold":"0"})");
  EXPECT_EQ(g().qmGoldNum, 0);

  rules::broochMinusProc(g(), 10);
  scripted.answer(200, R"({"result":"ok","Brooch":-3})");
  EXPECT_EQ(lastField("bh"), "3");
  EXPECT_EQ(lastField("lg"), "브로치마이너스해결");
  scripted.answer(200, R"({"result":"ok","Brooch":0})");

  const auto sent = scripted.sent.size();
  shopPointMinus(g(), 4);
  scripted.answer(200, R"({"result":"ok","ShopPoint":0})");
  EXPECT_EQ(scripted.sent.size(), sent + 1) << "a total of 0 needs no repair";

  // Two gains in flight: the later reply sets the final total; a reply without its total keeps the value.
  g().qmGoldNum = 0;
  rules::goldPlusProc(g(), 100);
  rules::goldPlusProc(g(), 100);
  EXPECT_EQ(g().qmGoldNum, 200);
  scripted.answer(200, R"({"result":"ok","Gold":100})");
  scripted.answer(200, R"({"result":"ok"})");
  EXPECT_EQ(g().qmGoldNum, 100);
}

TEST_F(WalletTest, AGainsReplyMovesOnWhatWaitsForIt) {
  // The day close counts the gains it started itself, and nothing moves the purchase's dialog meanwhile.
  int closes = 0;
  g().salesEndDataSaveDoneProc = [&](game::mainclip&) { ++closes; };
  shopPurchaseWaits();
  g().isGameResulting = 1;
  server::countDayCloseSave(g());
  rules::passionPlusProc(g(), 10);
  rules::goldPlusProc(g(), 5);  // a level-up's reward, sent meanwhile
  scripted.answer(200, R"({"result":"ok","Passion":10})");
  scripted.answer(200, R"({"result":"ok","Gold":5})");
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(g().isSalesEndDataCheckCount, 1);
  EXPECT_EQ(g().isSalesEndDataCheckMax, 1);
  EXPECT_EQ(popup(), "shopitembuying");
  g().isGameResulting = 0;

  // Outside a close the shop's purchase moves on to its result; over the overseas board a gold gain does not.
  rules::goldPlusProc(g(), 10);
  scripted.answer(200, R"({"result":"ok","Gold":10})");
  EXPECT_EQ(popup(), "shopitembuyend");
  shopPurchaseWaits();
  g().gameMenuNum = 7;
  g().mapStoreMenuNum = 21;
  rules::goldPlusProc(g(), 10);
  scripted.answer(200, R"({"result":"ok","Gold":20})");
  EXPECT_EQ(popup(), "shopitembuying");
  // A gain's reply never turns another dialog into the purchase's result.
  g().gameMenuNum = 5;
  game::messageMCOpen(g(), "levelup");
  rules::luckPlusProc(g(), 3);
  scripted.answer(200, R"({"result":"ok","Luck":3})");
  EXPECT_EQ(popup(), "levelup");

  // A costume draw waiting for its prize goes on once.
  int draws = 0;
  g().clothDrawDataEndProc = [&](game::mainclip&) { ++draws; };
  g().dataDrawNum = 1;
  rules::luckPlusProc(g(), 5);
  scripted.answer(200, R"({"result":"ok","Luck":8})");
  EXPECT_EQ(draws, 1);

  // A purchase waiting on an answer that says "error" would wait for ever: its wait shows the failure.
  g().dataDrawNum = 0;
  shopPurchaseWaits();
  rules::goldPlusProc(g(), 10);
  scripted.answer(200, R"({"result":"error","message":"NotValueScope"})");
  EXPECT_EQ(popup(), "shopitembuying");
  EXPECT_TRUE(g().messageMC->clip().child("mc_fail26").visible());
}

TEST_F(WalletTest, PassionAndLuckGainsCountForTheirQuests) {
  std::vector<std::pair<int, std::int64_t>> counted;
  g().questProgressNumPlus = [&](game::mainclip&, int kind, std::int64_t n) {
    counted.emplace_back(kind, n);
  };
  struct Row {
    int quest;
    void (*op)(game::mainclip&, std::int64_t);
    std::int64_t amount;
    bool counts;
  };
  const Row rows[] = {
      {4, rules::passionPlusProc, 50, true},  {11, rules::passionPlusProc, 50, false},
      {0, rules::passionPlusProc, 50, false}, {5, rules::luckPlusProc, 0, false},
      {5, rules::luckPlusProc, 9, true},      {5, rules::passionPlusProc, 9, false},
  };
  for (const Row& r : rows) {
    counted.clear();
    g().questTypNum = r.quest;
    r.op(g(), r.amount);
    EXPECT_EQ(counted.size(), r.counts ? 1u : 0u) << r.quest;
    if (r.counts) {
      EXPECT_EQ(counted[0], std::make_pair(r.quest, r.amount));
    }
  }
}

}  // namespace
