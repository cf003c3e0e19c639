// The mailbox screen: the rows a list draws, receiving one mail or all of them (last first), a mail whose
// delete went out never granted again, the demo mail kept apart from the list, and the ways a failed reply
// frees the screen.
#include "social/mailbox_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/mainclip.h"
#include "game/shell.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/scripted_game.h"

namespace {

using stage::Clip;

class MailboxScreenTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    g().gameLanguage = "ko";
    g().tutorialDataInfoArray[14] = 1;
    g().shopItemHoldInfoArray = std::vector<int>(8, 0);
    screen = std::make_unique<social::MailboxScreen>(g());
    g().menuMC[12] = screen.get();
    g().mailboxListSet = [this](game::mainclip&) { screen->mailboxListSet(); };
  }
  void TearDown() override {
    g().menuMC[12] = nullptr;
    g().mailboxListSet = nullptr;
    ScriptedGame::TearDown();
    screen.reset();
  }
  // A list reply of gold mails with serials from..to (amount = serial).
  static std::string goldMails(int from, int to) {
    std::string list;
    for (int sn = from; sn <= to; ++sn) {
      if (!list.empty()) list += ",";
      list += R"({"sn":)" + std::to_string(sn) + R"(,"typ":"1","subtyp":"4","reward":")" +
              std::to_string(sn) + R"(","title":"from )" + std::to_string(sn) + R"("})";
    }
    return R"({"result":"ok","mail":[)" + list + "]}";
  }
  void openWith(const std::string& list) {
    g().mapStoreMenuNum = 1;
    game::menuProc(g(), 1);
    game::menuProc(g(), 12);
    steps(1);
    ASSERT_EQ(endpoint(scripted.sent.size() - 1), "func_No39");
    reply(list);
    steps(1);
  }
  Clip& at(const std::string& path) { return screen->clip().at(path); }
  void tap(Clip& c, double dy = 0) {
    const stage::Rect b = c.stageBounds();
    const stage::Point p{b.x + b.w / 2, b.y + b.h / 2};
    app->stage.pointerDown(p);
    if (dy != 0) {
      app->stage.pointerMove({p.x, p.y + dy / 2});
      app->stage.pointerMove({p.x, p.y + dy});
    }
    app->stage.pointerUp({p.x, p.y + dy});
    steps(1);
  }
  // A press in the list's window, moved by dy and let go there.
  void drag(double dy) {
    const stage::Point p{300, 240};
    app->stage.pointerDown(p);
    app->stage.pointerMove({p.x, p.y + dy / 2});
    app->stage.pointerMove({p.x, p.y + dy});
    app->stage.pointerUp({p.x, p.y + dy});
    steps(1);
  }
  Clip& ok(int r) { return screen->row(r).child("btn_ok"); }
  int rowsShown() {
    int n = 0;
    for (int r = 1; r <= 15; ++r) n += screen->row(r).visible() ? 1 : 0;
    return n;
  }
  // The serials of the deletes sent so far.
  std::vector<std::string> deletes() {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < scripted.sent.size(); ++i)
      if (endpoint(i) == "func_No41") out.push_back(field(i, "mn"));
    return out;
  }
  // Answers the open requests in order, the others "ok", up to and with the oldest one to `to`.
  void answerTo(const std::string& to, const std::string& body, int status = 200) {
    while (!scripted.open.empty()) {
      const bool it = endpoint(scripted.open.front()) == to;
      scripted.answer(it ? status : 200, it ? body : R"({"result":"ok"})");
      if (it) break;
    }
    steps(1);
  }
  // Answers every open request: deletes with `deleteBody`, list loads with `list`, the rest "ok".
  void answerAll(const std::string& deleteBody, const std::string& list) {
    while (!scripted.open.empty()) {
      const std::string e = endpoint(scripted.open.front());
      reply(e == "func_No41" ? deleteBody : e == "func_No39" ? list : R"({"result":"ok"})");
    }
    steps(1);
  }
  std::unique_ptr<social::MailboxScreen> screen;
};

