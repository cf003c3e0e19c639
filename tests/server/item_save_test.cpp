// The item and research saves: what each sender sends, and what the answers move on to.
#include "server/item_save.h"

#include <gtest/gtest.h>

#include "server/counted.h"
#include "support/scripted_game.h"

namespace {

// Each game hook that an answer may call is replaced by a recorder that appends a short name and a
// semicolon to `calls`, so one string comparison checks which follow-ups ran, how often and in
// what order.
class ItemSaveTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    // The recorders go in after the base set-up, so nothing it assigns can replace them.
    ScriptedGame::SetUp();
    g().clothDrawDataEndProc = [this](game::mainclip&) { calls += "draw;"; };
    g().fashionMagazineMenuSet = [this](game::mainclip&) { calls += "page;"; };
    g().itemReceivePopUp = [this](game::mainclip&) { calls += "prize;"; };
    g().salesShopItemSet = [this](game::mainclip&) { calls += "floor;"; };
    g().atelierShopItemSet = [this](game::mainclip&) { calls += "atelier;"; };
    g().giftBoxCountingSet = [this](game::mainclip&) { calls += "giftbox;"; };
    // The item number is recorded too, so a redraw of the wrong item fails the comparison.
    g().researchItemInfoViewProc = [this](game::mainclip&, int n) {
      calls += "item " + std::to_string(n) + ";";
    };
  }
  // The fields of the last request that carry something besides `ud`.
  std::vector<std::string> filled() const {
    // Form order is kept, so comparing the result with a list also checks the order of the fields.
    std::vector<std::string> out;
    for (const auto& [k, v] : scripted.sent.back().form)
      if (k != "ud" && !v.empty()) out.push_back(k);
    return out;
  }
  // Grows until a test clears it; a test that loops over rows has to clear it for each one.
  std::string calls;
};

