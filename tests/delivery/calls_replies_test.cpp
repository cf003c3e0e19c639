// What the delivery calls' replies do: the board stored, the hand-over paid or refused, the skip charged
// once, the cool-down asked for, and the refusals that load the board again once.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "delivery/delivery_calls.h"
#include "delivery_fixture.h"
#include "game/delivery_board.h"
#include "game/fields.h"
#include "game/sound.h"
#include "server/rack_save.h"

namespace {

using delivery::Kind;
using nlohmann::json;

// A board reply: serial `did`, end text `timer`, `orders` orders, order k with k - 1 participants.
std::string boardReply(int did, const std::string& timer, int orders = 5) {
  json log = json::array();
  for (int k = 1; k <= orders; ++k) {
    json users = json::array();
    for (int u = 1; u < k; ++u)
      users.push_back({{"uid", 100 + u}, {"shopname", "Shop " + std::to_string(u)}});
    log.push_back(
        {{"sid", std::to_string(300 + k)}, {"typ", "4"}, {"num", 10 + k}, {"cnt", "5"}, {"user", users}});
  }
  return json{{"result", "ok"}, {"data", {{"did", did}, {"foreignDeliveryTimerInfo", timer}, {"Log", log}}}}
      .dump();
}

class CallReplies : public testing_support::DeliveryFixture {
 protected:
  game::DeliveryBoard& board(Kind kind) { return delivery::boardOf(g(), kind); }
  std::string guide(Kind kind) {
    stage::Clip& clip = at(kind, "mc_guidetextclip");
    return clip.currentFrame() == 1 ? "" : clip.currentLabel();
  }
  std::string last() const { return endpoint(scripted.sent.size() - 1); }
  static std::string loadOf(Kind kind) { return kind == Kind::Overseas ? "func_No35" : "func_No58"; }
  // Answers every open request: a board load with an open board, anything else with a refusal.
  void drain() {
    while (!scripted.open.empty()) {
      const std::string e = endpoint(scripted.open.front());
      if (e == "func_No35" || e == "func_No58")
        reply(boardReply(5, ""));
      else if (e == "func_No11")
        reply(R"({"result":"ok"})");  // the brooches taken (a refused spend would give them back)
      else
        reply(R"({"result":"error","message":"Later"})");
    }
  }
  void openBoards() {
    for (Kind k : {Kind::Overseas, Kind::Express}) delivery::dataLoad(g(), k);
    drain();
  }
  // Sends one hand-over of slot 2 (paid with `brooches`, or dragged with 0) and answers it.
  void handOver(Kind kind, std::int64_t brooches, const std::string& answer) {
    board(kind).deliveringNo = 2;
    board(kind).broochNum = brooches;
    delivery::loadingShow(g(), kind, true);
    delivery::participationSave(g(), kind, board(kind).orders[1].sid);
    reply(answer);
  }
};

TEST_F(CallReplies, ABoardLoadStoresFiveOrdersWithTheirParticipants) {
  for (Kind kind : {Kind::Overseas, Kind::Express}) {
    delivery::dataLoad(g(), kind);
    reply(boardReply(17, ""));
    const game::DeliveryBoard& b = board(kind);
    EXPECT_EQ(b.sNum, "17");
    EXPECT_EQ(b.timerInfo, "");
    EXPECT_EQ(b.orders[0].sid, "301");
    EXPECT_EQ(b.orders[4].typ, 4);
    EXPECT_EQ(b.orders[4].no, 15);
    EXPECT_EQ(b.orders[4].num, 5);
    EXPECT_EQ(b.orders[0].progress, 0);
    EXPECT_EQ(b.orders[3].progress, 3) << "one unit per participant entry";
    EXPECT_EQ(b.orders[3].userUID, (std::vector<std::string>{"101", "102", "103"}));
    EXPECT_EQ(b.orders[3].userShopName[2], "Shop 3");
  }
}

// A list of one to four orders is read as no list: nothing half-drawn; the serial and end text still count.
TEST_F(CallReplies, AShortOrUnreadableLogIsNoBoard) {
  board(Kind::Overseas).orders[0].num = 6;
  const std::string shortLog = boardReply(18, "2027-03-05 10:00:00", 3);
  std::string broken = boardReply(19, "");
  broken.replace(broken.find(R"("typ":"4")"), 9, R"("typ":[1])");
  for (const std::string& answer : {shortLog, broken}) {
    delivery::dataLoad(g(), Kind::Overseas);
    reply(answer);
    for (const game::DeliveryOrder& o : board(Kind::Overseas).orders) EXPECT_EQ(o.num, 0) << answer;
  }
  EXPECT_EQ(board(Kind::Overseas).sNum, "19");
}

// Every answer of a hand-over ends it; a refusal costs nothing, plays its note and reloads the board.
TEST_F(CallReplies, AHandOverIsPaidOrRefused) {
  struct Row {
    Kind kind;
    std::int64_t brooches;  // 0 dragged
    std::string answer;
    int progress;  // of slot 2 after the answer (it held 1)
    std::int64_t broochesLeft;
    std::string guide;
  };
  const std::string ok = R"({"result":"ok"})";
  const Row rows[] = {
      {Kind::Overseas, 5, ok, 2, 15, ""},
      {Kind::Express, 5, ok, 2, 15, ""},
      {Kind::Overseas, 0, ok, 2, 20, ""},  // no warehouse save went: the reply reloads
      {Kind::Overseas, 5, R"({"result":"error","message":"NotFound"})", 1, 20, ""},
      {Kind::Overseas, 0, R"({"result":"error","message":"NotInputParamter"})", 1, 20, ""},
      {Kind::Overseas, 5, R"({"result":"error","message":"MaxJoin"})", 1, 20, "typ3"},
      {Kind::Express, 0, R"({"result":"error","message":"TodayMaxDelivery"})", 1, 20, "typ3"},
      {Kind::Express, 0, R"({"result":"error","message":"MaxJoin"})", 1, 20, "typ4"},
      {Kind::Overseas, 0, R"({"result":"TotalComplete"})", 1, 20, "typ2"},
      {Kind::Express, 5, R"({"result":"complete"})", 1, 20, "typ2"},
      {Kind::Overseas, 0, R"({"result":"error","message":"Busy"})", 1, 20, "typ4"},
      {Kind::Overseas, 0, "{broken", 1, 20, "typ4"},
  };
  for (const Row& r : rows) {
    g().gameMenuNum = delivery::twinOf(r.kind).menu;
    g().qmBroochNum = 20;
    openBoards();
    at(r.kind, "mc_guidetextclip").gotoAndStop(1);
    const std::size_t before = scripted.sent.size();
    handOver(r.kind, r.brooches, r.answer);
    const std::string what = r.answer + (r.brooches ? " bought" : " dragged");
    EXPECT_EQ(board(r.kind).orders[1].progress, r.progress) << what;
    EXPECT_EQ(g().qmBroochNum, r.broochesLeft) << what;
    EXPECT_EQ(board(r.kind).deliveringNo, 0) << what;
    EXPECT_EQ(guide(r.kind), r.guide) << what;
    EXPECT_EQ(endpoint(before), r.kind == Kind::Overseas ? "func_No52" : "func_No57");
    const std::vector<std::string> all = endpoints();
    EXPECT_EQ(std::count(all.begin() + static_cast<std::ptrdiff_t>(before), all.end(), loadOf(r.kind)), 1)
        << what << ": one reload";
    drain();
    EXPECT_FALSE(delivery::loadingShows(g(), r.kind)) << what << ": the wait ends";
  }
}

// A unit that goes through sounds once: 53 with its pay, and a dragged piece's 30 on top.
TEST_F(CallReplies, AUnitThatGoesThroughSoundsOnce) {
  const auto played = [this](int effect) {
    const std::string name = game::effectSoundName(effect);
    return std::count_if(audio->calls.begin(), audio->calls.end(),
                         [&](const auto& c) { return c.name == name; });
  };
  for (Kind kind : {Kind::Overseas, Kind::Express}) {
    for (std::int64_t brooches : {5, 0}) {
      g().gameMenuNum = delivery::twinOf(kind).menu;
      g().qmBroochNum = 20;
      openBoards();
      audio->calls.clear();
      handOver(kind, brooches, R"({"result":"ok"})");
      EXPECT_EQ(played(53), 1) << (brooches ? "bought" : "dragged");
      EXPECT_EQ(played(30), brooches ? 0 : 1) << (brooches ? "bought" : "dragged");
      drain();
    }
  }
}

// A skip that finds no board is paid once (half with the overseas offer, which it uses up); one that finds a
// board costs nothing, and overseas ends there.
TEST_F(CallReplies, ASkipIsChargedOnceWhenNoBoardIsOpen) {
  const std::string notFound = R"({"result":"error","message":"NotFound"})";
  struct Row {
    Kind kind;
    int offer21;
    std::int64_t charged;
    int stories;
  };
  const Row rows[] = {{Kind::Overseas, 0, 5, 1}, {Kind::Overseas, 1, 2, 1}, {Kind::Express, 1, 5, 0}};
  for (const Row& r : rows) {
    int stories = 0;
    g().storyEventTyp2Proc = [&](game::mainclip&, int kind) { stories += kind == 24; };
    g().qmBroochNum = 20;
    g().storyEventDiscountTypNum21 = r.offer21;
    board(r.kind).gostraightNum = 1;
    delivery::dataLoad(g(), r.kind);
    reply(notFound);
    EXPECT_EQ(g().qmBroochNum, 20 - r.charged);
    EXPECT_EQ(stories, r.stories);
    EXPECT_EQ(g().storyEventDiscountTypNum21, r.kind == Kind::Overseas ? 0 : r.offer21);
    EXPECT_EQ(board(r.kind).gostraightNum, 0) << "cleared at the charge";
    drain();  // the brooches' save
    // Opened again before the new board: an ordinary load, no second charge.
    delivery::dataLoad(g(), r.kind);
    reply(notFound);
    EXPECT_EQ(g().qmBroochNum, 20 - r.charged);
    EXPECT_EQ(last(), r.kind == Kind::Overseas ? "func_No43" : "func_No59");
    drain();
  }

  // A board found: no charge. Overseas the skip ends with any "ok"; express only when the board is drawn.
  g().qmBroochNum = 20;
  for (int orders : {0, 5}) {
    for (Kind kind : {Kind::Overseas, Kind::Express}) {
      board(kind).gostraightNum = 1;
      board(kind).isTimer = 1;
      delivery::dataLoad(g(), kind);
      reply(boardReply(6, "", orders));
      EXPECT_EQ(board(kind).gostraightNum, kind == Kind::Express && orders == 0 ? 1 : 0) << orders;
      EXPECT_EQ(board(kind).isTimer, kind == Kind::Express && orders == 0 ? 1 : 2) << orders;
    }
  }
  EXPECT_EQ(g().qmBroochNum, 20);
}

// A skip whose load gets no usable answer ends without charge, so that the player may ask again.
TEST_F(CallReplies, ASkipWithoutAnAnswerEndsUncharged) {
  g().gameMenuNum = 17;
  g().qmBroochNum = 20;
  board(Kind::Express).gostraightNum = 1;
  express->gostraightCheckNum = 1;
  delivery::loadingShow(g(), Kind::Express, true);
  delivery::dataLoad(g(), Kind::Express);
  reply(R"({"result":"error","message":"NotInputParamter"})");
  EXPECT_EQ(board(Kind::Express).gostraightNum, 0);
  EXPECT_EQ(express->gostraightCheckNum, 0);
  EXPECT_EQ(g().qmBroochNum, 20);
  EXPECT_FALSE(delivery::loadingShows(g(), Kind::Express));
  EXPECT_EQ(guide(Kind::Express), "typ4");
}

// The previous board's end is measured against the server's time; with no board at all a new one is drawn
// and registered.
TEST_F(CallReplies, ThePreviousBoardAsksForTheTimeOrANewBoard) {
  for (Kind kind : {Kind::Overseas, Kind::Express}) {
    delivery::prevDataLoad(g(), kind);
    reply(R"({"result":"ok","data":{"foreignDeliveryTimerInfo":"2027-03-05 10:00:00"}})");
    EXPECT_EQ(board(kind).isCooTimeNum, 1);
    EXPECT_EQ(board(kind).timerInfo, "2027-03-05 10:00:00");
    EXPECT_EQ(g().dbTimeCheckTypNum, kind == Kind::Overseas ? 4 : 2);
    EXPECT_EQ(last(), "func_No62");
    scripted.answer(200, R"({"result":"error"})");
    EXPECT_EQ(last(), loadOf(kind)) << "no time: the board is loaded again, once";
    drain();

    delivery::prevDataLoad(g(), kind);
    reply(R"({"result":"error","message":"NotFound"})");
    EXPECT_EQ(last(), kind == Kind::Overseas ? "func_No34" : "func_No56");
    EXPECT_EQ(lastField("fg"), "100");
    EXPECT_EQ(game::splitList(lastField("ft")).size(), 5u);
    ok();
    EXPECT_EQ(last(), loadOf(kind)) << "a registered board is loaded";
    drain();
  }
}

// The done save's answer starts the cool-down only after the done step; express takes the server's end.
TEST_F(CallReplies, TheDoneSaveStartsTheCoolDown) {
  g().currentTimeNum = "2027-03-05 09:00:00";
  for (Kind kind : {Kind::Overseas, Kind::Express}) {
    for (int doneNum : {1, 0}) {
      board(kind).doneNum = doneNum;
      board(kind).timerInfo = "";
      delivery::doneSave(g(), kind);
      reply(R"({"result":"ok","e_time":"2027-03-05 10:00:00"})");
      EXPECT_EQ(board(kind).doneNum, 0);
      EXPECT_EQ(board(kind).timerInfo, kind == Kind::Express ? "2027-03-05 10:00:00" : "");
    }
  }
}

// A registration or done save refused because another player was first loads the board once; a refusal
// that follows it does not loop.
TEST_F(CallReplies, ARefusedRegistrationOrDoneSaveReloadsOnce) {
  const std::string refused = R"({"result":"error","message":"Complete"})";
  for (Kind kind : {Kind::Overseas, Kind::Express}) {
    board(kind).doneNum = 1;
    delivery::doneSave(g(), kind);
    reply(refused);
    EXPECT_EQ(last(), loadOf(kind));
    reply(R"({"result":"error","message":"NotFound"})");  // the board is done: its previous one
    reply(R"({"result":"error","message":"NotFound"})");  // none either: a new board
    const std::size_t sent = scripted.sent.size();
    reply(refused);  // its registration refused as well
    EXPECT_EQ(scripted.sent.size(), sent) << "no second reload";
    delivery::registrationSave(g(), kind, "1,1,1,1,1", "1,1,1,1,1", "1,1,1,1,1");
    ok();
    EXPECT_EQ(last(), loadOf(kind));
    reply(boardReply(7, ""));
    delivery::registrationSave(g(), kind, "1,1,1,1,1", "1,1,1,1,1", "1,1,1,1,1");
    reply(refused);
    EXPECT_EQ(last(), loadOf(kind)) << "a settled board reloads on the next refusal";
    drain();
  }
}

// The warehouse save that paid a dragged piece reloads that board.
TEST_F(CallReplies, TheWarehouseSaveReloadsItsBoard) {
  g().warehouseHoldNum = 1;
  board(Kind::Express).warehouseSaveNum = 1;
  ASSERT_TRUE(server::warehouseRackInfoSave(g()));
  ok();
  EXPECT_EQ(last(), "func_No58");
  EXPECT_EQ(board(Kind::Express).warehouseSaveNum, 0);
}

}  // namespace
