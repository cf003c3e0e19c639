// The costume draw's board on the shop's tab 7: dealing, the target's change, a card drawn and the end
// shown once the prize's save is answered, the two-for-one offer, and the guards of a draw under way.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "shop/shop_screen.h"
#include "stage/clip.h"
#include "support/scripted_game.h"

namespace {

using stage::Clip;

// Plays the costume draw on a real shop screen with scripted answers: a deal names a target and
// lays six cards, a chosen card is paid for at once, and its end appears only after the save is
// answered and some frames have run. The tests share the holdings, brooches, gold and free changes
// set up here, and their expected amounts are counted from those. The helpers choose a winning or
// a missing card by comparing the dealt numbers with the target, so no test depends on which
// costumes a deal brings. Both need a board already dealt or deal one themselves, and setting
// `clothDrawEarnNum` to 0 is how a test asks for a new one.
class DrawBoardTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    g().gameLanguage = "en";
    // Costume n sits at index n - 1, so these 130 entries cover numbers 1 to 130, all unowned at
    // the start.
    g().clothHoldInfoArray4 = std::vector<int>(130, 0);
    g().shopItemHoldInfoArray = std::vector<int>(8, 0);
    g().achieveProgressNumArray = std::vector<int>(20, 0);
    g().qmBroochNum = 100;
    g().qmGoldNum = 1000;
    g().isClothDrawClothChangeNum = 10;
    shop = std::make_unique<shop::ShopScreen>(g());
    // The game gets a bare pointer while the fixture keeps ownership, so the slot has to be
    // emptied before the shop is destroyed.
    g().menuMC[5] = shop.get();
  }
  void TearDown() override {
    // The slot is cleared first and the shop released last, so the base class tears down with no
    // shop in the menu but with the object still alive.
    g().menuMC[5] = nullptr;
    ScriptedGame::TearDown();
    shop.reset();
  }
  Clip& board() { return shop->clip().child("mc_clothdrawclip"); }
  Clip& card(int k) { return board().child("mc_clothselectclip" + std::to_string(k)); }
  Clip& button() { return board().child("btn_clothchangeearn"); }
  // Only `number` is left to win: it is the target, on the card this returns.
  int onlyUnowned(int number) {
    std::fill(g().clothHoldInfoArray4.begin(), g().clothHoldInfoArray4.end(), 1);
    g().clothHoldInfoArray4[static_cast<std::size_t>(number - 1)] = 0;
    // With a target still set, the next call would keep the standing board and its old cards; 0
    // makes it deal from the holdings just written.
    shop->clothDrawEarnNum = 0;
    shop->clothDrawInfoSet();
    // Cards are numbered from 1 and `clothDrawNum` is indexed the same way, which leaves 0 free to
    // mean that no card matches.
    for (int k = 1; k <= 6; ++k)
      if (shop->clothDrawNum[static_cast<std::size_t>(k)] == number) return k;
    return 0;
  }
  int missCard() {
    for (int k = 1; k <= 6; ++k)
      if (shop->clothDrawNum[static_cast<std::size_t>(k)] != shop->clothDrawEarnNum) return k;
    return 0;
  }
  // Answers every open request "ok", then lets the card reach its wait point.
  void answerAll() {
    while (!scripted.open.empty()) ok();
    // The frames run after the answers because a turning card holds until its save is answered;
    // frames run earlier would not bring it to its end.
    steps(12);
  }
  std::unique_ptr<shop::ShopScreen> shop;
};

