// The call mechanism: the shared retry rule, each request's own values, one endpoint's order, replies of
// any depth and calls past their deadline.
#include "server/link.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <optional>

#include "game/mainclip.h"
#include "game/popup.h"
#include "record/request_ids.h"
#include "server/way_in.h"
#include "support/game_fixture.h"
#include "support/scripted_http.h"

namespace {

class LinkTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    link = std::make_unique<server::Link>(g(), http, "https://example.test/app/");
    g().myUid = 42;
  }
  // The pop-up shown once its opening motion has run.
  std::string popup() {
    steps(30);
    return g().messageMC->frameName();
  }
  bool connectionError() { return popup() == "connectionerror"; }

  testing_support::ScriptedHttp http;
  std::unique_ptr<server::Link> link;
  std::vector<std::string> replies;
  server::CallKind gold{.endpoint = "func_No16",
                        .fields = {"gd"},
                        .reply = [this](server::Link&, const server::Json& r, const server::Request&) {
                          replies.push_back(server::resultOf(r));
                        }};
  server::CallKind other{.endpoint = "func_No10", .fields = {"bh", "lg"}, .reply = {}};
};

TEST_F(LinkTest, RetryRule) {
  // Each row: the answers a request meets in turn (0 no connection, -1 none within the call's whole time,
  // 200 a reply), then how many were sent, the counter, and whether the connection error opened.
  struct Row {
    std::vector<int> answers;
    std::size_t sends;
    int counter;
    bool error;
  };
  const Row rows[] = {
      {{0, 0, 0, 0}, 4, 3, true},           // three re-sends, then the stop; no fifth send
      {{0, 0, 200}, 3, 0, false},           // a reply sets the counter back
      {{0, 0, 200, 0, 0, 0}, 4, 3, false},  // a new request after the reply: three more failures, no stop
      {{500}, 1, 0, false},                 // another status with no JSON: nothing, nothing re-sent
      {{-1}, 1, 3, true},                   // past the deadline: the stop at once, nothing re-sent
      {{0, -1}, 2, 3, true},                // the same after a lost one
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.answers));
    relaunch();
    http.sent.clear();
    http.open.clear();
    link = std::make_unique<server::Link>(g(), http, "https://example.test/app/");
    link->send(gold, {"100"});
    std::size_t before = 0;
    for (std::size_t i = 0; i < row.answers.size(); ++i) {
      if (http.open.empty()) {
        before = http.sent.size();
        link->send(gold, {"7"});
      }
      platform::HttpReply reply{std::max(row.answers[i], 0), "", {}};
      if (row.answers[i] == 200) reply.body = R"({"result":"ok","Gold":1})";
      reply.pastDeadline = row.answers[i] < 0;
      http.answer(reply);
    }
    EXPECT_EQ(http.sent.size() - before, row.sends);
    EXPECT_EQ(g().dataConnectCheckNum, row.counter);
    EXPECT_EQ(connectionError(), row.error);
  }
}

// A reply is parsed with a bound on its nesting: within it the value is the reply's, beyond it (as deep as
// the size bound allows) the reply is broken and never built.
TEST(ParseReply, BoundsItsNesting) {
  const auto nested = [](int depth, const char* open, const char* close) {
    std::string text = R"({"result":"ok","deep":)";
    for (int i = 1; i < depth; ++i) text += open;
    text += "1";
    for (int i = 1; i < depth; ++i) text += close;
    return text + "}";
  };
  struct Case {
    int depth;
    const char *open, *close;
    bool taken;
  } cases[] = {
      {3, "[", "]", true},
      {server::replyMostDepth, "[", "]", true},
      {server::replyMostDepth + 1, "[", "]", false},
      {server::replyMostDepth + 1, R"({"a":)", "}", false},
      {100000, "[", "]", false},
      {50000, R"([{"a":)", "}]", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.depth << c.open);
    const std::string text = nested(c.depth, c.open, c.close);
    const server::Json got = server::parseReply(text);
    EXPECT_EQ(got.is_discarded(), !c.taken);
    if (c.taken) {
      EXPECT_EQ(got, server::Json::parse(text));
    }
  }
  EXPECT_TRUE(server::parseReply(R"({"result":"ok",)").is_discarded());
}

