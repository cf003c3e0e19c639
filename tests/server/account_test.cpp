// A new player's calls: the account transfer and its progress save, the name check and the creation with
// the name page's answers, and the intro's save of its tutorial flag.
#include "server/account.h"

#include <gtest/gtest.h>

#include "game/local_store.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "hub/intro.h"
#include "platform/store.h"
#include "server/link.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/game_fixture.h"
#include "support/scripted_http.h"

namespace {

class AccountTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    useScriptedLink();
  }
  void useScriptedLink() {
    signIn->failSignIn = true;  // the script is the only server: no way in starts by itself
    http.sent.clear();
    http.open.clear();
    link = std::make_unique<server::Link>(g(), http, "https://example.test/app/");
    g().link = link.get();
    g().googlePlayIDString = "player-1";
  }
  std::string endpoint(std::size_t i) const {
    return http.sent[i].url.substr(http.sent[i].url.rfind('/') + 1);
  }
  hub::IntroOverlay& intro() { return *dynamic_cast<hub::IntroOverlay*>(g().introMC); }
  stage::Clip& page() { return g().introMC->clip().child("mc_introclip"); }
  void onNamePage() {
    game::introMCOpen(g());
    page().gotoAndStop(5);
  }
  void tap(stage::Clip& c) {
    const stage::Rect b = c.stageBounds();
    const stage::Point p{b.x + b.w / 2, b.y + b.h / 2};
    app->stage.pointerDown(p);
    app->stage.pointerUp(p);
  }
  std::string message() { return page().child("txt_msg").text(); }

  testing_support::ScriptedHttp http;
  std::unique_ptr<server::Link> link;
};

TEST_F(AccountTest, ATransferSendsTheKeptProgressAndThatSaveStartsTheLoad) {
  g().qmGameKeyInfo = "KEEP1234";
  g().qmGameDairyBonusTypNum = 3;
  g().qmGameDairyBonusLevelNum = 4;
  g().tutorialDataInfoArray[0] = 1;
  g().questDoneArray[2] = 1;
  server::memberNotFound(g());
  ASSERT_EQ(http.sent.size(), 2u);
  EXPECT_EQ(endpoint(0), "Change_key");
  EXPECT_EQ(http.field(0, "lk"), "KEEP1234");
  EXPECT_EQ(http.field(0, "mk"), "player-1");
  EXPECT_EQ(endpoint(1), "func_No21");  // the advert board, after the transfer
  EXPECT_EQ(g().isIntroMcNum, 0);

  http.answer(200, R"({"result":"ok","uid":77})");
  http.answer(500);  // the board's answer plays no part here
  EXPECT_EQ(g().myUid, 77);
  EXPECT_EQ(g().isKeyChangeNum, 1);
  EXPECT_EQ(g().qmGameKeyInfo, "");
  const auto kept = g().zgQuillaModeData.get("qmGameKeyInfo");
  ASSERT_TRUE(kept);
  EXPECT_EQ(std::get<std::string>(*kept), "");
  ASSERT_EQ(http.sent.size(), 3u);
  EXPECT_EQ(endpoint(2), "func_No2");
  EXPECT_EQ(http.field(2, "ud"), "77");
  EXPECT_EQ(http.field(2, "qmGameDairyBonusTypNum"), "3");
  EXPECT_EQ(http.field(2, "qmGameDairyBonusLevelNum"), "4");
  EXPECT_EQ(http.field(2, "questDoneArray").substr(0, 6), "0,0,1,");
  EXPECT_EQ(http.field(2, "tutorialDataInfoArray").substr(0, 4), "1,0,");
  EXPECT_EQ(http.field(2, "storyEventDoneArray2").size(), 79u);
  EXPECT_EQ(http.field(2, "mapAreaNum"), "");  // everything else stays as the server has it
  EXPECT_EQ(http.field(2, "warehouseHoldNum"), "");

  http.answer(200, R"({"result":"ok"})");
  EXPECT_EQ(g().isKeyChangeNum, 0);
  ASSERT_EQ(http.sent.size(), 4u);
  EXPECT_EQ(endpoint(3), "Load_Data");
  EXPECT_EQ(http.field(3, "ud"), "77");
}

TEST_F(AccountTest, ATransferThatFindsNoAccountOpensTheIntroAndTheKeyStays) {
  for (const char* message : {"KeyNotFound", "MemberNotFound"}) {
    SCOPED_TRACE(message);
    relaunch();
    useScriptedLink();
    game::saveQuillaModeKeyInfo(g(), "KEEP1234");
    server::memberNotFound(g());
    http.answer(200, std::string(R"({"result":"error","message":")") + message + "\"}");
    EXPECT_EQ(g().isIntroMcNum, 1);
    EXPECT_EQ(g().qmGameKeyInfo, "KEEP1234");
    http.answer(500);                 // the first board load; the second waits for its turn
    ASSERT_EQ(http.sent.size(), 3u);  // the transfer, then the advert board twice
    EXPECT_EQ(endpoint(2), "func_No21");
  }
}

TEST_F(AccountTest, WithoutAKeyTheIntroOpensAndOnlyTheAdvertBoardLoads) {
  server::memberNotFound(g());
  EXPECT_EQ(g().isIntroMcNum, 1);
  ASSERT_EQ(http.sent.size(), 1u);
  EXPECT_EQ(endpoint(0), "func_No21");
}