TEST_F(DrawBoardTest, ADealNamesTheTargetAndLaysSixCardsFaceDown) {
  shop->clothDrawInfoSet();
  const int target = shop->clothDrawEarnNum;
  ASSERT_GT(target, 0);
  // Numbers divisible by ten must not be named as a target. The test does not choose the deal, so
  // it reads the target back and checks the rule on it.
  EXPECT_NE(target % 10, 0);
  EXPECT_EQ(board().child("txt_name").text(),
            g().stage.words().get("item.4." + std::to_string(target), "en"));
  ASSERT_EQ(board().child("mc_cloth").children().size(), 1u);
  EXPECT_EQ(shop->drawClothAddChildNum, 1);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(card(k).currentFrame(), 1);
    EXPECT_EQ(card(k).child("txt_price").text(), "10");
    EXPECT_TRUE(card(k).child("mc_card").isPlaying());
    // A card carries no costume picture until it is turned.
    EXPECT_EQ(card(k).child("mc_cloth").children().size(), 0u);
  }
  EXPECT_TRUE(button().visible());
  EXPECT_EQ(button().currentFrame(), 1);
  EXPECT_TRUE(button().child("mc_free").visible());
  EXPECT_EQ(button().at("mc_free.txt_num").text(), "10");
  // A second showing keeps the standing board.
  shop->clothDrawInfoSet();
  // The target is not 0, so the call does not deal again.
  EXPECT_EQ(shop->clothDrawEarnNum, target);
}

TEST_F(DrawBoardTest, AWinTurnsTheCardInGoldOnceTheSaveAnswers) {
  const int k = onlyUnowned(57);
  ASSERT_GT(k, 0);
  EXPECT_FALSE(button().visible());  // nothing else to name
  shop->mcClothSelectclipProc(k);
  // Payment and prize are booked when the card is chosen, before any answer: 100 - 10 = 90
  // brooches, and costume 57 is owned at index 56.
  EXPECT_EQ(g().qmBroochNum, 90);
  EXPECT_EQ(g().clothHoldInfoArray4[56], 1);
  EXPECT_EQ(shop->isClothDrawNum, 1);
  EXPECT_EQ(shop->clothDrawEarnNum, 0);
  // Twenty frames are more than the twelve that finish the card once answered, so it is the open
  // save that holds it at frame 7 or before, still without its picture.
  steps(20);
  EXPECT_LE(card(k).currentFrame(), 7);  // turning while the save is out
  EXPECT_TRUE(card(k).child("mc_cloth").children().empty());
  answerAll();
  EXPECT_EQ(card(k).currentLabel(), "open");
  EXPECT_EQ(card(k).child("mc_cloth").children().size(), 1u);
  EXPECT_TRUE(button().visible());
  // The button's frame tells the state of the board: 1 while cards can be chosen, 2 after a win, 3
  // after a miss.
  EXPECT_EQ(button().currentFrame(), 2);
  EXPECT_EQ(board().child("mc_sucoopsclip").currentLabel(), "success");
  // A win leaves the other five cards face down, whereas a miss turns all six.
  for (int other = 1; other <= 6; ++other)
    EXPECT_TRUE(other == k || card(other).currentFrame() == 1) << other;
  // The next board: with everything owned, the all-owned words and no cards.
  shop->btnClothearn();
  EXPECT_EQ(board().child("txt_name").text(), "All theme costumes owned!");
  for (int c = 1; c <= 6; ++c) EXPECT_FALSE(card(c).visible());
  EXPECT_FALSE(button().visible());
}

TEST_F(DrawBoardTest, AMissTurnsEveryCardAndShowsTheConsolation) {
  shop->clothDrawInfoSet();
  const int k = missCard();
  shop->mcClothSelectclipProc(k);
  EXPECT_EQ(shop->clothDrawOknum, 0);
  // The consolation is settled when the card is chosen, so its kind can be read before the answers
  // and compared with the picture shown later.
  const int kind = shop->clothDrawItemEarnNum;
  ASSERT_GE(kind, 1);
  answerAll();
  for (int c = 1; c <= 6; ++c) {
    EXPECT_EQ(card(c).currentLabel(), "gogo") << c;
    EXPECT_EQ(card(c).child("mc_cloth").children().size(), 1u) << c;
    EXPECT_FALSE(card(c).child("mc_icon").visible());
  }
  EXPECT_TRUE(board().child("mc_item").visible());
  EXPECT_EQ(board().child("mc_item").currentLabel(), "dp_" + std::to_string(kind));
  EXPECT_EQ(board().child("txt_earn2").text(), "+" + std::to_string(shop->earnNum));
  EXPECT_EQ(button().currentFrame(), 3);
  EXPECT_EQ(board().child("mc_sucoopsclip").currentLabel(), "oops");
  EXPECT_EQ(g().dataDrawNum, 0);
  // A second card of the same board does nothing.
  const auto sent = scripted.sent.size();
  // Picks a card other than the one drawn, so the refusal comes from the board's finished draw and
  // not from that card being turned already.
  shop->mcClothSelectclipProc(k == 1 ? 2 : 1);
  EXPECT_EQ(scripted.sent.size(), sent);
  shop->btnClothearn();
  EXPECT_GT(shop->clothDrawEarnNum, 0);
  for (int c = 1; c <= 6; ++c) {
    EXPECT_TRUE(card(c).child("mc_cloth").children().empty());
    EXPECT_EQ(card(c).child("mc_card").alpha(), 1.0) << c;  // the backs show again
    EXPECT_EQ(card(c).child("mc_card").scaleX(), 1.0) << c;
  }
}

