// The delivery boards: one overseas board for everyone, an express board for each player, units counted up
// to what the orders ask, a full board kept until its done save, the cool-down from the server's clock, and
// the gift mails that a full board owes its deliverers.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "backend/fixture.h"

namespace {

using namespace backend_testing;

struct Kind {
  std::string registration, participation, load, previous, done;
  bool own;           // the calls name the player
  std::string units;  // what every order of a test board asks
  std::string title;
  std::string coolEnd;  // the done save at 10:00:00
};

const Kind overseas{.registration = "func_No34",
                    .participation = "func_No52",
                    .load = "func_No35",
                    .previous = "func_No43",
                    .done = "func_No37",
                    .own = false,
                    .units = "5,5,5,5,5",
                    .title = "해외배송 완료 보상이에요~",
                    .coolEnd = "2024-05-01 10:30:00"};
const Kind express{.registration = "func_No56",
                   .participation = "func_No57",
                   .load = "func_No58",
                   .previous = "func_No59",
                   .done = "func_No60",
                   .own = true,
                   .units = "1,1,1,1,1",
                   .title = "번개배송 완료 보상이에요~",
                   .coolEnd = "2024-05-01 11:00:00"};

class DeliveriesTest : public BackendTest {
 protected:
  Answer as(const Player& player, const std::string& endpoint, backend::Form form, bool named) {
    if (named) form["ud"] = std::to_string(player.uid);
    return call(endpoint, std::move(form), player.cookie);
  }
  Answer registration(const Kind& kind, const Player& player, const std::string& units = "") {
    return as(player, kind.registration,
              {{"fg", "100"},
               {"fe", "100"},
               {"ft", "1,2,3,4,5"},
               {"fn", "3,1,39,130,8"},
               {"fm", units.empty() ? kind.units : units}},
              kind.own);
  }
  Answer deliver(const Kind& kind, const Player& player, std::int64_t sid) {
    return as(player, kind.participation, {{"sd", std::to_string(sid)}}, true);
  }
  Answer board(const Kind& kind, const Player& player) { return as(player, kind.load, {}, kind.own); }
  Answer previous(const Kind& kind, const Player& player) { return as(player, kind.previous, {}, kind.own); }
  Answer done(const Kind& kind, const Player& player, std::int64_t did) {
    backend::Form form{{"dd", std::to_string(did)}};
    if (!kind.own) form["foreignDeliveryTimerInfo"] = "2020-01-01 00:00:00";  // the server's clock decides
    return as(player, kind.done, form, false);
  }
  // The serials of the open board's five orders.
  std::vector<std::int64_t> sids(const Kind& kind, const Player& player) {
    std::vector<std::int64_t> out;
    const Json log = board(kind, player).body["data"]["Log"];
    for (const Json& order : log) out.push_back(order["sid"]);
    return out;
  }
  // Every unit still wanted, all by `player`, but `left` of the last order.
  void fill(const Kind& kind, const Player& player, int left = 0) {
    const Json log = board(kind, player).body["data"]["Log"];
    for (std::size_t k = 0; k < log.size(); ++k) {
      const int units = log[k]["cnt"].get<int>() - static_cast<int>(log[k]["user"].size()) -
                        (k + 1 == log.size() ? left : 0);
      for (int i = 0; i < units; ++i) ASSERT_EQ(deliver(kind, player, log[k]["sid"]).result(), "ok");
    }
  }
  Answer gift(const Player& from, const Player& to, const std::string& title) {
    return call("func_No40",
                {{"ud", std::to_string(to.uid)}, {"ty", "100"}, {"sty", "1"}, {"rd", "1"}, {"tl", title}},
                from.cookie);
  }
  std::size_t mails(const Player& player) {
    return call("func_No39", {{"ud", std::to_string(player.uid)}}, player.cookie).body["mail"].size();
  }
};

// A board's whole road, as one player alone walks it, on both kinds.
TEST_F(DeliveriesTest, ABoardIsRegisteredFilledByOnePlayerClosedAndCooledDown) {
  for (const Kind* kind : {&overseas, &express}) {
    SCOPED_TRACE(kind->registration);
    const Player rose = newPlayer(kind->own ? "Rose" : "Rose Boutique", kind->own ? "e1" : "o1");
    EXPECT_EQ(board(*kind, rose).message(), "NotFound");
    EXPECT_EQ(previous(*kind, rose).message(), "NotFound");

    const Answer made = registration(*kind, rose);
    ASSERT_EQ(made.result(), "ok") << made.body;
    const std::int64_t did = made.body["did"];
    Json data = board(*kind, rose).body["data"];
    EXPECT_EQ(data["did"], did);
    EXPECT_EQ(data["foreignDeliveryTimerInfo"], "");
    ASSERT_EQ(data["Log"].size(), 5u);
    EXPECT_EQ(data["Log"][2], (Json{{"sid", data["Log"][2]["sid"]},
                                    {"typ", 3},
                                    {"num", 39},
                                    {"cnt", kind->own ? 1 : 5},
                                    {"user", Json::array()}}));
    EXPECT_EQ(done(*kind, rose, did).message(), "NotFull");

    fill(*kind, rose);
    data = board(*kind, rose).body["data"];  // full, and still there until the done save
    EXPECT_EQ(data["Log"][4]["user"].size(), data["Log"][4]["cnt"].get<std::size_t>());
    EXPECT_EQ(data["Log"][4]["user"][0],
              (Json{{"uid", rose.uid}, {"shopname", kind->own ? "Rose" : "Rose Boutique"}}));
    EXPECT_EQ(deliver(*kind, rose, data["Log"][0]["sid"]).result(), "TotalComplete");
    EXPECT_EQ(registration(*kind, rose).message(), kind->own ? "Exist" : "OverFlow");

    const Answer closed = done(*kind, rose, did);
    ASSERT_EQ(closed.result(), "ok") << closed.body;
    EXPECT_EQ(closed.body["e_time"], kind->coolEnd);
    EXPECT_EQ(done(*kind, rose, did).message(), "Complete");
    EXPECT_EQ(board(*kind, rose).message(), "NotFound");
    EXPECT_EQ(deliver(*kind, rose, data["Log"][0]["sid"]).message(), "NotFound");
    EXPECT_EQ(previous(*kind, rose).body["data"]["foreignDeliveryTimerInfo"], kind->coolEnd);

    // The paid skip: a new board in the middle of the cool-down, once its brooches are spent.
    now = "2024-05-01 10:05:00";
    EXPECT_EQ(registration(*kind, rose).message(), kind->own ? "Exist" : "OverFlow");
    save(rose, "func_No10", {{"bh", "20"}, {"lg", "gift"}});
    ASSERT_EQ(save(rose, "func_No11", {{"bh", "-5"}}).result(), "ok");
    const Answer next = registration(*kind, rose);
    ASSERT_EQ(next.result(), "ok") << next.body;
    EXPECT_GT(next.body["did"].get<std::int64_t>(), did);
    EXPECT_EQ(board(*kind, rose).body["data"]["did"], next.body["did"]);
    now = "2024-05-01 10:00:00";
  }
}

// A board that is away takes nothing and comes back only at the end the server stated, or with a skip
// that was paid for since it left, each spend paying one skip.
TEST_F(DeliveriesTest, TheServerKeepsTheCoolDownItStates) {
  const Player rose = newPlayer("Rose", "r1");
  save(rose, "func_No10", {{"bh", "100"}, {"lg", "gift"}});
  const auto away = [&](const std::string& at) {
    now = at;
    const Answer made = registration(overseas, rose);
    EXPECT_EQ(made.result(), "ok") << made.body;
    const std::vector<std::int64_t> orders = sids(overseas, rose);
    fill(overseas, rose);
    EXPECT_EQ(save(rose, "func_No11", {{"bh", "-5"}}).result(), "ok");  // its last unit bought with brooches
    const Answer closed = done(overseas, rose, made.body["did"]);
    EXPECT_EQ(closed.result(), "ok") << closed.body;
    return orders;
  };
  now = "2024-05-01 09:59:00";
  ASSERT_EQ(save(rose, "func_No11", {{"bh", "-5"}}).result(), "ok");
  const std::vector<std::int64_t> orders = away("2024-05-01 10:00:00");
  // The brooches spent before the board left, and a spend of another price, pay no skip.
  now = "2024-05-01 10:10:00";
  ASSERT_EQ(save(rose, "func_No11", {{"bh", "-7"}}).result(), "ok");
  for (const std::string at : {"2024-05-01 10:10:00", "2024-05-01 10:29:59"}) {
    now = at;
    EXPECT_EQ(registration(overseas, rose).message(), "OverFlow") << at;
    EXPECT_EQ(deliver(overseas, rose, orders[0]).message(), "NotFound") << at;
    EXPECT_EQ(board(overseas, rose).message(), "NotFound") << at;
    EXPECT_EQ(previous(overseas, rose).body["data"]["foreignDeliveryTimerInfo"], "2024-05-01 10:30:00");
  }
  // Back at its end, without a skip.
  away("2024-05-01 10:30:00");
  // The half price of the story's offer pays a skip, once, also in the second of the done save.
  now = "2024-05-01 10:30:00";
  ASSERT_EQ(save(rose, "func_No11", {{"bh", "-2"}}).result(), "ok");
  away("2024-05-01 10:30:00");
  now = "2024-05-01 10:41:00";
  EXPECT_EQ(registration(overseas, rose).message(), "OverFlow");
}

TEST_F(DeliveriesTest, EveryoneSharesTheOverseasBoardAndEachPlayerHasAnExpressBoard) {
  const Player rose = newPlayer("Rose", "r1"), lily = newPlayer("Lily", "l1");
  ASSERT_EQ(registration(overseas, rose).result(), "ok");
  EXPECT_EQ(registration(overseas, lily).message(), "OverFlow");
  const std::vector<std::int64_t> shared = sids(overseas, lily);
  ASSERT_EQ(shared, sids(overseas, rose));
  ASSERT_EQ(deliver(overseas, rose, shared[1]).result(), "ok");
  ASSERT_EQ(deliver(overseas, lily, shared[1]).result(), "ok");
  ASSERT_EQ(deliver(overseas, rose, shared[1]).result(), "ok");
  EXPECT_EQ(board(overseas, lily).body["data"]["Log"][1]["user"],
            (Json{{{"uid", rose.uid}, {"shopname", "Rose"}},
                  {{"uid", lily.uid}, {"shopname", "Lily"}},
                  {{"uid", rose.uid}, {"shopname", "Rose"}}}));

  ASSERT_EQ(registration(express, rose).result(), "ok");
  EXPECT_EQ(board(express, lily).message(), "NotFound");
  ASSERT_EQ(registration(express, lily).result(), "ok");
  const std::vector<std::int64_t> roses = sids(express, rose);
  EXPECT_NE(roses, sids(express, lily));
  EXPECT_EQ(deliver(express, lily, roses[0]).message(), "NotFound");   // not her board
  EXPECT_EQ(deliver(overseas, rose, roses[0]).message(), "NotFound");  // not that kind
  fill(express, rose);
  EXPECT_EQ(done(express, lily, board(express, rose).body["data"]["did"]).message(), "NotFound");
  EXPECT_EQ(board(express, lily).body["data"]["Log"][0]["user"], Json::array());
}

// Two players bring the last unit at the same moment: one is counted, the other is told it came too late.
TEST_F(DeliveriesTest, TwoPlayersRacingForTheLastUnitCountItOnce) {
  const Player rose = newPlayer("Rose", "r1"), lily = newPlayer("Lily", "l1");
  ASSERT_EQ(registration(overseas, rose).result(), "ok");
  const std::vector<std::int64_t> orders = sids(overseas, rose);
  const auto race = [&](std::int64_t sid) {
    Answer first, second;
    std::thread a([&] { first = deliver(overseas, rose, sid); });
    std::thread b([&] { second = deliver(overseas, lily, sid); });
    a.join();
    b.join();
    return std::multiset<std::string>{first.result(), second.result()};
  };
  const auto units = [&](int slot) { return board(overseas, rose).body["data"]["Log"][slot]["user"].size(); };

  // The last unit of the first order, the board still open.
  for (int i = 0; i < 4; ++i) ASSERT_EQ(deliver(overseas, rose, orders[0]).result(), "ok");
  EXPECT_EQ(race(orders[0]), (std::multiset<std::string>{"ok", "complete"}));
  EXPECT_EQ(units(0), 5u);

  // The last unit of the board.
  fill(overseas, lily, 1);
  EXPECT_EQ(race(orders[4]), (std::multiset<std::string>{"ok", "TotalComplete"}));
  EXPECT_EQ(units(4), 5u);
  EXPECT_EQ(units(0), 5u);
}

TEST_F(DeliveriesTest, ARegistrationOfAnyOtherBoardIsRefused) {
  const Player rose = newPlayer();
  struct Case {
    const Kind* kind;
    std::string field, value, message;
  };
  const Case cases[] = {
      {&overseas, "ft", "1,2,3,4", "NotInputInfo"},      {&overseas, "ft", "1,2,3,4,5,6", "NotInputInfo"},
      {&overseas, "fn", "3,1,x,130,20", "NotInputInfo"}, {&overseas, "fm", "", "NotInputInfo"},
      {&overseas, "ft", "1,2,3,4,8", "NotMatchInfo"},    {&overseas, "ft", "0,2,3,4,5", "NotMatchInfo"},
      {&overseas, "fn", "3,1,39,130,9", "NotMatchInfo"}, {&overseas, "fn", "0,1,39,130,8", "NotMatchInfo"},
      {&overseas, "fm", "5,5,5,5,4", "NotMatchInfo"},    {&overseas, "fm", "8,5,5,5,5", "NotMatchInfo"},
      {&express, "fm", "1,1,1,1,4", "NotMatchInfo"},     {&express, "fm", "0,1,1,1,1", "NotMatchInfo"},
      {&express, "fg", "", "NotInputParamter"},          {&overseas, "fe", "x", "NotInputParamter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field + "=" + c.value);
    backend::Form form{
        {"fg", "100"}, {"fe", "100"}, {"ft", "1,2,3,4,5"}, {"fn", "3,1,39,130,8"}, {"fm", c.kind->units}};
    form[c.field] = c.value;
    EXPECT_EQ(as(rose, c.kind->registration, form, c.kind->own).message(), c.message);
  }
  EXPECT_EQ(board(overseas, rose).message(), "NotFound");
  EXPECT_EQ(board(express, rose).message(), "NotFound");
}

TEST_F(DeliveriesTest, EveryDeliveryCallWantsASession) {
  const Player rose = newPlayer();
  ASSERT_EQ(registration(overseas, rose).result(), "ok");
  const std::string ud = std::to_string(rose.uid);
  const std::pair<std::string, backend::Form> calls[] = {
      {"func_No34",
       {{"fg", "100"}, {"fe", "100"}, {"ft", "1,2,3,4,5"}, {"fn", "1,1,1,1,1"}, {"fm", "5,5,5,5,5"}}},
      {"func_No52", {{"ud", ud}, {"sd", "1"}}},
      {"func_No35", {}},
      {"func_No43", {}},
      {"func_No37", {{"dd", "1"}, {"foreignDeliveryTimerInfo", ""}}},
      {"func_No56",
       {{"ud", ud},
        {"fg", "100"},
        {"fe", "100"},
        {"ft", "1,2,3,4,5"},
        {"fn", "1,1,1,1,1"},
        {"fm", "1,1,1,1,1"}}},
      {"func_No57", {{"ud", ud}, {"sd", "1"}}},
      {"func_No58", {{"ud", ud}}},
      {"func_No59", {{"ud", ud}}},
      {"func_No60", {{"dd", "1"}}},
      {"func_No40", {{"ud", ud}, {"ty", "100"}, {"sty", "1"}, {"rd", "1"}, {"tl", overseas.title}}},
  };
  for (const auto& [endpoint, form] : calls)
    EXPECT_EQ(call(endpoint, form).message(), "NotMember") << endpoint;
  EXPECT_EQ(sids(overseas, rose).size(), 5u);
  EXPECT_EQ(board(overseas, rose).body["data"]["Log"][0]["user"], Json::array());
}

// A full board owes one package a unit to whoever delivered it, sent by any player, once.
TEST_F(DeliveriesTest, AFullBoardOwesOneGiftMailAUnitAndNoMore) {
  const Player rose = newPlayer("Rose", "r1"), lily = newPlayer("Lily", "l1");
  ASSERT_EQ(registration(overseas, rose).result(), "ok");
  const std::vector<std::int64_t> orders = sids(overseas, rose);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(deliver(overseas, lily, orders[0]).result(), "ok");
  EXPECT_EQ(gift(rose, lily, overseas.title).message(), "Complete");  // the board is not full yet
  fill(overseas, rose);

  const std::pair<std::string, std::string> wrong[] = {
      {"ty", "1"}, {"sty", "2"}, {"rd", "300"}, {"tl", "Free gold!"}, {"tl", express.title}};
  for (const auto& [field, value] : wrong) {
    backend::Form form{
        {"ud", std::to_string(lily.uid)}, {"ty", "100"}, {"sty", "1"}, {"rd", "1"}, {"tl", overseas.title}};
    form[field] = value;
    const std::string expected = field == "tl" && value == express.title ? "Complete" : "NotMatchInfo";
    EXPECT_EQ(call("func_No40", form, rose.cookie).message(), expected) << field << "=" << value;
  }
  EXPECT_EQ(gift(rose, Player{rose.uid + 100, "", ""}, overseas.title).message(), "NotFound");

  // Both clients all-clear the shared board and mail every entry: Lily gets her 3 mails and Rose her 22.
  for (const Player* sender : {&rose, &lily}) {
    const Json log = board(overseas, *sender).body["data"]["Log"];
    for (const Json& order : log)
      for (const Json& user : order["user"]) {
        const Player to{user["uid"].get<std::int64_t>(), "", ""};
        gift(*sender, to, overseas.title);
      }
  }
  EXPECT_EQ(mails(lily), 3u);
  EXPECT_EQ(mails(rose), 22u);
  const Json mail = call("func_No39", {{"ud", std::to_string(lily.uid)}}, lily.cookie).body["mail"][0];
  EXPECT_EQ(mail["typ"], 100);
  EXPECT_EQ(mail["subtyp"], 1);
  EXPECT_EQ(mail["reward"], 1);
  EXPECT_EQ(mail["title"], overseas.title);
  EXPECT_EQ(gift(rose, lily, overseas.title).message(), "Complete");
}

// A gift sent again under its request id (its answer was lost) is answered as the first and mails nothing
// more; a new id mails the next unit's package, and so does a request without one, as an older game sends.
TEST_F(DeliveriesTest, AGiftSentAgainUnderItsIdIsMailedOnce) {
  const Player rose = newPlayer("Rose", "r1"), lily = newPlayer("Lily", "l1");
  ASSERT_EQ(registration(overseas, rose).result(), "ok");
  const std::vector<std::int64_t> orders = sids(overseas, rose);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(deliver(overseas, lily, orders[0]).result(), "ok");
  fill(overseas, rose);
  auto giftWithId = [&](const std::string& id) {
    backend::Form form{
        {"ud", std::to_string(lily.uid)}, {"ty", "100"}, {"sty", "1"}, {"rd", "1"}, {"tl", overseas.title}};
    if (!id.empty()) form["rq"] = id;
    return call("func_No40", form, rose.cookie);
  };
  const struct {
    const char* id;
    const char* result;
    std::size_t mails;
  } sends[] = {
      {"gift-1", "ok", 1}, {"gift-1", "ok", 1}, {"gift-1", "ok", 1},
      {"gift-2", "ok", 2}, {"", "ok", 3},       {"gift-3", "error", 3},
  };
  for (const auto& s : sends) {
    EXPECT_EQ(giftWithId(s.id).result(), s.result) << s.id;
    EXPECT_EQ(mails(lily), s.mails) << s.id;
  }
}

}  // namespace
