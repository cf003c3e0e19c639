// The staff and decoration purchases: what each pays, holds, seats and lays out, what each save carries,
// the end steps after the reply, and their dialogs' price checks, results and back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/device_events.h"
#include "game/fields.h"
#include "game/record_fields.h"
#include "manage/deco_purchase.h"
#include "manage/deco_screen.h"
#include "manage/staff_purchase.h"
#include "manage/staff_screen.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/scripted_game.h"

namespace {

using Strings = std::vector<std::string>;

// The staff and decoration selection records, as the screens fill them.
void hireRecord(game::mainclip& g, int place, int kind, int person, int priceTyp, std::int64_t price) {
  g.staffEmployTyp = place;
  g.staffEmploySub = kind;
  g.staffEmployNum = person;
  // A fixed name that is not empty, so a test can tell that the end step cleared it.
  g.staffEmployName = "Lena";
  g.staffEmployPriceTyp = priceTyp;
  g.staffEmployPrice = price;
}
// Describes a store design and leaves the rest to the caller: tile positions for a single tile,
// and the missing copies with their total price for a whole store. Price type 1 is paid in
// brooches and 2 in gold.
void decoRecord(game::mainclip& g, int kind, int design, int priceTyp, std::int64_t price) {
  g.decoItemTyp = 1;
  g.decoItemSub = kind;
  g.decoItemNum = design;
  g.decoItemName = "Rustic";
  g.decoItemPriceTyp = priceTyp;
  g.decoItemPrice = price;
}

// Requests stay open until a test answers them, so the state can be checked between a payment, its
// save and the reply. The story and redraw hooks write short marks in the order they are called,
// which lets a test compare both what ran and what did not.
class PurchaseTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    game::recordNewGameSet(g());
    // These limits are set by hand to 36 tiles and 12 panels, the part of the longer layout arrays
    // that whole-store rules may touch.
    g().currentStoreFloorMaxNum = 36;
    g().currentStoreWallpaperMaxNum = 12;
    g().storeDecoHoldArray1 = std::vector<int>(30);
    g().storeDecoHoldArray2 = std::vector<int>(30);
    g().storyEventTyp1Proc = [this](game::mainclip&, int n) { stories.push_back("1-" + std::to_string(n)); };
    g().storyEventTyp2Proc = [this](game::mainclip&, int n) { stories.push_back("2-" + std::to_string(n)); };
    g().storeDecoReSet = [this](game::mainclip&) { redraws.push_back("floor deco"); };
    g().storeStaffReSet = [this](game::mainclip&) { redraws.push_back("floor staff"); };
    g().atelierStaffReSet = [this](game::mainclip&) { redraws.push_back("atelier staff"); };
  }
  void TearDown() override {
    // The menu slots hold plain pointers, so the fixture's screens go back in before the test's
    // own are destroyed. Otherwise the slots would point at freed objects while the game shuts
    // down.
    g().menuMC[3] = screens[1].get();  // the test's own screens go before the game
    g().menuMC[4] = screens[2].get();
    deco.reset();
    staff.reset();
    ScriptedGame::TearDown();
  }
  // The real screens in place of the fixture's, for the rules that read or write their copies.
  manage::DecorationScreen& withDecoScreen() {
    // The test owns the screen and the slot merely borrows it, which is why TearDown has to
    // restore the slot.
    deco = std::make_unique<manage::DecorationScreen>(g());
    g().menuMC[3] = deco.get();
    return *deco;
  }
  manage::StaffScreen& withStaffScreen() {
    staff = std::make_unique<manage::StaffScreen>(g());
    g().menuMC[4] = staff.get();
    return *staff;
  }
  // Every open request answered "ok", except those of `failing`, which the server refuses.
  void answerAll(const std::string& failing = "") {
    // Loops instead of walking a fixed list because an answer can send further requests, such as a
    // refund, and these must be answered as well. It returns when nothing is open.
    while (!scripted.open.empty()) {
      const std::string e = endpoint(scripted.open.front());
      if (e == failing)
        error();
      else
        ok();
    }
  }
  // The requests sent since `from` to one endpoint, as their filled fields.
  std::vector<Strings> sentTo(const std::string& e, std::size_t from = 0) const {
    // Keeps the sending order. Passing the number of requests sent so far as `from` leaves out
    // those of earlier rows.
    std::vector<Strings> out;
    for (std::size_t i = from; i < scripted.sent.size(); ++i)
      if (endpoint(i) == e) out.push_back(filled(i));
    return out;
  }
  // Taps the middle of a control of the pop-up host, `times` times at the same place.
  void tap(const std::string& path, int times = 1) {
    // The point is worked out once, so a repeated tap lands on the same place even if the first
    // one changed the dialog. A hidden control ends this helper alone; the calling test goes on
    // with a recorded failure.
    stage::Clip& c = g().messageMC->clip().at(path);
    ASSERT_TRUE(c.visible()) << path;
    const stage::Rect b = c.stageBounds();
    const stage::Point p{b.x + b.w / 2, b.y + b.h / 2};
    for (int i = 0; i < times; ++i) {
      app->stage.pointerDown(p);
      app->stage.pointerUp(p);
    }
  }
  void back() { game::_onKeyDown(g(), game::Key::Back); }
  std::unique_ptr<manage::DecorationScreen> deco;
  std::unique_ptr<manage::StaffScreen> staff;
  Strings stories, redraws;
};