// A reply too deep is a broken one under the retry rule: a kind that acts once sends the same request
// again, any other goes no further; neither reply's handler sees it.
TEST_F(LinkTest, ATooDeepReplyIsABrokenOne) {
  const std::string deep =
      R"({"result":"ok","Gold":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  server::CallKind spend = gold;
  spend.endpoint = "func_No17";
  spend.resendsBroken = true;
  link->send(spend, {"1"});
  http.answer(200, deep);
  EXPECT_EQ(http.sent.size(), 2u);
  EXPECT_EQ(http.field(1, std::string(record::requestIdField)),
            http.field(0, std::string(record::requestIdField)));
  EXPECT_NE(http.field(0, std::string(record::requestIdField)), "?");
  http.answer(200, R"({"result":"ok","Gold":1})");
  link->send(gold, {"2"});
  http.answer(200, deep);
  EXPECT_EQ(http.sent.size(), 3u);
  EXPECT_EQ(replies, std::vector<std::string>{"ok"});
}

TEST_F(LinkTest, FailuresOfDifferentKindsShareTheCounter) {
  link->send(gold, {"1"});
  link->send(other, {"2", "x"});
  http.answer(0);
  http.answer(0);
  http.answer(0);  // the re-send of gold
  EXPECT_EQ(g().dataConnectCheckNum, 3);
  http.answer(0);
  EXPECT_TRUE(connectionError());
}

TEST_F(LinkTest, AReSendCarriesItsOwnValuesAndOneEndpointKeepsItsOrder) {
  link->send(gold, {"100"});
  link->send(gold, {"200"});
  ASSERT_EQ(http.sent.size(), 1u);  // the second waits for the first
  http.answer(0);
  ASSERT_EQ(http.sent.size(), 2u);
  EXPECT_EQ(http.field(1, "gd"), "100");  // the re-send, before the later request
  EXPECT_EQ(http.field(1, "ud"), "42");
  http.answer(200, R"({"result":"ok"})");
  ASSERT_EQ(http.sent.size(), 3u);
  EXPECT_EQ(http.field(2, "gd"), "200");
  http.answer(200, "not json");
  EXPECT_EQ(replies, std::vector<std::string>{"ok"});
  EXPECT_EQ(http.sent[0].url, "https://example.test/app/func_No16");
}

// A kind that costs or gives something sends a request id after its fields: the same on every re-send, a
// new one for each request and for each run. Other kinds send none.
TEST_F(LinkTest, ARequestThatActsOnceKeepsItsIdAcrossReSends) {
  server::CallKind rename{.endpoint = "func_No50", .fields = {"ky", "nm"}, .reply = {}};
  server::CallKind board{.endpoint = "func_No21", .fields = {}, .sendsUid = false, .reply = {}};
  link->send(gold, {"100"});
  http.answer(0);
  http.answer(200, R"({"result":"ok"})");
  link->send(gold, {"100"});
  link->send(rename, {"key", "Velvet Bow"});
  link->send(board, {});
  ASSERT_EQ(http.sent.size(), 5u);
  const std::string first = http.field(0, "rq");
  EXPECT_EQ(first.size(), 18u) << first;
  EXPECT_EQ(http.sent[0].form.back().first, "rq");
  EXPECT_EQ(http.sent[1].form, http.sent[0].form);
  EXPECT_NE(http.field(2, "rq"), first);
  EXPECT_NE(http.field(3, "rq"), "?");
  EXPECT_NE(http.field(3, "rq"), http.field(2, "rq"));
  EXPECT_EQ(http.field(4, "rq"), "?");
  server::Link again(g(), http, "https://example.test/app/");
  again.send(gold, {"100"});
  EXPECT_NE(http.sent.back().form.back().second.substr(0, 16), first.substr(0, 16)) << "a run of its own";
}

