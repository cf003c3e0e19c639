// What the server has not taken stays owed: kept on the device, sent again until it is taken, laid over the
// record at the next start.
#include "server/owed_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "game/game_services.h"
#include "game/shell.h"
#include "hub/coupon_dialogs.h"
#include "record/record.h"
#include "record/totals.h"
#include "rules/shop_purchase.h"
#include "rules/wallet.h"
#include "server/achieve_save.h"
#include "server/currency.h"
#include "server/daily_count.h"
#include "server/facility_save.h"
#include "server/gift_save.h"
#include "server/holdings_save.h"
#include "server/item_save.h"
#include "server/level_save.h"
#include "server/quest_save.h"
#include "server/rack_save.h"
#include "server/way_in.h"
#include "social/mail_calls.h"
#include "support/scripted_game.h"

namespace {

using Strings = std::vector<std::string>;

class OwedCallsTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    g().owedRecordLoaded = 1;  // as after the record load
  }
  // The resend rounds' wait, then the link's poll.
  void nextRound() {
    steps(static_cast<int>(server::owedResendMs * 24 / 1000) + 1);
    link->poll();
  }
  void garble() { reply(R"({"result":"ok",)"); }
  // Answers request i (which need not be the oldest).
  void answerAt(std::size_t i, const std::string& body) {
    auto& open = scripted.open;
    open.erase(std::find(open.begin(), open.end(), i));
    scripted.sent[i].done({200, body, {}});
  }
};

// A row's change for a block that saves a list alone: the list set on the device, then saved as `text`.
template <class Field>
std::function<void(game::mainclip&)> listSaved(Field field, std::vector<int> list,
                                               void (*save)(game::mainclip&, const server::SaveValues&),
                                               const char* name, const char* text) {
  return [=](game::mainclip& g) {
    g.*field = list;
    save(g, {{name, text}});
  };
}

// Each block save: refused, broken or past the server's rate, its field stays owed with the device's value
// and goes out again on its own until the server takes it; then nothing more goes.
TEST_F(OwedCallsTest, ABlockSaveNotTakenGoesOutAgainUntilTaken) {
  struct Row {
    const char* endpoint;
    std::function<void(game::mainclip&)> change;
    Strings filled;
  };
  const Row rows[] = {
      {"func_No1",
       [](auto& g) {
         g.qmGameLevelNum = 3;
         g.qmGameExpNum = 77;
         server::zgQuillaModeStoryEventLevelExpSave(g, "3", "77", "");
       },
       {"qGameLevelNum=3", "qmGameExpNum=77"}},
      {"func_No2",
       [](auto& g) {
         g.warehouseHoldNum = 1;
         server::zgQuillaModeShopInfoSave(g, {{"warehouseHoldNum", "1"}});
       },
       {"warehouseHoldNum=1"}},
      {"func_No3",
       listSaved(&game::mainclip::clothHoldInfoArray5, {0, 1}, server::zgQuillaModeClothHoldInfoSave,
                 "clothHoldInfoArray5", "0,1"),
       {"clothHoldInfoArray5=0,1"}},
      {"func_No22",
       [](auto& g) {
         g.shopItemHoldInfoArray = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
         server::shopItemHoldSave(g);
       },
       {"shopItemHoldInfoArray=2,0,0,0,0,0,0,0,0,0"}},
      {"func_No24",
       listSaved(&game::mainclip::collectionDoneArray3, {1, 2}, server::zgQuillaModeCollectionInfoSave,
                 "collectionDoneArray3", "1,2"),
       {"collectionDoneArray3=1,2"}},
      {"func_No25",
       listSaved(&game::mainclip::achieveLevelArray, {2, 1}, server::zgQuillaModeAchieveInfoSave,
                 "achieveLevelArray", "2,1"),
       {"achieveLevelArray=2,1"}},
  };
  // Refused, broken, or refused by the server's call rate (429, no body).
  for (const char* how : {"refused", "broken", "past the rate"}) {
    for (const Row& r : rows) {
      const std::string at = std::string(r.endpoint) + " " + how;
      const std::size_t from = scripted.sent.size();
      r.change(g());
      if (how == std::string_view("broken"))
        garble();
      else if (how == std::string_view("refused"))
        error();
      else
        scripted.answer(429, "");
      EXPECT_TRUE(server::owes(g(), r.endpoint)) << at;
      nextRound();
      ASSERT_EQ(scripted.sent.size(), from + 2) << at;
      EXPECT_EQ(endpoint(from + 1), r.endpoint) << at;
      EXPECT_EQ(filled(from + 1), r.filled) << at;
      error();  // still refused: it waits for the next round
      nextRound();
      ASSERT_EQ(scripted.sent.size(), from + 3) << at;
      ok();
      EXPECT_FALSE(server::owes(g())) << at;
      nextRound();
      EXPECT_EQ(scripted.sent.size(), from + 3) << at << ": nothing more goes";
    }
  }
}