// The design is checked from both sides: the lists in memory and the one save that carries them.
// The payment travels as its own request, and the save has to hold the kind's list together with
// the line-up of its place.
TEST_F(PurchaseTest, AHireTakesItsPostOrSeatAndSavesTheKindsHoldingWithThePlacesLineUp) {
  struct Row {
    int place, kind, person, line, priceTyp;
    std::int64_t price;
    std::size_t seat;  // in the place's line-up
    const char *hold, *lineUp, *spend;
  };
  const Row rows[] = {
      {2, 2, 2, 3, 2, 30000, 7, "atelierStaffHoldArray2", "atelierStaffEmployArray", "func_No17"},
      {2, 4, 3, 2, 1, 70, 9, "atelierStaffHoldArray4", "atelierStaffEmployArray", "func_No11"},
      {2, 5, 2, 1, 1, 100, 10, "atelierStaffHoldArray5", "atelierStaffEmployArray", "func_No11"},
      {1, 4, 2, 2, 1, 40, 3, "storeStaffHoldArray4", "storeStaffEmployArray", "func_No11"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.hold);
    game::recordNewGameSet(g());
    g().qmGoldNum = 30000;
    g().qmBroochNum = 100;
    const int counted = g().achieveProgressNumArray[6];
    hireRecord(g(), r.place, r.kind, r.person, r.priceTyp, r.price);
    g().staffLineNum = r.line;
    // A copy, taken before the hire, to show that replacing the cashier at the post does not
    // dismiss the former one.
    const std::vector<int> formerCashiers = g().storeStaffHoldArray4;
    const auto from = scripted.sent.size();
    manage::staffEmployProc(g());

    // The price type picks the balance to compare: 100 brooches less 70 leave 30 in the second
    // row, while the first row spends all 30000 gold.
    EXPECT_EQ(r.priceTyp == 1 ? 100 - g().qmBroochNum : 30000 - g().qmGoldNum, r.price);
    std::vector<int>& held = *manage::staffHoldArray(g(), r.place, r.kind);
    std::vector<int>& lineUp = r.place == 1 ? g().storeStaffEmployArray : g().atelierStaffEmployArray;
    // People are numbered from 1, so person 2 is entry 1 of the list.
    EXPECT_EQ(held[r.person - 1], 1);
    EXPECT_EQ(lineUp[r.seat], r.person);
    if (r.place == 1) {
      EXPECT_EQ(held[0], formerCashiers[0]) << "the former cashier stays hired";
    }
    EXPECT_EQ(g().achieveProgressNumArray[6], counted + 1);
    EXPECT_EQ(sentTo(r.spend, from).size(), 1u);
    EXPECT_EQ(sentTo("func_No6", from),
              (std::vector<Strings>{{std::string(r.hold) + "=" + game::joinList(held),
                                     std::string(r.lineUp) + "=" + game::joinList(lineUp)}}));
    answerAll();
  }
}

// Place 0 and 3, store kind 6 and person 0 name nothing that can be hired. The rule has to find
// this out before it pays, so both the balance and the list of sent requests are checked.
TEST_F(PurchaseTest, AHireWithoutAPlaceKindOrSeatPaysAndSavesNothing) {
  g().qmBroochNum = 100;
  for (auto [place, kind, person] : {std::tuple{0, 1, 1}, {1, 6, 1}, {2, 1, 0}, {3, 1, 1}}) {
    hireRecord(g(), place, kind, person, 1, 50);
    manage::staffEmployProc(g());
  }
  // This record is complete, and the missing line alone stops the hire.
  hireRecord(g(), 2, 1, 2, 1, 50);
  g().staffLineNum = 0;  // no line chosen for a line seat
  manage::staffEmployProc(g());
  EXPECT_EQ(g().qmBroochNum, 100);
  EXPECT_TRUE(scripted.sent.empty());
}