TEST_F(ItemSaveTest, EachSenderSendsItsListsAndLeavesTheRest) {
  g().shopItemHoldInfoArray = {3, 0, 1, 0, 0, 0, 0, 2, 0, 0};
  server::shopItemHoldSave(g());
  EXPECT_EQ(lastUrl(), "https://example.test/app/func_No22");
  // The form has ten fields, but only one besides `ud` has a value: the unchanged lists still go,
  // as empty texts.
  EXPECT_EQ(scripted.sent.back().form.size(), 10u);
  EXPECT_EQ(filled(), std::vector<std::string>{"shopItemHoldInfoArray"});
  EXPECT_EQ(lastField("shopItemHoldInfoArray"), "3,0,1,0,0,0,0,2,0,0");

  // Index 4 is the fifth of the page's fourteen entries, hence the single 1 after four zeros
  // below.
  g().fashionMagazineItemInfoArray3[4] = 1;
  scripted.answer(200, R"({"result":"ok"})");
  server::fashionMagazinePageSave(g(), 3);
  EXPECT_EQ(filled(), std::vector<std::string>{"fashionMagazineItemInfoArray3"});
  EXPECT_EQ(lastField("fashionMagazineItemInfoArray3"), "0,0,0,0,1,0,0,0,0,0,0,0,0,0");
  scripted.answer(200, R"({"result":"ok"})");

  // A luck input keeps every passion list on the server, and the other way round.
  for (auto input : {server::ResearchInput::Luck, server::ResearchInput::Passion}) {
    server::researchInputSave(g(), input, 4);
    EXPECT_EQ(lastUrl(), "https://example.test/app/func_No23");
    const std::vector<std::string> keys = filled();
    // This has to stop the test on a mismatch, because the loop below indexes `keys` up to 7.
    ASSERT_EQ(keys.size(), 8u);
    const char* side = input == server::ResearchInput::Luck ? "_2" : "_1";
    for (int t = 1; t <= 8; ++t)
      EXPECT_EQ(keys[t - 1], "researchClothProgressTyp" + std::to_string(t) + side);
    EXPECT_EQ(lastField(std::string("researchClothProgressTyp8") + side), "0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(g().dataResearchNoSaveNum, 4);
    // Both inputs use one endpoint, which holds a later request until the earlier one is answered.
    // Without this answer the Passion request would not be sent, and the checks would read the
    // Luck one again.
    scripted.answer(200, R"({"result":"ok"})");
  }
}

TEST_F(ItemSaveTest, AnItemAnswerMovesOnByItsSelector) {
  // The first six numbers are the game state set before the save, `dialog` and `frame` the pop-up
  // opened for it, and the last two the pop-up frame and recorded hooks expected after the answer.
  struct Row {
    int selector, menu, base, story, rewardTyp, giftBox;
    const char* dialog;
    const char* frame;
    const char* expectedFrame;
    const char* expectedCalls;
  };
  // Selector 1 moves the pop-up on only from the buying frame, in menu 5 and outside a story;
  // changing any one of these leaves the frame as it was. Selector 4 likewise needs its own
  // pop-up: with "levelup" open, the page is not redrawn.
  const Row rows[] = {
      {1, 5, 1, 0, 0, 0, "shopitembuy", "shopitembuying", "shopitembuyend", ""},
      {1, 5, 1, 1, 0, 0, "shopitembuy", "shopitembuying", "shopitembuying", ""},   // the story hands it out
      {1, 5, 1, 0, 12, 0, "shopitembuy", "shopitembuying", "shopitembuying", ""},  // ... a story's shop item
      {1, 5, 1, 0, 0, 0, "shopitembuy", "gameresult", "gameresult", ""},
      {1, 1, 1, 0, 0, 0, "shopitembuy", "shopitembuying", "shopitembuying", ""},
      {2, 5, 1, 0, 0, 0, "", "", "", "draw;"},
      {4, 14, 1, 0, 0, 0, "fashionmagazineitembuy", "fashionmagazineitembuying", "fashionmagazineitembuydone",
       "page;"},
      {4, 14, 1, 0, 0, 0, "levelup", "", "levelup", ""},
      {5, 16, 1, 0, 0, 0, "", "", "", "prize;"},
      {6, 16, 1, 0, 0, 0, "", "", "", "prize;"},
      {3, 0, 22, 0, 0, 0, "", "", "", "floor;atelier;"},
      {0, 1, 1, 0, 0, 1, "", "", "", "giftbox;"},
      {0, 3, 1, 0, 0, 1, "", "", "", ""},  // the map has gone: the gift box waits
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.selector) + " in menu " + std::to_string(r.menu));
    calls.clear();
    // The previous row's pop-up would otherwise stay open for a row that opens none.
    game::messageMCClose(g());
    if (*r.dialog) showPopup(r.dialog, r.frame);
    g().shopItemSaveTypNum = r.selector;
    g().gameMenuNum = r.menu;
    g().mapStoreMenuNum = r.base;
    g().isStoryModeNum = r.story;
    g().storyEventRewardTyp = r.rewardTyp;
    g().giftBoxUseNum = r.giftBox;
    // One sender serves every row, so the differing follow-ups come from the game state alone.
    server::shopItemHoldSave(g());
    scripted.answer(200, R"({"result":"ok"})");
    EXPECT_EQ(popup(), r.expectedFrame);
    EXPECT_EQ(calls, r.expectedCalls);
    // The selector is used up by a successful answer even in rows where nothing moves on.
    EXPECT_EQ(g().shopItemSaveTypNum, 0);
    // The gift box flag is spent in menu 1 and stays 1 in menu 3; rows that start at 0 stay at 0.
    EXPECT_EQ(g().giftBoxUseNum, r.giftBox && r.menu != 1 ? 1 : 0);
  }
}