// A later save of the same field that the server takes settles it; the block's other owed fields stay.
TEST_F(OwedCallsTest, ALaterSaveTakenSettlesOnlyWhatItCarried) {
  g().warehouseHoldNum = 1;
  g().storeSizeTypNum = 2;
  server::zgQuillaModeShopInfoSave(g(), {{"warehouseHoldNum", "1"}, {"storeSizeTypNum", "2"}});
  error();
  g().warehouseHoldNum = 2;
  server::zgQuillaModeShopInfoSave(g(), {{"warehouseHoldNum", "2"}});
  ok();
  const std::size_t from = scripted.sent.size();
  nextRound();
  ASSERT_EQ(scripted.sent.size(), from + 1);
  EXPECT_EQ(filled(from), Strings{"storeSizeTypNum=2"});
}

// A refused research input is taken back on the device: what stays owed is the list as the device holds it
// after that, so that the resend never puts the input back.
TEST_F(OwedCallsTest, WhatStaysOwedIsTheDeviceAfterTheRepliesOwnSteps) {
  auto& list = server::researchProgressList(g(), 1, server::ResearchInput::Passion);
  list.assign(4, 0);
  list[1] = 5;
  server::researchInputSave(g(), server::ResearchInput::Passion, 2, {1, 2, 5, false, 50});
  error();
  EXPECT_EQ(list[1], 0);
  const std::size_t from = scripted.sent.size();
  nextRound();
  ASSERT_GT(scripted.sent.size(), from);
  EXPECT_EQ(field(scripted.sent.size() - 1, "researchClothProgressTyp1_1"), "0,0,0,0");
}

// No round goes before the record is loaded, nor while the last one is out; the list is the account's own.
TEST_F(OwedCallsTest, RoundsWaitForTheLoadAndForEachOther) {
  g().owedRecordLoaded = 0;
  server::zgQuillaModeCollectionInfoSave(g(), {{"collectionDoneArray3", "1"}});
  error();
  std::size_t from = scripted.sent.size();
  nextRound();
  EXPECT_EQ(scripted.sent.size(), from);
  g().owedRecordLoaded = 1;
  nextRound();
  EXPECT_EQ(scripted.sent.size(), from + 1);
  nextRound();
  EXPECT_EQ(scripted.sent.size(), from + 1) << "the first round is still out";
  g().myUid = 43;
  EXPECT_FALSE(server::owes(g()));
}

// A load whose record the game refuses leaves the state as it was, not the account's: nothing owed goes out
// with it, and it stays owed for a load that does apply.
TEST_F(OwedCallsTest, ARefusedLoadSendsNothingOwed) {
  g().owedRecordLoaded = 0;
  g().clothHoldInfoArray5 = {0, 1};
  server::zgQuillaModeClothHoldInfoSave(g(), {{"clothHoldInfoArray5", "0,1"}});
  error();
  g().clothHoldInfoArray5 = {0, 0};  // the next start's new-game list, before the record is in
  server::zgQuillaModeDataLoad(*link);
  reply(R"({"result":"ok","info":[{"qmGoldNum":"lots"}]})");
  EXPECT_EQ(popup(), "connectionerror");
  const std::size_t from = scripted.sent.size();
  nextRound();
  EXPECT_EQ(scripted.sent.size(), from) << endpoint(scripted.sent.size() - 1);
  EXPECT_TRUE(server::owes(g(), "func_No3"));
}

