// The fashion magazine: what each entry shows by its code, the tap told from a scroll, the buy from the
// confirm to the redraw (and out of a refused save), the page's costume given once, and the pages kept
// between openings.
#include "sidegames/magazine_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/mainclip.h"
#include "game/shell.h"
#include "game/top_bar.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/scripted_game.h"
#include "widgets/drag_list.h"

namespace {

using sidegames::MagazineEntryLook;
using stage::Clip;

// Codes 1 to 5 keep frame 1, take their own number as icon and can be touched. The listed codes
// from 6 to 12 show the frame four below the code, so 9 gives 5, with no icon or touch. Codes 0
// and 13 lie outside and fall back to frame 1 without either.
TEST(MagazineEntry, EachCodeShowsItsFrameIconAndTouch) {
  const struct {
    int code;
    MagazineEntryLook look;
  } cases[] = {{1, {1, 1, true}},   {2, {1, 2, true}},   {3, {1, 3, true}},  {4, {1, 4, true}},
               {5, {1, 5, true}},   {6, {2, 0, false}},  {7, {3, 0, false}}, {9, {5, 0, false}},
               {11, {7, 0, false}}, {12, {8, 0, false}}, {0, {1, 0, false}}, {13, {1, 0, false}}};
  for (const auto& c : cases) EXPECT_EQ(sidegames::magazineEntryLook(c.code), c.look) << c.code;
}

// The fixture owns the screen and lends it to the game through a raw pointer in menuMC and a
// callback that captures the fixture. Both have to be in place before openScreen, and both are
// taken away before the screen is destroyed.
class MagazineScreenTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    g().gameLanguage = "ko";
    g().tutorialDataInfoArray[27] = 1;
    // Eight pages of fourteen entries, all zero, so a test starts with nothing held and fills in
    // what it needs. Entry 0 belongs to item 1.
    for (int p = 1; p <= 8; ++p) sidegames::magazinePageList(g(), p) = std::vector<int>(14, 0);
    g().clothHoldInfoArray5 = std::vector<int>(20, 0);
    g().mapStoreMenuNum = 1;
    owned = std::make_unique<sidegames::MagazineScreen>(g());
    g().menuMC[sidegames::magazineMenuNum] = owned.get();
    g().fashionMagazineMenuSet = [this](game::mainclip&) { owned->fashionMagazineMenuSet(); };
  }
  // The order matters: the pointer and callback go first, then the base tears down, and the screen
  // is destroyed last, so neither can lead to a dead screen.
  void TearDown() override {
    g().menuMC[sidegames::magazineMenuNum] = nullptr;
    g().fashionMagazineMenuSet = nullptr;
    ScriptedGame::TearDown();
    owned.reset();
  }
  sidegames::MagazineScreen& screen() { return *owned; }
  void openScreen() {
    game::menuProc(g(), 14);
    steps(1);
  }
  // The list of the page now shown. A page change makes this, entry and blank refer to another
  // list, so they are called afresh instead of being kept.
  Clip& list() { return screen().itemList(screen().fashionMagazineMenuNum); }
  Clip& entry(int i) { return list().child("mc_itembuyclip" + std::to_string(i)); }
  Clip& blank(int i) { return list().child("btn_blank" + std::to_string(i)); }
  // A press on item i, the finger moved by dy, and the release over item j.
  void pressMoveRelease(int i, double dy, int j) {
    const stage::Rect a = blank(i).stageBounds();
    const stage::Point p{a.x + 40, a.y + a.h / 2};
    app->stage.pointerDown(p);
    app->stage.pointerMove({p.x, p.y + dy});
    // The bounds are read again after the move, so the release is aimed at where item j is by
    // then, even if the list has followed the finger.
    const stage::Rect b = blank(j).stageBounds();
    app->stage.pointerUp({b.x + 40, b.y + b.h / 2});
    steps(1);
  }
  void tapHost(const std::string& path) {
    tapMiddle(g().messageMC->clip().at(path));
    steps(1);
  }
  // Opens page `page`'s item `item` by a tap and confirms it.
  void buy(int page, int item) {
    screen().mcDpmenuclipProc(page);
    // The press goes to a place on the stage, so the item must first be in view: items 10 to 14
    // are reached with the list at its end, the others from its top.
    screen().listDrag(page).moveTo(item > 9 ? sidegames::magazineListEnd : sidegames::magazineListTop);
    pressMoveRelease(item, 0, item);
    // A failed ASSERT leaves this helper but not the test that called it, whose later checks still
    // run.
    ASSERT_EQ(popup(), "fashionmagazineitembuy");
    tapHost("btn_yes30");
  }
  std::unique_ptr<sidegames::MagazineScreen> owned;
  int sounds(const std::string& name) {
    int n = 0;
    for (const auto& c : audio->calls) n += c.name == name;
    return n;
  }
};

