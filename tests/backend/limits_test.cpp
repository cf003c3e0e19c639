// The limits on what costs a caller nothing: accounts and adverts from one address in an hour, and wrong
// coupon codes and keywords by account and by address, each refused once reached until its window closes;
// and the pace of every call, by account and by address.
#include "backend/limits.h"

#include <gtest/gtest.h>

#include "backend/fixture.h"
#include "backend/refusals.h"

namespace {

using namespace backend_testing;

constexpr const char* here = "127.0.0.7";
constexpr const char* there = "127.0.0.8";

class LimitsTest : public BackendTest {
 protected:
  Answer make(const std::string& name, const std::string& peer) {
    return call("New_Make_id", {{"un", name}, {"mk", "id" + name.substr(5)}}, "", peer);
  }
  Answer from(const std::string& peer, const Player& player, const std::string& endpoint,
              backend::Form form) {
    form["ud"] = std::to_string(player.uid);
    return call(endpoint, std::move(form), player.cookie, peer);
  }
};

TEST_F(LimitsTest, OneAddressMakesSoManyAccountsAnHour) {
  openWithSettings(R"({"limits": {"accountsPerAddressHour": 3}})");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(make("Shop " + std::to_string(i), here).message(), "success");
  EXPECT_EQ(make("Shop 3", here).message(), "TryLater");
  EXPECT_EQ(make("Shop 0", here).message(), "success");  // a creation sent again finds its account
  EXPECT_EQ(make("Shop 3", there).message(), "success");
  for (int i = 4; i < 8; ++i) EXPECT_EQ(make("Shop " + std::to_string(i), "").message(), "success");
  now = "2024-05-01 10:59:59";
  EXPECT_EQ(make("Shop 8", here).message(), "TryLater");
  now = "2024-05-01 11:00:00";
  EXPECT_EQ(make("Shop 8", here).message(), "success");
}

// Each quest registered is a row kept for good, so one player registers so many a day.
TEST_F(LimitsTest, APlayerRegistersSoManyQuestsADay) {
  openWithSettings(R"({"limits": {"questsPerAccountDay": 2}})");
  const Player player = newPlayer();
  const auto cycle = [&](const std::string& goal) {
    const Answer made =
        from("", player, "func_No31", {{"qn", "1"}, {"qc", goal}, {"qr", "100"}, {"qp", "0"}});
    if (made.result() == "ok")
      from("", player, "func_No33", {{"sn", std::to_string(made.body.value("nSn", 0))}});
    return made.result() == "ok" ? std::string("ok") : made.message();
  };
  EXPECT_EQ(cycle("10"), "ok");
  EXPECT_EQ(cycle("11"), "ok");
  EXPECT_EQ(cycle("12"), "OverFlow");
  now = "2024-05-02 10:00:01";
  EXPECT_EQ(cycle("12"), "ok");
}

// An IPv6 host is given a whole /64: its addresses count as one caller, another network's apart.
TEST_F(LimitsTest, AnIpv6NetworkCountsAsOneAddress) {
  openWithSettings(R"({"limits": {"accountsPerAddressHour": 2}})");
  EXPECT_EQ(make("Shop 0", "2001:db8:1:2::1").message(), "success");
  EXPECT_EQ(make("Shop 1", "2001:db8:1:2:ffff:1:2:3").message(), "success");
  EXPECT_EQ(make("Shop 2", "2001:db8:1:2::99").message(), "TryLater");
  EXPECT_EQ(make("Shop 3", "2001:db8:1:3::1").message(), "success");
  EXPECT_EQ(make("Shop 4", here).message(), "success");
}

TEST_F(LimitsTest, OneAddressPlacesSoManyAdvertsAnHour) {
  openWithSettings(R"({"limits": {"advertsPerAddressHour": 2}})");
  std::vector<Player> players;
  for (int i = 0; i < 4; ++i)
    players.push_back(newPlayer("Shop " + std::to_string(i), "id" + std::to_string(i)));
  const auto place = [&](const Player& p, const std::string& peer) {
    return from(peer, p, "func_No20", {{"pt", "1"}, {"ino", "Come and see"}});
  };
  EXPECT_EQ(place(players[0], here).result(), "ok");
  EXPECT_EQ(place(players[1], here).result(), "ok");
  EXPECT_EQ(place(players[2], here).message(), "OverFlow");
  EXPECT_EQ(place(players[2], there).result(), "ok");
  EXPECT_EQ(place(players[3], "").result(), "ok");
  EXPECT_EQ(call("func_No21", {}).body["Ad"].size(), 4u);
  now = "2024-05-01 11:00:00";
  EXPECT_EQ(place(players[3], here).result(), "ok");
}

// Each way of guessing: its call, its field, a wrong and the right code, and the answers to both.
struct Guessing {
  const char* endpoint;
  const char* field;
  const char* right;
  const char* wrongAnswer;
  const char* lockedOut;
};
const Guessing guessings[] = {
    {"func_No45", "cp", "WELCOME", "NotFoundCoupon", "MaxUseDailycoupon"},
    {"func_No47", "kw", "ribbon", "NotSame", "TryLater"},
};

TEST_F(LimitsTest, WrongCodesLockOutTheAccountAndTheAddressEvenForTheRightOne) {
  openWithSettings(R"({"coupons": [{"code": "WELCOME", "kind": 1}],
                       "keyword": {"open": true, "word": "ribbon"},
                       "limits": {"couponFailuresPerAccount": 3, "couponFailuresPerAddress": 4,
                                  "keywordFailuresPerAccount": 3, "keywordFailuresPerAddress": 4,
                                  "failureMinutes": 10}})");
  int made = 0;
  for (const Guessing& g : guessings) {
    SCOPED_TRACE(g.endpoint);
    now = "2024-05-01 10:00:00";
    const auto player = [&] {
      const std::string n = std::to_string(++made);
      return newPlayer("Shop " + n, "id" + n);
    };
    const Player rose = player(), lily = player(), iris = player();
    const auto guess = [&](const std::string& peer, const Player& p, const std::string& code) {
      return from(peer, p, g.endpoint, {{g.field, code}, {"lg", "Coupon Use"}});
    };
    // In-process, by account alone.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(guess("", rose, "guess" + std::to_string(i)).message(), g.wrongAnswer);
    EXPECT_EQ(guess("", rose, g.right).message(), g.lockedOut);
    // By address: Lily's three and Iris's one close it to Iris, who has one of her own.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(guess(here, lily, "guess" + std::to_string(i)).message(), g.wrongAnswer);
    EXPECT_EQ(guess(here, iris, "guess").message(), g.wrongAnswer);
    EXPECT_EQ(guess(here, iris, g.right).message(), g.lockedOut);
    EXPECT_EQ(guess(there, iris, g.right).result(), "ok");
    // The window closes ten minutes after its first failure.
    now = "2024-05-01 10:09:59";
    EXPECT_EQ(guess("", rose, g.right).message(), g.lockedOut);
    now = "2024-05-01 10:10:00";
    EXPECT_EQ(guess("", rose, g.right).result(), "ok");
    EXPECT_EQ(guess(here, lily, g.right).result(), "ok");
  }
}