// After a sign-out the state is a new game's, not the record's: signing in again to the same account sends
// nothing owed before its record is loaded.
TEST_F(OwedCallsTest, NothingOwedGoesOutBetweenASignOutAndTheNextLoad) {
  g().clothHoldInfoArray5 = {0, 1};
  server::zgQuillaModeClothHoldInfoSave(g(), {{"clothHoldInfoArray5", "0,1"}});
  error();
  game::gameServices_signOutSuccessHandler(g());
  server::zgQuillaModeMyKeyCheck(*link, "player");
  reply(R"({"result":"Exist","uid":42})");
  const std::size_t from = scripted.sent.size();
  nextRound();
  EXPECT_EQ(scripted.sent.size(), from) << endpoint(scripted.sent.size() - 1);
  EXPECT_TRUE(server::owes(g(), "func_No3"));
}

// A save of the same block sent while a resend is out stays owed when the resend is taken: the resend
// carried only what was owed before.
TEST_F(OwedCallsTest, AResendTakenSettlesOnlyWhatItCarried) {
  server::zgQuillaModeCollectionInfoSave(g(), {{"collectionDoneArray3", "1"}});
  error();
  const std::size_t from = scripted.sent.size();
  nextRound();
  // A later save, owed as it goes, waits behind the resend that is out.
  server::zgQuillaModeCollectionInfoSave(g(), {{"collectionDoneArray4", "1"}});
  ASSERT_EQ(scripted.sent.size(), from + 1);
  EXPECT_EQ(field(from, "collectionDoneArray4"), "");
  ok();
  EXPECT_TRUE(server::owes(g(), "func_No24"));
  error();
  nextRound();
  ASSERT_EQ(scripted.sent.size(), from + 3);
  EXPECT_NE(field(from + 2, "collectionDoneArray4"), "");
  EXPECT_EQ(field(from + 2, "collectionDoneArray3"), "");
  ok();
  EXPECT_FALSE(server::owes(g()));
}

// A resend that gets no answer counts for nothing and opens nothing: it waits for the next round.
TEST_F(OwedCallsTest, ALostResendWaitsQuietlyForTheNextRound) {
  server::zgQuillaModeCollectionInfoSave(g(), {{"collectionDoneArray3", "1"}});
  error();
  g().dataConnectCheckNum = g().dataConnectCheckMaxNum;
  const std::size_t from = scripted.sent.size();
  nextRound();
  scripted.answer(0);
  EXPECT_EQ(popup(), "");
  EXPECT_EQ(g().dataConnectCheckNum, g().dataConnectCheckMaxNum);
  EXPECT_TRUE(server::owes(g()));
  nextRound();
  EXPECT_EQ(scripted.sent.size(), from + 2);
  ok();
  EXPECT_FALSE(server::owes(g()));
}

// A block save is given up only on refusals that a later try would meet again, never on rounds that got no
// answer or a broken one (the network down for minutes): a mail's items are not lost while it is down.
TEST_F(OwedCallsTest, ABlockSaveIsGivenUpOnlyOnRefusals) {
  g().shopItemHoldInfoArray = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  server::shopItemHoldSave(g());
  g().dataConnectCheckNum = g().dataConnectCheckMaxNum;
  scripted.answer(0);
  for (int round = 0; round < server::owedMostTries + 5; ++round) {
    ASSERT_TRUE(server::owes(g(), "func_No22")) << "never given up while no answer comes: round " << round;
    nextRound();
    if (round % 2 == 0)
      scripted.answer(0);
    else
      garble();
  }
  for (int round = 0; round < server::owedMostTries + 5; ++round) {
    ASSERT_TRUE(server::owes(g(), "func_No22"))
        << "nor on a failure a later try may not meet: round " << round;
    nextRound();
    reply(R"({"result":"error","message":"ServerError"})");
  }
  for (int round = 0; round <= server::owedMostTries && server::owes(g(), "func_No22"); ++round) {
    nextRound();
    error();
  }
  EXPECT_FALSE(server::owes(g(), "func_No22")) << "refused again and again: what the server holds stands";
}

// At the next start the owed fields stand over the loaded record and the ended quest is no longer active;
// another account's list is dropped.
TEST_F(OwedCallsTest, TheLoadShowsWhatIsOwed) {
  g().warehouseHoldNum = 1;
  server::zgQuillaModeShopInfoSave(g(), {{"warehouseHoldNum", "1"}});
  error();
  server::zgQuillaModeQuestDoneSave(g(), 9);
  garble();
  const server::Json loaded = {{"result", "ok"},
                               {"shop", {{{"warehouseHoldNum", "0"}, {"mapAreaNum", "3"}}}},
                               {"Quest", {{{"sn", "9"}, {"questTypNum", "4"}}}}};
  const server::Json over = server::owedOverRecord(g(), loaded);
  EXPECT_EQ(over["shop"][0]["warehouseHoldNum"], "1");
  EXPECT_EQ(over["shop"][0]["mapAreaNum"], "3");
  EXPECT_EQ(over["Quest"], "");
  g().myUid = 43;
  EXPECT_EQ(server::owedOverRecord(g(), loaded), loaded);
  g().myUid = 42;
  EXPECT_FALSE(server::owes(g()));
}

