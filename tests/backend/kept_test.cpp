// The tables that grow with a player's calls keep at most the settings' number of rows a player, the oldest
// going first, and every rule that reads them still finds what it reads.
#include "backend/kept.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "backend/fixture.h"
#include "backend/mailbox.h"

namespace {

using namespace backend_testing;

constexpr int bound = 100;

class KeptTest : public BackendTest {
 protected:
  // A player here calls far faster than the game does: the call rate is raised out of the way.
  KeptTest() {
    openWithSettings(fmt::format(
        R"({{"keyword": {{"open": true, "word": "ribbon"}},
            "coupons": [{{"code": "DAILY", "kind": 1, "once": false}}, {{"code": "ONCE", "kind": 2}}],
            "limits": {{"ledgerRowsPerCall": {0}, "rowsPerAccount": {0}, "questsPerAccountDay": 1000000,
                        "callsPerAccountSecond": 1000000}}}})",
        bound));
    rose = newPlayer("Rose Boutique", "rose-id");
  }
  // The first column of the first row `sql` finds, ?1 the player.
  std::string value(const std::string& sql) {
    SQLite::Database db(databaseFile().string(), SQLite::OPEN_READONLY);
    SQLite::Statement read(db, sql);
    if (read.getBindParameterCount() > 0) read.bind(1, rose.uid);
    return read.executeStep() ? read.getColumn(0).getString() : "";
  }
  // The clock on the `day`-th server day, and a session of that day (one lasts a month).
  void dayOn(int day) {
    now = fmt::format("2024-{:02}-{:02} 10:00:00", 1 + day / 28 % 12, 1 + day % 28);
    signIn();
  }
  void signIn() { rose.cookie = cookieOf(call("Chk_Key", {{"mk", rose.id}}).setCookie); }
  std::string ud() const { return std::to_string(rose.uid); }
  void expectOk(const Answer& answer) { EXPECT_EQ(answer.result(), "ok") << answer.body; }

  Player rose;
};