// The counts keep at most so many windows, dropping the one that closes first, and forget closed ones.
TEST(Tally, StaysBoundedAndForgetsClosedWindows) {
  backend::Tally tally(3);
  for (int i = 0; i < 5; ++i) tally.add("caller " + std::to_string(i), 0, 100 + i);
  EXPECT_EQ(tally.size(), 3u);
  EXPECT_EQ(tally.count("caller 1", 0), 0);
  EXPECT_EQ(tally.count("caller 4", 0), 1);
  tally.add("caller 4", 50, 100);
  EXPECT_EQ(tally.count("caller 4", 50), 2);
  EXPECT_EQ(tally.count("caller 4", 104), 0);
  tally.add("caller 9", 200, 10);
  EXPECT_EQ(tally.size(), 1u);
}

TEST(Tally, ReadsTheServersClock) {
  EXPECT_EQ(backend::clockSeconds("2024-03-01 00:00:00") - backend::clockSeconds("2024-02-28 23:59:59"),
            86401);
  EXPECT_EQ(backend::clockSeconds("not a time"), 0);
}

// A bucket of 2 a second holds 4: a burst of 4 passes, then one call each half second, and a bucket left
// alone fills up and is forgotten.
TEST(Rates, ABucketFillsAtItsRateAndHoldsTwoSecondsOfIt) {
  backend::Rates rates;
  struct Step {
    double at;
    int calls;   // calls at `at`
    int passed;  // of them, those taken
  };
  const Step steps[] = {{0, 5, 4}, {0.2, 1, 0}, {0.5, 2, 1}, {1.5, 3, 2}, {100, 5, 4}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.at);
    int passed = 0;
    for (int i = 0; i < step.calls; ++i) passed += rates.take("rose", 2, step.at);
    EXPECT_EQ(passed, step.passed);
  }
  EXPECT_TRUE(rates.take("lily", 2, 100));
  EXPECT_TRUE(rates.take("iris", 2, 200));  // rose's and lily's buckets are full again by now
  EXPECT_EQ(rates.size(), 1u);
  backend::Rates two(2);
  for (const char* who : {"a", "b", "c"}) EXPECT_TRUE(two.take(who, 1, 0));
  EXPECT_EQ(two.size(), 2u);
}