// The rows fit one pattern. For the store the noted number is the kind plus 2 and the story the
// kind plus 26; for the atelier they are the kind plus 10 and plus 31. Atelier kind 5 thus gives
// 15 and 2-36.
TEST_F(PurchaseTest, AHiresEndNotesTheNextDaysStoryTriesOneNowEndsOffer8AndReseatsARunningDay) {
  struct Row {
    int place, kind, base;
    int checkNum;
    const char* story;
    Strings redrawn;
  };
  const Row rows[] = {
      {1, 1, 1, 3, "2-27", {}},
      {1, 5, 21, 7, "2-31", {"floor staff"}},
      {2, 1, 22, 11, "2-32", {"atelier staff"}},
      {2, 5, 1, 15, "2-36", {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.story);
    stories.clear();
    redraws.clear();
    hireRecord(g(), r.place, r.kind, 1, 1, 50);
    // On the map, base 1, nothing is redrawn. With 21 or 22 a day is running, and the hook of the
    // place that was hired for must run.
    g().mapStoreMenuNum = r.base;
    g().storyEventDiscountTypNum8 = 1;  // offered for store kind 1, whatever is hired
    manage::staffEmployEnd(g());
    EXPECT_EQ(g().storyStaffEmployCheckNum, r.checkNum);
    EXPECT_EQ(stories, Strings{r.story});
    EXPECT_EQ(g().storyEventDiscountTypNum8, 0);
    EXPECT_EQ(redraws, r.redrawn);
    // The end empties the selection, so a second run would find no place, kind or person.
    EXPECT_EQ(g().staffEmployTyp + g().staffEmploySub + g().staffEmployNum, 0);
    EXPECT_EQ(g().staffEmployName, "");
    EXPECT_EQ(g().staffEmployPrice, 0);
  }
}

// The screen edits its own copies, and this save is what moves them into the record. Each call
// carries one list, and no message opens for the reply.
TEST_F(PurchaseTest, TheLineUpSaveCopiesTheScreensPostsOrSeatsAndSavesThatListAlone) {
  manage::StaffScreen& screen = withStaffScreen();
  // Store kinds are counted from 1 in the screen's copy, so its entry 0 is skipped and the record
  // starts with 1, 0, 3, 2, 1. The atelier seats below start at entry 0 and are copied without a
  // shift.
  screen.currentStaffNum1 = {0, 1, 0, 3, 2, 1};
  for (int seat = 0; seat < 11; ++seat) screen.currentStaffNum2[seat] = seat % 3;
  // Twelve entries against eleven seats: the last 9 must still be there after the save.
  g().atelierStaffEmployArray = std::vector<int>(12, 9);  // what follows the eleven seats stays
  g().mapStoreMenuNum = 21;

  manage::staffInfoSaveProc(g(), 1);
  // Set to 2 while the save is on its way, and back to 0 once the replies are in, as the last line
  // checks.
  EXPECT_EQ(g().atelierStaffLineAddimg, 2);
  EXPECT_EQ(lastFilled(), Strings{"storeStaffEmployArray=1,0,3,2,1,0,0,0,0,0"});
  EXPECT_EQ(redraws, Strings{"floor staff"});
  answerAll();
  manage::staffInfoSaveProc(g(), 2);
  EXPECT_EQ(lastFilled(), Strings{"atelierStaffEmployArray=0,1,2,0,1,2,0,1,2,0,1,9"});
  EXPECT_EQ(redraws, (Strings{"floor staff", "atelier staff"}));
  answerAll();
  EXPECT_EQ(g().isMessageNum, 0) << "a line-up save shows nothing";
  EXPECT_EQ(g().atelierStaffLineAddimg, 0);
}

// The lists that changed must travel in a single save, because two saves could be answered
// differently and leave a design laid that is not held. Laying a spare costs nothing and sends the
// layout alone.
TEST_F(PurchaseTest, OneTileOrPanelIsPaidHeldLaidAndSavedInOneSave) {
  struct Row {
    int kind, mode;
    bool buy;
    Strings saved;
  };
  const Row rows[] = {
      {1, 1, true, {"storeDecoHoldArray1", "storeFloorApplyArray"}},
      {2, 2, true, {"storeDecoHoldArray2", "storeWallpaperApplyArray"}},
      {1, 2, false, {"storeFloorApplyArray"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.saved.front());
    game::recordNewGameSet(g());
    g().storeDecoHoldArray1 = g().storeDecoHoldArray2 = std::vector<int>(30);
    g().qmGoldNum = 500;
    decoRecord(g(), r.kind, 4, 2, 120);
    // Positions count from 1: tile 10 is entry 9 of the floor and panel 3 is entry 2 of the
    // wallpaper. Both are set in every row, and the kind decides which one is used.
    g().decoItemFloorPosNum = 10;
    g().decoItemWallpaperPosNum = 3;
    const auto from = scripted.sent.size();
    if (r.buy)
      manage::decoItemFloorWallpaperBuyProc(g(), r.mode);
    else
      manage::decoItemFloorWallpaperInstallProc(g(), r.mode);

    // The mode is kept for the reply, along with 2 for a purchase or 3 for a free laying. Both
    // must be 0 after the reply, or the next save's reply would be read as this one's.
    EXPECT_EQ(g().decoInstallTypNum, r.mode);
    EXPECT_EQ(g().decoBuyTypNum, r.buy ? 2 : 3);
    EXPECT_EQ(g().qmGoldNum, r.buy ? 380 : 500);
    const std::vector<int>& held = *manage::storeDecoHoldArray(g(), r.kind);
    // Laying does not alter the number held; only a purchase adds a copy.
    EXPECT_EQ(held[3], r.buy ? 1 : 0);
    const std::vector<int>& layout = r.kind == 1 ? g().storeFloorApplyArray : g().storeWallpaperApplyArray;
    EXPECT_EQ(layout[r.kind == 1 ? 9 : 2], 4);
    EXPECT_EQ(layout[0], 1) << "the other tiles keep design 1";
    const auto saves = sentTo("func_No5", from);
    ASSERT_EQ(saves.size(), 1u);
    Strings keys;
    // Keeps what stands before the equals sign, so the row checks which lists were saved and the
    // layout check above covers the values.
    for (const std::string& f : saves[0]) keys.push_back(f.substr(0, f.find('=')));
    EXPECT_EQ(keys, r.saved);
    answerAll();
    EXPECT_EQ(g().decoBuyTypNum + g().decoInstallTypNum, 0) << "the reply took both selectors";
  }
}

// The purchase and the laying are two steps. The first pays and saves the copies; the end step,
// run after the reply, reads the tick and lays the design on the store's 36 tiles with a save of
// its own.
TEST_F(PurchaseTest, TheWholeStoreBuysWhatIsMissingAndLaysItOnlyWhenTicked) {
  manage::DecorationScreen& screen = withDecoScreen();
  screen.currentDecoNum1_1 = std::vector<int>(36, 1);
  for (int ticked : {0, 1}) {
    SCOPED_TRACE(ticked);
    game::recordNewGameSet(g());
    g().storeDecoHoldArray1 = std::vector<int>(30);
    // With 20 held and 36 tiles, 16 are missing, and 16 times 100 makes the 1600 set as the
    // balance.
    g().storeDecoHoldArray1[4] = 20;
    g().qmGoldNum = 1600;
    g().storyEventDiscountTypNum7 = 1;
    g().mapStoreMenuNum = 21;
    redraws.clear();
    decoRecord(g(), 1, 5, 2, 100);
    g().decoItemFloorWallpaperAllBuyNo = 16;
    g().decoItemFloorWallpaperAllPrice = 1600;
    const int counted = g().achieveProgressNumArray[5];
    const auto from = scripted.sent.size();
    manage::decoItemFloorWallpaperAllBuyProc(g());
    EXPECT_EQ(g().qmGoldNum, 0) << "an equal balance buys";
    EXPECT_EQ(g().storeDecoHoldArray1[4], 36);
    EXPECT_EQ(g().decoBuyTypNum, 1);
    EXPECT_EQ(sentTo("func_No5", from),
              std::vector<Strings>{{"storeDecoHoldArray1=" + game::joinList(g().storeDecoHoldArray1)}});
    answerAll();

    g().decoItemApplyNum = ticked;
    const auto end = scripted.sent.size();
    manage::decoItemFloorWallpaperAllBuyEnd(g());
    const std::vector<int> floor = g().storeFloorApplyArray;
    // Counting stops after 36 entries because the array is longer than this store's floor.
    // Unticked, they still show design 1.
    EXPECT_EQ(std::count(floor.begin(), floor.begin() + 36, ticked ? 5 : 1), 36);
    EXPECT_EQ(std::count(screen.currentDecoNum1_1.begin(), screen.currentDecoNum1_1.end(), 5),
              ticked ? 36 : 0);
    EXPECT_EQ(sentTo("func_No5", end).size(), ticked ? 1u : 0u) << "no layout save when unticked";
    EXPECT_EQ(redraws, Strings{"floor deco"});
    EXPECT_EQ(g().decoItemFloorWallpaperAllBuyNo, 0);  // the screen's refresh fills the rest again
    EXPECT_EQ(g().decoItemFloorWallpaperAllPrice, 0);
    EXPECT_EQ(g().storyEventDiscountTypNum7, 1) << "the fixture offer is not the floors'";
    // Copies of a floor do not count as a decoration bought here, unlike the fixtures tested
    // below.
    EXPECT_EQ(g().achieveProgressNumArray[5], counted);
    EXPECT_TRUE(stories.empty());
    answerAll();
  }
}

TEST_F(PurchaseTest, StagedTilesAreLaidSavedAndTheBufferEmptied) {
  manage::DecorationScreen& screen = withDecoScreen();
  decoRecord(g(), 2, 7, 2, 100);
  // Each staged entry is a tile number and a design. Tiles 2 and 12 become entries 1 and 11 in the
  // saved list, and the entries beyond the store's 12 panels are sent unchanged.
  screen.decoWallpaperInstallArray = {{2, 7}, {12, 7}};
  g().qmGoldNum = 100;
  manage::decoItemFloorWallpaperAllInstallProc(g());
  EXPECT_EQ(g().decoBuyTypNum, 11);
  EXPECT_EQ(g().qmGoldNum, 100);
  EXPECT_EQ(lastFilled(), Strings{"storeWallpaperApplyArray=1,7,1,1,1,1,1,1,1,1,1,7,1,1,1,1"});
  // The buffer must be empty afterwards, or the next laying would put these tiles down again.
  EXPECT_TRUE(screen.decoWallpaperInstallArray.empty());
}

// A fixture is saved as held first. Its end step then applies it if ticked, calls the story hooks
// in the listed order and uses up a standing offer 7. The last row has a scope of 2 but no
// standing offer, so that scope must stay.
TEST_F(PurchaseTest, AFixtureIsHeldSavedAndCountedAndItsEndAppliesItTriesTheStoriesAndUsesOffer7) {
  struct Row {
    int kind, design, offer7, offer7_1, ticked;
    Strings stories;
    int offer7After;
  };
  const Row rows[] = {
      {3, 3, 0, 0, 1, {"2-25", "1-28"}, 0},
      {6, 3, 0, 0, 0, {"2-25", "1-28"}, 0},
      {5, 5, 1, 1, 1, {"1-28"}, 0},  // the offer was for design 8, used all the same
      {4, 8, 0, 2, 1, {"1-28"}, 0},
  };
  manage::DecorationScreen& screen = withDecoScreen();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind * 10 + r.design);
    game::recordNewGameSet(g());
    stories.clear();
    g().qmBroochNum = 40;
    g().storyEventDiscountTypNum7 = r.offer7;
    g().storyEventDiscountTypNum7_1 = r.offer7_1;
    // The screen object is shared by the rows while the record is made anew, so its copy is put
    // back to design 1 by hand.
    screen.currentDecoNum1[r.kind] = 1;
    const int counted = g().achieveProgressNumArray[5];
    decoRecord(g(), r.kind, r.design, 1, 40);
    const auto from = scripted.sent.size();
    manage::decoItemBuyProc(g());
    std::vector<int>& held = *manage::storeDecoHoldArray(g(), r.kind);
    EXPECT_EQ(held[r.design - 1], 1);
    EXPECT_EQ(g().qmBroochNum, 0);
    EXPECT_EQ(g().decoBuyTypNum, 4);
    EXPECT_EQ(g().achieveProgressNumArray[5], counted + 1);
    EXPECT_EQ(sentTo("func_No5", from), std::vector<Strings>{{"storeDecoHoldArray" + std::to_string(r.kind) +
                                                              "=" + game::joinList(held)}});
    answerAll();

    g().decoItemApplyNum = r.ticked;
    const auto end = scripted.sent.size();
    manage::decoItemBuyEnd(g());
    const int applied = r.ticked ? r.design : 1;
    // The record starts at kind 3, so kind 6 is entry 3, while the screen's copy is indexed by the
    // kind itself. Both have to change together: the layout save copies the screen's numbers, and
    // an old one there would undo the purchase.
    EXPECT_EQ(g().storeDecoApplyArray[r.kind - 3], applied);
    EXPECT_EQ(screen.currentDecoNum1[r.kind], applied) << "the apply button keeps what was laid";
    EXPECT_EQ(sentTo("func_No5", end).size(), r.ticked ? 1u : 0u);
    EXPECT_EQ(stories, r.stories);
    EXPECT_EQ(g().storyEventDiscountTypNum7, r.offer7After);
    EXPECT_EQ(g().storyEventDiscountTypNum7_1, r.offer7 ? 0 : r.offer7_1) << "only a standing offer is used";
    answerAll();
  }
}

