// The story window: pages and speakers, the accept and decline buttons, what accepting shows (a currency, a
// shop item, the person of a hire offer, the materials' price), the saving, end and shortage pages with
// their words, the hire's follow-up story and the back key.
#include "guidance/story_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/clip_path.h"
#include "game/sound.h"
#include "guidance/story.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/scripted_game.h"

namespace {

using stage::Clip;

// Drives the window through the shared game state: a test fills the story fields, opens the
// window, then taps its clips by path and reads the same state back. The subclass for hires builds
// on these helpers.
class StoryWindowTest : public testing_support::ScriptedGame {
 protected:
  // The shop's item tab open with item `no` chosen in lots of `num`, none held yet.
  void inShopWithItem(int no, int num) {
    // Menu 5 is what makes the bonus item come at once; the same offer told in menu 1 is only
    // noted for later.
    g().gameMenuNum = 5;
    g().shopItemTyp = 5;
    g().shopItemNo = no;
    g().shopItemNum = num;
    // Eight slots counted from 0 for items counted from 1, so item 4 is looked up at index 3.
    g().shopItemHoldInfoArray.assign(8, 0);
  }
  void SetUp() override {
    ScriptedGame::SetUp();
    g().mapStoreMenuNum = 1;
    g().gameMenuNum = 1;
    // The hook only records the id, so a test sees which follow-up was asked for without a second
    // story opening over the first. A test that needs the real opening puts its own hook here.
    g().storyEventTyp2Proc = [this](game::mainclip&, int id) { followUps.push_back(id); };
  }
  // An event as the appearance leaves it, shown at its first page.
  void show(int category, int id, int pages, int rewardTyp, int amount, const std::string& speaker = "Pi") {
    game::mainclip& m = g();
    m.storyEventCategory = category;
    m.storyEventTyp = id;
    m.storyEventScreenNum = pages;
    m.storyEventRewardTyp = rewardTyp;
    m.storyEventRewardNum = amount;
    m.storyEventCharTyp = speaker;
    m.storyEventConduct = "OK!";
    // Pages count from 1, so slot 0 of the script is left alone; with two pages, slots 1 and 2 get
    // "page 1" and "page 2".
    for (int p = 1; p <= pages; ++p)
      m.storyEventScript[static_cast<std::size_t>(p)] = "page " + std::to_string(p);
    // The page counter must stand at 1 before the window opens, because the story before it may
    // have left it on its last page.
    m.storyEventScreenCheckCount = 1;
    guidance::storyMCOpen(m);
    steps(2);
  }
  Clip& window() { return g().storyMC->clip(); }
  Clip& at(const std::string& path) { return window().at(path); }
  // The lookup comes first, so a path that does not exist on the present frame counts as not shown
  // and at() is not reached.
  bool shown(const std::string& path) { return window().findAt(path) && at(path).visible(); }
  void tap(const std::string& path) {
    tapMiddle(at(path));
    steps(2);
  }
  std::string frame() { return window().frameLabel(); }
  // Searches each sound call the recorder holds, not just those since the last tap, so it tells
  // that an effect has played at some point and not when.
  bool played(int effect) {
    for (const auto& c : audio->calls)
      if (c.name == game::effectSoundName(effect)) return true;
    return false;
  }
  void toLastPage() {
    while (shown("btn_next")) tap("btn_next");
  }