TEST_F(MailboxScreenTest, AListDrawsItsFirstFifteenMailsAndTheReceiveAllButtonFromTwo) {
  openWith(goldMails(1, 20));
  EXPECT_FALSE(screen->loading());
  EXPECT_EQ(rowsShown(), 15);
  EXPECT_EQ(screen->row(1).child("txt_name").text(), "골드 1개 획득!");
  EXPECT_EQ(screen->row(15).child("txt_exp").text(), "from 15");
  EXPECT_EQ(screen->row(1).child("mc_dp").currentLabel(), "dp1_4");
  EXPECT_TRUE(at("btn_okall").visible());

  const struct {
    const char* list;
    int rows;
    bool all;
  } cases[] = {
      {R"({"result":"ok","mail":[]})", 0, false},
      {R"({"result":"ok","mail":[{"sn":9,"typ":"3","subtyp":"7","reward":"5","title":"x"}]})", 1, false}};
  for (const auto& c : cases) {
    g().mailboxSNArray.clear();
    g().mailboxTypArray.clear();
    openWith(c.list);
    EXPECT_EQ(rowsShown(), c.rows) << c.list;
    EXPECT_EQ(at("btn_okall").visible(), c.all) << c.list;
    EXPECT_EQ(at("mc_empty").visible(), c.rows == 0) << c.list;
  }
  // A picture of its own or none: experience of sub type 7 shows the experience star.
  EXPECT_EQ(screen->row(1).child("mc_dp").currentLabel(), "dp3_1");
}