TEST_F(DrawBoardTest, TooFewBroochesAsksForMore) {
  // One brooch short of the price of 10. The draw must stop before it changes its state or sends a
  // save.
  g().qmBroochNum = 9;
  shop->clothDrawInfoSet();
  shop->mcClothSelectclipProc(1);
  EXPECT_EQ(popup(), "broochshortage");
  EXPECT_EQ(shop->isClothDrawNum, 0);
  EXPECT_TRUE(scripted.sent.empty());
}

TEST_F(DrawBoardTest, TargetChangesAreFreeTenTimesThenCostGold) {
  // Starts at 2 so that two presses use up the free changes; the third then costs 100 gold, 1000
  // to 900.
  g().isClothDrawClothChangeNum = 2;
  shop->clothDrawInfoSet();
  shop->btnClothearn();
  shop->btnClothearn();
  EXPECT_EQ(g().isClothDrawClothChangeNum, 0);
  EXPECT_EQ(g().qmGoldNum, 1000);
  EXPECT_FALSE(button().child("mc_free").visible());
  EXPECT_TRUE(button().child("mc_gold").visible());
  EXPECT_EQ(button().at("mc_gold.txt_price").text(), "100");
  shop->btnClothearn();
  EXPECT_EQ(g().qmGoldNum, 900);
  EXPECT_TRUE(button().visible());
}

// A refused change leaves the board and its button, so the change can be made once gold is bought.
TEST_F(DrawBoardTest, ARefusedChangeKeepsTheButton) {
  g().isClothDrawClothChangeNum = 0;
  // One short of the price of 100. Further down exactly 100 is enough and leaves 0.
  g().qmGoldNum = 99;
  shop->clothDrawInfoSet();
  const int target = shop->clothDrawEarnNum;
  shop->btnClothearn();
  EXPECT_EQ(popup(), "goldshortage");
  EXPECT_EQ(shop->clothDrawEarnNum, target);
  EXPECT_TRUE(button().visible());
  game::messageMCClose(g());
  g().qmGoldNum = 100;
  shop->clothDrawInfoSet();  // back from buying gold: the same board, the button still there
  EXPECT_TRUE(button().visible());
  shop->btnClothearn();
  EXPECT_EQ(g().qmGoldNum, 0);
  EXPECT_NE(shop->clothDrawEarnNum, 0);
}

// While a drawn card turns, the change button waits: the draw's end is still shown afterwards.
TEST_F(DrawBoardTest, AChangeWhileACardTurnsIsIgnored) {
  shop->clothDrawInfoSet();
  const int k = missCard();
  shop->mcClothSelectclipProc(k);
  // Read after the card was chosen, so the comparison below covers the button press alone.
  const int changes = g().isClothDrawClothChangeNum;
  shop->btnClothearn();
  EXPECT_EQ(g().isClothDrawClothChangeNum, changes);
  EXPECT_TRUE(button().visible());
  answerAll();
  EXPECT_EQ(board().child("mc_sucoopsclip").currentLabel(), "oops");
  EXPECT_EQ(g().dataDrawNum, 0);
}

