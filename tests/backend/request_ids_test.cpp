// A request that costs or gives something acts once for each request id: sent again with the same id (its
// reply was lost) it gets the first reply and changes nothing; a new id acts again; no id acts as it comes.
#include "record/request_ids.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "backend/endpoints.h"
#include "backend/fixture.h"

namespace {

using namespace backend_testing;

class RequestIdTest : public BackendTest {
 protected:
  RequestIdTest() {
    const auto file = dir.path() / "settings.json";
    std::ofstream(file) << R"({"coupons": [{"code": "WELCOME", "kind": 10}]})";
    open(file);
    rose = newPlayer("Rose Boutique", "rose-id");
    save(rose, "func_No10", {{"bh", "100"}, {"lg", "gift"}});
  }
  Answer send(const Player& p, const std::string& endpoint, backend::Form form, const std::string& id) {
    if (!id.empty()) form[std::string(record::requestIdField)] = id;
    return save(p, endpoint, std::move(form));
  }
  std::int64_t brooches(const Player& p) { return loaded(load(p), "qmBroochNum").get<std::int64_t>(); }
  std::int64_t adverts() { return static_cast<std::int64_t>(call("func_No21", {}).body.at("Ad").size()); }
  std::string transferKey(const Player& p) { return load(p).at("info").at(0).at("qmGameKeyInfo"); }