// A quest's end and a daily count go again exactly as sent, their id among it; a quest the server already
// ended counts as taken.
TEST_F(OwedCallsTest, QuestEndsAndDailyCountsGoAgainAsSent) {
  server::zgQuillaModeQuestDoneSave(g(), 9);
  error();
  server::zgQuillaModeQuestProgressNumSave(g(), 4, 10, 3);
  garble();
  server::zgQuillaModeDailyCountSave(g(), 1);
  const std::string id = lastField("rq");
  garble();
  const std::size_t from = scripted.sent.size();
  nextRound();
  ASSERT_EQ(endpoints().size(), from + 3);
  EXPECT_EQ(field(from + 2, "rq"), id);
  EXPECT_EQ(field(from, "sn"), "9");
  EXPECT_EQ(filled(from + 1), (Strings{"qn=4", "questChallengeNum=10", "questProgressNum=3"}));
  reply(R"({"result":"error","message":"Complete"})");
  EXPECT_FALSE(server::owes(g(), "func_No33"));
  EXPECT_FALSE(server::owes(g(), "func_No32")) << "the quest has ended";
  ok();
  ok();
  EXPECT_FALSE(server::owes(g()));
}

// A warehouse save the server never took goes again with the racks as the device holds them, a rack the
// device emptied as "EMPTY" ("" would keep the server's goods), and a resend taken ends it.
TEST_F(OwedCallsTest, AWarehouseSaveGoesAgainWithItsEmptiedRack) {
  g().warehouseHoldNum = 1;
  g().warehouseClothRackInfoArray1 = {"113", "113"};
  g().warehouseClothRackPriceArray1 = {"24", "24"};
  ASSERT_TRUE(server::warehouseRackInfoSave(g()));
  error();
  g().warehouseClothRackInfoArray1.clear();
  g().warehouseClothRackPriceArray1.clear();
  ASSERT_TRUE(server::warehouseRackInfoSave(g()));
  error();
  const std::string codes(record::find("warehouseClothRackInfoArray1")->formName());
  const std::size_t from = scripted.sent.size();
  nextRound();
  ASSERT_EQ(scripted.sent.size(), from + 1);
  EXPECT_EQ(endpoint(from), "func_No9");
  EXPECT_EQ(field(from, codes), "EMPTY");
  ok();
  EXPECT_FALSE(server::owes(g()));
}

// A daily count owed at a start of the same server day goes again with its id, and is not laid over the
// counter (a count whose answer alone was lost is in it); one of an earlier day is dropped.
TEST_F(OwedCallsTest, ADailyCountOwedAtAStartOfItsDayGoesAgain) {
  for (const char* now : {"2027-03-05 23:10:00", "2027-03-06 00:10:00"}) {
    SCOPED_TRACE(now);
    g().currentDBTime = "2027-03-05 09:30:00";
    server::zgQuillaModeDailyCountSave(g(), 1);
    const std::string id = lastField("rq");
    error();
    const server::Json loaded = {
        {"result", "ok"}, {"currentTime", now}, {"today_info", {{{"adverCountNum", "1"}}}}};
    EXPECT_EQ(server::owedOverRecord(g(), loaded), loaded);
    const bool sameDay = std::string_view(now).starts_with("2027-03-05");
    EXPECT_EQ(server::owes(g(), "func_No55"), sameDay);
    if (!sameDay) continue;
    const std::size_t from = scripted.sent.size();
    nextRound();
    ASSERT_EQ(scripted.sent.size(), from + 1);
    EXPECT_EQ(endpoint(from), "func_No55");
    EXPECT_EQ(field(from, "rq"), id);
    ok();
    EXPECT_FALSE(server::owes(g()));
  }
}

