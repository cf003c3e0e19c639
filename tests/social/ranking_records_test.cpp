// What the rankings are built on: the best day's records raised only by the day close's own save, the
// rename's way out of its wait whatever the answer, and the saves that go again each with what it first
// carried.
#include <gtest/gtest.h>

#include <string>

#include "game/mainclip.h"
#include "game/popup.h"
#include "hub/name_change.h"
#include "rules/daily.h"
#include "server/counted.h"
#include "server/top_sales_save.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/scripted_game.h"

namespace {

class RankingRecordsTest : public testing_support::ScriptedGame {
 protected:
  std::string errorLine() { return g().messageMC->clip().child("txt_error41").text(); }
  std::string words(const std::string& key) { return app->stage.words().get(key, g().gameLanguage); }
};

TEST_F(RankingRecordsTest, OnlyTheDayClosesOwnRecordRaisesTheBestDayAndOnlyUpward) {
  struct Case {
    std::int64_t record, day;
    bool closing;  // sent by a day close that waits for it
    std::int64_t after;
  };
  for (const Case& c : {Case{400, 500, true, 500}, Case{400, 400, true, 400}, Case{400, 300, true, 400},
                        Case{400, -50, true, 400}, Case{400, 900, false, 400}}) {
    SCOPED_TRACE(std::to_string(c.record) + " " + std::to_string(c.day) + " " + std::to_string(c.closing));
    g().topSalesNum = g().topSalesAmountNum = c.record;
    g().currentTopSalesNum = g().currentTopAmountNum = c.day;
    g().isGameResulting = c.closing ? 1 : 0;
    if (c.closing) {
      server::countDayCloseSave(g());  // another of the close's saves, so that it still waits after this one
      g().isSalesEndDataNextSaveNum = 0;
      server::countDayCloseSave(g());
    }
    server::zgQuillaModeTopSalesSave(g(), {.sc = std::to_string(c.day), .sa = std::to_string(c.day)});
    ok();
    EXPECT_EQ(g().topSalesNum, c.after);
    EXPECT_EQ(g().topSalesAmountNum, c.after);
    g().isGameResulting = 0;
    if (c.closing) {
      EXPECT_EQ(g().isSalesEndDataCheckCount, 1);
    }
    g().isSalesEndDataCheckMax = g().isSalesEndDataCheckCount = 0;
  }
}

TEST_F(RankingRecordsTest, EachLostSaveGoesAgainWithWhatItFirstCarried) {
  g().clothHoldInfoArray4 = {1, 0, 2};
  g().clothHoldInfoArray6 = {1, 1, 1, 0};
  server::heldKindsSave(g());  // two in a row: the theme costumes' count first
  rules::dailyCountPlusProc(g(), 2);
  rules::dailyCountPlusProc(g(), 3);
  EXPECT_EQ(g().eventCountNum, 1);  // counted before the server answers
  EXPECT_EQ(g().questCountNum, 1);
  ASSERT_EQ(scripted.sent.size(), 2u);  // one request at a time to each endpoint
  EXPECT_EQ(filled(0), (std::vector<std::string>{"ca=2"}));
  EXPECT_EQ(filled(1), (std::vector<std::string>{"ty=2"}));
  scripted.answer(0);  // the first record save is lost
  scripted.answer(0);  // and the first count
  ASSERT_EQ(scripted.sent.size(), 4u);
  EXPECT_EQ(endpoint(2), "func_No46");
  EXPECT_EQ(filled(2), (std::vector<std::string>{"ca=2"}));
  EXPECT_EQ(filled(3), (std::vector<std::string>{"ty=2"}));
  ok();
  error();  // a refused count stays counted here
  ASSERT_EQ(scripted.sent.size(), 6u);
  EXPECT_EQ(filled(4), (std::vector<std::string>{"pa=3"}));
  EXPECT_EQ(filled(5), (std::vector<std::string>{"ty=3"}));
  EXPECT_EQ(g().eventCountNum, 1);
  ok();
  ok();
}

TEST_F(RankingRecordsTest, ARenameAnswerThatCannotBeReadReturnsToTheEntryAndChargesNothing) {
  for (const bool unsent : {false, true}) {
    SCOPED_TRACE(unsent);
    g().qmBroochNum = 30;
    g().qmGameIdInfoString = "Maison Rose";
    g().boutiqueNameChangePriceTyp = hub::renameByBrooch;
    showPopup("namechange");
    scripted.refuse = unsent;  // the request cannot even go
    const std::size_t sent = scripted.sent.size();
    hub::boutiqueNameChangeProc(g(), "Atelier Lune");
    if (!unsent) {
      EXPECT_EQ(popup(), "namechanging");
      reply("<html>busy</html>");
    }
    EXPECT_EQ(popup(), "namechange");
    EXPECT_EQ(errorLine(), words("options.rename.again"));
    EXPECT_TRUE(g().messageMC->clip().child("btn_yes41").visible());
    EXPECT_EQ(scripted.sent.size(), sent + (unsent ? 0 : 1));  // no spend follows
    EXPECT_EQ(g().qmBroochNum, 30);
    EXPECT_EQ(g().qmGameIdInfoString, "Maison Rose");
    scripted.refuse = false;
    game::messageMCClose(g());
    steps(1);
  }
}

}  // namespace