// Place 1 saves three lists and tries story 2-26; place 2 saves four single numbers and tries no
// story, so the count of stories stays at 1.
TEST_F(PurchaseTest, TheLayoutSavesCarryTheStoresThreeListsOrTheAteliersFourNumbers) {
  manage::DecorationScreen& screen = withDecoScreen();
  screen.currentDecoNum1_1 = std::vector<int>(36, 3);
  screen.currentDecoNum1_2 = std::vector<int>(12, 4);
  // Entries 3 to 6 are the four fixture kinds and become entries 0 to 3 of the saved list, giving
  // 2, 5, 6, 7. The atelier's copy starts at entry 1.
  screen.currentDecoNum1 = {0, 0, 0, 2, 5, 6, 7};
  screen.currentDecoNum2 = {0, 3, 4, 2, 1};
  g().mapStoreMenuNum = 21;

  manage::decoInfoSaveProc(g(), 1);
  EXPECT_EQ(g().storeFloorApplyArray[35], 3);
  EXPECT_EQ(g().storeFloorApplyArray[36], 1) << "the tiles past the store's size keep theirs";
  EXPECT_EQ(lastField("storeDecoApplyArray"), "2,5,6,7,0,0,0,0,0,0");
  EXPECT_EQ(lastFilled().size(), 3u);
  EXPECT_EQ(stories, Strings{"2-26"});
  EXPECT_EQ(redraws, Strings{"floor deco"});
  answerAll();

  manage::decoInfoSaveProc(g(), 2);
  EXPECT_EQ(lastFilled(), (Strings{"atelierFloorApplyNum=3", "atelierWallpaperApplyNum=4",
                                   "atelierMaterialBoxApplyNum=2", "atelierClothDeskApplyNum=1"}));
  EXPECT_EQ(g().decoBuyTypNum, 0);
  EXPECT_EQ(stories.size(), 1u);
}

// The two layout saves and the line-up save read copies held by the real screens, which are not in
// the slots here, so they must send nothing. A fixture purchase needs just the record, and it
// still pays, applies design 2 and clears the selection.
TEST_F(PurchaseTest, WithoutTheScreensTheRulesThatNeedThemDoNothingAndTheRestStillWork) {
  decoRecord(g(), 3, 2, 2, 10);
  g().qmGoldNum = 10;
  manage::decoInfoSaveProc(g(), 1);
  manage::decoItemFloorWallpaperAllInstallProc(g());
  manage::staffInfoSaveProc(g(), 2);
  EXPECT_TRUE(scripted.sent.empty());
  manage::decoItemBuyProc(g());
  g().decoItemApplyNum = 1;
  answerAll();
  manage::decoItemBuyEnd(g());
  EXPECT_EQ(g().storeDecoApplyArray[0], 2);
  EXPECT_EQ(g().qmGoldNum, 0);
  EXPECT_EQ(g().decoItemTyp + g().decoItemSub + g().decoItemNum + g().decoItemApplyNum, 0);
  EXPECT_EQ(g().decoItemPrice, 0);
  EXPECT_EQ(g().decoItemName, "");
}

