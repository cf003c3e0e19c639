// The business day's dialogs and their rules: the mission's draw and count, the boosts' day copies, the
// preparation's buttons, and the result that pays the mission once even when a level-up comes between.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "data/limits.h"
#include "day/boosts.h"
#include "day/mission.h"
#include "day/ready_dialog.h"
#include "day/result_dialog.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "support/scripted_game.h"
#include "widgets/day_scene.h"

namespace {

using stage::Clip;

// The floor scene's layout without its rules: the mission's pop-up and counter, and the day's frame.
class MissionFloor : public widgets::DayScene {
 public:
  // The scene comes from the art library by name, as a bare clip. None of the floor's own rules
  // run on it, so whatever changes there was done by the mission code under test.
  explicit MissionFloor(game::mainclip& g) { clip_ = g.art.create("menuclip21", "menuMC21"); }
};

class DayDialogsTest : public testing_support::ScriptedGame {
 protected:
  // The floor goes into slot 21 because calls such as salesMissionPlusNum get only the game and no
  // clip, yet the tests read the mission's counter on this very floor. A null tutoMCOpen keeps a
  // tutorial from opening over the dialogs.
  void SetUp() override {
    ScriptedGame::SetUp();
    g().tutoMCOpen = nullptr;  // the result's tutorial and tip have tests of their own
    floor = std::make_unique<MissionFloor>(g());
    g().menuMC[21] = floor.get();
  }
  // The order matters. The slot holds a raw pointer, so it is emptied first. The base class then
  // tears the game down while the floor is still alive, and only after that is the floor
  // destroyed.
  void TearDown() override {
    g().menuMC[21] = nullptr;
    ScriptedGame::TearDown();
    floor.reset();
  }
  // Looked up anew on each call, so a test that moves from one dialog to another always reads the
  // one now showing.
  Clip& host() { return g().messageMC->clip(); }
  // A tap in the middle of the host's control at `path`, and a frame.
  void tapHost(const std::string& path) {
    // The path may be dotted to reach a nested control. The frame that follows lets the tap take
    // effect before the test looks at the result.
    tapMiddle(host().at(path));
    steps(1);
  }
  // The loop asks again after each reply, because a reply can itself send a further request, such
  // as a refund. It ends only once nothing is open, and the two frames after it let the dialogs
  // move on.
  void answerAll() {
    while (!scripted.open.empty()) ok();
    steps(2);
  }
  // Owned here; menuMC[21] only borrows it.
  std::unique_ptr<MissionFloor> floor;
};

// The draw is random, so the rules are checked over 400 draws: 200 with nothing held in either
// array, then 200 with a single item of type 3 held.
TEST_F(DayDialogsTest, TheMissionDrawStaysWithinItsRulesAndPicksOnlyHeldItems) {
  g().clothHoldInfoArray1.assign(33, 0);
  g().clothHoldInfoArray3.assign(39, 0);
  std::set<int> types, kinds, items3;
  for (int i = 0; i < 400; ++i) {
    // The hold arrays count from zero and the items from one, so index 4 is item 5. While type 3
    // holds nothing, each draw must fall on type 1, even though that array is all zeros too.
    if (i == 200) g().clothHoldInfoArray3[4] = 2;  // from here the player also holds item 5 of type 3
    day::salesMissionDraw(g());
    const auto& m = g();
    types.insert(m.salesMissionClothTyp);
    if (i < 200) {
      EXPECT_EQ(m.salesMissionClothTyp, 1);
    }
    if (m.salesMissionClothTyp == 3) items3.insert(m.salesMissionClothSub);
    EXPECT_GE(m.salesMissionClothSub, 1);
    EXPECT_LE(m.salesMissionClothSub, 33);
    // A mission of type 1 asks for 5 to 7 pieces, the other for 3 to 5.
    const std::int64_t low = m.salesMissionTyp == 1 ? 5 : 3;
    EXPECT_GE(m.salesMissionNum, low);
    EXPECT_LE(m.salesMissionNum, low + 2);
    kinds.insert(m.salesMissionRewardTyp1);
    // The first reward hangs on the number of pieces. For a mission of 6, kind 4 pays 60 and the
    // default kinds pay 6, while kind 6 gives a flat 2 of one item numbered 4 to 8.
    switch (m.salesMissionRewardTyp1) {
      case 4:
        EXPECT_EQ(m.salesMissionRewardNum1, m.salesMissionNum * 10);
        break;
      case 6:
        EXPECT_EQ(m.salesMissionRewardNum1, 2);
        EXPECT_GE(m.salesMissionRewardItemTyp1, 4);
        EXPECT_LE(m.salesMissionRewardItemTyp1, 8);
        break;
      default:
        EXPECT_EQ(m.salesMissionRewardNum1, m.salesMissionNum);
    }
    // The second reward has a fixed kind and three times the number of pieces: 18 for a mission of
    // 6.
    EXPECT_EQ(m.salesMissionRewardTyp2, 7);
    EXPECT_EQ(m.salesMissionRewardNum2, m.salesMissionNum * 3);
    EXPECT_EQ(m.salesMissionOk, 0);
    EXPECT_EQ(m.salesMissionProgressNum, 0);
  }
  // The sets are compared whole, so besides nothing foreign turning up, each expected type and
  // reward kind must have been drawn at least once. Type 3 has only the last 200 draws in which to
  // appear.
  EXPECT_EQ(types, (std::set<int>{1, 3}));
  EXPECT_EQ(items3, std::set<int>{5});
  EXPECT_EQ(kinds, (std::set<int>{2, 3, 4, 5, 6}));
}

TEST_F(DayDialogsTest, OnlyTheMissionsOwnPiecesCountAndNeverPastItsTarget) {
  g().clothHoldInfoArray1.assign(33, 0);
  day::salesMissionSet(g(), floor->clip());
  EXPECT_EQ(g().isMissionClothNum, 1);
  EXPECT_EQ(floor->clip().at("mc_missionpopup.mc_clothdp").children().size(), 1u);
  // OK does not destroy the pop-up: it parks it off the stage at x -1000 and empties the holder of
  // the piece shown. A second removal must therefore cope with an empty holder.
  day::mcMissionpopupBtnOk(g(), floor->clip());
  EXPECT_EQ(floor->clip().at("mc_missionpopup").x(), -1000);
  EXPECT_TRUE(floor->clip().at("mc_missionpopup.mc_clothdp").children().empty());
  day::missionClothRemoveProc(g(), floor->clip());  // the tear-down after OK finds nothing to take

  // A mission set by hand in place of the drawn one, so that the counts below are known: sell
  // three of item 7 of type 2.
  auto& m = g();
  m.salesMissionTyp = 2;
  m.salesMissionNum = 3;
  m.salesMissionClothTyp = 2;
  m.salesMissionClothSub = 7;
  m.questTypNum = 17;
  // The arguments are the kind of action, the piece's type, its item and, if more than one, the
  // amount. All of the first three must match the mission, so of these three calls only the last
  // counts and the progress stands at 1.
  day::salesMissionPlusNum(m, 1, 2, 7);  // made, in a sale mission
  day::salesMissionPlusNum(m, 2, 2, 8);  // another item
  day::salesMissionPlusNum(m, 2, 2, 7);
  EXPECT_EQ(m.salesMissionProgressNum, 1);
  EXPECT_EQ(floor->clip().at("mc_missionview.txt_num").text(), "1/3");
  EXPECT_FALSE(floor->clip().at("mc_missionview.mc_ok").visible());
  // 1 + 4 would be 5, but the progress stops at the target of 3. Reaching it marks the mission as
  // done, shows the tick and counts once for the quest.
  day::salesMissionPlusNum(m, 2, 2, 7, 4);  // one customer carries four
  EXPECT_EQ(m.salesMissionProgressNum, 3);
  EXPECT_EQ(m.salesMissionOk, 1);
  EXPECT_EQ(m.questMissionSalesNum, 1);
  EXPECT_TRUE(floor->clip().at("mc_missionview.mc_ok").visible());
  // Once the target is reached a further matching sale changes nothing, or the counter would read
  // 4/3.
  day::salesMissionPlusNum(m, 2, 2, 7);
  EXPECT_EQ(m.salesMissionProgressNum, 3);
}

TEST_F(DayDialogsTest, TaskTextsAndTheBoostPanelFollowTheDay) {
  g().gameLanguage = "en";
  EXPECT_EQ(day::salesMissionTaskText(g(), 2, 3), "Sale of 3 outfits!");
  g().gameLanguage = "ko";
  EXPECT_EQ(day::salesMissionTaskText(g(), 1, 7), "의상 7개 제작!");
  g().clothHoldInfoArray1.assign(33, 0);
  // The chosen boosts, 5 and 7, fill the panel's places from the left without gaps, and the unused
  // third place stays on its first frame. With nothing chosen the whole panel is hidden.
  g().salesShopItemSelect = {0, 0, 0, 0, 0, 1, 0, 1};
  day::salesMissionSet(g(), floor->clip());
  Clip& panel = floor->clip().at("mc_missionpopup.mc_useitemclip");
  EXPECT_TRUE(panel.visible());
  EXPECT_EQ(panel.child("mc_dp1").currentLabel(), "item5");
  EXPECT_EQ(panel.child("mc_dp2").currentLabel(), "item7");
  EXPECT_EQ(panel.child("mc_dp3").currentFrame(), 1);
  EXPECT_EQ(panel.child("txt_name2").text(), "재료 가득");
  g().salesShopItemSelect = {0, 0, 0, 0, 0, 0, 0, 0};
  day::salesMissionSet(g(), floor->clip());
  EXPECT_FALSE(panel.visible());
}

TEST_F(DayDialogsTest, BoostsAreSpentAtTheOpeningAndARefreshTakesInOnlyGains) {
  auto& m = g();
  // The held counts start at index 0, while the day's copies and the choices start at index 1:
  // held[0] is the five carrots that become salesShopItemNum[1]. Boosts 4, 5 and 6 are held once
  // each and chosen.
  m.shopItemHoldInfoArray = {5, 0, 0, 1, 1, 1, 0, 0};
  m.salesShopItemSelect = {0, 0, 0, 0, 1, 1, 1, 0};
  m.currentSalesStoreTimerMaxCount = 270;
  day::salesShopItemSet(m);
  EXPECT_EQ(m.salesShopItemNum[4], 0);
  EXPECT_EQ(m.salesShopItemNum[6], 0);
  // The chosen boosts lengthen the day from 270 to 390, and the step of the rotation is worked out
  // from the new length, so that 390 steps still make one full turn of 360.
  EXPECT_EQ(m.currentSalesStoreTimerMaxCount, 390);
  EXPECT_DOUBLE_EQ(m.tempRotatePlus * 390, 360);
  EXPECT_EQ(day::salesShopItemBuyPer(m), 100);
  m.salesShopItemNum[1] -= 3;       // the workers eat three carrots
  m.shopItemHoldInfoArray[0] = 15;  // ... and ten are bought in the shop
  // Only the rise in the held count may be added: 5 - 3 eaten is 2, and 15 - 5 held before gives
  // 10 more, so 12. Copying the held 15 would give the eaten carrots back, and adding the rise on
  // each reply would make 22. The spent boost 5 must not return either, nor the day grow again.
  day::salesShopItemRefresh(m);
  day::salesShopItemRefresh(m);  // a second reply brings nothing new
  EXPECT_EQ(m.salesShopItemNum[1], 12);
  EXPECT_EQ(m.salesShopItemNum[5], 0);
  EXPECT_EQ(m.currentSalesStoreTimerMaxCount, 390);
}

TEST_F(DayDialogsTest, TheShoppingSpreeRaisesTheBuyChanceOnlyWhenHeldAndChosen) {
  struct Row {
    int held, chosen, chance, dayCount;
  };
  // Held and chosen: the chance is 100 and the day's copy is used up. Held but not chosen: it
  // stays at 30 and the item is kept. Chosen without being held: the choice has no effect and the
  // count must not fall below 0.
  const Row rows[] = {{1, 1, 100, 0}, {1, 0, 30, 1}, {0, 1, 30, 0}};
  for (const Row& r : rows) {
    auto& m = g();
    m.shopItemHoldInfoArray = {0, 0, 0, 0, 0, r.held, 0, 0};
    m.salesShopItemSelect = {0, 0, 0, 0, 0, 0, r.chosen, 0};
    m.salesShopItemUsed[6] = 0;  // as every day's reset leaves it
    day::salesShopItemSet(m);
    EXPECT_EQ(day::salesShopItemBuyPer(m), r.chance) << r.held << r.chosen;
    EXPECT_EQ(m.salesShopItemNum[6], r.dayCount) << r.held << r.chosen;
  }
}

TEST_F(DayDialogsTest, MaterialButtonsFollowTheRoomAndATapBeforeTheReplyBuysNoMore) {
  g().materialBoxMaxNum = 30;
  g().materialHoldInfoArray.assign(14, 30);
  g().materialHoldInfoArray[0] = 15;  // room 15: both buttons
  g().materialHoldInfoArray[7] = 25;  // room 5: fill only
  g().materialHoldInfoArray[8] = 34;  // above the box: neither
  g().qmGoldNum = 1000;
  showPopup("gameready");
  ASSERT_EQ(popup(), "gameready");
  struct Row {
    int kind, ten, fill;
  };
  // Frame 2 is a button that can be used, frame 1 one that cannot. The kinds count from one, so
  // kind 8 is index 7 with 25 of 30. Its room of 5 is too small for ten but can be filled, while
  // kind 9, at 34, leaves a negative room that must not count as room.
  for (const Row r : {Row{1, 2, 2}, Row{8, 1, 2}, Row{9, 1, 1}, Row{2, 1, 1}}) {
    EXPECT_EQ(host().child("btn_mplus5_" + std::to_string(r.kind)).currentFrame(), r.ten) << r.kind;
    EXPECT_EQ(host().child("btn_mfull5_" + std::to_string(r.kind)).currentFrame(), r.fill) << r.kind;
  }
  EXPECT_EQ(host().child("txt_materialnum5_8").text(), "25/30");
  // Traced at 3 gold a piece: the first tap takes 15 to 25 and 1000 gold to 970. The second finds
  // room for only 5 and buys nothing. The first fill then adds 5 for 15 gold, and the second finds
  // the box full. The held count must rise at the tap itself, not at the reply.
  tapHost("btn_mplus5_1");
  tapHost("btn_mplus5_1");  // the save has not answered: 5 of room is left, not 10
  EXPECT_EQ(g().materialHoldInfoArray[0], 25);
  EXPECT_EQ(g().qmGoldNum, 970);
  tapHost("btn_mfull5_1");
  tapHost("btn_mfull5_1");
  EXPECT_EQ(g().materialHoldInfoArray[0], 30);
  EXPECT_EQ(g().qmGoldNum, 955);
}

TEST_F(DayDialogsTest, PromotionsPickedOneByOneSurviveTheBoxUpgradeDetour) {
  g().qmBroochNum = 50;
  g().materialBoxMaxNum = 30;
  showPopup("gameready");
  tapHost("btn_promotion5_2");
  EXPECT_EQ(g().isSalesPromotionNum[2], 1);
  // The detour replaces the preparation by another dialog, and its "no" leads back. That return
  // must not count as a new arming, which would put the single picks back to the select-all's
  // state.
  tapHost("btn_mboxupgrade5");
  ASSERT_EQ(popup(), "materialboxupgrade");
  EXPECT_EQ(host().child("txt_price50").text(), "10");
  tapHost("btn_no50");
  ASSERT_EQ(popup(), "gameready");
  EXPECT_EQ(g().isSalesPromotionNum[2], 1);
  EXPECT_EQ(host().child("btn_promotion5_2").currentFrame(), 2);
  // A new arming goes by the select-all again.
  game::messageMCClose(g());
  showPopup("gameready");
  // With the select-all off, a fresh opening drops the single pick. Once it is on, the choice
  // outlives the closing of the dialog and sets all three promotions at the next opening.
  EXPECT_EQ(g().isSalesPromotionNum[2], 0);
  tapHost("mc_adverallselect");
  EXPECT_EQ(g().isSalesPromotionAllNum, 1);
  game::messageMCClose(g());
  showPopup("gameready");
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(g().isSalesPromotionNum[static_cast<std::size_t>(k)], 1);
}

// The box upgrade bought in the preparation waits for its save: refused, the box is back at its size, the
// brooches come back (and a story's half price stays open); accepted, both stay.
TEST_F(DayDialogsTest, ARefusedBoxUpgradeGivesTheBoxAndItsBroochesBack) {
  struct Case {
    int offer;
    bool refused;
    std::int64_t brooches;
    int box, offerAfter;
    const char* shown;
  };
  // The upgrade adds 5 to the box for 10 brooches, or 5 with the offer open: 50 - 10 = 40 and 50 -
  // 5 = 45 when accepted. A refusal leads back to 50 brooches and a box of 30 in both rows, and to
  // an open offer where there was one.
  const Case cases[] = {{0, true, 50, 30, 0, "30/30"},
                        {1, true, 50, 30, 1, "30/30"},
                        {0, false, 40, 35, 0, "30/35"},
                        {1, false, 45, 35, 0, "30/35"}};
  for (const Case& c : cases) {
    g().qmBroochNum = 50;
    g().materialBoxMaxNum = 30;
    g().materialHoldInfoArray.assign(14, 30);
    g().storyEventDiscountTypNum14 = c.offer;
    showPopup("gameready");
    tapHost("btn_mboxupgrade5");
    ASSERT_EQ(popup(), "materialboxupgrade");
    tapHost("btn_yes50");
    ASSERT_EQ(popup(), "gameready");
    // The yes sends two requests, so they are the last two in the list: the brooches' payment and
    // then the save of the box. The payment is answered with success in each case, and only the
    // save's answer differs.
    const std::size_t from = scripted.sent.size() - 2;
    ASSERT_EQ(endpoint(from), "func_No11");
    ASSERT_EQ(endpoint(from + 1), "func_No4");
    reply(R"({"result":"ok","Brooch":)" + std::to_string(g().qmBroochNum) + "}");
    if (c.refused)
      error();
    else
      ok();
    answerAll();
    const std::string at = std::to_string(c.offer) + (c.refused ? " refused" : " kept");
    EXPECT_EQ(g().qmBroochNum, c.brooches) << at;
    EXPECT_EQ(g().materialBoxMaxNum, c.box) << at;
    EXPECT_EQ(g().storyEventDiscountTypNum14, c.offerAfter) << at;
    // The wait must end either way.
    EXPECT_EQ(g().shopUpgradeWaitNo, 0) << at;
    EXPECT_EQ(host().child("txt_materialnum5_1").text(), c.shown) << at;
    EXPECT_EQ(host().child("mc_guidemessage5_2").currentFrame() > 1, c.refused) << at;
    // A refused save brings exactly one request more, the refund. An accepted one brings none,
    // which shows that the brooches are not handed back twice or by mistake.
    EXPECT_EQ(scripted.sent.size(), from + (c.refused ? 3 : 2)) << at << ": one refund or none";
    game::messageMCClose(g());
  }
}

TEST_F(DayDialogsTest, TheBoxUpgradeAndPromotionPricesFollowTheStoryOffers) {
  struct Case {
    int box, boxOffer, promotionOffer;
    const char *upgradeFrame, *upgradePrice, *promotionPrice;
  };
  // The offers halve both prices, 10 to 5 and 100 to 50. At 195 there is one step left to buy. At
  // 200 the button goes to its first frame and reads MAX, even with the offer open.
  const Case cases[] = {
      {30, 0, 0, "2", "10", "100"}, {195, 1, 1, "2", "5", "50"}, {200, 1, 0, "1", "MAX", "100"}};
  for (const Case& c : cases) {
    g().materialBoxMaxNum = c.box;
    g().storyEventDiscountTypNum14 = c.boxOffer;
    g().storyEventDiscountTypNum19 = c.promotionOffer;
    showPopup("gameready");
    Clip& upgrade = host().child("btn_mboxupgrade5");
    EXPECT_EQ(std::to_string(upgrade.currentFrame()), c.upgradeFrame) << c.box;
    EXPECT_EQ(upgrade.child("txt_price").text(), c.upgradePrice) << c.box;
    EXPECT_EQ(host().at("btn_promotion5_3.txt_price").text(), c.promotionPrice) << c.box;
    game::messageMCClose(g());
  }
  // Four brooches for a price of five: the bubble, and no detour.
  g().materialBoxMaxNum = 195;
  g().storyEventDiscountTypNum14 = 1;
  g().qmBroochNum = 4;
  showPopup("gameready");
  tapHost("btn_mboxupgrade5");
  EXPECT_EQ(popup(), "gameready");
  EXPECT_GT(host().child("mc_guidemessage5_1").currentFrame(), 1);
}

TEST_F(DayDialogsTest, TheBoxUpgradeSpeaksThePlayersLanguageAtEverySize) {
  for (const char* language : {"ko", "en"}) {
    // Size 30 can still grow and size 200 cannot, and the button shows a different frame for each.
    // The language has to reach the text on both frames.
    for (int box : {30, 200}) {
      g().gameLanguage = language;
      g().materialBoxMaxNum = box;
      showPopup("gameready");
      EXPECT_EQ(host().at("btn_mboxupgrade5.mc_textclip").currentFrame(),
                language == std::string("en") ? 2 : 1)
          << language << " " << box;
      game::messageMCClose(g());
    }
  }
}

TEST_F(DayDialogsTest, BoostTogglesShowOnlyForHeldItems) {
  g().shopItemHoldInfoArray = {0, 0, 0, 0, 2, 0, 0, 0};
  g().salesShopItemSelect = {0, 0, 0, 0, 1, 1, 1, 1};
  showPopup("gameready");
  // Toggle j stands for boost j + 3, so the held index 4, which is boost 5, belongs to toggle 2. A
  // choice left over for a boost that is not held is hidden and also cleared, as
  // salesShopItemSelect[4] shows.
  for (int j = 1; j <= 4; ++j)
    EXPECT_EQ(host().child("mc_apply5_" + std::to_string(j)).visible(), j == 2) << j;
  EXPECT_EQ(g().salesShopItemSelect[4], 0);
  EXPECT_EQ(g().salesShopItemSelect[5], 1);
  EXPECT_EQ(host().child("mc_itemallselect").currentFrame(), 1);
  // The only held boost is already chosen, so this tap turns the choice off. Choosing or dropping
  // spends nothing, and the count stays at 2.
  tapHost("mc_itemallselect");
  EXPECT_EQ(g().salesShopItemSelect[5], 0);
  EXPECT_EQ(host().child("mc_apply5_2").currentFrame(), 1);
  EXPECT_EQ(host().at("mc_useitemclip5.txt_num2").text(), "2");
}

TEST_F(DayDialogsTest, GradesAndRewardPagesByTheirBands) {
  // Each band includes its lower bound: 999 is still grade 4 and 1000 already grade 3.
  const std::pair<std::int64_t, int> grades[] = {{0, 4},    {999, 4},  {1000, 3}, {4999, 3},
                                                 {5000, 2}, {9999, 2}, {10000, 1}};
  for (auto [goods, grade] : grades) EXPECT_EQ(day::salesResultGrade(goods), grade) << goods;
  // Up to level 100 a page covers ten levels, the tenth included: 10 is page 1 and 11 is page 2.
  // Beyond that the bands are wider: 101 to 170, 171 to 190 and 191 to 200.
  const std::pair<int, int> pages[] = {{2, 1},    {10, 1},   {11, 2},   {20, 2},   {21, 3},   {100, 10},
                                       {101, 11}, {170, 11}, {171, 12}, {190, 12}, {191, 13}, {200, 13}};
  for (auto [level, page] : pages) EXPECT_EQ(day::levelUpRewardPage(level), page) << level;
}

TEST_F(DayDialogsTest, TheResultPaysTheMissionOnceThroughALevelUpOverIt) {
  auto& m = g();
  m.salesMissionOk = 1;
  m.salesMissionRewardTyp1 = 4;
  m.salesMissionRewardNum1 = 60;
  m.salesMissionRewardTyp2 = 7;
  m.salesMissionRewardNum2 = 18;
  m.qmGoldNum = 100;
  m.mapAreaNum = 3;
  m.branchAmount[1] = 40;
  showPopup("gameresultwait");
  // Two promotions at 100 each, halved by the offer, cost 100. The result shows this cost and then
  // uses the offer up.
  m.isSalesPromotionNum = {0, 1, 0, 1};
  m.storyEventDiscountTypNum19 = 1;
  g().messageMC->moveTo("gameresult");
  EXPECT_EQ(m.qmGoldNum, 160);
  EXPECT_EQ(host().child("txt_num3_16").text(), "100");
  EXPECT_EQ(m.storyEventDiscountTypNum19, 0);
  EXPECT_EQ(host().at("mc_branch6.txt_branch6_1").text(), "로렌 수익 : 40");
  EXPECT_EQ(host().at("mc_missionrewardclip6.txt_num1").text(), "60");
  // The mission's experience raises the level while the result shows.
  m.qmGameLevelNum = 4;
  // The level-up takes the result's place, and its button brings the result back, so the result
  // opens a second time. The gold must stay at 160 and not reach 220, and the cost must still read
  // 100, although the offer is gone and a fresh count would give 200.
  day::levelUpDialogOpen(m);
  ASSERT_EQ(popup(), "levelup");
  EXPECT_EQ(host().child("mc_possibleclip6_1").currentLabel(), "lv4");
  tapHost("btn_yes6");
  ASSERT_EQ(popup(), "gameresult");
  EXPECT_EQ(m.qmGoldNum, 160);
  EXPECT_EQ(host().child("txt_num3_16").text(), "100");
  // A mission not achieved shows no reward.
  g().messageMC->moveTo("gameready");
  // Clearing this flag makes the next opening count as a new result, so the gold stays at 160
  // because the mission was not achieved and not because it was paid before.
  m.isGameResultDoneNum = 0;
  m.salesMissionOk = 0;
  g().messageMC->moveTo("gameresult");
  EXPECT_FALSE(host().child("mc_missionrewardclip6").visible());
  EXPECT_EQ(m.qmGoldNum, 160);
}

TEST_F(DayDialogsTest, ALevelUpOverThePreparationOfAnotherDayLeavesTheMapWithItsMusic) {
  // The music is switched on in the settings but nothing plays, and the map is showing. Closing
  // the level-up must then not bring the preparation back: it closes the host altogether and
  // starts the music.
  auto& m = g();
  m.qmGameBgSoundNum = 1;
  m.isBgSoundNum = 0;  // the map came back under the open pop-up and started nothing
  m.mapStoreMenuNum = 1;
  m.gameMenuNum = 1;
  showPopup("gameready");
  m.qmGameLevelNum = 6;
  day::levelUpDialogOpen(m);
  ASSERT_EQ(popup(), "levelup");
  tapHost("btn_yes6");
  EXPECT_EQ(m.isMessageNum, 0);
  EXPECT_EQ(m.isBgSoundNum, 1);
  // A level-up over any other dialog leaves the map's music as it found it.
  m.isBgSoundNum = 0;
  showPopup("googlelogout");
  day::levelUpDialogOpen(m);
  ASSERT_EQ(popup(), "levelup");
  tapHost("btn_yes6");
  EXPECT_EQ(m.isMessageNum, 0);
  EXPECT_EQ(m.isBgSoundNum, 0);
}

// The level is set before the dialog opens, and the panel shows frame level - 1, since level 2 has
// the first page. Levels with no lines still get their own frame.
TEST_F(DayDialogsTest, EachLevelsPageCarriesItsOwnLinesInTheChosenLanguage) {
  // Level and number of lines; the levels left out announce nothing.
  const std::pair<int, int> pages[] = {
      {2, 4},  {3, 4},  {4, 3},  {5, 2},  {6, 3},  {7, 1},  {8, 1},  {9, 2},  {10, 1}, {11, 1},
      {12, 2}, {13, 1}, {14, 2}, {15, 0}, {18, 1}, {19, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 1},
      {24, 2}, {29, 1}, {30, 1}, {34, 2}, {35, 1}, {39, 1}, {40, 1}, {44, 1}, {50, 1}, {54, 1},
      {55, 1}, {60, 1}, {65, 1}, {70, 1}, {75, 1}, {80, 1}, {85, 1}, {90, 1}, {91, 0}, {200, 0}};
  g().gameLanguage = "en";
  for (auto [level, lines] : pages) {
    g().qmGameLevelNum = level;
    showPopup("levelup");
    Clip& panel = host().child("mc_possibleclip6_1");
    EXPECT_EQ(panel.currentFrame(), level - 1) << level;
    int found = 0;
    for (const auto& c : panel.children())
      if (c->name().rfind("mc_textclip", 0) == 0) {
        ++found;
        EXPECT_EQ(c->currentFrame(), 2) << level << " " << c->name();
      }
    EXPECT_EQ(found, lines) << level;
  }
}

}  // namespace

// The expected text ties the limit in data to 200, the size at which the upgrade button reads MAX.
TEST_F(DayDialogsTest, AFullBoxOfTheLargestSizeFitsEveryCount) {
  g().materialBoxMaxNum = data::currentMaterialBoxMaxNum;
  g().materialHoldInfoArray.assign(14, data::currentMaterialBoxMaxNum);
  showPopup("gameready");
  ASSERT_EQ(popup(), "gameready");
  EXPECT_EQ(host().child("txt_materialnum5_4").text(), "200/200");
  // The message is streamed only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}