TEST_F(MagazineScreenTest, TheListShowsMarksPricesHintsAndTouchByHolding) {
  // Items 1 and 12 are held. The 2 for item 14 checks that holding means exactly 1 and not merely
  // something other than zero.
  g().fashionMagazineItemInfoArray1 = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2};
  openScreen();
  const struct {
    int item;
    bool mark, touch;
    int frame;
    const char* price;
  } cases[] = {{1, true, false, 1, "100"},    // held, sold for shop points
               {4, false, true, 1, "10"},     // brooches
               {6, false, true, 1, "2000"},   // gold
               {12, true, false, 2, ""},      // held, found in the atelier
               {13, false, false, 5, ""},     // found on overseas deliveries
               {14, false, true, 1, "100"}};  // an entry that is neither 0 nor 1 is not held
  for (const auto& c : cases) {
    EXPECT_EQ(entry(c.item).child("mc_ok").visible(), c.mark) << c.item;
    EXPECT_EQ(blank(c.item).visible(), c.touch) << c.item;
    EXPECT_EQ(entry(c.item).currentFrame(), c.frame) << c.item;
    // The price is compared on frame 1 alone; the other rows have an empty price in the table.
    if (c.frame == 1) {
      EXPECT_EQ(entry(c.item).child("txt_num").text(), c.price) << c.item;
    }
  }
  Clip& drawing = screen().clip().at("mc_fashionmagazineclip.mc_fashionmagazine");
  EXPECT_EQ(drawing.child("mc_item1").currentFrame(), 1);
  EXPECT_EQ(drawing.child("mc_item14").currentFrame(), 2);
  EXPECT_FALSE(drawing.child("mc_view1").visible());  // item 2 not held
  EXPECT_TRUE(drawing.child("mc_view3").visible());   // item 12 held
  // These pages have nothing to buy, so none of their entries takes a touch, although none is
  // held.
  for (int p : {4, 5, 6, 8}) {
    screen().mcDpmenuclipProc(p);
    for (int i = 1; i <= 14; ++i) EXPECT_FALSE(blank(i).visible()) << p << " " << i;
  }
}

// A move of up to 5 either way still counts as a tap, and 6 upward is a scroll. Releasing over
// another item opens nothing even when the finger's height is not moved first.
TEST_F(MagazineScreenTest, OnlyAReleaseOnThePressedItemWithTheListStillOpensTheBuy) {
  openScreen();
  const struct {
    double dy;
    int releasedOn;
    bool opens;
  } cases[] = {{0, 4, true}, {-5, 4, true}, {5, 4, true}, {-6, 4, false}, {-30, 4, false}, {0, 5, false}};
  for (const auto& c : cases) {
    // The list is put back to the same place for each case, so the scroll of the one before does
    // not carry over.
    screen().listDrag(1).moveTo(-60);
    // The sound log keeps growing through the loop, so the count from before the press is
    // subtracted.
    const int taps = sounds("efs_3");
    pressMoveRelease(4, c.dy, c.releasedOn);
    EXPECT_EQ(popup() == "fashionmagazineitembuy", c.opens) << c.dy << " " << c.releasedOn;
    EXPECT_EQ(sounds("efs_3") - taps, c.opens ? 1 : 0) << c.dy;
    if (c.opens) {
      EXPECT_EQ(g().fashionMagazineBuyItemNo, 4);
    }
    game::messageMCClose(g());
  }
}

