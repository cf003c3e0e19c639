// The advert dialogs: prices with and without the half-price offer, the checks of "adver", the board's
// answers to the registration (charged only on "ok", a way back from every refusal), the result that uses
// the offer up, and the back key on each frame.
#include "hub/advert_dialogs.h"

#include <gtest/gtest.h>

#include "game/device_events.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/dialog_fixture.h"

namespace {

using stage::Clip;

// Drives the advert popup as a player would, by typing, tapping and pressing back, and reads the
// outcome from the frame reached, the wallet and the recorded requests. An advert goes from
// "adver" to "adverpopup" to "advering", where its one request waits until the test supplies the
// answer. That answer leads to "adverend" or back to "adver". The fixture holds one game for a
// whole test, so loops count requests from a remembered size and close the popup before the next
// round.
class AdvertDialogs : public testing_support::DialogFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because the lines after it write to the game it prepares. Slot
    // 18 at 1 keeps the guide from opening over "adver", and 100 brooches cover even the dearest
    // length, which costs 10.
    ScriptedGame::SetUp();
    g().tutorialDataInfoArray[18] = 1;
    g().mapStoreMenuNum = 1;
    g().qmBroochNum = 100;
  }
  // "adver" with `text` typed and `length` chosen, confirmed, and sent from "adverpopup".
  void placed(const std::string& text, int length) {
    // A failed ASSERT in here ends only this helper, not the test that called it. On success the
    // popup stands on "advering" with the request still unanswered, so the caller must supply the
    // reply.
    showPopup("adver");
    ASSERT_EQ(popup(), "adver");
    host().child("txt_advertext4").setText(text);
    tapHost("btn_blank4_" + std::to_string(length));
    tapHost("btn_yes4");
    ASSERT_EQ(popup(), "adverpopup");
    tapHost("btn_yes9");
    ASSERT_EQ(popup(), "advering");
  }
};

TEST_F(AdvertDialogs, PricesAreHalvedUnderTheOfferAndTheRowsChooseTheLength) {
  for (int offer : {0, 1}) {
    SCOPED_TRACE(offer);
    g().storyEventDiscountTypNum6 = offer;
    showPopup("adver");
    // Halves are rounded down: the middle price of 5 becomes 2, not 3.
    const char* shown[2][3] = {{"2", "5", "10"}, {"1", "2", "5"}};
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(host().at("btn_blank4_" + std::to_string(k) + ".txt_adverprice" + std::to_string(k)).text(),
                shown[offer][k - 1]);
    EXPECT_EQ(g().selectAdverTypNum, 1);
    // Length 1 is already chosen on opening, so the taps start at 3; that way each of them has to
    // change the choice and move the check mark.
    for (int k : {3, 2, 1}) {
      tapHost("btn_blank4_" + std::to_string(k));
      EXPECT_EQ(g().selectAdverTypNum, k);
      EXPECT_EQ(host().child("mc_checkview4").y(), hub::adverCheckY[k - 1]);
    }
    game::messageMCClose(g());
    steps(30);
  }
}

TEST_F(AdvertDialogs, TheGuideOpensOnceOverTheFirstAdvert) {
  std::vector<int> opened;
  // The guide's opener is replaced by a recorder, so the guide itself never covers the popup. Slot
  // 18 at 0 asks for guide 19.
  g().tutoMCOpen = [&](game::mainclip&, int n) { opened.push_back(n); };
  g().tutorialDataInfoArray[18] = 0;
  showPopup("adver");
  EXPECT_EQ(opened, std::vector<int>{19});
  // The recorder does not mark the guide as seen, so the test does. Entering "adver" a second time
  // must then leave the list at one entry.
  g().tutorialDataInfoArray[18] = 1;
  g().messageMC->moveTo("adverpopup");
  g().messageMC->moveTo("adver");
  EXPECT_EQ(opened.size(), 1u);
}