TEST_F(KeptTest, EachTableKeepsItsBoundAndTheNewestRowsThatItsRulesRead) {
  struct Case {
    std::string what;
    std::function<void(int)> add;     // makes the i-th row
    std::vector<std::string> counts;  // of the player's rows in each table it fills
    std::string check;  // reads what the newest rows hold, or that nothing hangs on a row that went
    std::string holds;
    std::function<std::string()> rule = {};  // a call whose rule reads the rows kept, and its answer
    std::string answers = {};
  };
  std::vector<std::int64_t> neighbours;
  {
    SQLite::Database db(databaseFile().string(), SQLite::OPEN_READONLY);
    SQLite::Statement all(db, "SELECT uid FROM neighbours ORDER BY uid");
    while (all.executeStep()) neighbours.push_back(all.getColumn(0).getInt64());
  }
  // A row a day: the call on the i-th server day, its form made from i.
  const auto daily = [&](std::string endpoint, std::function<backend::Form(int)> form) {
    return [this, endpoint, form](int i) {
      dayOn(i);
      expectOk(save(rose, endpoint, form(i)));
    };
  };
  const Case cases[] = {
      {"ledger",
       [&](int i) {
         expectOk(save(rose, "func_No10", {{"bh", "1"}, {"lg", "gift " + std::to_string(i)}}));
       },
       {"SELECT COUNT(*) FROM ledger WHERE uid = ?"},
       "SELECT reason FROM ledger WHERE uid = ? ORDER BY rowid DESC LIMIT 1",
       "gift 149"},
      {"quests",
       [&](int i) {
         expectOk(
             save(rose, "func_No31", {{"qn", "3"}, {"qc", std::to_string(i)}, {"qr", "5"}, {"qp", "0"}}));
         if (i < 149) expectOk(save(rose, "func_No33", {{"sn", loaded(load(rose), "sn").dump()}}));
       },
       {"SELECT COUNT(*) FROM quests WHERE uid = ?"},
       "SELECT ended FROM quests WHERE uid = ? ORDER BY sn DESC LIMIT 1",
       "0",
       [&] {
         return save(rose, "func_No33", {{"sn", loaded(load(rose), "sn").dump()}}).result();
       },
       "ok"},
      {"mails taken",
       [&](int i) {
         std::int64_t sn = 0;
         {
           backend::Database db(databaseFile(), statementLog());
           sn = backend::postMail(db, {rose.uid, 1, 4, 1, "gift " + std::to_string(i)}, now);
         }
         expectOk(save(rose, "func_No41", {{"mn", std::to_string(sn)}}));
       },
       {"SELECT COUNT(*) FROM mail_taken WHERE uid = ?"},
       "SELECT COUNT(*) FROM mail_taken WHERE uid = ? AND sn = (SELECT MAX(sn) FROM mail_taken)",
       "1",
       // The last mail taken out again, as a retry whose answer was lost would.
       [&] {
         return save(rose, "func_No41", {{"mn", value("SELECT MAX(sn) FROM mail_taken WHERE uid = ?")}})
             .result();
       },
       "ok"},
      // A neighbour a day, so that every pick-up and every visit is a row.
      {"pick-ups and visits",
       [&](int i) {
         dayOn(i);
         const std::string owner = std::to_string(neighbours[i % neighbours.size()]);
         expectOk(save(rose, "func_No27", {{"wd", owner}, {"td", ud()}}));
         expectOk(save(rose, "func_No42", {{"fd", owner}}));
       },
       {"SELECT COUNT(*) FROM pickups WHERE visitor = ?", "SELECT COUNT(*) FROM visit_log WHERE visitor = ?"},
       "SELECT day FROM visit_log WHERE visitor = ? ORDER BY day DESC LIMIT 1",
       "2024-06-10",
       [&] {
         return save(rose, "func_No42", {{"fd", std::to_string(neighbours[149 % neighbours.size()])}})
             .message();
       },
       "OverFlow"},
      {"daily counters",
       daily("func_No55",
             [](int) {
               return backend::Form{{"ty", "2"}};
             }),
       {"SELECT COUNT(*) FROM daily WHERE uid = ?"},
       "SELECT day || ' ' || count FROM daily WHERE uid = ? ORDER BY day DESC LIMIT 1",
       "2024-06-10 1",
       [&] { return loaded(load(rose), "eventCountNum").dump(); },
       "1"},
      {"keywords",
       daily("func_No47",
             [](int) {
               return backend::Form{{"kw", "ribbon"}};
             }),
       {"SELECT COUNT(*) FROM keyword_uses WHERE uid = ?"},
       "SELECT day FROM keyword_uses WHERE uid = ? ORDER BY day DESC LIMIT 1",
       "2024-06-10",
       [&] {
         return save(rose, "func_No47", {{"kw", "ribbon"}}).message();
       },
       "Exist"},
      {"adverts",
       daily("func_No20",
             [](int i) {
               return backend::Form{{"pt", "1"}, {"ino", "Come and see " + std::to_string(i)}};
             }),
       {"SELECT COUNT(*) FROM adverts WHERE uid = ?"},
       "SELECT info FROM adverts WHERE uid = ? ORDER BY rowid DESC LIMIT 1",
       "Come and see 149",
       [&] { return call("func_No21", {}).body.at("Ad").back().at("info").get<std::string>(); },
       "Come and see 149"},
      // An express board an hour, filled, done and its gifts mailed; the boards that go take their orders and
      // units along, and the mailbox keeps the newest gifts.
      {"delivery boards",
       [&](int i) {
         if (i == 0) {
           backend::Database db(databaseFile(), statementLog());
           backend::postMail(db, {rose.uid, 1, 4, 1, "an apology"}, now);
         }
         now = fmt::format("2024-07-{:02} {:02}:00:00", 1 + i / 20, i % 20);
         signIn();
         const Answer board =
             save(rose, "func_No56",
                  {{"fg", "0"}, {"fe", "0"}, {"ft", "1,1,1,1,1"}, {"fn", "1,2,3,4,5"}, {"fm", "1,1,1,1,1"}});
         expectOk(board);
         const Answer orders = save(rose, "func_No58", {});
         for (const Json& order : orders.body.at("data").at("Log"))
           expectOk(save(rose, "func_No57", {{"sd", order.at("sid").dump()}}));
         expectOk(call("func_No60", {{"dd", board.body.at("did").dump()}}, rose.cookie));
         for (int unit = 0; unit < 5; ++unit)
           expectOk(call(
               "func_No40",
               {{"ud", ud()}, {"ty", "100"}, {"sty", "1"}, {"rd", "1"}, {"tl", "번개배송 완료 보상이에요~"}},
               rose.cookie));
       },
       {"SELECT COUNT(*) FROM delivery_boards WHERE uid = ?",
        "SELECT COUNT(*) FROM mail WHERE uid = ? AND typ = 100"},
       // Nothing hangs on a board that went, and the operator's mail, older than every gift, stays.
       "SELECT ((SELECT COUNT(*) FROM delivery_orders WHERE did NOT IN (SELECT did FROM delivery_boards))"
       " + (SELECT COUNT(*) FROM delivery_units WHERE sid NOT IN (SELECT sid FROM delivery_orders))"
       " + (SELECT COUNT(*) FROM delivery_done WHERE did NOT IN (SELECT did FROM delivery_boards)))"
       " || ' ' || (SELECT COUNT(*) FROM mail WHERE uid = ?1 AND title = 'an apology')",
       "0 1",
       // The last board, away: its cool-down's end.
       [&] {
         return call("func_No59", {{"ud", ud()}}, rose.cookie)
             .body.at("data")
             .at("foreignDeliveryTimerInfo")
             .get<std::string>();
       },
       "2024-07-08 10:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < 150; ++i) c.add(i);
    for (const std::string& count : c.counts) {
      const std::int64_t kept = std::stoll(value(count));
      EXPECT_LE(kept, bound) << count;
      EXPECT_GE(kept, bound - bound / 16) << count;
    }
    EXPECT_EQ(value(c.check), c.holds);
    if (c.rule) {
      EXPECT_EQ(c.rule(), c.answers);
    }
  }
}

// No trim takes a row that a rule still reads to grant or refuse. The rules of the other tables read only
// their newest rows, which the test above shows kept; the ledger's brooch spends that pay a delivery board's
// skip may be far older than the newest, with any number of spends between the skip and the board's
// registration.
TEST_F(KeptTest, APaidSkipOutlivesTheTrim) {
  struct Board {
    std::string registration, participation, load, done;
    bool named;  // its registration and load name the player
    std::string units;
  };
  const Board overseas{"func_No34", "func_No52", "func_No35", "func_No37", false, "5,5,5,5,5"};
  const Board express{"func_No56", "func_No57", "func_No58", "func_No60", true, "1,1,1,1,1"};
  const auto as = [&](const Board& board, const std::string& endpoint, backend::Form form) {
    if (board.named) form["ud"] = ud();
    return call(endpoint, std::move(form), rose.cookie);
  };
  const auto registration = [&](const Board& board) {
    return as(
        board, board.registration,
        {{"fg", "100"}, {"fe", "100"}, {"ft", "1,2,3,4,5"}, {"fn", "3,1,39,130,8"}, {"fm", board.units}});
  };
  // The board filled, done and away on its cool-down: the one open, or a new one.
  const auto away = [&](const Board& board) {
    if (as(board, board.load, {}).message() == "NotFound") expectOk(registration(board));
    const Json open = as(board, board.load, {}).body.at("data");
    for (const Json& order : open.at("Log"))
      for (auto unit = order.at("user").size(); unit < order.at("cnt").get<std::size_t>(); ++unit)
        expectOk(save(rose, board.participation, {{"sd", order.at("sid").dump()}}));
    expectOk(
        call(board.done, {{"dd", open.at("did").dump()}, {"foreignDeliveryTimerInfo", now}}, rose.cookie));
  };
  struct Case {
    std::string what;
    std::vector<const Board*> away;
    std::vector<int> skips;  // the brooches of each skip paid
    int between;             // the brooches of each of the 150 spends that follow
    std::vector<std::pair<const Board*, std::string>> registered;  // in turn: "ok" or the refusal
  };
  const Case cases[] = {
      {"the overseas skip", {&overseas}, {5}, 1, {{&overseas, "ok"}}},
      {"the overseas skip at the story's half price", {&overseas}, {2}, 1, {{&overseas, "ok"}}},
      {"the express skip", {&express}, {5}, 1, {{&express, "ok"}}},
      {"a skip of each board", {&overseas, &express}, {5, 5}, 1, {{&express, "ok"}, {&overseas, "ok"}}},
      {"one spend pays one skip", {&overseas, &express}, {5}, 1, {{&express, "ok"}, {&overseas, "OverFlow"}}},
      {"every spend of the skip's price",
       {&overseas, &express},
       {},
       5,
       {{&overseas, "ok"}, {&express, "ok"}}},
  };
  int day = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    now = fmt::format("2024-05-{:02} 10:00:00", ++day);
    signIn();
    expectOk(save(rose, "func_No10", {{"bh", "1000"}, {"lg", "gift"}}));
    for (const Board* board : c.away) away(*board);
    now = fmt::format("2024-05-{:02} 10:05:00", day);
    for (const int brooches : c.skips) expectOk(save(rose, "func_No11", {{"bh", std::to_string(-brooches)}}));
    for (int i = 0; i < 150; ++i) expectOk(save(rose, "func_No11", {{"bh", std::to_string(-c.between)}}));
    EXPECT_LE(std::stoll(value("SELECT COUNT(*) FROM ledger WHERE uid = ? AND call = 'func_No11'")), bound);
    for (const auto& [board, result] : c.registered) {
      const Answer made = registration(*board);
      EXPECT_EQ(made.result() == "ok" ? "ok" : made.message(), result) << board->registration;
    }
  }
}