  // Ids handed to the follow-up hook, in the order of the calls; empty means that no follow-up was
  // asked for.
  std::vector<int> followUps;
};

TEST_F(StoryWindowTest, PagesStepWithNextAndOnlyTheLastShowsTheAcceptButtonAlone) {
  show(1, 5, 2, 4, 100);
  EXPECT_EQ(g().isStoryModeNum, 1);
  EXPECT_EQ(at("txt_script").text(), "page 1");
  EXPECT_TRUE(shown("btn_next"));
  EXPECT_FALSE(shown("btn_conduct"));
  tap("btn_next");
  EXPECT_EQ(at("txt_script").text(), "page 2");
  EXPECT_FALSE(shown("btn_next"));
  ASSERT_TRUE(shown("btn_conduct"));
  EXPECT_FALSE(shown("btn_noconduct"));
  EXPECT_EQ(at("btn_conduct.txt_name").text(), "OK!");
  // Alone, the accept button stands half way between its place beside the decline button and the decline
  // button's own.
  const double alone = at("btn_conduct").y();
  // The icon's frame number is the reward type itself: type 4 gives frame 4, and accepting adds
  // the amount to the gold.
  EXPECT_EQ(at("mc_rewardclip.mc_rewardtyp.mc_icon").currentFrame(), 4);
  EXPECT_EQ(at("mc_rewardclip.txt_rewardnum").text(), "+100");
  const std::int64_t gold = g().qmGoldNum;
  tap("btn_conduct");
  EXPECT_EQ(g().qmGoldNum, gold + 100);
  EXPECT_EQ(g().isStoryModeNum, 0);
  EXPECT_EQ(window().parent(), nullptr);
  // A second story that has both buttons, opened only to measure their places against the height
  // noted above.
  show(3, 30, 2, 6, 50);
  toLastPage();
  EXPECT_DOUBLE_EQ(alone, (at("btn_conduct").y() + at("btn_noconduct").y()) / 2);
}

TEST_F(StoryWindowTest, APiAndStaffEventChangesItsSpeakerPageByPage) {
  // Read by page number, with index 0 unused: page 1 takes "storeStaff4", page 2 "Pi" and page 3
  // "storeStaff4" again. The combined speaker name passed to show stands for no single face.
  g().storyEventCharDialogTyp = {"", "storeStaff4", "Pi", "storeStaff4", "", ""};
  show(1, 9, 3, 0, 0, "Pi & Staff");
  EXPECT_EQ(at("mc_char").frameLabel(), "storeStaff4");
  tap("btn_next");
  EXPECT_EQ(at("mc_char").frameLabel(), "Pi");
  tap("btn_next");
  EXPECT_EQ(at("mc_char").frameLabel(), "storeStaff4");
}

TEST_F(StoryWindowTest, OnlyOffersCategoryThreeEventSeventyFourAndHireOffersCanBeDeclined) {
  struct Case {
    int category, id, rewardTyp, amount, menu;
    bool declinable;
  } cases[] = {
      {3, 74, 0, 0, 1, true},    // the research visit
      {3, 31, 0, 0, 1, false},   // a visit: no choice
      {1, 5, 4, 100, 1, false},  // currencies are simply given
      {3, 30, 6, 50, 1, true},   // an offer may be refused
      {2, 46, 12, 1, 5, false},  // the bonus item in the open shop comes at once
      {2, 46, 12, 1, 1, true},   // ... elsewhere it is an offer
      {2, 55, 12, 50, 5, true}, {4, 13, 9, 1, 5, true},
  };
  for (const Case& c : cases) {
    // Set before the story opens, since the two rows for 2-46 differ in nothing but the menu and
    // expect opposite answers.
    g().gameMenuNum = c.menu;
    show(c.category, c.id, 2, c.rewardTyp, c.amount);
    toLastPage();
    EXPECT_EQ(shown("btn_noconduct"), c.declinable) << c.category << "-" << c.id;
    if (c.declinable) {
      EXPECT_EQ(at("btn_noconduct.txt_name").text(), "괜찮아요!");
      EXPECT_LT(at("btn_conduct").y(), at("btn_noconduct").y());
      tap("btn_noconduct");
    }
    // A declined story has closed itself by now. The others are closed directly rather than
    // accepted, so no reward is paid and no end page carries over into the next row.
    if (g().isStoryModeNum) guidance::storyMCClose(g());
  }
}

TEST_F(StoryWindowTest, DecliningPaysNothingSetsNoOfferAndCloses) {
  show(3, 30, 2, 6, 50);
  toLastPage();
  tap("btn_noconduct");
  // Accepting would leave the discount noted here for the next ad; declining must leave it at 0.
  EXPECT_EQ(g().storyEventDiscountTypNum6, 0);
  EXPECT_EQ(g().isStoryModeNum, 0);
  EXPECT_TRUE(played(7));
}

// A store hire offer after a packing trial: person 1 of kind 3, catalogue price 40 brooches.
class StoryHireTest : public StoryWindowTest {
 protected:
  // The trial fields say which person the window shows, and must be set before the story opens.
  // The tests find a bonus of 30 on the tag and in the passion paid, not the 10 passed here.
  void offer() {
    g().storyEventStoreStaffEmployNum = 3;
    g().storyEventStoreStaffTryNum = 3;
    g().storyEventStoreStaffTrySubNum = 1;
    show(3, 41, 2, 2, 10, "storeStaff3");
    toLastPage();
  }
};

TEST_F(StoryHireTest, ShowsThePersonAtFullPriceAndTheBonusThenShortOfBroochesSaysSo) {
  // One short: the tag shows the full 40, but accepting charges half, 20.
  g().qmBroochNum = 19;
  offer();
  ASSERT_TRUE(shown("mc_staffdp"));
  EXPECT_EQ(at("mc_staffdp.txt_price").text(), "40");
  EXPECT_TRUE(at("mc_staffdp.mc_staffdp1").visible());
  EXPECT_EQ(at("mc_staffdp.mc_staffdp1").currentFrame(), 3);
  EXPECT_EQ(at("mc_staffdp.mc_staffdp1.mc_staff").frameLabel(), "staff1");
  EXPECT_EQ(at("mc_staffdp.mc_pricetyp").currentFrame(), 1);
  EXPECT_FALSE(at("mc_staffdp.txt_name").text().empty());
  EXPECT_EQ(at("mc_rewardclip.mc_rewardtyp.mc_icon").currentFrame(), 2);
  EXPECT_EQ(at("mc_rewardclip.txt_rewardnum").text(), "+30");
  EXPECT_TRUE(shown("btn_noconduct"));
  // Counted before the tap, so that the loop below looks only at the requests that accepting
  // caused. A func_No6 among them would mean that a hire was saved without being paid for.
  const std::size_t sent = scripted.sent.size();
  tap("btn_conduct");
  EXPECT_EQ(frame(), "storypointshortage");
  EXPECT_EQ(at("txt_script3").text(), "브로치가 부족합니다!");
  EXPECT_EQ(g().qmBroochNum, 19);
  for (std::size_t i = sent; i < scripted.sent.size(); ++i) EXPECT_NE(endpoint(i), "func_No6");
  tap("btn_yes3");
  EXPECT_EQ(g().isStoryModeNum, 0);
  EXPECT_TRUE(followUps.empty());
}

TEST_F(StoryHireTest, HiresForHalfThePriceAndTheEndPageLeadsToTheFollowUpStory) {
  // Exactly half of 40, so the hire must go through and leave 0.
  g().qmBroochNum = 20;
  g().qmPassionNum = 0;
  offer();
  tap("btn_conduct");
  EXPECT_EQ(frame(), "storysaving");
  EXPECT_EQ(g().qmBroochNum, 0);
  EXPECT_EQ(g().staffEmployPrice, 20);
  ASSERT_FALSE(scripted.sent.empty());
  // Starts one past the end as the mark for "not found"; the loop then keeps the last func_No6,
  // and the assertion after it stops the test before a bad index is used.
  std::size_t save = scripted.sent.size();
  for (std::size_t i = 0; i < scripted.sent.size(); ++i)
    if (endpoint(i) == "func_No6") save = i;
  ASSERT_LT(save, scripted.sent.size());
  // Person 1 of kind 3 is the first character of the third list.
  EXPECT_EQ(field(save, "storeStaffHoldArray3").substr(0, 1), "1");
  // The back key waits on the saving page.
  g().storyMC->back(g());
  EXPECT_EQ(frame(), "storysaving");
  while (!scripted.open.empty()) ok();
  steps(2);
  EXPECT_EQ(frame(), "storyend");
  EXPECT_EQ(at("txt_script2").text(), "열정 30획득 했어요!");
  EXPECT_EQ(g().qmPassionNum, 30);
  // The trial is used up by the hire, so its fields must be back at 0 or the same person could be
  // offered again.
  EXPECT_EQ(g().storyEventStoreStaffEmployNum, 0);
  EXPECT_EQ(g().storyEventStoreStaffTrySubNum, 0);
  tap("btn_yes2");
  EXPECT_EQ(g().isStoryModeNum, 0);
  EXPECT_EQ(followUps, std::vector<int>{29});
}

TEST_F(StoryHireTest, TheBackKeyOnTheEndPageClosesWithoutTheFollowUp) {
  g().qmBroochNum = 50;
  offer();
  g().storyMC->back(g());  // the page frame takes no back key
  EXPECT_EQ(g().isStoryModeNum, 1);
  tap("btn_conduct");
  while (!scripted.open.empty()) ok();
  steps(2);
  ASSERT_EQ(frame(), "storyend");
  // Here the key does close the window, unlike on the page and saving frames, but it skips the
  // follow-up that the yes button would ask for.
  g().storyMC->back(g());
  EXPECT_EQ(g().isStoryModeNum, 0);
  EXPECT_TRUE(followUps.empty());
  EXPECT_EQ(g().storyEventStaffEmploy, 0);  // a later story's end page tells no hire's follow-up
}

// Each open request is answered with an error. The window must still leave the saving page, where
// the back key does nothing, or the player would be stuck there.
TEST_F(StoryHireTest, ARefusedHireSaveEndsTheWaitWithANote) {
  g().qmBroochNum = 50;
  offer();
  tap("btn_conduct");
  ASSERT_EQ(frame(), "storysaving");
  while (!scripted.open.empty()) error();
  steps(2);
  ASSERT_EQ(frame(), "storyend");
  EXPECT_EQ(at("txt_script2").text(), "저장하지 못했어요. 잠시 후 다시 시도해 주세요.");
  tap("btn_yes2");
  EXPECT_EQ(g().isStoryModeNum, 0);
  EXPECT_TRUE(followUps.empty());
}

TEST_F(StoryWindowTest, AnAtelierHireOfACuttingPersonIsShortOfGoldAndInEnglish) {
  g().gameLanguage = "en";
  // One short of 15000, half of the 30000 on the tag. This hire is priced in gold, so the price
  // icon is on frame 2 instead of 1.
  g().qmGoldNum = 14999;
  g().storyEventAtelierStaffEmployNum = 1;
  g().storyEventAtelierStaffTryNum = 1;
  g().storyEventAtelierStaffTrySubNum = 2;
  show(3, 47, 2, 3, 10, "atelierStaff1");
  toLastPage();
  EXPECT_EQ(at("btn_noconduct.txt_name").text(), "It's okay!");
  EXPECT_EQ(at("mc_staffdp.txt_price").text(), "30000");
  EXPECT_EQ(at("mc_staffdp.mc_pricetyp").currentFrame(), 2);
  EXPECT_EQ(at("mc_rewardclip.mc_rewardtyp.mc_icon").currentFrame(), 3);
  tap("btn_conduct");
  EXPECT_EQ(frame(), "storypointshortage");
  EXPECT_EQ(at("txt_script3").text(), "Gold is shortage!");
  EXPECT_EQ(g().qmGoldNum, 14999);
}

TEST_F(StoryWindowTest, TheHalfPriceMaterialsShowTheirPriceAndFillTheBoxWhenTheSaveAnswers) {
  g().materialBoxMaxNum = 20;
  // All fourteen kinds start full at 20, so the price comes only from the ten taken out of the
  // first.
  g().materialHoldInfoArray.assign(14, 20);
  g().materialHoldInfoArray[0] = 10;  // ten of the first kind are missing
  show(1, 29, 2, 18, 0);
  toLastPage();
  ASSERT_TRUE(shown("txt_discount"));
  const std::string line = at("txt_discount").text();
  EXPECT_NE(line.find(" 50%할인해서 "), std::string::npos) << line;
  // The line reads as whole price, discount words, half price; the digits before the first space
  // are the whole price. The half is a whole-number division, so an odd price rounds down.
  const std::int64_t whole = std::stoll(line.substr(0, line.find(' ')));
  EXPECT_GT(whole, 0);
  EXPECT_EQ(line, std::to_string(whole) + " 50%할인해서 " + std::to_string(whole / 2));
  g().qmGoldNum = whole / 2;  // exactly the half price buys
  tap("btn_conduct");
  // The gold is spent and the box filled while the saving page still waits; the answers only bring
  // on the end page.
  EXPECT_EQ(frame(), "storysaving");
  EXPECT_EQ(g().qmGoldNum, 0);
  EXPECT_EQ(g().materialHoldInfoArray[0], 20);
  while (!scripted.open.empty()) ok();
  steps(2);
  EXPECT_EQ(frame(), "storyend");
  EXPECT_EQ(at("txt_script2").text(), "재료를 할인해서 구입 했어요!");
  tap("btn_yes2");
  EXPECT_EQ(g().isStoryModeNum, 0);
}

TEST_F(StoryWindowTest, TooLittleGoldForTheMaterialsShowsTheShortagePage) {
  g().materialBoxMaxNum = 20;
  // Every kind is empty, so the price is far above the one gold held. The shortage page must leave
  // the box as it was.
  g().materialHoldInfoArray.assign(14, 0);
  g().qmGoldNum = 1;
  show(1, 29, 2, 18, 0);
  toLastPage();
  tap("btn_conduct");
  EXPECT_EQ(frame(), "storypointshortage");
  EXPECT_EQ(at("txt_script3").text(), "골드가 부족합니다!");
  EXPECT_EQ(g().materialHoldInfoArray[0], 0);
}

TEST_F(StoryWindowTest, TheShopBonusGivesTheSelectedItemAgainAtOnce) {
  inShopWithItem(4, 2);
  // The amount passed is 1, yet two are given: the lot size chosen in the shop decides. No request
  // has to be answered before the end page shows.
  show(2, 46, 2, 12, 1);
  toLastPage();
  EXPECT_FALSE(shown("btn_noconduct"));
  // Frame 2 of the tag is the one for shop items, and the icon inside it then follows the item
  // number, here 4, not the reward type.
  EXPECT_EQ(at("mc_rewardclip.mc_rewardtyp").currentFrame(), 2);
  EXPECT_EQ(at("mc_rewardclip.mc_rewardtyp.mc_icon").currentFrame(), 4);
  tap("btn_conduct");
  EXPECT_EQ(frame(), "storyend");
  EXPECT_EQ(g().shopItemHoldInfoArray[3], 2);
  // Given at once, so nothing may stay noted for later; otherwise the bonus would be paid twice.
  EXPECT_EQ(g().storyEventDiscountTypNum12, 0);
  EXPECT_EQ(at("txt_script2").text(), "구입한 만큼 더 획득 했어요!");
}

TEST_F(StoryWindowTest, TheFollowUpStoryOpenedByTheEndPagesYesKeepsItsFirstPage) {
  // The next button stands where the yes button was: the finger that pressed yes lifts over it.
  g().storyEventTyp2Proc = [this](game::mainclip& m, int id) {
    followUps.push_back(id);
    m.storyEventCategory = 2;
    m.storyEventTyp = id;
    m.storyEventScreenNum = 4;
    m.storyEventCharTyp = "Pi";
    m.storyEventScreenCheckCount = 1;
    guidance::storyMCOpen(m);
  };
  show(3, 30, 2, 6, 50);
  // Puts the window in the state a finished hire leaves and jumps to its end page, without going
  // through the payment and the saves.
  g().storyEventStaffEmploy = 1;
  g().staffEmployTyp = 1;
  g().staffEmploySub = 3;
  guidance::storyMCMove(g(), "storyend");
  steps(2);
  tap("btn_yes2");
  ASSERT_EQ(followUps, std::vector<int>{29});
  EXPECT_EQ(frame(), "story");
  // The new story opens inside the yes button's own handler, so the rest of that tap falls on the
  // new window. Still on 1, the count shows that it turned no page; the next tap, a whole one,
  // moves it to 2.
  EXPECT_EQ(g().storyEventScreenCheckCount, 1);
  tap("btn_next");
  EXPECT_EQ(g().storyEventScreenCheckCount, 2);
}

TEST_F(StoryWindowTest, TheItemTagShowsOnlyTheLotThatAcceptingGivesNow) {
  // Three lots bought: the selection has fallen back to one lot, the story gives the three again.
  inShopWithItem(2, 1);
  // The number bought wins over the lot now selected: with 3 bought and 1 selected, both the tag
  // and the slot must say 3.
  g().shopItemBoughtNum = 3;
  show(2, 50, 2, 12, 1);
  toLastPage();
  EXPECT_EQ(at("mc_rewardclip.txt_rewardnum").text(), "+3");
  tap("btn_conduct");
  EXPECT_EQ(g().shopItemHoldInfoArray[1], 3);
  tap("btn_yes2");

  // The same offer told on the map gives nothing at once: no tag of an item selected long ago.
  g().gameMenuNum = 1;
  // The shop fields still hold item 2 from before, so only the menu tells the window that nothing
  // is given now.
  show(4, 14, 2, 12, 1);
  toLastPage();
  EXPECT_FALSE(shown("mc_rewardclip"));
  tap("btn_conduct");
  EXPECT_EQ(g().isStoryModeNum, 0);
  EXPECT_EQ(g().shopItemHoldInfoArray[1], 3);
  // The offer is kept for later instead, while the three items already held stay as they are.
  EXPECT_EQ(g().storyEventDiscountTypNum12, 1);
}

// Needs no window or scripted answers, as the words depend only on the language, the type and the
// amount.
class StoryEndWords : public testing_support::GameFixture {};

TEST_F(StoryEndWords, TheEndPageNamesTheRewardAndItsAmount) {
  // Only types 1 to 5 put the amount into the sentence; the discounts leave it out, whatever is
  // passed. Types 12 and 0 have no words here and must give an empty string in both languages.
  struct Case {
    int typ, amount;
    const char *ko, *en;
  } cases[] = {
      {1, 5, "브로치 5획득 했어요!", "Brooch 5Obtained!"},
      {2, 10, "열정 10획득 했어요!", "Passion 10Obtained!"},
      {3, 10, "행운 10획득 했어요!", "Luck 10Obtained!"},
      {4, 500, "골드 500획득 했어요!", "Gold 500Obtained!"},
      {5, 3, "샵포인트 3획득 했어요!", "Shop points 3Obtained!"},
      {6, 50, "광고를 할인해서 진행 했어요!", "Ran an ad with a discount!"},
      {7, 50, "꾸미기를 할인해서 구매 했어요!", "Purchased decorations with a discount!"},
      {9, 1, "구입한 만큼 더 획득 했어요!", "Got more as you bought!"},
      {15, 50, "할인해서 구매를 했어요!", "Made a discounted purchase!"},
      {12, 7, "", ""},
      {16, 50, "의상뽑기를 할인해서 진행 했어요!", "Ran the outfit draw with a discount!"},
      {17, 10, "연구를 할인해서 진행 했어요!", "Ran research with a discount!"},
      {18, 0, "재료를 할인해서 구입 했어요!", "Purchased materials with a discount!"},
      {19, 50, "홍보를 할인해서 진행 했어요!", "Ran promotions with a discount!"},
      {20, 50, "해외배송 즉시채움을 할인해서 진행 했어요!",
       "Ran immediate international shipping with a discount!"},
      {21, 50, "항공기 즉시호출을 할인해서 진행 했어요!", "Ran immediate airplane call with a discount!"},
      {22, 50, "이사가기를 할인해서 진행 했어요!", "Moved with a discount!"},
      {0, 0, "", ""},
  };
  for (const Case& c : cases) {
    // Switched within each row, so the language has to be read at the time of the call.
    g().gameLanguage = "ko";
    EXPECT_EQ(guidance::storyEndMessage(g(), c.typ, c.amount), c.ko) << c.typ;
    g().gameLanguage = "en";
    EXPECT_EQ(guidance::storyEndMessage(g(), c.typ, c.amount), c.en) << c.typ;
  }
}

}  // namespace