// Yes asks for a text that would show on the board (not blank once what draws nothing is dropped, not
// turned around by a direction override or isolate) and for enough brooches; nothing goes before that.
TEST_F(AdvertDialogs, YesAsksForATextAndEnoughBrooches) {
  struct Case {
    std::string text;
    int brooches, offer, length;
    const char* frame;
    // Read only for cases that stay on "adver"; the other frames are not checked for a note.
    const char* note = "advert.empty";
  };
  // The field's own prompt counts as no text, and in both languages, whichever one the game is
  // showing.
  const std::string promptKo = app->stage.words().get("advert.empty", "ko");
  const std::string promptEn = app->stage.words().get("advert.empty", "en");
  // The text cases have brooches to spare, so only the text can stop them. The last four sit on
  // either side of the price: length 3 costs 10, so 9 falls short and 10 passes; under the offer
  // it costs 5, so 4 falls short and 5 passes.
  const Case cases[] = {
      {"", 100, 0, 1, "adver"},
      {"   ", 100, 0, 1, "adver"},
      {promptKo, 100, 0, 1, "adver"},
      {promptEn, 100, 0, 1, "adver"},
      {"\u3164", 100, 0, 1, "adver", "advert.unreadable"},               // a Hangul filler alone
      {"\u200b\u2800 \u115f", 100, 0, 1, "adver", "advert.unreadable"},  // a zero-width space, blank braille
      {"\u202eSpring sale!", 100, 0, 1, "adver", "advert.unreadable"},   // turned around
      {"Spring \u2067sale", 100, 0, 1, "adver", "advert.unreadable"},    // an isolate
      {"\xff\xfe", 100, 0, 1, "adver", "advert.unreadable"},             // no UTF-8
      {"Spring sale!", 9, 0, 3, "broochshortage"},
      {"Spring sale!", 10, 0, 3, "adverpopup"},
      {"Spring sale!", 4, 1, 3, "broochshortage"},
      {"Spring sale!", 5, 1, 3, "adverpopup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " " + std::to_string(c.brooches));
    g().qmBroochNum = c.brooches;
    g().storyEventDiscountTypNum6 = c.offer;
    showPopup("adver");
    host().child("txt_advertext4").setText(c.text);
    tapHost("btn_blank4_" + std::to_string(c.length));
    tapHost("btn_yes4");
    EXPECT_EQ(popup(), c.frame);
    if (std::string(c.frame) == "adver") {
      EXPECT_EQ(host().child("txt_msg4").text(), words(c.note));
    }
    if (std::string(c.frame) == "adverpopup") {
      EXPECT_EQ(g().selectAdverExpText, c.text);
      EXPECT_EQ(host().child("txt_advertext9").text(), c.text);
      // The chosen length reaches the confirmation as well: length 3 reads 168 here, while length
      // 2 reads 72 on the result.
      EXPECT_EQ(host().child("txt_time9").text(), "168");
    }
    // The list is never reset in the loop, so one early request in any case would fail this check
    // from then on.
    EXPECT_TRUE(scripted.sent.empty()) << "nothing is sent before the confirmation";
    game::messageMCClose(g());
    steps(30);
  }
}

TEST_F(AdvertDialogs, ATapOnTheFieldStartsTheTextAfresh) {
  showPopup("adver");
  host().child("txt_advertext4").setText("Half typed");
  host().child("txt_msg4").setText("old note");
  // The tap must clear the old refusal along with the half-typed text, and leave the field focused
  // for typing.
  tapHost("txt_advertext4");
  EXPECT_EQ(host().child("txt_advertext4").text(), "");
  EXPECT_EQ(host().child("txt_msg4").text(), "");
  EXPECT_EQ(app->stage.focused(), &host().child("txt_advertext4"));
}

TEST_F(AdvertDialogs, TheBoardsAnswerChargesOnlyOnOkAndAlwaysLeadsOn) {
  struct Case {
    const char* reply;
    int offer;
    const char* frame;
    const char* note;  // txt_msg4's words back on "adver"
    std::int64_t brooches;
  };
  // Length 2 costs 5, or 2 under the offer, so 100 brooches become 95 or 98. A result that is
  // neither "ok" nor a known message, and a reply that is no JSON at all, both end in
  // "advert.failed" with the brooches untouched.
  const Case cases[] = {
      {R"({"result":"ok"})", 0, "adverend", "", 95},
      {R"({"result":"ok"})", 1, "adverend", "", 98},
      {R"({"result":"error","message":"OverFlow"})", 0, "adver", "advert.overflow", 100},
      {R"({"result":"error","message":"NotInputParamter"})", 0, "adver", "advert.unreadable", 100},
      {R"({"result":"busy"})", 0, "adver", "advert.failed", 100},
      {"not json", 0, "adver", "advert.failed", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    g().qmBroochNum = 100;
    g().storyEventDiscountTypNum6 = c.offer;
    // Requests pile up over the cases, so each case counts from here: its advert is at index sent,
    // and whatever the answer triggers comes after it.
    const std::size_t sent = scripted.sent.size();
    placed("Come and see our spring dresses", 2);
    ASSERT_EQ(scripted.sent.size(), sent + 1);
    EXPECT_EQ(endpoint(sent), "func_No20");
    EXPECT_EQ(field(sent, "ud"), "42");
    EXPECT_EQ(field(sent, "pt"), "2");
    EXPECT_EQ(field(sent, "ino"), "Come and see our spring dresses");
    reply(c.reply);
    steps(1);
    EXPECT_EQ(popup(), c.frame);
    EXPECT_EQ(g().qmBroochNum, c.brooches);
    if (std::string(c.frame) == "adverend") {
      EXPECT_EQ(endpoint(sent + 1), "func_No11");
      EXPECT_EQ(endpoint(sent + 2), "func_No21") << "the board is loaded again";
      EXPECT_EQ(host().child("txt_time10").text(), "72");
      // Both follow-up requests are answered before the result is left, the board's with an empty
      // list.
      ok();
      reply(R"({"result":"ok","Ad":[]})");
      tapHost("btn_yes10");
    } else {
      EXPECT_EQ(scripted.sent.size(), sent + 1) << "nothing is charged";
      EXPECT_EQ(host().child("txt_msg4").text(), words(c.note));
      // A refusal keeps the typed text and brings the yes button back, so the player can change a
      // word and send again.
      EXPECT_EQ(host().child("txt_advertext4").text(), "Come and see our spring dresses");
      EXPECT_TRUE(host().child("btn_yes4").visible());
      game::messageMCClose(g());
    }
    steps(30);
    EXPECT_EQ(g().isMessageNum, 0);
  }
}

TEST_F(AdvertDialogs, ARetryPostsTheSameAdvert) {
  placed("Retry me", 3);
  // Status 0 stands for a lost connection. The repeated form must equal the first, field for
  // field.
  scripted.answer(0);  // no answer: the same request goes again
  steps(1);
  ASSERT_EQ(scripted.sent.size(), 2u);
  EXPECT_EQ(scripted.sent[1].form, scripted.sent[0].form);
  reply(R"({"result":"ok"})");
  // Length 3 costs 10, so 100 becomes 90; a charge for each sending would have left 80.
  EXPECT_EQ(g().qmBroochNum, 90) << "charged once";
}

TEST_F(AdvertDialogs, TheResultUsesTheOfferUpByOkOrBack) {
  for (bool byBack : {false, true}) {
    SCOPED_TRACE(byBack);
    std::vector<int> done, stories;
    // Both story hooks are recorded afresh in each round, to show that leaving by the button and
    // by the back key reports the same category and the same story.
    g().storyEventDoneProc = [&](game::mainclip&, int category) { done.push_back(category); };
    g().storyEventTyp2Proc = [&](game::mainclip&, int id) { stories.push_back(id); };
    g().storyEventDiscountTypNum6 = 1;
    g().storyEventCategory = 3;
    g().qmBroochNum = 100;
    placed("Half price!", 1);
    ok();
    EXPECT_EQ(popup(), "adverend");
    if (byBack)
      game::_onKeyDown(g(), game::Key::Back);
    else
      tapHost("btn_yes10");
    EXPECT_EQ(popup(), "");
    EXPECT_EQ(g().storyEventDiscountTypNum6, 0);
    EXPECT_EQ(done, std::vector<int>{3});
    EXPECT_EQ(stories, std::vector<int>{2});
    // The two follow-up requests are still open at this point, so the offer was used up without
    // waiting for their answers.
    ok();
    reply(R"({"result":"ok","Ad":[]})");
    showPopup("adver");
    EXPECT_EQ(host().at("btn_blank4_1.txt_adverprice1").text(), "2")
        << "the next advert costs the full price";
    EXPECT_EQ(host().child("txt_advertext4").text(), "") << "a new advert starts empty";
    game::messageMCClose(g());
    steps(30);
  }
}

TEST_F(AdvertDialogs, TheBackKeyOnEachFrame) {
  showPopup("adver");
  host().child("txt_advertext4").setText("Back and forth");
  tapHost("btn_blank4_3");
  tapHost("btn_yes4");
  ASSERT_EQ(popup(), "adverpopup");
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_EQ(popup(), "adver");
  EXPECT_EQ(g().selectAdverTypNum, 1) << "back on adver, the first length is chosen again";
  EXPECT_EQ(host().child("txt_advertext4").text(), "Back and forth");
  tapHost("btn_yes4");
  tapHost("btn_yes9");
  ASSERT_EQ(popup(), "advering");
  // While the request is out the back key does nothing; only the reply moves the popup on. After a
  // refusal, back on "adver", the same key closes it.
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_EQ(popup(), "advering");
  reply(R"({"result":"error","message":"OverFlow"})");
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_EQ(popup(), "");
}

}  // namespace