TEST_F(AccountTest, TheCreationsAnswersOnTheNamePage) {
  // Each row: the creation's answer; then the page, the counter, whether the page is ready again and
  // the words of the message line ("" none).
  struct Row {
    const char* reply;
    int page;
    int counter;
    int isMove;
    const char* words;
  };
  const Row rows[] = {
      {R"({"result":"ok","message":"success","uid":5})", 6, 0, 1, ""},
      {R"({"result":"ok","message":"Exist_Uname"})", 5, 0, 0, "intro.name.taken"},
      {R"({"result":"error","message":"Exist_Uname"})", 5, 2, 0, "intro.name.taken"},  // the counter stays
      {R"({"result":"error","message":"TryLater"})", 5, 2, 0, "intro.name.later"},     // too many from here
      {R"({"result":"ok","message":"NotInputParameter"})", 5, 0, 0, ""},
      {R"({"result":"error","message":"Busy"})", 5, 2, 0, ""},
      {R"({"result":"later"})", 5, 2, 0, ""},  // unknown: the page must not wait for ever
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reply);
    relaunch();
    useScriptedLink();
    onNamePage();
    tap(page().child("btn_createnormal"));
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(intro().isMove(), 1);
    EXPECT_TRUE(page().child("mc_introsaveclip").visible());
    g().dataConnectCheckNum = 2;
    http.answer(200, row.reply);
    EXPECT_EQ(page().currentFrame(), row.page);
    EXPECT_EQ(g().dataConnectCheckNum, row.counter);
    EXPECT_EQ(intro().isMove(), row.isMove);
    if (row.page == 5) {
      EXPECT_FALSE(page().child("mc_introsaveclip").visible());
      EXPECT_EQ(message(), *row.words ? g().stage.words().get(row.words, g().gameLanguage) : "");
    }
    if (row.page == 6) {
      ASSERT_EQ(http.sent.size(), 2u);  // the key check finds the new account
      EXPECT_EQ(endpoint(1), "Chk_Key");
      EXPECT_EQ(http.field(1, "mk"), "player-1");
    }
  }
}

TEST_F(AccountTest, ADrawnNameIsBoutiqueAndSixDigitsAndALostCreationKeepsIt) {
  onNamePage();
  tap(page().child("btn_createnormal"));
  ASSERT_EQ(http.sent.size(), 1u);
  EXPECT_EQ(endpoint(0), "New_Make_id");
  const std::string name = http.field(0, "un");
  ASSERT_EQ(name.size(), 14u);
  EXPECT_EQ(name.substr(0, 8), "Boutique");
  for (char d : name.substr(8)) EXPECT_TRUE(d >= '1' && d <= '9') << name;
  EXPECT_EQ(http.field(0, "mk"), "player-1");
  tap(page().child("btn_createnormal"));  // a second tap while it is out is ignored
  EXPECT_EQ(http.sent.size(), 1u);
  http.answer(0);
  ASSERT_EQ(http.sent.size(), 2u);
  EXPECT_EQ(http.field(1, "un"), name);
}

TEST_F(AccountTest, ATypedNameIsCheckedAndALostCheckGoesOnToTheCreation) {
  onNamePage();
  page().child("txt_input").setText("Mint Ribbon");
  tap(page().child("btn_createaccount"));
  ASSERT_EQ(http.sent.size(), 1u);
  EXPECT_EQ(endpoint(0), "Chk_Uname");
  EXPECT_EQ(http.field(0, "un"), "Mint Ribbon");
  EXPECT_EQ(intro().typNum(), 1);
  http.answer(0);
  ASSERT_EQ(http.sent.size(), 2u);
  EXPECT_EQ(endpoint(1), "New_Make_id");
  EXPECT_EQ(http.field(1, "un"), "Mint Ribbon");
  EXPECT_EQ(g().dataConnectCheckNum, 1);
}

TEST_F(AccountTest, ATakenOrEmptyNameSaysSoInThePlayersLanguageUntilTheNextTap) {
  for (const char* language : {"ko", "en"}) {
    SCOPED_TRACE(language);
    relaunch(language);
    useScriptedLink();
    onNamePage();
    tap(page().child("btn_createaccount"));  // press and release: the release does not wipe it
    EXPECT_TRUE(http.sent.empty());
    EXPECT_EQ(message(), app->stage.words().get("intro.name.empty", language));
    page().child("txt_input").setText("Rose");
    tap(page().child("btn_createaccount"));
    EXPECT_EQ(message(), "");
    http.answer(200, R"({"result":"Exist"})");
    EXPECT_EQ(message(), app->stage.words().get("intro.name.taken", language));
    EXPECT_EQ(intro().isMove(), 0);
    EXPECT_EQ(page().currentFrame(), 5);
  }
}

TEST_F(AccountTest, ClosingTheIntroStartsTheTutorialAndSavesOnlyItsFlag) {
  g().myUid = 9;
  auto layer = [this](stage::Clip* c) { return g().root->childIndex(*c); };
  game::introMCOpen(g());
  // A dialog the way in opens meanwhile shows above the intro; tutorials need the story layer on top after.
  EXPECT_GT(layer(g().mc_messageloadclip), layer(g().mc_storyloadclip));
  hub::introMCClose(g());
  EXPECT_LT(layer(g().mc_messageloadclip), layer(g().mc_storyloadclip));
  EXPECT_EQ(g().isIntroMcNum, 0);
  EXPECT_EQ(g().isTutorialModeNum, 1);
  EXPECT_EQ(g().tutorialDataInfoArray[0], 1);
  EXPECT_EQ(g().introMC->clip().currentFrame(), 1);
  EXPECT_EQ(g().introMC->clip().parent(), nullptr);
  ASSERT_EQ(http.sent.size(), 1u);
  EXPECT_EQ(endpoint(0), "func_No2");
  EXPECT_EQ(http.field(0, "ud"), "9");
  for (auto& [key, value] : http.sent[0].form) {
    if (key == "ud") continue;
    if (key == "tutorialDataInfoArray")
      EXPECT_EQ(value.substr(0, 4), "1,0,");
    else
      EXPECT_EQ(value, "") << key;
  }
}

}  // namespace