TEST_F(ItemSaveTest, TheDayCloseTakesTheAnswerAndAnErrorKeepsTheSelector) {
  g().salesEndDataSaveDoneProc = nullptr;  // the count alone, without the close's end
  g().gameMenuNum = 5;
  g().mapStoreMenuNum = 21;
  showPopup("shopitembuy", "shopitembuying");
  g().isGameResulting = 1;
  g().shopItemSaveTypNum = 1;
  server::countDayCloseSave(g());
  server::shopItemHoldSave(g());
  scripted.answer(200, R"({"result":"ok"})");
  EXPECT_EQ(g().isSalesEndDataCheckCount, 1);
  // Selector 1 would move this frame on outside the day close; here the answer only adds to the
  // count.
  EXPECT_EQ(popup(), "shopitembuying");
  EXPECT_EQ(calls, "") << "no other follow-up while the close is saved";
  EXPECT_EQ(g().shopItemSaveTypNum, 0);
  g().isGameResulting = 0;

  // An error would leave the purchase waiting for ever: the wait shows the failure instead.
  g().shopItemSaveTypNum = 1;
  server::shopItemHoldSave(g());
  scripted.answer(200, R"({"result":"error","message":"NotValueScope"})");
  // Unlike a successful answer, the error does not clear the selector.
  EXPECT_EQ(g().shopItemSaveTypNum, 1);
  EXPECT_EQ(popup(), "shopitembuying");
  EXPECT_TRUE(g().messageMC->clip().child("mc_fail26").visible());
}

TEST_F(ItemSaveTest, AResearchAnswerRedrawsItsItemOnlyWhenSaved) {
  g().qmPassionNum = 77;
  // No details of the input are passed here, and the refusal redraws nothing; a refused input sent
  // with its details does redraw its item.
  server::researchInputSave(g(), server::ResearchInput::Passion, 6);
  scripted.answer(200, R"({"result":"error"})");
  EXPECT_EQ(calls, "");
  server::researchInputSave(g(), server::ResearchInput::Passion, 6);
  scripted.answer(200, R"({"result":"ok"})");
  EXPECT_EQ(calls, "item 6;");
  EXPECT_EQ(popup(), "");
}

}  // namespace

// A refused research input is taken back: the item holds what the server holds, the currency paid comes back
// with a gain sent for it, and the panel is drawn again; an input that was saved stays.
TEST_F(ItemSaveTest, ARefusedResearchInputIsTakenBackAndItsCurrencyReturned) {
  // Member pointers let one loop check both currencies, each with its own balance, progress list
  // and gain endpoint.
  const struct {
    server::ResearchInput input;
    std::int64_t game::mainclip::*balance;
    std::vector<int> game::ResearchState::*list;
    const char* gain;
  } rows[] = {
      {server::ResearchInput::Passion, &game::mainclip::qmPassionNum,
       &game::ResearchState::researchClothProgressTyp2_1, "func_No12"},
      {server::ResearchInput::Luck, &game::mainclip::qmLuckNum,
       &game::ResearchState::researchClothProgressTyp2_2, "func_No14"},
  };
  for (const auto& r : rows) {
    g().*r.balance = 40;
    auto& list = g().*r.list;
    list.assign(10, 0);
    const bool luck = r.input == server::ResearchInput::Luck;
    list[2] = 30;  // two inputs of 10 and 20 (the story offer doubled the second)
    // `tab` 2 selects the Typ2 lists and `item` counts from 1, so item 3 is `list[2]`.
    server::researchInputSave(g(), r.input, 3, {.tab = 2, .item = 3, .added = 10, .luck = luck, .paid = 10});
    // `added` and `paid` differ here, so a refund worked out from the progress would show: refusal
    // must take 20 off the item but return only 10.
    server::researchInputSave(g(), r.input, 3, {.tab = 2, .item = 3, .added = 20, .luck = luck, .paid = 10});
    calls.clear();
    scripted.answer(200, R"({"result":"ok"})");
    EXPECT_EQ(list[2], 30);
    // This answers the second input, which waited for the first: 30 - 20 leaves 10, and the
    // balance goes from 40 to 50.
    scripted.answer(200, R"({"result":"error"})");
    EXPECT_EQ(list[2], 10) << r.gain;
    EXPECT_EQ(g().*r.balance, 50) << r.gain;
    EXPECT_EQ(lastUrl(), std::string("https://example.test/app/") + r.gain);
    // One redraw is for the saved input and one for the input taken back.
    EXPECT_EQ(calls, "item 3;item 3;");
    // Answers the gain request; left open, it would take the first answer meant for the next row.
    scripted.answer(200, R"({"result":"ok"})");
  }
}