// ----- The dialogs -----

TEST_F(PurchaseTest, EachDialogBuysWithAnEqualBalanceAndSendsOneUnitLessToItsShortage) {
  struct Row {
    const char *dialog, *yes;
    std::function<void(game::mainclip&)> record;
    // A pointer to the member lets a row name the balance it pays from, which the loop then sets
    // and reads.
    std::int64_t game::mainclip::*balance;
    std::int64_t price;
    const char *wait, *shortage;
    int shopPrev;  // after a shortage; -1 unchanged
  };
  const Row rows[] = {
      {"staffemploy", "btn_yes12", [](game::mainclip& g) { hireRecord(g, 2, 4, 2, 1, 60); },
       &game::mainclip::qmBroochNum, 60, "staffemploying", "broochshortage", 4},
      {"staffemploy", "btn_yes12", [](game::mainclip& g) { hireRecord(g, 2, 1, 2, 2, 15000); },
       &game::mainclip::qmGoldNum, 15000, "staffemploying", "goldshortage", 4},
      {"floorwallpaperitemallbuy", "btn_yes14",
       [](game::mainclip& g) {
         decoRecord(g, 2, 6, 2, 50);
         g.decoItemFloorWallpaperAllBuyNo = 12;
         // The total, 12 copies at 50 each, is what has to be compared with the balance, not the
         // price of one.
         g.decoItemFloorWallpaperAllPrice = 600;
       },
       &game::mainclip::qmGoldNum, 600, "floorwallpaperitemallbuying", "goldshortage", 3},
      {"decoitembuy", "btn_yes16", [](game::mainclip& g) { decoRecord(g, 4, 9, 1, 25); },
       &game::mainclip::qmBroochNum, 25, "floorwallpaperitemallbuying", "broochshortage", 3},
      {"atelierlineadd", "btn_yes24", [](game::mainclip& g) { g.atelierWorkLineMaxNum = 1; },
       &game::mainclip::qmGoldNum, 20000, "atelierlineadding", "goldshortage", -1},
      {"atelierlineadd", "btn_yes24", [](game::mainclip& g) { g.atelierWorkLineMaxNum = 2; },
       &game::mainclip::qmBroochNum, 100, "atelierlineadding", "broochshortage", -1},
  };
  for (const Row& r : rows) {
    for (std::int64_t less : {1, 0}) {
      SCOPED_TRACE(std::string(r.dialog) + " " + r.shortage + (less ? " short" : " equal"));
      r.record(g());
      // Both balances are emptied first, so a dialog that looked at the wrong currency could not
      // pass the exact try.
      g().qmBroochNum = g().qmGoldNum = 0;
      g().*r.balance = r.price - less;
      // 9 stands for an untouched value. A staff shortage must change it to 4 and a decoration
      // shortage to 3, while the line dialog leaves it alone.
      g().shopPrevNum = 9;
      const auto from = scripted.sent.size();
      showPopup(r.dialog);
      ASSERT_EQ(popup(), r.dialog);
      tap(r.yes);
      EXPECT_EQ(g().messageMC->frameName(), less ? r.shortage : r.wait);
      EXPECT_EQ(g().*r.balance, less ? r.price - 1 : 0);
      EXPECT_EQ(g().shopPrevNum, less && r.shopPrev >= 0 ? r.shopPrev : 9);
      EXPECT_EQ(scripted.sent.size() > from, less == 0) << "a shortage sends nothing";
      answerAll();
      game::messageMCClose(g());
    }
  }
}

// Two ways in which a yes buys nothing. Without a price type the dialog stays open and can still
// be declined; with a price but no valid kind or design it closes, since a wait would have no
// reply to end it.
TEST_F(PurchaseTest, AYesWithoutAPriceStaysAndARecordWithNothingToBuyLeavesNoWaitBehind) {
  g().qmGoldNum = g().qmBroochNum = 500;
  hireRecord(g(), 1, 4, 1, 0, 0);  // free: the screen hires no free person through the dialog
  showPopup("staffemploy");
  ASSERT_EQ(popup(), "staffemploy");
  tap("btn_yes12");
  EXPECT_EQ(popup(), "staffemploy");
  tap("btn_yes12");  // still there
  tap("btn_no12");
  EXPECT_EQ(g().isMessageNum, 0);

  struct Row {
    const char *dialog, *yes;
    std::function<void(game::mainclip&)> record;
  };
  // Store kind 0 is no staff kind, kind 2 is a wallpaper and not a fixture, and design 0 is no
  // design.
  const Row rows[] = {
      {"staffemploy", "btn_yes12", [](game::mainclip& g) { hireRecord(g, 1, 0, 1, 2, 10); }},
      {"decoitembuy", "btn_yes16", [](game::mainclip& g) { decoRecord(g, 2, 1, 2, 10); }},
      {"floorwallpaperitemallbuy", "btn_yes14", [](game::mainclip& g) { decoRecord(g, 1, 0, 2, 10); }},
  };
  for (const Row& r : rows) {
    r.record(g());
    showPopup(r.dialog);
    ASSERT_EQ(popup(), r.dialog);
    tap(r.yes);
    EXPECT_EQ(popup(), "") << r.dialog;
  }
  EXPECT_EQ(g().qmGoldNum, 500);
  EXPECT_TRUE(scripted.sent.empty());
}

// The number of lines owned decides both price and currency: the second line costs 20000 gold,
// shown with frame 2, and the third 100 brooches, shown with frame 1.
TEST_F(PurchaseTest, TheLineDialogShowsTheNextLinesPriceInItsCurrency) {
  for (auto [lines, frame, price] : {std::tuple{1, 2, "20000"}, {2, 1, "100"}}) {
    g().atelierWorkLineMaxNum = lines;
    showPopup("atelierlineadd");
    ASSERT_EQ(popup(), "atelierlineadd");
    EXPECT_EQ(g().messageMC->clip().child("mc_pricetyp24").currentFrame(), frame);
    EXPECT_EQ(g().messageMC->clip().child("txt_price24").text(), price);
    tap("btn_no24");
    EXPECT_EQ(g().isMessageNum, 0);
  }
}

