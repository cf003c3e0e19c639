// The currency calls: a gain adds an amount of 0 or more, a spend takes one of 0 or less, and the total stays
// within 0 and the bound on totals; a call that would break one of these is refused with the total as it is.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include "backend/fixture.h"
#include "record/currencies.h"
#include "record/totals.h"

namespace {

using namespace backend_testing;

// Checks the currency calls at two levels: a walk over the record::currencies table that takes
// each currency through the same gains and spends, and tests that press on the bounds of stored
// numbers. The form built here holds the signed amount under the currency's own field name, and
// adds a reason only for a gain whose currency has a reason field. Balances that ordinary calls
// would not easily reach are written straight into the SQLite file, then read back through the
// load, the currency calls and the ranking.
backend::Form amountForm(const record::Currency& currency, std::string_view endpoint,
                         const std::string& amount) {
  backend::Form form = {{std::string(currency.amount), amount}};
  if (endpoint == currency.gain && !currency.reason.empty()) form[std::string(currency.reason)] = "광고";
  return form;
}

TEST_F(BackendTest, EachCurrencyAddsTheSignedAmountAndAnswersTheTotal) {
  const Player player = newPlayer();
  // The table drives the test, so a currency added to it is covered here without a new case.
  for (const record::Currency& currency : record::currencies) {
    SCOPED_TRACE(std::string(currency.balance));
    // Sends one change and returns the total the reply states, so each line below checks the
    // running balance: 0 + 150, + 0, - 150, - 0, + 1200.
    const auto change = [&](std::string_view endpoint, const std::string& amount) {
      const Answer answer = save(player, std::string(endpoint), amountForm(currency, endpoint, amount));
      EXPECT_EQ(answer.result(), "ok") << answer.body;
      return answer.body.at(std::string(currency.total));
    };
    EXPECT_EQ(change(currency.gain, "150"), 150);
    EXPECT_EQ(change(currency.gain, "0"), 150);
    EXPECT_EQ(change(currency.spend, "-150"), 0);
    // "-0" must pass as a spend of nothing; it is not refused for its sign.
    EXPECT_EQ(change(currency.spend, "-0"), 0);
    EXPECT_EQ(change(currency.gain, "1200"), 1200);
    // The load must agree with the last reply, which shows that the total was stored and not just
    // answered.
    EXPECT_EQ(loaded(load(player), currency.balance), 1200);
  }
}

class AmountsTest : public BackendTest {
 protected:
  // A value written straight into the stored record, as an older server may have left it.
  void store(const Player& player, const std::string& key, const std::string& value) {
    // The connection is local, so it is closed again before the test makes its next call to the
    // backend.
    SQLite::Database db(databaseFile().string(), SQLite::OPEN_READWRITE);
    SQLite::Statement write(db, "UPDATE record SET value = ? WHERE uid = ? AND key = ?");
    write.bind(1, value);
    write.bind(2, player.uid);
    write.bind(3, key);
    // Exactly one row must change, so the key has to be in the player's record already; a mistyped
    // key fails here. The assertion leaves only this helper, and the calling test goes on.
    ASSERT_EQ(write.exec(), 1) << key;
  }
};

TEST_F(AmountsTest, ABadAmountOrRangeIsRefusedAndChangesNothing) {
  const Player player = newPlayer();
  // The refusals below are measured against these balances: 1000 gold, 30 brooches and a passion 5
  // short of the bound. A spend of 1001 would leave -1, and a gain of 6 would end 1 past the
  // bound.
  ASSERT_EQ(save(player, "func_No16", {{"gd", "1000"}}).result(), "ok");
  ASSERT_EQ(save(player, "func_No10", {{"bh", "30"}, {"lg", "광고"}}).result(), "ok");
  const std::string nearBound = std::to_string(record::maxTotal - 5);
  store(player, "qmPassionNum", nearBound);
  const std::string huge = "999999999999999999";
  // The two form builders let a case fill in one bad value and leave the other fields blank, so
  // the refusal can be put down to that value.
  const auto levelSave = [](const std::string& level, const std::string& exp) {
    return backend::Form{{"qGameLevelNum", level}, {"qmGameExpNum", exp}, {"storyEventDoneArray", ""}};
  };
  const auto topSales = [](const std::string& sc, const std::string& sa, const std::string& ca) {
    return backend::Form{{"sc", sc}, {"sa", sa}, {"ca", ca}, {"pa", ""}};
  };
  struct Bad {
    const char* what;
    std::string endpoint;
    backend::Form form;
    std::string message;
    // The reply's total, for a currency call: the balance as it stays.
    const char* totalKey = "";
    std::int64_t total = 0;
  };
  // An amount that reads as a number but has the wrong sign or breaks the total gets NotValueScope
  // together with the unchanged balance. One with too many digits, here 16, is refused as input
  // and no total is checked. The message is compared exactly and its spelling depends on the
  // endpoint: func_No1 and func_No46 answer NotInputParameter, while func_No2, func_No4 and
  // func_No32 answer NotInputParamter.
  const std::vector<Bad> cases = {
      {"a positive spend", "func_No17", {{"gd", "50"}}, "NotValueScope", "Gold", 1000},
      {"a negative gain", "func_No16", {{"gd", "-50"}}, "NotValueScope", "Gold", 1000},
      {"a negative brooch gain", "func_No10", {{"bh", "-1"}, {"lg", "광고"}}, "NotValueScope", "Brooch", 30},
      {"a spend past the balance", "func_No17", {{"gd", "-1001"}}, "NotValueScope", "Gold", 1000},
      {"a spend of no balance", "func_No19", {{"sp", "-1"}}, "NotValueScope", "ShopPoint", 0},
      {"a gain past the bound", "func_No12", {{"ps", "6"}}, "NotValueScope", "Passion", record::maxTotal - 5},
      {"an amount of more digits than the bound",
       "func_No16",
       {{"gd", "1" + std::string(15, '0')}},
       "NotInputParameter"},
      {"level 0", "func_No1", levelSave("0", ""), "NotInputParameter"},
      {"level 201", "func_No1", levelSave("201", ""), "NotInputParameter"},
      {"a huge level", "func_No1", levelSave(huge, ""), "NotInputParameter"},
      {"a negative experience", "func_No1", levelSave("", "-1"), "NotInputParameter"},
      {"area 19", "func_No2",
       [] {
         backend::Form f = unchangedForm("func_No2");
         f["mapAreaNum"] = "19";
         return f;
       }(),
       "NotInputParamter"},
      {"a negative count", "func_No4",
       [] {
         backend::Form f = unchangedForm("func_No4");
         f["materialBoxMaxNum"] = "-30";
         return f;
       }(),
       "NotInputParamter"},
      {"a huge best day", "func_No46", topSales(huge, "", ""), "NotInputParameter"},
      {"huge takings", "func_No46", topSales("", huge, ""), "NotInputParameter"},
      {"negative takings", "func_No46", topSales("", "-1", ""), "NotInputParameter"},
      {"a negative count of costumes", "func_No46", topSales("", "", "-1"), "NotInputParameter"},
      {"a negative quest progress",
       "func_No32",
       {{"qn", "1"}, {"questChallengeNum", "10"}, {"questProgressNum", "-5"}},
       "NotInputParamter"},
  };
  // Taken after the balances are set up, so it is the state that all the refused calls together
  // must leave as it was.
  const Json before = load(player);
  for (const Bad& bad : cases) {
    const Answer answer = save(player, bad.endpoint, bad.form);
    EXPECT_EQ(answer.result(), "error") << bad.what;
    EXPECT_EQ(answer.message(), bad.message) << bad.what;
    if (*bad.totalKey != '\0') {
      // The default is a null Json, so a reply that lacks the total fails the check, even where
      // the expected balance is 0.
      EXPECT_EQ(answer.body.value(bad.totalKey, Json()), bad.total) << bad.what;
    }
  }
  // The load also carries the current time, so this whole comparison needs now to stay untouched
  // between the two loads.
  EXPECT_EQ(load(player), before);
}

TEST_F(AmountsTest, TheEndsOfTheRangesAreTaken) {
  const Player player = newPlayer();
  const std::string top = std::to_string(record::maxTotal);
  // Starting 5 below the bound, a gain of 5 lands exactly on maxTotal, which is still allowed; the
  // case above with a gain of 6 is the first one refused.
  store(player, "qmGoldNum", std::to_string(record::maxTotal - 5));
  EXPECT_EQ(save(player, "func_No16", {{"gd", "5"}}).body.value("Gold", Json()), record::maxTotal);
  EXPECT_EQ(
      save(player, "func_No1", {{"qGameLevelNum", "200"}, {"qmGameExpNum", top}, {"storyEventDoneArray", ""}})
          .result(),
      "ok");
  EXPECT_EQ(save(player, "func_No46", {{"sc", top}, {"sa", top}, {"ca", ""}, {"pa", ""}}).result(), "ok");
  const Json reply = load(player);
  EXPECT_EQ(loaded(reply, "qmGoldNum"), record::maxTotal);
  EXPECT_EQ(loaded(reply, "qGameLevelNum"), 200);
  EXPECT_EQ(loaded(reply, "qmGameExpNum"), record::maxTotal);
  EXPECT_EQ(loaded(reply, "topSalesNum"), record::maxTotal);
}

// A call that moves nothing tells the balance and writes no ledger row, so free calls grow no table.
TEST_F(AmountsTest, AZeroAmountTellsTheBalanceAndWritesNothing) {
  const Player player = newPlayer();
  // Counts the rows of the whole ledger through a fresh read-only connection, so each call sees
  // what the backend has written by then.
  const auto ledgerRows = [&] {
    SQLite::Database db(databaseFile().string(), SQLite::OPEN_READONLY);
    return db.execAndGet("SELECT count(*) FROM ledger").getInt64();
  };
  // The gain comes before the count, so its own ledger row is part of the baseline, and the
  // balance of 70 differs from what an empty record would tell.
  save(player, "func_No16", {{"gd", "70"}});
  const std::int64_t before = ledgerRows();
  for (const char* endpoint : {"func_No16", "func_No17"})
    EXPECT_EQ(save(player, endpoint, {{"gd", "0"}}).body.value("Gold", Json()), 70) << endpoint;
  EXPECT_EQ(ledgerRows(), before);
}

// What an older server let through is read at the nearest end of its range, never as 0, by the load, the
// currency calls and the rankings alike.
TEST_F(AmountsTest, AStoredValueOutOfRangeIsReadAtItsNearestEnd) {
  const Player player = newPlayer();
  // The values fall off both ends. 9223372036854775808 is one more than a signed 64-bit integer
  // holds, and the sales figure is longer still, so a reader that treats overflow as a failed
  // parse and falls back to 0 would fail here.
  store(player, "qmGoldNum", "-2999999999999751");
  store(player, "qmBroochNum", "9223372036854775808");
  store(player, "qGameLevelNum", "999999999999999999");
  store(player, "qmGameExpNum", "-5");
  store(player, "topSalesNum", "99999999999999999999");
  const Json reply = load(player);
  EXPECT_EQ(loaded(reply, "qmGoldNum"), 0);
  EXPECT_EQ(loaded(reply, "qmBroochNum"), record::maxTotal);
  EXPECT_EQ(loaded(reply, "qGameLevelNum"), 200);
  EXPECT_EQ(loaded(reply, "qmGameExpNum"), 0);
  EXPECT_EQ(loaded(reply, "topSalesNum"), record::maxTotal);
  // The gain starts from the clamped balance, 0 + 10 = 10, and not from the negative number in the
  // record. The brooch spend likewise starts from maxTotal.
  EXPECT_EQ(save(player, "func_No16", {{"gd", "10"}}).body.value("Gold", Json()), 10);
  EXPECT_EQ(save(player, "func_No11", {{"bh", "-5"}}).body.value("Brooch", Json()), record::maxTotal - 5);
  const Answer ranking = save(player, "func_No51", {{"tp", "0"}});
  ASSERT_EQ(ranking.result(), "ok") << ranking.body;
  // The reply is searched as text, so the check does not depend on where the ranking puts the
  // figure: the clamped number must appear and the raw stored digits must not.
  EXPECT_NE(ranking.body.dump().find(std::to_string(record::maxTotal)), std::string::npos) << ranking.body;
  EXPECT_EQ(ranking.body.dump().find("99999999999999999999"), std::string::npos) << ranking.body;
}

}  // namespace