// A quest's refusal that no resend can change ends what is owed; any other stays owed.
TEST_F(OwedCallsTest, AQuestAnswerNoResendCanChangeEndsWhatIsOwed) {
  struct Row {
    bool done;
    const char* message;
    bool owedAfter;
  };
  for (const Row& r : {Row{true, "Complete", false}, Row{true, "NotFound", false},
                       Row{true, "NotOwner", false}, Row{true, "NotInputParamter", true},
                       Row{false, "NotFound", false}, Row{false, "NotInputParamter", true}}) {
    const char* endpoint = r.done ? "func_No33" : "func_No32";
    if (r.done)
      server::zgQuillaModeQuestDoneSave(g(), 9);
    else
      server::zgQuillaModeQuestProgressNumSave(g(), 4, 10, 3);
    reply(std::string(R"({"result":"error","message":")") + r.message + R"("})");
    EXPECT_EQ(server::owes(g(), endpoint), r.owedAfter) << endpoint << " " << r.message;
    while (server::owes(g(), endpoint)) {  // clear it for the next row
      nextRound();
      ok();
    }
  }
}

// A board's gift is owed from its sending, sent again with its id until the server mails it or refuses it
// for good; a failure a later try may not meet, a broken answer and none at all leave it owed.
TEST_F(OwedCallsTest, AGiftGoesAgainUnderItsIdUntilTheServerAnswersForGood) {
  struct Row {
    const char* body;
    bool owedAfter;
  };
  for (const Row& r :
       {Row{R"({"result":"ok"})", false}, Row{R"({"result":"error","message":"Complete"})", false},
        Row{R"({"result":"error","message":"NotMatchInfo"})", false},
        Row{R"({"result":"error","message":"ServerError"})", true},
        Row{R"({"result":"error","message":"TryLater"})", true}, Row{R"({"result":"ok",)", true},
        Row{nullptr, true}}) {
    const std::string what = r.body ? r.body : "no answer";
    server::zgQuillaModeGiftboxRegistrationSave(g(), "1000000007", server::deliveryGiftTyp,
                                                server::deliveryGiftSubTyp, server::deliveryGiftAmount,
                                                "해외배송 완료 보상이에요~");
    const std::string id = lastField("rq");
    EXPECT_FALSE(id.empty());
    EXPECT_TRUE(server::owes(g(), "func_No40")) << what << ": kept before any answer";
    if (r.body) {
      reply(r.body);
    } else {
      g().dataConnectCheckNum = g().dataConnectCheckMaxNum;
      scripted.answer(0);
      EXPECT_EQ(popup(), "connectionerror");
    }
    EXPECT_EQ(server::owes(g(), "func_No40"), r.owedAfter) << what;
    if (!r.owedAfter) continue;
    const std::size_t from = scripted.sent.size();
    nextRound();
    ASSERT_EQ(scripted.sent.size(), from + 1) << what;
    EXPECT_EQ(field(from, "rq"), id) << what;
    EXPECT_EQ(field(from, "ud"), "1000000007") << what;
    ok();
    EXPECT_FALSE(server::owes(g(), "func_No40")) << what;
  }
}

// A grant is owed from the moment it goes: over a lost answer, a broken one and a kill alike it stays in the
// device's store, and it goes again with its own id (never while it is still on its way) until the server
// answers. The answer of a re-send asks for the balance again, since its first reply's total may be old.
TEST_F(OwedCallsTest, AGrantIsOwedFromItsSendingUntilTheServerAnswers) {
  g().qmGoldNum = 1300;
  server::zgQuillaModeCurrencyPlus(g(), server::Currency::Gold, 300);
  const std::string id = lastField("rq");
  EXPECT_TRUE(server::owes(g(), "func_No16")) << "kept before any answer";
  std::size_t from = scripted.sent.size();
  nextRound();
  EXPECT_EQ(scripted.sent.size(), from) << "still on its way as first sent";
  g().dataConnectCheckNum = g().dataConnectCheckMaxNum;
  scripted.answer(0);  // no answer at the retry limit: the connection error
  EXPECT_EQ(popup(), "connectionerror");
  EXPECT_TRUE(server::owes(g(), "func_No16"));
  for (int round = 0; round < server::owedMostTries + 5; ++round) {  // never given up on time alone
    nextRound();
    scripted.answer(0);
  }
  EXPECT_TRUE(server::owes(g(), "func_No16"));
  from = scripted.sent.size();
  nextRound();
  ASSERT_EQ(scripted.sent.size(), from + 1);
  EXPECT_EQ(field(from, "rq"), id);
  EXPECT_EQ(field(from, "gd"), "300");
  reply(R"({"result":"error","message":"ServerError"})");  // a re-send's failure another may not meet
  EXPECT_TRUE(server::owes(g(), "func_No16"));
  EXPECT_EQ(scripted.sent.size(), from + 1) << "no balance asked while it is owed";
  EXPECT_EQ(g().qmGoldNum, 1300);
  nextRound();
  reply(R"({"result":"ok","Gold":1000})");  // the first reply, kept by the server
  EXPECT_FALSE(server::owes(g()));
  ASSERT_EQ(endpoint(scripted.sent.size() - 1), "func_No16");
  EXPECT_EQ(lastField("gd"), "0");
  reply(R"({"result":"ok","Gold":1250})");
  EXPECT_EQ(g().qmGoldNum, 1250);
  EXPECT_FALSE(server::owes(g()));
}

// The game's own grant settles on "ok" or on a refusal for good (undone on the device); a failed server,
// an ended session, a limit for now, a broken answer or none leave it owed and counted on the device. No
// other spend is owed: a price of goods among them (a currency bought for a currency is below).
TEST_F(OwedCallsTest, WhatSettlesAGrantAndWhichSpendsAreOwed) {
  struct Row {
    const char* body;
    bool owedAfter;
  };
  for (const Row& r :
       {Row{R"({"result":"ok","Luck":5})", false},
        Row{R"({"result":"error","message":"NotValueScope","Luck":0})", false},
        Row{R"({"result":"error","message":"ServerError"})", true},
        Row{R"({"result":"error","message":"NotMember"})", true},
        Row{R"({"result":"error","message":"TryLater"})", true}, Row{R"({"result":"ok",)", true}}) {
    g().dataConnectCheckNum = g().dataConnectCheckMaxNum;  // a broken answer is not sent again
    g().qmLuckNum = 10;
    server::zgQuillaModeCurrencyPlus(g(), server::Currency::Luck, 5);
    g().qmLuckNum = 15;  // as the wallet counted it
    reply(r.body);
    EXPECT_EQ(server::owes(g(), "func_No14"), r.owedAfter) << r.body;
    if (r.owedAfter) {
      EXPECT_EQ(g().qmLuckNum, 15) << r.body;
    }
    while (server::owes(g())) {
      nextRound();
      ok();
      ok();  // the balance asked again
    }
  }
  g().shopUpgradeSpendWaitNum = 1;  // a purchase's price
  server::zgQuillaModeCurrencyUse(g(), server::Currency::Brooch, -500);
  EXPECT_FALSE(server::owes(g())) << "a price is never owed: its goods go first";
  garble();
  EXPECT_FALSE(server::owes(g()));
}

// A gain past the bound of any total counts on the device only up to the bound; refused, it takes back
// just that, so that the balance is where it was, for every currency.
TEST_F(OwedCallsTest, ARefusedGainTakesBackWhatTheBoundedAddGave) {
  using Gain = void (*)(game::mainclip&, std::int64_t);
  struct Row {
    Gain gain;
    std::int64_t game::mainclip::*balance;
  };
  const Gain brooch = [](game::mainclip& game, std::int64_t n) { rules::broochPlusProc(game, n, "우편함"); };
  for (const Row& r :
       {Row{brooch, &game::mainclip::qmBroochNum}, Row{rules::passionPlusProc, &game::mainclip::qmPassionNum},
        Row{rules::luckPlusProc, &game::mainclip::qmLuckNum},
        Row{rules::goldPlusProc, &game::mainclip::qmGoldNum},
        Row{rules::shopPointPlusProc, &game::mainclip::qmShopPointNum}}) {
    g().*r.balance = 1000;
    r.gain(g(), 999'999'999'999'999'999);
    EXPECT_EQ(g().*r.balance, record::signedTotal.high);
    reply(R"({"result":"error","message":"NotValueScope"})");
    EXPECT_EQ(g().*r.balance, 1000);
    EXPECT_FALSE(server::owes(g()));
  }
}

// A mail taken: its reward waits for the delete's answer, kept with it. The boutique then moves away with
// a gift's grant and the mail's delete owed: the key check that finds no boutique sends the gift's grant once
// more, as first sent, and not the mail's, whose delete the new phone may still make; an ended session's
// answer settles it.
TEST_F(OwedCallsTest, WhatAPhoneOwesABoutiqueThatMovedAwayGoesOnceWithoutWhatWaits) {
  rules::goldPlusProc(g(), 300);
  const std::string gift = lastField("rq");
  g().dataConnectCheckNum = g().dataConnectCheckMaxNum;
  scripted.answer(0);  // lost at the retry limit: owed
  social::mailTake(g(), {"7", "1", "4", "500", "A gift"}, "우편함");
  ASSERT_EQ(endpoint(scripted.sent.size() - 1), "func_No41") << "the reward waits for the delete";
  g().dataConnectCheckNum = g().dataConnectCheckMaxNum;
  scripted.answer(0);
  EXPECT_TRUE(server::owes(g(), "func_No41"));
  EXPECT_TRUE(server::owes(g(), "func_No16"));

  game::messageMCClose(g());
  g().myUid = 0;  // the next start: the key check finds no boutique for this phone
  std::size_t from = scripted.sent.size();
  server::owedMovedAway(*link);
  ASSERT_EQ(scripted.sent.size(), from + 1);
  EXPECT_EQ(endpoint(from), "func_No16");
  EXPECT_EQ(field(from, "rq"), gift);
  EXPECT_EQ(field(from, "ud"), "42");
  reply(R"({"result":"error","message":"NotMember"})");
  EXPECT_NE(popup(), "connectionerror") << "an ended session is the answer to expect";
  from = scripted.sent.size();
  server::owedMovedAway(*link);
  EXPECT_EQ(scripted.sent.size(), from) << "settled";
}

// A currency bought for a currency: its price is owed from its sending as its gain is, both in the store
// before either goes, and the gain goes only once the server has taken the price. With the price lost at
// the retry limit, the resend round sends the price alone: its "ok" lets the gain go with its own id; its
// refusal (a balance short of it) ends the gain, and the purchase is not made.
TEST_F(OwedCallsTest, AGrantBoughtWithACurrencyGoesOnlyOnceItsPriceIsTaken) {
  struct Row {
    const char* priceAnswer;
    std::int64_t gold, brooches;  // at the end
  };
  for (const Row& r : {Row{R"({"result":"ok","Brooch":0})", 80000, 0},
                       Row{R"({"result":"error","message":"NotValueScope","Brooch":500})", 20000, 500}}) {
    g().qmBroochNum = 500;
    g().qmGoldNum = 20000;
    pickShopRow(4, 5, 1, 500, 60000);  // 60,000 gold for 500 brooches
    const std::size_t from = scripted.sent.size();
    rules::shopItemBuyProc(g());
    EXPECT_TRUE(server::owes(g(), "func_No11")) << r.priceAnswer;
    EXPECT_TRUE(server::owes(g(), "func_No16")) << "kept with its price, before either goes";
    ASSERT_EQ(endpoint(from), "func_No11");
    const std::string price = field(from, "rq");
    for (std::size_t i = from; i < scripted.sent.size(); ++i) EXPECT_NE(endpoint(i), "func_No16");
    g().dataConnectCheckNum = g().dataConnectCheckMaxNum;
    scripted.answer(0);  // the price lost at the retry limit: the connection error
    EXPECT_EQ(popup(), "connectionerror");
    while (!scripted.open.empty()) ok();  // the purchase's counts
    EXPECT_TRUE(server::owes(g(), "func_No16"));
    std::size_t round = scripted.sent.size();
    nextRound();
    ASSERT_EQ(scripted.sent.size(), round + 1) << "the price alone";
    EXPECT_EQ(endpoint(round), "func_No11");
    EXPECT_EQ(field(round, "rq"), price);
    reply(r.priceAnswer);
    while (!scripted.open.empty()) {  // the balances asked again
      const std::string ep = endpoint(scripted.open.front());
      reply(ep == "func_No10" ? R"({"result":"ok","Brooch":)" + std::to_string(r.brooches) + "}"
                              : R"({"result":"ok","Gold":)" + std::to_string(r.gold) + "}");
    }
    round = scripted.sent.size();
    nextRound();
    if (r.brooches == 0) {
      ASSERT_EQ(scripted.sent.size(), round + 1);
      EXPECT_EQ(endpoint(round), "func_No16");
      EXPECT_EQ(field(round, "gd"), "60000");
      reply(R"({"result":"ok","Gold":80000})");
      reply(R"({"result":"ok","Gold":80000})");  // the balance asked again
    } else {
      EXPECT_EQ(scripted.sent.size(), round) << "a grant whose price was refused never goes";
    }
    EXPECT_FALSE(server::owes(g())) << r.priceAnswer;
    EXPECT_EQ(g().qmGoldNum, r.gold) << r.priceAnswer;
    EXPECT_EQ(g().qmBroochNum, r.brooches) << r.priceAnswer;
    game::messageMCClose(g());
  }
}

// The game's own price refused: the gains bought with it never go, are owed no longer, and the device
// takes them back; a price taken lets them go at once.
TEST_F(OwedCallsTest, APriceRefusedAtOnceCancelsItsGains) {
  g().qmBroochNum = 270;
  g().qmPassionNum = g().qmLuckNum = g().qmGoldNum = 0;
  pickShopRow(8, 1, 1, 270, 1);  // the point package: passion, luck and gold
  const std::size_t from = scripted.sent.size();
  rules::shopItemBuyProc(g());
  EXPECT_GT(g().qmGoldNum, 0) << "counted on the device at once";
  reply(R"({"result":"error","message":"NotValueScope","Brooch":270})");
  while (!scripted.open.empty()) ok();
  for (std::size_t i = from; i < scripted.sent.size(); ++i)
    EXPECT_TRUE(endpoint(i) == "func_No11" || endpoint(i) == "func_No25") << endpoint(i);
  EXPECT_FALSE(server::owes(g()));
  EXPECT_EQ(g().qmBroochNum, 270);
  EXPECT_EQ(g().qmPassionNum, 0);
  EXPECT_EQ(g().qmLuckNum, 0);
  EXPECT_EQ(g().qmGoldNum, 0);
  nextRound();
  EXPECT_TRUE(scripted.open.empty()) << "nothing owed goes";
}

// A coupon or the day's keyword whose answer never came is owed with its id: the "ok" of a resend gives what
// the server's first answer brings, with no dialog; a refusal ends it.
TEST_F(OwedCallsTest, ACodeWhoseAnswerNeverCameGivesWhenItsResendIsTaken) {
  hub::zgQuillaModeCouponCheck(g(), "SPRING");
  const std::string id = lastField("rq");
  g().dataConnectCheckNum = g().dataConnectCheckMaxNum;
  scripted.answer(0);
  EXPECT_TRUE(server::owes(g(), "func_No45"));
  std::size_t from = scripted.sent.size();
  nextRound();
  ASSERT_EQ(scripted.sent.size(), from + 1);
  EXPECT_EQ(field(from, "rq"), id);
  reply(R"({"result":"ok","cType":9})");  // 10,000 gold
  EXPECT_FALSE(server::owes(g(), "func_No45"));
  ASSERT_EQ(endpoint(scripted.sent.size() - 1), "func_No16");
  EXPECT_EQ(lastField("gd"), "10000");
  ok();
  g().dataConnectCheckNum = g().dataConnectCheckMaxNum;
  hub::zgQuillaModeEventCodeCheck(g(), "spring");
  scripted.answer(0);
  EXPECT_TRUE(server::owes(g(), "func_No47"));
  from = scripted.sent.size();
  nextRound();
  ASSERT_EQ(scripted.sent.size(), from + 1);
  reply(R"({"result":"error","message":"TodayExist"})");
  EXPECT_FALSE(server::owes(g()));
  EXPECT_EQ(scripted.sent.size(), from + 1) << "nothing given";
}

// The gain's and the spend's replies may come in either order: the balance shows the total of the call
// sent last, never an older one.
TEST_F(OwedCallsTest, AnOlderTotalNeverUndoesALaterCall) {
  g().qmBroochNum = 90;
  server::zgQuillaModeCurrencyUse(g(), server::Currency::Brooch, -10);
  const std::size_t spend = scripted.sent.size() - 1;
  g().qmBroochNum = 80;
  server::zgQuillaModeCurrencyPlus(g(), server::Currency::Brooch, 5);
  answerAt(spend + 1, R"({"result":"ok","Brooch":85})");
  answerAt(spend, R"({"result":"ok","Brooch":80})");  // held on the way
  EXPECT_EQ(g().qmBroochNum, 85);
}

}  // namespace