// A database written before the bound keeps every row when it opens; a player's next row trims theirs down
// to the bound, no further.
TEST_F(KeptTest, AnOlderDatabaseIsTrimmedDownToTheBoundOnly) {
  server.reset();
  {
    SQLite::Database db(databaseFile().string(), SQLite::OPEN_READWRITE);
    SQLite::Statement old(
        db,
        "INSERT INTO ledger(uid, at, call, amount, total, reason) VALUES(?, ?, 'func_No10', 1, 1, 'old')");
    for (int i = 0; i < 300; ++i) {
      old.bind(1, rose.uid);
      old.bind(2, now);
      old.exec();
      old.reset();
    }
  }
  openWithSettings(fmt::format(R"({{"limits": {{"ledgerRowsPerCall": {}}}}})", bound));
  EXPECT_EQ(value("SELECT COUNT(*) FROM ledger WHERE uid = ?"), "300");
  expectOk(save(rose, "func_No10", {{"bh", "1"}, {"lg", "new"}}));
  EXPECT_EQ(value("SELECT COUNT(*) FROM ledger WHERE uid = ?"), std::to_string(bound));
}

// A call undone after its row was added (a visit to a boutique whose visitors are full answers MaxGet) takes
// back the trim it made with it: the bound still holds however often a player lets such a call make the
// count.
TEST_F(KeptTest, ACallUndoneAfterItsRowKeepsTheBound) {
  const Player full = newPlayer("Tulip Boutique", "tulip-id");
  std::vector<std::int64_t> neighbours;
  {
    SQLite::Database db(databaseFile().string(), SQLite::OPEN_READWRITE);
    SQLite::Statement visitors(db, "UPDATE record SET value = '99' WHERE uid = ? AND key = 'visitUserNum'");
    visitors.bind(1, full.uid);
    ASSERT_EQ(visitors.exec(), 1);
    SQLite::Statement all(db, "SELECT uid FROM neighbours ORDER BY uid");
    while (all.executeStep()) neighbours.push_back(all.getColumn(0).getInt64());
  }
  const auto visit = [&](std::int64_t owner) {
    const std::string fd = std::to_string(owner);
    expectOk(save(rose, "func_No27", {{"wd", fd}, {"td", ud()}}));
    return save(rose, "func_No42", {{"fd", fd}});
  };
  // A neighbour a day up to the bound and the count past it; then each day as many visits as the trim left
  // room for, and the full boutique's last, whose undone visit makes the next count.
  int day = 0;
  for (; day <= bound; ++day) {
    dayOn(day);
    expectOk(visit(neighbours[day % neighbours.size()]));
  }
  for (int round = 0; round < 40; ++round, ++day) {
    dayOn(day);
    for (int k = 0; k < bound / 16 - 1; ++k) expectOk(visit(neighbours[k % neighbours.size()]));
    EXPECT_EQ(visit(full.uid).message(), "MaxGet");
  }
  EXPECT_LE(std::stoll(value("SELECT COUNT(*) FROM visit_log WHERE visitor = ?")), bound);
}

// A coupon redeemed once a day keeps only its latest day, and one redeemed once stays redeemed.
TEST_F(KeptTest, ACouponKeepsItsLatestUse) {
  for (int day = 0; day < 5; ++day) {
    dayOn(day);
    expectOk(save(rose, "func_No45", {{"cp", "DAILY"}, {"lg", "en"}}));
    EXPECT_EQ(save(rose, "func_No45", {{"cp", "DAILY"}, {"lg", "en"}}).message(), "ExistUseDailycoupon");
  }
  expectOk(save(rose, "func_No45", {{"cp", "ONCE"}, {"lg", "en"}}));
  dayOn(9);
  EXPECT_EQ(save(rose, "func_No45", {{"cp", "ONCE"}, {"lg", "en"}}).message(), "ExistUsecoupon");
  EXPECT_EQ(value("SELECT COUNT(*) FROM coupon_uses WHERE uid = ?"), "2");
}

}  // namespace