  Player rose;
};

TEST_F(RequestIdTest, TheSameIdActsOnceAndAnswersAlikeANewIdActsAgain) {
  struct Case {
    std::string endpoint;
    backend::Form form;
    std::function<std::int64_t()> measure;
    std::int64_t step;  // what one acting moves the measure by
  };
  const Case cases[] = {
      {"func_No11", {{"bh", "-7"}}, [&] { return brooches(rose); }, -7},
      {"func_No10", {{"bh", "5"}, {"lg", "gift"}}, [&] { return brooches(rose); }, 5},
      {"func_No20", {{"pt", "1"}, {"ino", "Come and see!"}}, [&] { return adverts(); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.endpoint);
    const std::int64_t before = c.measure();
    const Answer first = send(rose, c.endpoint, c.form, "run1-1");
    ASSERT_EQ(first.result(), "ok") << first.body;
    EXPECT_EQ(send(rose, c.endpoint, c.form, "run1-1").body, first.body);
    EXPECT_EQ(c.measure(), before + c.step);
    EXPECT_EQ(send(rose, c.endpoint, c.form, "run1-2").result(), "ok");
    EXPECT_EQ(c.measure(), before + 2 * c.step);
  }
}

// What a lost reply cost before: a coupon or a rename sent again was refused as done, so the game never
// gave the coupon's gifts nor charged the rename. Without the id they are still refused.
TEST_F(RequestIdTest, AResentRedemptionOrRenameGetsItsFirstAnswer) {
  const Answer coupon = send(rose, "func_No45", {{"cp", "WELCOME"}, {"lg", "Coupon Use"}}, "c-1");
  ASSERT_EQ(coupon.result(), "ok") << coupon.body;
  EXPECT_EQ(send(rose, "func_No45", {{"cp", "WELCOME"}, {"lg", "Coupon Use"}}, "c-1").body, coupon.body);
  EXPECT_EQ(send(rose, "func_No45", {{"cp", "WELCOME"}, {"lg", "Coupon Use"}}, "").message(),
            "ExistUsecoupon");

  const backend::Form rename = {{"ky", transferKey(rose)}, {"nm", "Velvet Bow"}};
  const Answer renamed = send(rose, "func_No50", rename, "c-2");
  ASSERT_EQ(renamed.result(), "ok") << renamed.body;
  EXPECT_EQ(send(rose, "func_No50", rename, "c-2").body, renamed.body);
  EXPECT_EQ(send(rose, "func_No50", rename, "").message(), "Exist");
}

TEST_F(RequestIdTest, AnIdBelongsToOneAccountAndOneEndpoint) {
  const Player mint = newPlayer("Mint Corner", "mint-id");
  save(mint, "func_No10", {{"bh", "100"}, {"lg", "gift"}});
  EXPECT_EQ(send(rose, "func_No11", {{"bh", "-10"}}, "same").body.at("Brooch"), 90);
  EXPECT_EQ(send(mint, "func_No11", {{"bh", "-10"}}, "same").body.at("Brooch"), 90);
  EXPECT_EQ(send(rose, "func_No10", {{"bh", "1"}, {"lg", "gift"}}, "same").body.at("Brooch"), 91);
  EXPECT_EQ(brooches(rose), 91);
  EXPECT_EQ(brooches(mint), 90);
}

TEST_F(RequestIdTest, AMalformedIdIsRefusedAndActsNot) {
  for (const std::string& id : {std::string(" "), std::string("a'b"), std::string(65, 'a')}) {
    EXPECT_EQ(send(rose, "func_No11", {{"bh", "-10"}}, id).message(), "NotInputParameter") << id;
    EXPECT_EQ(send(rose, "func_No20", {{"pt", "1"}, {"ino", "Hi"}}, id).message(), "NotInputParamter") << id;
  }
  EXPECT_EQ(brooches(rose), 100);
  EXPECT_EQ(adverts(), 0);
  EXPECT_EQ(send(rose, "func_No11", {{"bh", "-10"}}, std::string(64, 'a')).result(), "ok");
}

// A grant owed across a kill goes again only at the next start, which may come weeks later: its first reply
// is still there, so the gold lands once.
TEST_F(RequestIdTest, RepliesAreKeptForAMonthAndAFewHundredAtMost) {
  const Json gold = send(rose, "func_No16", {{"gd", "300"}}, "owed-gold").body;
  send(rose, "func_No11", {{"bh", "-1"}}, "old");
  now = "2024-05-20 10:00:00";
  EXPECT_EQ(send(rose, "func_No16", {{"gd", "300"}}, "owed-gold").body, gold) << "kept for weeks";
  EXPECT_EQ(loaded(load(rose), "qmGoldNum").get<std::int64_t>(), gold.at("Gold").get<std::int64_t>());
  now = "2024-06-01 10:00:01";
  rose.cookie = cookieOf(call("Chk_Key", {{"mk", rose.id}}).setCookie);  // its month-old session ended
  EXPECT_EQ(send(rose, "func_No11", {{"bh", "-1"}}, "old").body.at("Brooch"), 98)
      << "forgotten after a month";
  Json last;
  seconds = backend::Options::steadySeconds();  // a game's pace, so the account's call rate never answers 429
  for (int i = 0; i < 200; ++i, *seconds += 1)
    last = send(rose, "func_No16", {{"gd", "1"}}, "gold-" + std::to_string(i)).body;
  EXPECT_EQ(send(rose, "func_No11", {{"bh", "-1"}}, "old").body.at("Brooch"), 97) << "crowded out";
  EXPECT_EQ(send(rose, "func_No16", {{"gd", "1"}}, "gold-199").body, last) << "still kept";
  SQLite::Database db(databaseFile().string());
  EXPECT_EQ(db.execAndGet("SELECT COUNT(*) FROM request_replies").getInt(), 200);
}

// A database made before the server kept replies gets their table at its next start.
TEST_F(RequestIdTest, AnOlderDatabaseGetsTheTableAtStart) {
  server.reset();
  SQLite::Database(databaseFile().string(), SQLite::OPEN_READWRITE).exec("DROP TABLE request_replies");
  open();
  EXPECT_EQ(send(rose, "func_No11", {{"bh", "-10"}}, "r-1").body.at("Brooch"), 90);
  EXPECT_EQ(send(rose, "func_No11", {{"bh", "-10"}}, "r-1").body.at("Brooch"), 90);
  EXPECT_EQ(brooches(rose), 90);
}

TEST(RequestIds, EveryCallThatActsOnceIsAPlayersEndpoint) {
  for (const std::string_view name : record::onceCalls) {
    const backend::Endpoint* endpoint = backend::findEndpoint(name);
    ASSERT_NE(endpoint, nullptr) << name;
    EXPECT_NE(endpoint->access, backend::Access::Anyone) << name;
  }
}

}  // namespace