// A balance equal to the price is enough: 10 brooches pay for item 4 and leave 0, while 1999 gold
// falls one short of 2000 and stays untouched.
TEST_F(MagazineScreenTest, TheConfirmBuysWithACoveringBalanceAndNamesTheShortageElse) {
  const struct {
    int page, item;
    // A pointer to member lets one loop set and check whichever balance the item is sold for.
    std::int64_t game::mainclip::*balance;
    std::int64_t held, left;
    const char* shortage;
  } cases[] = {{1, 4, &game::mainclip::qmBroochNum, 10, 0, "broochshortage"},
               {1, 8, &game::mainclip::qmPassionNum, 30, 0, "passionshortage"},
               {1, 10, &game::mainclip::qmLuckNum, 29, 29, "luckshortage"},
               {1, 6, &game::mainclip::qmGoldNum, 1999, 1999, "goldshortage"},
               {7, 1, &game::mainclip::qmShopPointNum, 100, 0, "shoppointshortage"}};
  openScreen();
  for (const auto& c : cases) {
    g().*c.balance = c.held;
    const std::size_t sent = scripted.sent.size();
    buy(c.page, c.item);
    EXPECT_EQ(g().*c.balance, c.left) << c.shortage;
    // Equal held and left mark a case as a shortage: its notice shows, nothing is sent and the
    // item stays unheld.
    if (c.left == c.held) {
      EXPECT_EQ(popup(), c.shortage);
      EXPECT_EQ(scripted.sent.size(), sent);
      EXPECT_EQ(sidegames::magazinePageList(g(), c.page)[c.item - 1], 0);
    } else {
      EXPECT_EQ(popup(), "fashionmagazineitembuying");
      // A purchase sends two requests, and the second carries the page's list. Each needs its own
      // reply before the done dialog comes.
      ASSERT_EQ(scripted.sent.size(), sent + 2) << c.shortage;
      EXPECT_EQ(endpoint(sent + 1), "func_No22");
      EXPECT_EQ(filled(sent + 1).size(), 1u);  // that page's list alone
      ok();
      ok();
      EXPECT_EQ(popup(), "fashionmagazineitembuydone");
      EXPECT_TRUE(entry(c.item).child("mc_ok").visible());
      EXPECT_EQ(list().y(), sidegames::magazineListTop);
      tapHost("btn_yes31");
      EXPECT_EQ(g().fashionMagazineBuyItemTyp, 0);
    }
    game::messageMCClose(g());
  }
}

// By the time the save is refused the price has been taken and the item marked, and both stay so:
// 300 points become 200 once. An error result and a reply that is not JSON have to end alike.
TEST_F(MagazineScreenTest, ARefusedSaveEndsTheWaitWithTheItemHeldAndPaidOnce) {
  for (const char* refusal : {R"({"result":"error"})", "{not json"}) {
    // Points and holdings are set again because the first refusal leaves the item held and 200
    // points.
    g().qmShopPointNum = 300;
    g().fashionMagazineItemInfoArray1.assign(14, 0);
    openScreen();
    buy(1, 1);
    ok();  // the shop points' use
    reply(refusal);
    steps(2);
    EXPECT_EQ(g().messageMC->frameName(), "fashionmagazineitembuying");
    ASSERT_TRUE(g().messageMC->clip().child("mc_fail42").visible()) << refusal;
    EXPECT_EQ(g().shopItemSaveTypNum, 0);
    tapHost("mc_fail42.btn_yes42");
    EXPECT_EQ(popup(), "");
    EXPECT_TRUE(entry(1).child("mc_ok").visible());
    EXPECT_EQ(g().qmShopPointNum, 200);
    EXPECT_EQ(g().fashionMagazineBuyItemTyp, 0);
    EXPECT_EQ(endpoints().back(), "func_No22");  // nothing sent again
    // Leaving the screen lets the second refusal start from a fresh opening.
    screen().btnMap();
  }
}