TEST_F(MailboxScreenTest, ATapReceivesOnceAndARowDrawnFromTheOldListGivesNothingAgain) {
  openWith(goldMails(1, 3));
  tap(ok(2));
  EXPECT_EQ(g().qmGoldNum, 2);
  EXPECT_EQ(deletes(), std::vector<std::string>{"2"});
  EXPECT_EQ(ok(2).currentFrame(), 2);
  tap(ok(3));  // blocked until the list is drawn again
  EXPECT_EQ(g().qmGoldNum, 2);
  answerTo("func_No41", R"({"result":"ok"})");  // the delete: the pop-up, and the list again
  steps(30);
  EXPECT_EQ(g().messageMC->frameName(), "mailboxreceive");
  EXPECT_EQ(g().mailboxReceiveName, "골드 2개 획득!");
  // OK before the list's reply: the set-up draws the old cache, with mail 2 still on it.
  tap(g().messageMC->clip().child("btn_yes23"));
  steps(30);
  EXPECT_EQ(ok(2).currentFrame(), 2);
  tap(ok(2));
  EXPECT_EQ(g().qmGoldNum, 2);
  // A late list that still holds mail 2 leaves it out.
  answerTo("func_No39", goldMails(1, 3));
  EXPECT_EQ(g().mailboxSNArray, (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(rowsShown(), 2);
  EXPECT_EQ(deletes(), std::vector<std::string>{"2"});
}

TEST_F(MailboxScreenTest, ReceiveAllTakesTheLastMailFirstAndNeverOneAlreadyDeleted) {
  openWith(goldMails(1, 4));
  tap(ok(1));
  answerTo("func_No41",
           R"({"result":"error"})");  // the delete of mail 1 is refused: the screen is free again
  EXPECT_EQ(screen->isClickNum, 0);
  EXPECT_FALSE(screen->loading());
  // No list follows the refusal: the mail leaves the rows at once, and the cache.
  EXPECT_EQ(rowsShown(), 3);
  EXPECT_EQ(screen->row(1).child("txt_exp").text(), "from 2");
  EXPECT_EQ(g().mailboxSNArray, (std::vector<std::string>{"2", "3", "4"}));
  tap(at("btn_okall"));
  EXPECT_TRUE(screen->loading());
  steps(24 * 5);
  EXPECT_EQ(g().qmGoldNum, 1 + 4 + 3 + 2);
  // Every delete refused, and a list that still holds them all: nothing is granted twice, the overlay goes.
  answerAll(R"({"result":"error"})", goldMails(1, 4));
  steps(24 * 3);
  EXPECT_EQ(deletes(), (std::vector<std::string>{"1", "4", "3", "2"}));
  // Receive-all over nothing left to receive sends nothing and does not stay loading.
  tap(at("btn_okall"));
  steps(30);
  EXPECT_FALSE(screen->loading());
  EXPECT_EQ(deletes().size(), 4u);
  EXPECT_FALSE(screen->loading());
  EXPECT_EQ(rowsShown(), 0);
  EXPECT_EQ(g().qmGoldNum, 10);
}

// A refused delete leaves a granted mail on the server: the device remembers it, so that after a restart the
// mail is not offered again, its delete goes out once more, and an "ok" to it forgets it without a receipt.
TEST_F(MailboxScreenTest, ARefusedDeleteIsSentAgainAfterARestartAndItsMailNeverGrantedTwice) {
  openWith(goldMails(1, 3));
  tap(ok(2));
  answerTo("func_No41", R"({"result":"error"})");
  // The reward goes once the delete is answered, a refusal among the answers.
  answerTo("func_No16", R"({"result":"ok"})");
  EXPECT_EQ(g().qmGoldNum, 2);
  // The restart: a new screen and an empty cache; the server still lists mail 2.
  game::menuProc(g(), 1);
  steps(2);
  g().menuMC[12] = nullptr;
  screen = std::make_unique<social::MailboxScreen>(g());
  g().menuMC[12] = screen.get();
  for (auto* l : {&g().mailboxSNArray, &g().mailboxTypArray, &g().mailboxSubTypArray, &g().mailboxNumArray,
                  &g().mailboxMessageArray})
    l->clear();
  openWith(goldMails(1, 3));
  EXPECT_EQ(g().mailboxSNArray, (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(rowsShown(), 2);
  EXPECT_EQ(deletes(), (std::vector<std::string>{"2", "2"}));
  answerTo("func_No41", R"({"result":"ok"})");
  steps(30);
  EXPECT_NE(g().messageMC->frameName(), "mailboxreceive");
  EXPECT_EQ(g().qmGoldNum, 2);
  // Forgotten once deleted: the list that comes next sends no delete for it.
  g().mailboxSNArray = {"1", "2", "3"};
  screen->mailboxListSet();
  EXPECT_EQ(deletes().size(), 2u);
}

TEST_F(MailboxScreenTest, TheListDragsAsFarAsItsRowsAndADragOrAnotherRowReceivesNothing) {
  const struct {
    int mails;
    double deepest;
  } depths[] = {{4, 64}, {7, 64 - 362}, {12, 64 - 722}};
  for (const auto& c : depths) {
    g().mailboxSNArray.clear();
    openWith(goldMails(1, c.mails));
    Clip& list = at("mc_mailboxclip");
    drag(-900);
    EXPECT_EQ(list.y(), c.deepest) << c.mails << " mails";
    drag(900);
    EXPECT_EQ(list.y(), 64) << c.mails << " mails";
  }
  EXPECT_EQ(g().qmGoldNum, 0);  // every one of those was a drag
  // Pressed on row 3 and let go on row 4: nothing.
  const stage::Rect from = ok(3).stageBounds(), to = ok(4).stageBounds();
  app->stage.pointerDown({from.x + from.w / 2, from.y + from.h / 2});
  app->stage.pointerUp({to.x + to.w / 2, to.y + to.h / 2});
  steps(1);
  EXPECT_EQ(g().qmGoldNum, 0);
  EXPECT_TRUE(deletes().empty());
}

TEST_F(MailboxScreenTest, AFailedListFreesTheScreenWithANote) {
  for (const char* body : {R"({"result":"error"})", R"({"result":"what"})", "not json"}) {
    g().mailboxSNArray.clear();
    g().mailboxTypArray.clear();
    g().mapStoreMenuNum = 1;
    game::menuProc(g(), 12);
    steps(1);
    EXPECT_TRUE(screen->loading());
    reply(body);
    steps(1);
    EXPECT_FALSE(screen->loading()) << body;
    EXPECT_FALSE(at("txt_note").text().empty()) << body;
    tap(at("btn_map"));
    EXPECT_EQ(g().gameMenuNum, 1) << body;
  }
}

TEST_F(MailboxScreenTest, EachDeleteRetriesWithItsOwnSerial) {
  openWith(goldMails(1, 3));
  tap(at("btn_okall"));
  steps(24 * 4);
  // One delete is out at a time; a lost one goes again with its own serial before the next.
  ASSERT_EQ(deletes(), std::vector<std::string>{"3"});
  answerTo("func_No41", "", 0);
  answerTo("func_No41", R"({"result":"ok"})");
  answerTo("func_No41", "", 0);
  EXPECT_EQ(deletes(), (std::vector<std::string>{"3", "3", "2", "2"}));
}

TEST_F(MailboxScreenTest, TheDemoMailIsKeptApartAndOnlyItGoes) {
  openWith(goldMails(1, 2));
  screen->tutorialDemoMailSet();
  EXPECT_EQ(rowsShown(), 3);
  EXPECT_EQ(screen->row(1).child("txt_exp").text(), "Thank you!");
  EXPECT_EQ(screen->row(2).child("txt_exp").text(), "from 1");
  tap(ok(1));  // the tutorial's own mail gives nothing here
  EXPECT_EQ(g().qmGoldNum, 0);
  EXPECT_TRUE(deletes().empty());
  // A list arrives meanwhile: the demo mail stays in front of it.
  g().mailboxSNArray = {"5"};
  g().mailboxTypArray = {"1"};
  g().mailboxSubTypArray = {"4"};
  g().mailboxNumArray = {"5"};
  g().mailboxMessageArray = {"five"};
  screen->mailboxListSet();
  EXPECT_EQ(rowsShown(), 2);
  screen->tutorialDemoMailTake();
  EXPECT_EQ(g().qmGoldNum, 500);
  EXPECT_EQ(rowsShown(), 1);
  EXPECT_EQ(screen->row(1).child("txt_exp").text(), "five");
  EXPECT_EQ(g().mailboxSNArray, std::vector<std::string>{"5"});
}

}  // namespace