TEST_F(DrawBoardTest, LeavingDuringADrawDealsAfreshOnReturn) {
  shop->clothDrawInfoSet();
  // The save is left unanswered, so the board is hidden in the middle of the draw.
  shop->mcClothSelectclipProc(missCard());
  shop->clothDrawOutSet();
  EXPECT_FALSE(board().visible());
  shop->clothDrawInfoSet();
  EXPECT_TRUE(board().visible());
  EXPECT_GT(shop->clothDrawEarnNum, 0);
  // This is 1 while a draw is under way; back at 0, the fresh board starts without the abandoned
  // draw.
  EXPECT_EQ(shop->isClothDrawNum, 0);
  EXPECT_EQ(g().dataDrawNum, 0);
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(card(c).currentFrame(), 1);
}

// Two draws for one: the first costs nothing and ends the offer, the next ones are paid.
TEST_F(DrawBoardTest, TheTwoForOneOfferGivesOneFreeDraw) {
  g().storyEventDiscountTypNum16 = 1;
  g().storyEventRewardNum = 1;
  // Brooches left after each draw: the first is free and leaves 100, then two at the full price of
  // 10 leave 90 and 80.
  const std::int64_t paid[] = {100, 90, 80};
  for (std::int64_t brooches : paid) {
    // Forces a new deal for each round in place of the board just played.
    shop->clothDrawEarnNum = 0;
    shop->clothDrawInfoSet();
    shop->mcClothSelectclipProc(missCard());
    EXPECT_EQ(g().qmBroochNum, brooches);
    answerAll();
  }
  EXPECT_EQ(g().storyEventDiscountTypNum16, 0);
  EXPECT_EQ(g().storyEventDiscountTypNum16_1, 0);
}

TEST_F(DrawBoardTest, TheFreeDrawNeedsNoBrooches) {
  g().storyEventDiscountTypNum16 = 1;
  g().storyEventRewardNum = 1;
  // Set by hand here, while the test above leaves it to the draws. With 0 brooches the draw must
  // still start, where 9 without an offer open the shortage dialog.
  g().storyEventDiscountTypNum16_1 = 1;
  g().qmBroochNum = 0;
  shop->clothDrawInfoSet();
  shop->mcClothSelectclipProc(missCard());
  EXPECT_EQ(shop->isClothDrawNum, 1);
  EXPECT_EQ(g().qmBroochNum, 0);
  EXPECT_EQ(g().storyEventDiscountTypNum16, 0);
}

TEST_F(DrawBoardTest, AHalfPriceOfferIsUsedByTheDraw) {
  g().storyEventDiscountTypNum16 = 1;
  // With 50 here the price drops from 10 to 5, so 100 brooches become 95; one draw uses the offer
  // up.
  g().storyEventRewardNum = 50;
  shop->clothDrawInfoSet();
  EXPECT_EQ(card(1).child("txt_price").text(), "5");
  shop->mcClothSelectclipProc(missCard());
  EXPECT_EQ(g().qmBroochNum, 95);
  EXPECT_EQ(g().storyEventDiscountTypNum16, 0);
}

TEST_F(DrawBoardTest, TheDrawCountStopsAt900AndTriesItsStories) {
  std::vector<int> stories2, stories3;
  g().storyEventTyp2Proc = [&](game::mainclip&, int id) { stories2.push_back(id); };
  g().storyEventTyp3Proc = [&](game::mainclip&, int id) { stories3.push_back(id); };
  // Entry 14 counts the draws: this one goes from 1 to 2, and at 900 a further draw leaves it at
  // 900.
  g().achieveProgressNumArray[14] = 1;
  g().storyEventClothDrawCount = 9;
  shop->clothDrawInfoSet();
  shop->mcClothSelectclipProc(missCard());
  EXPECT_EQ(g().achieveProgressNumArray[14], 2);
  EXPECT_EQ(stories2.front(), 58);
  // Checked before any answer, so the stories are tried when the card is chosen. For the other
  // kind only the first id is checked, and more may follow it.
  EXPECT_EQ(stories3, (std::vector<int>{71, 72}));
  answerAll();
  g().achieveProgressNumArray[14] = 900;
  shop->btnClothearn();
  shop->mcClothSelectclipProc(missCard());
  EXPECT_EQ(g().achieveProgressNumArray[14], 900);
  // This count has no stop at 900: two draws take it from 9 to 11, the second made while the other
  // counter stood still.
  EXPECT_EQ(g().storyEventClothDrawCount, 11);
}

}  // namespace