// Follows one hire through its whole path: the asking dialog pays, the wait holds until the
// requests are answered, and the result's OK runs the end step. The noted number is 5, store kind
// 3 plus 2.
TEST_F(PurchaseTest, AHireGoesThroughItsWaitToItsResultWhoseOkRunsTheEnd) {
  manage::StaffScreen& screen = withStaffScreen();
  screen.categoryItemNum = 2;
  hireRecord(g(), 1, 3, 2, 1, 50);
  g().qmBroochNum = 50;
  showPopup("staffemploy");
  ASSERT_EQ(popup(), "staffemploy");
  stage::Clip& host = g().messageMC->clip();
  EXPECT_FALSE(host.child("mc_employdp12_2").visible());
  ASSERT_TRUE(host.child("mc_employdp12_1").visible());
  EXPECT_EQ(host.child("mc_employdp12_1").currentFrame(), 3);
  EXPECT_EQ(host.at("mc_employdp12_1.mc_staff").frameLabel(), "staff2");
  EXPECT_EQ(host.child("txt_price12").text(), "50");
  // The balance holds exactly one price. The second tap falls on the same place after the wait has
  // replaced the dialog and must not pay or send again.
  tap("btn_yes12", 2);
  EXPECT_EQ(g().qmBroochNum, 0) << "a second tap finds nothing";
  EXPECT_EQ(popup(), "staffemploying");
  back();
  EXPECT_EQ(popup(), "staffemploying") << "the back key waits with the wait";
  answerAll();
  ASSERT_EQ(popup(), "staffemployend");
  EXPECT_EQ(host.child("txt_typ13").text(), "매장");
  tap("btn_yes13");
  EXPECT_EQ(g().isMessageNum, 0);
  EXPECT_EQ(g().storyStaffEmployCheckNum, 5);
  EXPECT_EQ(g().staffEmployTyp, 0) << "the end ran once";
  EXPECT_EQ(g().storeStaffHoldArray3[1], 1);
}

// The result opens with its tick set, so leaving it alone lays the design out. The back key has to
// run the same end step as OK, because closing without it would leave the purchase held but not
// applied, and the selection uncleared.
TEST_F(PurchaseTest, TheDecorationResultsTickLaysOutWhatWasBoughtAndTheBackKeyEndsAsOk) {
  struct Row {
    const char *dialog, *yes, *result, *tick, *ok;
    std::function<void(game::mainclip&)> record;
    bool untick, byBack;
    // Reads the entry where the design must show: tile 21 for the floor, entry 3 for kind 6 and
    // entry 2 for kind 5.
    std::function<int(game::mainclip&)> laid;
  };
  const Row rows[] = {
      {"floorwallpaperitemallbuy", "btn_yes14", "floorwallpaperitemallbuyend", "mc_apply15", "btn_yes15",
       [](game::mainclip& g) {
         decoRecord(g, 1, 9, 2, 10);
         g.decoItemFloorWallpaperAllBuyNo = 36;
         g.decoItemFloorWallpaperAllPrice = 360;
       },
       false, true, [](game::mainclip& g) { return g.storeFloorApplyArray[20]; }},
      {"decoitembuy", "btn_yes16", "decoitembuyend", "mc_apply17", "btn_yes17",
       [](game::mainclip& g) { decoRecord(g, 6, 9, 2, 360); }, true, false,
       [](game::mainclip& g) { return g.storeDecoApplyArray[3]; }},
      {"decoitembuy", "btn_yes16", "decoitembuyend", "mc_apply17", "btn_yes17",
       [](game::mainclip& g) { decoRecord(g, 5, 11, 2, 360); }, false, true,
       [](game::mainclip& g) { return g.storeDecoApplyArray[2]; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.result) + (r.untick ? " unticked" : ""));
    game::recordNewGameSet(g());
    r.record(g());
    // Remembered here because the end step sets the record's design number back to 0.
    const int design = g().decoItemNum;
    g().qmGoldNum = 360;
    showPopup(r.dialog);
    ASSERT_EQ(popup(), r.dialog);
    if (g().decoItemSub == 5) {
      EXPECT_EQ(g().messageMC->clip().child("mc_deco16_5").y(), 216);
    }
    tap(r.yes);
    EXPECT_EQ(popup(), "floorwallpaperitemallbuying");
    answerAll();
    ASSERT_EQ(popup(), r.result);
    stage::Clip& tick = g().messageMC->clip().child(r.tick);
    EXPECT_EQ(tick.currentFrame(), 2);
    EXPECT_EQ(g().decoItemApplyNum, 1);
    if (r.untick) {
      tap(r.tick);
      EXPECT_EQ(g().decoItemApplyNum, 0);
    }
    const auto end = scripted.sent.size();
    if (r.byBack)
      back();
    else
      tap(r.ok);
    EXPECT_EQ(g().isMessageNum, 0);
    EXPECT_EQ(r.laid(g()), r.untick ? 1 : design);
    // The purchase's own save went out before `end` was taken, so the one counted here is the
    // layout's.
    EXPECT_EQ(sentTo("func_No5", end).size(), r.untick ? 0u : 1u);
    EXPECT_EQ(g().decoItemNum, 0) << "the end ran";
    answerAll();
  }
}