TEST_F(LinkTest, ServerOffOpensMaintenanceWithItsLink) {
  server::zgQuillaModeMyKeyCheck(*link, "abc");
  EXPECT_EQ(http.field(0, "mk"), "abc");
  EXPECT_EQ(http.field(0, "ud"), "?");  // the key check sends no ud
  http.answer(200, R"({"result":"Server_OFF","Link":"https://example.test/news"})");
  EXPECT_EQ(g().serverMaintenanceLink, "https://example.test/news");
  EXPECT_EQ(popup(), "servermaintenance");
}

TEST_F(LinkTest, ALostLoadAsksForTheAccountAgainAndAnErrorStops) {
  g().googlePlayIDString = "abc";
  server::zgQuillaModeDataLoad(*link);
  http.answer(0);
  ASSERT_EQ(http.sent.size(), 2u);
  EXPECT_EQ(http.sent[1].url, "https://example.test/app/Chk_Key");
  http.answer(200, R"({"result":"Exist","uid":9})");
  EXPECT_EQ(g().myUid, 9);
  EXPECT_EQ(http.sent.back().url, "https://example.test/app/Load_Data");
  http.answer(200, R"({"result":"error","message":"NotMember"})");
  EXPECT_TRUE(connectionError());
}

// A session that has ended (the account moved to another device) takes nothing more: the call's refusal is
// handled as any other, and then the game stops rather than play on unsaved. Another refusal is the call's
// alone.
TEST_F(LinkTest, AnEndedSessionStopsTheGame) {
  link->send(gold, {"-2000"});
  http.answer(200, R"({"result":"error","message":"NotFound"})");
  EXPECT_EQ(replies, std::vector<std::string>{"error"});
  EXPECT_FALSE(connectionError());
  link->send(gold, {"-2000"});
  http.answer(200, R"({"result":"error","message":"NotMember"})");
  EXPECT_EQ(replies, (std::vector<std::string>{"error", "error"}));
  EXPECT_TRUE(connectionError());
}

TEST(Version, ComparesPartByPart) {
  struct Row {
    const char *server, *local;
    bool newer;
  };
  const Row rows[] = {{"1.1.13", "1.1.12", true},  {"1.2.0", "1.1.12", true},  {"1.10.1", "1.1.12", true},
                      {"1.1.12", "1.1.12", false}, {"1.1.9", "1.1.12", false}, {"2.0", "1.1.12", false},
                      {"1.x.0", "1.1.12", false},  {"", "1.1.12", false},      {"1.1.13.7", "1.1.12", true}};
  for (const Row& r : rows) EXPECT_EQ(server::versionIsNewer(r.server, r.local), r.newer) << r.server;
}

// A number in a reply is taken only as a whole number within 64 bits, whatever form the server gave it.
TEST(ReplyNumber, TakesWholeNumbersOnly) {
  struct Row {
    const char* reply;
    std::optional<std::int64_t> number;
  };
  const Row rows[] = {{R"({"n":42})", 42},
                      {R"({"n":42.0})", 42},
                      {R"({"n":"-7"})", -7},
                      {R"({"n":2.5})", std::nullopt},
                      {R"({"n":1e300})", std::nullopt},
                      {R"({"n":-1e300})", std::nullopt},
                      {R"({"n":9223372036854775808.0})", std::nullopt},
                      {R"({"n":-9223372036854775808.0})", std::numeric_limits<std::int64_t>::min()},
                      {R"({"n":9007199254740992.0})", 9007199254740992},
                      {R"({"n":"lots"})", std::nullopt},
                      {R"({"n":null})", std::nullopt},
                      {R"({"m":1})", std::nullopt}};
  for (const Row& r : rows)
    EXPECT_EQ(server::replyNumber(server::Json::parse(r.reply), "n"), r.number) << r.reply;
}

}  // namespace