// Thirteen of page 7's items are held, so buying the fourteenth completes it. The costume's place
// follows the page: page 7 marks entry 6, the seventh, and shows frame 7.
TEST_F(MagazineScreenTest, TheLastItemOfAPageGivesItsCostumeOnce) {
  g().fashionMagazineItemInfoArray7 = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
  g().qmBroochNum = 10;
  openScreen();
  buy(7, 14);
  ok();
  ok();
  EXPECT_EQ(popup(), "fashionmagazinegain");
  EXPECT_EQ(g().fashionMagazineGainNum, 7);
  EXPECT_EQ(g().clothHoldInfoArray5[6], 1);
  EXPECT_EQ(endpoints().back(), "func_No3");
  const std::string type5 = lastField("clothHoldInfoArray5");
  // The whole list of twenty is sent, not just the changed entry.
  EXPECT_EQ(type5, "0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(g().messageMC->clip().child("mc_cloth35").currentFrame(), 7);
  EXPECT_GT(screen().clip().at("mc_fashionmagazineclip.mc_effect").currentFrame(), 1);
  tapHost("btn_yes35");
  const std::size_t sent = scripted.sent.size();
  // Coming back to the completed page must neither show the gift again nor send anything.
  screen().mcDpmenuclipProc(1);
  screen().mcDpmenuclipProc(7);
  EXPECT_EQ(popup(), "");
  EXPECT_EQ(scripted.sent.size(), sent);
}

// The check belongs to showing a page, not to opening the magazine: page 1 comes up without a
// gift, and turning to page 4 brings it.
TEST_F(MagazineScreenTest, APageCompletedElsewhereGivesItsCostumeWhenNextShown) {
  g().fashionMagazineItemInfoArray4.assign(14, 1);
  openScreen();
  EXPECT_EQ(popup(), "");
  screen().mcDpmenuclipProc(4);
  EXPECT_EQ(popup(), "fashionmagazinegain");
  EXPECT_EQ(g().clothHoldInfoArray5[3], 1);
}

TEST_F(MagazineScreenTest, ItReopensOnTheLastPageWithItsTabAndListAtTheTopAndOneDragEach) {
  openScreen();
  EXPECT_EQ(screen().fashionMagazineMenuNum, 1);
  screen().mcDpmenuclipProc(3);
  // The list is moved off its top first, otherwise the check after reopening could not tell a
  // reset from a list that never moved.
  screen().listDrag(3).moveTo(-100);
  game::shopMenuOpen(g(), 4);  // as a shortage's shop button leaves
  game::menuProc(g(), 1);
  openScreen();
  EXPECT_EQ(screen().fashionMagazineMenuNum, 3);
  EXPECT_EQ(list().y(), sidegames::magazineListTop);
  for (int k = 1; k <= 10; ++k)
    EXPECT_EQ(screen().clip().child("mc_dpbg" + std::to_string(k)).currentFrame(), k == 3 ? 2 : 1) << k;
  for (int p = 1; p <= 8; ++p) {
    // Hidden pages keep their drags listening too, while one page's list is visible.
    EXPECT_TRUE(screen().listDrag(p).listening());
    EXPECT_EQ(screen().itemList(p).visible(), p == 3);
  }
  // A drag far past its bounds stops at the list's end, and keeps to its column.
  const stage::Point from{400, 300};
  app->stage.pointerDown(from);
  // The finger goes 600 up and 80 to the right, so the drag tests the lower bound and the fixed
  // column together.
  app->stage.pointerMove({480, -300});
  app->stage.pointerUp({480, -300});
  steps(1);
  EXPECT_EQ(list().y(), sidegames::magazineListEnd);
  EXPECT_EQ(list().x(), sidegames::magazineListX);
}

}  // namespace