TEST_F(PurchaseTest, ARefusedSaveEndsTheWaitWithItsNoticeTakesThePurchaseBackAndNeverShowsTheResult) {
  struct Row {
    const char *dialog, *yes, *save, *notice;
    std::function<void(game::mainclip&)> record;
    // Joins the lists a purchase changes into one string, so comparing it before and after covers
    // every entry, not just the one bought.
    std::function<std::string(const game::mainclip&)> bought;  // what the purchase changes
  };
  const Row rows[] = {
      {"staffemploy", "btn_yes12", "func_No6", "mc_fail17",
       [](game::mainclip& g) { hireRecord(g, 2, 4, 2, 1, 60); },
       [](const game::mainclip& g) {
         return game::joinList(g.atelierStaffHoldArray4) + " " + game::joinList(g.atelierStaffEmployArray);
       }},
      {"atelierlineadd", "btn_yes24", "func_No6", "mc_fail34",
       [](game::mainclip& g) { g.atelierWorkLineMaxNum = 2; },
       [](const game::mainclip& g) {
         return std::to_string(g.atelierWorkLineMaxNum) + " " + game::joinList(g.atelierStaffHoldArray1) +
                " " + game::joinList(g.atelierStaffEmployArray);
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.dialog);
    game::recordNewGameSet(g());
    r.record(g());
    g().qmBroochNum = 100;
    const std::string before = r.bought(g());
    showPopup(r.dialog);
    ASSERT_EQ(popup(), r.dialog);
    const std::size_t from = scripted.sent.size();
    tap(r.yes);
    // The payment is accepted and the save refused, which makes a refund necessary. The refund
    // itself is answered ok.
    answerAll(r.save);
    // The wait ends with its notice over it; the purchase is taken back and its price given back.
    EXPECT_NE(popup(), "connectionerror");
    EXPECT_TRUE(g().messageMC->clip().child(r.notice).visible());
    EXPECT_EQ(r.bought(g()), before);
    EXPECT_EQ(g().qmBroochNum, 100);
    EXPECT_EQ(sentTo("func_No10", from).size(), 1U) << "one refund";
    EXPECT_NE(g().staffEmployTyp + g().decoItemSub + g().atelierWorkLineMaxNum, 0) << "no end step ran";
    // Cuts the number off the notice's name: mc_fail17 gives 17, so the tap goes to
    // mc_fail17.btn_yes17.
    tap(std::string(r.notice) + ".btn_yes" + std::string(r.notice).substr(7));
    EXPECT_EQ(g().isMessageNum, 0);
  }
  // A line whose count the server kept apart has it saved back as it was.
  EXPECT_EQ(sentTo("func_No2").back(), (Strings{"atelierWorkLineMaxNum=2"}));
}

// A decoration purchase whose save the server refuses says so on its wait, and the server holds neither the
// design nor its price: the copies or the fixture go back and the price comes back with one gain. OK closes
// over the screen as it is now.
TEST_F(PurchaseTest, ARefusedDecorationPurchaseShowsItsNoticeAndGivesTheDesignAndItsPriceBack) {
  struct Row {
    const char *dialog, *yes;
    std::function<void(game::mainclip&)> record;
    // Names the list the design is held in, so the loop can prepare it and read it back for either
    // purchase.
    std::vector<int> game::mainclip::*held;
    int heldBefore;
    std::int64_t game::mainclip::*balance;
    std::int64_t price;
    Strings sent;  // the spend, the refused save (and the fixture's count), the refund (and the count back)
  };
  using M = game::mainclip;
  const Row rows[] = {
      {"decoitembuy",
       "btn_yes16",
       [](M& g) { decoRecord(g, 3, 4, 1, 60); },
       &M::storeDecoHoldArray3,
       0,
       &M::qmBroochNum,
       60,
       {"func_No11", "func_No5", "func_No25", "func_No10", "func_No25"}},
      {"floorwallpaperitemallbuy",
       "btn_yes14",
       [](M& g) {
         decoRecord(g, 1, 5, 2, 100);
         g.decoItemFloorWallpaperAllBuyNo = 16;
         g.decoItemFloorWallpaperAllPrice = 1600;
       },
       &M::storeDecoHoldArray1,
       20,
       &M::qmGoldNum,
       1600,
       {"func_No17", "func_No5", "func_No16"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.dialog);
    game::recordNewGameSet(g());
    (g().*r.held).assign(30, 0);
    r.record(g());
    const auto i = static_cast<std::size_t>(g().decoItemNum - 1);
    (g().*r.held)[i] = r.heldBefore;
    g().qmBroochNum = g().qmGoldNum = 5000;
    const std::size_t from = scripted.sent.size();
    showPopup(r.dialog);
    tap(r.yes);
    ASSERT_EQ(popup(), "floorwallpaperitemallbuying");
    const std::string total = r.balance == &M::qmBroochNum ? "Brooch" : "Gold";
    // The reply to the payment carries the new total, 4940 brooches for the fixture and 3400 gold
    // for the floor, so the server is known to have taken the price before the save is refused.
    reply(R"({"result":"ok",")" + total + R"(":)" + std::to_string(5000 - r.price) + "}");
    error();
    EXPECT_EQ(popup(), "floorwallpaperitemallbuying");
    EXPECT_TRUE(g().messageMC->clip().child("mc_fail20").visible());
    // The copies go back as soon as the refusal arrives, before the refund is answered: to 0 for
    // the fixture and to 20, not 0, for the floor.
    EXPECT_EQ((g().*r.held)[i], r.heldBefore);
    answerAll();
    const Strings sent = endpoints();
    // The order matters as well as the number. The refund follows the refusal, and the fixture's
    // count goes out twice, once raised and once put back.
    EXPECT_EQ(Strings(sent.begin() + static_cast<std::ptrdiff_t>(from), sent.end()), r.sent);
    EXPECT_EQ(g().*r.balance, 5000);
    EXPECT_EQ(g().decoBuyTypNum, 0);
    back();  // the back key does as the notice's OK
    EXPECT_EQ(popup(), "");
    EXPECT_EQ(scripted.sent.size(), from + r.sent.size()) << "the refund goes once, and no end step saves";
  }
}

// The spend of a hire, a line or a decoration and its save answer on lanes of their own, in either order:
// a refused save takes the purchase back with its achievement count and gives back only a price the server
// took, once that is known. A tile bought and laid has no wait: its refusal lays the old design again and
// opens the purchases' notice.
TEST_F(PurchaseTest, ARefusedPurchaseGivesBackOnlyAPriceTheServerTookAndLowersItsCount) {
  using M = game::mainclip;
  struct Row {
    const char* at;
    std::function<void(M&)> record;
    const char *dialog, *yes;  // none for the tile
    const char *spend, *save, *refund;
    std::function<std::string(const M&)> bought;  // what the purchase changes
    const char *wait, *notice;                    // where the refusal is told
  };
  const Row rows[] = {
      {"fixture", [](M& g) { decoRecord(g, 3, 4, 1, 60); }, "decoitembuy", "btn_yes16", "func_No11",
       "func_No5", "func_No10", [](const M& g) { return game::joinList(g.storeDecoHoldArray3); },
       "floorwallpaperitemallbuying", "mc_fail20"},
      {"whole floor",
       [](M& g) {
         decoRecord(g, 1, 5, 2, 100);
         g.decoItemFloorWallpaperAllBuyNo = 16;
         g.decoItemFloorWallpaperAllPrice = 1600;
       },
       "floorwallpaperitemallbuy", "btn_yes14", "func_No17", "func_No5", "func_No16",
       [](const M& g) { return game::joinList(g.storeDecoHoldArray1); }, "floorwallpaperitemallbuying",
       "mc_fail20"},
      {"one tile",
       [](M& g) {
         decoRecord(g, 1, 4, 2, 120);
         g.decoItemFloorPosNum = 10;
       },
       nullptr, nullptr, "func_No17", "func_No5", "func_No16",
       [](const M& g) {
         return game::joinList(g.storeDecoHoldArray1) + " " + game::joinList(g.storeFloorApplyArray);
       },
       "floorwallpaperitemallbuying", "mc_fail20"},
      {"hire", [](M& g) { hireRecord(g, 2, 4, 2, 1, 60); }, "staffemploy", "btn_yes12", "func_No11",
       "func_No6", "func_No10",
       [](const M& g) {
         return game::joinList(g.atelierStaffHoldArray4) + " " + game::joinList(g.atelierStaffEmployArray);
       },
       "staffemploying", "mc_fail17"},
      {"line", [](M& g) { g.atelierWorkLineMaxNum = 2; }, "atelierlineadd", "btn_yes24", "func_No11",
       "func_No6", "func_No10", [](const M& g) { return std::to_string(g.atelierWorkLineMaxNum); },
       "atelierlineadding", "mc_fail34"},
  };
  struct Answers {
    bool spendTaken, saveFirst;
  };
  for (const Row& r : rows) {
    for (const Answers a :
         {Answers{true, false}, Answers{false, false}, Answers{true, true}, Answers{false, true}}) {
      SCOPED_TRACE(std::string(r.at) + (a.spendTaken ? ", spend taken" : ", spend refused") +
                   (a.saveFirst ? ", after the save" : ""));
      game::recordNewGameSet(g());
      g().storeDecoHoldArray1 = std::vector<int>(30);
      g().storeDecoHoldArray3 = std::vector<int>(30);
      r.record(g());
      g().qmBroochNum = g().qmGoldNum = 5000;
      const std::string before = r.bought(g());
      // The whole list is kept, so a wrong counter lowered by the refusal would be noticed too.
      const std::vector<int> counters = g().achieveProgressNumArray;
      const std::size_t from = scripted.sent.size();
      if (r.dialog) {
        showPopup(r.dialog);
        tap(r.yes);
      } else {
        // A single tile is bought straight from the screen with no dialog, so its notice has to
        // open the wait frame by itself.
        manage::decoItemFloorWallpaperBuyProc(g(), 2);
      }
      auto answer = [&](const char* e, bool taken) {
        for (std::size_t i : scripted.open)
          if (endpoint(i) == e) {
            // The request leaves the open list before its callback runs, since the callback may
            // send new requests. Erasing also ends the use of the loop's iterators, which is why
            // the lambda returns right after the answer.
            scripted.open.erase(std::find(scripted.open.begin(), scripted.open.end(), i));
            scripted.sent[i].done(
                {200, taken ? R"({"result":"ok"})" : R"({"result":"error","message":"NotFound"})", {}});
            return;
          }
        ADD_FAILURE() << "no open " << e;
      };
      if (!a.saveFirst) answer(r.spend, a.spendTaken);
      answer(r.save, false);
      // The designs, people or line go back on the refusal alone, without waiting to learn what
      // became of the payment.
      EXPECT_EQ(r.bought(g()), before) << "taken back at once";
      if (a.saveFirst) {
        // While the payment is unanswered nobody knows whether the server took it, and a refund
        // sent now could give back a price that was never paid.
        EXPECT_TRUE(sentTo(r.refund, from).empty()) << "nothing given back before the spend answers";
        answer(r.spend, a.spendTaken);
      }
      answerAll();
      // A payment the server took needs one refund request. A refused one needs none, yet the
      // balances below must read 5000 in both cases.
      EXPECT_EQ(sentTo(r.refund, from).size(), a.spendTaken ? 1u : 0u);
      EXPECT_EQ(g().qmBroochNum, 5000);
      EXPECT_EQ(g().qmGoldNum, 5000);
      EXPECT_EQ(g().achieveProgressNumArray, counters) << "a refused purchase counts for nothing";
      EXPECT_EQ(popup(), r.wait);
      EXPECT_TRUE(g().messageMC->clip().child(r.notice).visible());
      game::messageMCClose(g());
    }
  }
}

// Opens the result directly, without a purchase. With a day running, base 22, the new line's seats
// must be drawn by either way out; from the map, base 1, there is nothing to redraw.
TEST_F(PurchaseTest, TheLinesResultReseatsARunningDaysAtelierByOkAndByTheBackKey) {
  for (bool byBack : {false, true}) {
    for (int base : {1, 22}) {
      redraws.clear();
      g().mapStoreMenuNum = base;
      showPopup("atelierlineadd", "atelierlineadddone");
      ASSERT_EQ(popup(), "atelierlineadddone");
      if (byBack)
        back();
      else
        tap("btn_yes25");
      EXPECT_EQ(g().isMessageNum, 0);
      EXPECT_EQ(redraws, base == 22 ? Strings{"atelier staff"} : Strings{}) << byBack;
    }
  }
}

// A dialog that still asks can be left freely, as nothing has been paid. A wait must hold, because
// the reply to its requests is what closes it.
TEST_F(PurchaseTest, TheBackKeyClosesTheAskingDialogsAndWaitsOnTheWaits) {
  for (const char* dialog : {"staffemploy", "floorwallpaperitemallbuy", "decoitembuy", "atelierlineadd"}) {
    showPopup(dialog);
    ASSERT_EQ(popup(), dialog);
    back();
    EXPECT_EQ(g().isMessageNum, 0) << dialog;
  }
  for (const char* wait : {"staffemploying", "floorwallpaperitemallbuying", "atelierlineadding"}) {
    showPopup("staffemploy", wait);
    back();
    EXPECT_EQ(popup(), wait);
    // The back key cannot end a wait, so the test closes it before the next one is shown.
    game::messageMCClose(g());
  }
  EXPECT_TRUE(scripted.sent.empty());
}

}  // namespace