// A call past its rate is refused with 429 and no body, before it changes anything: by its account however
// it comes, and by its address (an IPv6 one by its /64) only when it has one.
TEST_F(LimitsTest, ACallPastItsRateIsRefusedAndChangesNothing) {
  seconds = 0;
  openWithSettings(R"({"limits": {"callsPerAccountSecond": 1, "callsPerAddressSecond": 3}})");
  const Player rose = newPlayer();
  const auto gain = [&](const std::string& peer) {
    return server->handle({"func_No16", {{"ud", std::to_string(rose.uid)}, {"gd", "10"}}, rose.cookie, peer});
  };
  EXPECT_EQ(gain("").status, 200);
  EXPECT_EQ(gain(there).status, 200);
  for (const char* peer : {"", there}) {
    const backend::Response refused = gain(peer);
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.body, "");
  }
  seconds = 1;
  EXPECT_EQ(loaded(load(rose), "qmGoldNum"), 20);
  // The clock takes no account, and in-process no address.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(server->handle({"func_No62", {}, "", ""}).status, 200);
  const auto clock = [&](const std::string& peer) {
    return server->handle({"func_No62", {}, "", peer}).status;
  };
  for (int i = 0; i < 6; ++i) EXPECT_EQ(clock(here), 200);
  EXPECT_EQ(clock(here), 429);
  EXPECT_EQ(clock("127.0.0.9"), 200);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(clock("2001:db8:1:2::" + std::to_string(i + 1)), 200);
  EXPECT_EQ(clock("2001:db8:1:2::99"), 429);
  EXPECT_EQ(clock("2001:db8:1:3::1"), 200);
  seconds = 2;
  EXPECT_EQ(clock(here), 200);
}

// A caller refused again and again is written once an interval, then with the count of what went unwritten;
// another caller has its own line.
TEST_F(LimitsTest, RefusalsPastTheRateAreLoggedOnceAnIntervalWithTheirCount) {
  seconds = 0;
  openWithSettings(R"({"limits": {"callsPerAddressSecond": 1}})");
  const auto clock = [&](const std::string& peer) {
    return server->handle({"func_No62", {}, "", peer}).status;
  };
  const auto refusals = [&] {
    std::vector<std::string> lines;
    for (const std::string& line : log)
      if (line.starts_with("refused ")) lines.push_back(line);
    return lines;
  };
  for (int i = 0; i < 2; ++i) EXPECT_EQ(clock(here), 200);
  for (int i = 0; i < 500; ++i) EXPECT_EQ(clock(here), 429);
  for (int i = 0; i < 4; ++i) clock("127.0.0.9");
  EXPECT_EQ(refusals(),
            (std::vector<std::string>{"refused " + std::string(here) + ": func_No62 -> 429 past its rate",
                                      "refused 127.0.0.9: func_No62 -> 429 past its rate"}));
  seconds = 30;
  for (int i = 0; i < 200; ++i) clock(here);
  EXPECT_EQ(refusals().size(), 2u) << "within the interval";
  seconds = 61;
  for (int i = 0; i < 3; ++i) clock(here);
  ASSERT_EQ(refusals().size(), 4u);
  EXPECT_EQ(refusals()[2],
            "refused 127.0.0.9: 1 more of its refusals not written in the 60 s after its last line");
  EXPECT_EQ(refusals()[3],
            "refused " + std::string(here) +
                ": func_No62 -> 429 past its rate; 697 more of its refusals not written in the 60 s "
                "after its last line");
}

// The store of callers stays bounded: the one told the longest ago goes first, with what it still owes.
TEST(RefusalLog, ForgetsTheCallerToldTheLongestAgoWhenFull) {
  std::vector<std::string> lines;
  {
    backend::RefusalLog refusals([&](const std::string& line) { lines.push_back(line); }, 60, 2);
    for (const char* who : {"a", "a", "b", "c", "a", "b"}) refusals.refused(who, "x", 1);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"refused a: x", "refused b: x",
                                             "refused a: 1 more of its refusals not written in the 60 s "
                                             "after its last line",
                                             "refused c: x", "refused a: x", "refused b: x"}));
}

}  // namespace
