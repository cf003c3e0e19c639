// The staff screen: the lock marks and the kind's hire gate, the story's half price, previews of held and
// unheld people, the atelier's lines, the manager's rest, apply and the ways out.
#include "manage/staff_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/device_events.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "support/scripted_game.h"

namespace {

using stage::Clip;

// Each test gets a fresh screen over the shared game record g(), registered in menu slot 4. A test
// sets up the record, opens the screen, picks a place and kind with show(), then calls the
// screen's handlers directly instead of sending touches. Results are read from the clips, from the
// working seats in currentStaffNum1 and currentStaffNum2, and from the record. Keeping those last
// two apart matters, because changes stay in the working seats until applied.
class StaffScreenTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    g().gameLanguage = "en";
    g().qmGameLevelNum = 1;
    g().storeSizeTypNum = 1;
    g().tutorialDataInfoArray[4] = 1;
    // A new boutique's staff: cashier 1 at the counter, the free workers on line 1.
    for (int k = 1; k <= 5; ++k) {
      // Held flags are indexed by person minus one, so entry 0 is person 1, and zero means not
      // held.
      holds(1, k) = std::vector<int>(10);
      holds(2, k) = std::vector<int>(10);
    }
    holds(1, 4)[0] = 1;
    for (int k = 1; k <= 3; ++k) holds(2, k)[0] = 1;
    // Entry 3 is kind 4, so this seats cashier 1. The screen's currentStaffNum1 is indexed by the
    // kind itself, which is why tests read entry 4 there.
    g().storeStaffEmployArray = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    g().atelierStaffEmployArray = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    g().atelierWorkLineMaxNum = 1;
    staff = std::make_unique<manage::StaffScreen>(g());
    g().menuMC[4] = staff.get();
  }
  void TearDown() override {
    // The record holds only a raw pointer, so the slot is cleared before the screen is destroyed.
    // The screen itself is released last and is still alive while the base tears down.
    g().menuMC[4] = nullptr;
    ScriptedGame::TearDown();
    staff.reset();
  }
  // Also used to reopen after leaving with mcMenuProc(3), so a test can see what an opening resets
  // and what it keeps.
  void openOnMap() {
    g().mapStoreMenuNum = 1;
    game::menuProc(g(), 4);
    steps(1);
  }
  void show(int category, int kind) {
    staff->categoryMenuSet(category);
    staff->subMenuSet(kind);
  }
  // The hold list of a place and kind, as the record keeps it.
  std::vector<int>& holds(int place, int kind) {
    // Any place other than 1 means the atelier. The kind must be 1 to 5, as it indexes these
    // tables unchecked. A reference is returned, so writing through it changes the record.
    std::vector<int>* store[] = {&g().storeStaffHoldArray1, &g().storeStaffHoldArray2,
                                 &g().storeStaffHoldArray3, &g().storeStaffHoldArray4,
                                 &g().storeStaffHoldArray5};
    std::vector<int>* atelier[] = {&g().atelierStaffHoldArray1, &g().atelierStaffHoldArray2,
                                   &g().atelierStaffHoldArray3, &g().atelierStaffHoldArray4,
                                   &g().atelierStaffHoldArray5};
    return *(place == 1 ? store : atelier)[kind - 1];
  }
  Clip& at(const std::string& path) { return staff->clip().at(path); }
  Clip& seat(const std::string& name) { return staff->viewclip(2).child(name); }
  // Counts over the whole sound log, opening included, so tests compare with an earlier count
  // unless they expect an exact total.
  int plays(int effect) {
    int n = 0;
    for (const auto& c : audio->calls) n += c.name == game::effectSoundName(effect) ? 1 : 0;
    return n;
  }
  // As the tests expect them, frame 3 is the chosen line, 2 another owned line, 4 the next line to
  // add and 1 a line beyond that. Two lines with the second chosen give 2, 3, 4.
  std::vector<int> selectorFrames() {
    std::vector<int> out;
    for (int l = 1; l <= 3; ++l) out.push_back(seat("mc_selectline" + std::to_string(l)).currentFrame());
    return out;
  }

  std::unique_ptr<manage::StaffScreen> staff;
};

// Marks read "" when hidden; the hire button 0 when hidden, else its frame (1 hired, 2 hire).
struct LockCase {
  int level, place, kind, person;
  std::vector<std::string> marks;  // the kind's people in order
  int hire;
};

// A mark goes once the level reaches its number: cashier 2's "5" shows at level 1 and is gone at
// level 5. That first number also gates the whole kind, so at level 1 even held cashier 1 has no
// button, while at level 5 cashier 3 can be hired though still marked "9".
TEST_F(StaffScreenTest, LockMarksShowTheirLevelAndTheFirstOneGatesTheKindsHireButton) {
  const LockCase cases[] = {
      {1, 1, 1, 1, {""}, 2},                  // the entrance has no lock and no gate
      {1, 1, 2, 1, {"6"}, 0},                 // the coordinator
      {1, 1, 4, 1, {"", "5", "9", "13"}, 0},  // cashier 1 is held, yet the kind's gate holds
      {5, 1, 4, 1, {"", "", "9", "13"}, 1},   // from level 5: held, hired frame
      {5, 1, 4, 3, {"", "", "9", "13"}, 2},   // past the gate a marked person can be hired
      {10, 1, 3, 2, {"", "21", "30", "35", "40"}, 2},
      {7, 2, 1, 1, {"", "8"}, 0},  // cutting below 8: hidden for the held person too
      {14, 2, 3, 1, {"", ""}, 1},
      {1, 2, 4, 1, {"2", "6", "10", "12", "20"}, 0},
  };
  openOnMap();
  for (const LockCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " place " << c.place << " kind " << c.kind
                                    << " person " << c.person);
    // The level changes while the screen is open, so the calls below must redraw both marks and
    // button from it.
    g().qmGameLevelNum = c.level;
    show(c.place, c.kind);
    staff->staffInfoViewProc(c.person);
    Clip& list = at("mc_staffmenuclip" + std::to_string(c.place));
    EXPECT_EQ(list.currentFrame(), c.kind);
    for (std::size_t i = 0; i < c.marks.size(); ++i) {
      const std::string name = "mc_unlock_staff" + std::to_string(c.kind) + "_" + std::to_string(i + 1);
      Clip* mark = list.find(name);
      // A mark that is absent from the list counts the same as a hidden one.
      const std::string shown = mark && mark->visible() ? mark->child("txt_level").text() : "";
      EXPECT_EQ(shown, c.marks[i]) << name;
    }
    Clip& hire = at("btn_employ");
    EXPECT_EQ(hire.visible() ? hire.currentFrame() : 0, c.hire);
  }
}

struct OfferCase {
  int offer, place, kind, person;
  std::int64_t price;
};

// The codes don't follow the store's kind order: 2 names kind 3 and 4 names kind 2. In the atelier
// the rows fit kind plus 5, so 6 is kind 1 and 10 is kind 5. Entrance person 1 costs 30 under
// unmatched code 11 and 15 under code 1.
TEST_F(StaffScreenTest, StoryOfferEightHalvesEveryPriceOfTheKindItNames) {
  const OfferCase cases[] = {
      {2, 1, 3, 1, 20},
      {2, 1, 3, 2, 25},
      {4, 1, 2, 1, 15},
      {6, 2, 1, 2, 15000},
      {1, 1, 1, 1, 15},
      {10, 2, 5, 2, 50},
      {9, 2, 4, 3, 35},
      {3, 1, 3, 1, 40},     // the cashiers' offer leaves packing at full
                            // price
      {0, 2, 1, 2, 30000},  // no offer
      {11, 1, 1, 1, 30},    // no kind has that code
  };
  openOnMap();
  // Above the highest mark in the lock test, 40, so no level lock plays a part in these rows.
  g().qmGameLevelNum = 50;
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "offer " << c.offer << " place " << c.place << " kind " << c.kind);
    g().storyEventDiscountTypNum8 = c.offer;
    show(c.place, c.kind);
    staff->staffInfoViewProc(c.person);
    EXPECT_EQ(g().staffEmployPrice, c.price);
    EXPECT_EQ(at("txt_price").text(), std::to_string(c.price));
    EXPECT_EQ(g().staffEmployTyp, c.place);
    EXPECT_EQ(g().staffEmploySub, c.kind);
    EXPECT_EQ(g().staffEmployNum, c.person);
  }
}

TEST_F(StaffScreenTest, APanelFillsTheSelectionRecordInThePlayersLanguage) {
  openOnMap();
  show(2, 5);
  staff->staffInfoViewProc(2);
  EXPECT_EQ(g().staffEmployName, "Lena");
  EXPECT_EQ(at("txt_name").text(), "Lena");
  EXPECT_FALSE(g().staffEmployExp.empty());
  EXPECT_EQ(g().staffEmployPriceTyp, 1);
  EXPECT_EQ(g().staffEmployUnlockLevel, 23);
  // The portrait clip's frame follows the kind, and the label inside it follows the person.
  EXPECT_EQ(at("mc_staffdp2").currentFrame(), 5);
  EXPECT_EQ(at("mc_staffdp2.mc_staff").currentLabel(), "staff2");
  EXPECT_EQ(at("mc_dpbg2").currentFrame(), 2);
  EXPECT_EQ(at("mc_dpbg1").currentFrame(), 1);
}

TEST_F(StaffScreenTest, ATapBeyondTheKindsPeopleDoesNothing) {
  openOnMap();
  show(1, 2);
  // Store kind 2 has one person, so tap 2 must leave both the choice and the sound count alone.
  const int before = plays(4);
  staff->mcStaffmenuclipBtnBlankProc(2);
  EXPECT_EQ(staff->categoryItemNum, 1);
  EXPECT_EQ(plays(4), before);
  staff->mcStaffmenuclipBtnBlankProc(1);
  EXPECT_EQ(plays(4), before + 1);
}

TEST_F(StaffScreenTest, AnUnheldPersonIsOnlyPreviewedAndApplyKeepsTheHeldOne) {
  g().qmGameLevelNum = 20;
  openOnMap();
  show(1, 4);
  Clip& post = staff->viewclip(1).child("mc_staff4");
  EXPECT_EQ(post.currentLabel(), "staff1");
  staff->mcStaffmenuclipBtnBlankProc(3);  // not held
  // The preview changes only the figure at the post; the working seat keeps cashier 1, so applying
  // can't seat someone who isn't held.
  EXPECT_EQ(post.currentLabel(), "staff3");
  EXPECT_EQ(staff->currentStaffNum1[4], 1);
  EXPECT_FALSE(at("btn_employinfosave").visible());
  staff->mcStaffmenuclipBtnBlankProc(1);
  EXPECT_EQ(staff->currentStaffNum1[4], 1);
  // Tapping a held person offers apply even when that person already has the seat.
  EXPECT_TRUE(at("btn_employinfosave").visible());
  staff->btnEmployInfoSave();
  EXPECT_FALSE(at("btn_employinfosave").visible());
  EXPECT_EQ(plays(38), 1);
}

TEST_F(StaffScreenTest, TheKindCarriesOverToTheOtherCategoryWithItsFirstPerson) {
  openOnMap();
  show(1, 4);
  staff->mcStaffmenuclipBtnBlankProc(1);
  staff->mcMenuProc(2);
  EXPECT_EQ(staff->categoryMenuNum, 2);
  EXPECT_EQ(staff->categorySubMenuNum, 4);
  EXPECT_EQ(staff->categoryItemNum, 1);
  // Switching category withdraws the apply button that the tap on cashier 1 had brought up.
  EXPECT_FALSE(at("btn_employinfosave").visible());
  EXPECT_TRUE(at("mc_menu2_4").visible());
  EXPECT_FALSE(at("mc_menu1_4").visible());
  EXPECT_TRUE(staff->viewclip(2).visible());
  EXPECT_FALSE(staff->viewclip(1).visible());
  const int sounds = plays(18);
  staff->mcMenuProc(2);  // the tab shown: nothing
  EXPECT_EQ(plays(18), sounds);
}

TEST_F(StaffScreenTest, TheLinesOwnedSetTheSelectorsAndTheLineThatHeldPeopleTakeTheirSeatOn) {
  g().atelierWorkLineMaxNum = 2;
  g().atelierStaffEmployArray = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  holds(2, 1)[1] = 1;
  g().qmGameLevelNum = 10;
  openOnMap();
  // Opening chooses the highest owned line, here 2 of 2.
  EXPECT_EQ(g().staffLineNum, 2);
  EXPECT_EQ(selectorFrames(), (std::vector<int>{2, 3, 4}));
  EXPECT_TRUE(seat("mc_staff12").visible());
  EXPECT_FALSE(seat("mc_staff13").visible());
  show(2, 1);
  staff->mcStaffmenuclipBtnBlankProc(2);
  EXPECT_EQ(seat("mc_staff12").currentLabel(), "staff2");
  EXPECT_EQ(staff->currentStaffNum2[manage::atelierSeatIndex(1, 2)], 2);
  EXPECT_EQ(staff->currentStaffNum2[manage::atelierSeatIndex(1, 1)], 1);

  staff->mcSelectlineProc(1);
  EXPECT_EQ(g().staffLineNum, 1);
  EXPECT_EQ(selectorFrames(), (std::vector<int>{3, 2, 4}));
  EXPECT_EQ(plays(17), 1);
  staff->mcSelectlineProc(1);  // chosen already
  EXPECT_EQ(plays(17), 1);
  staff->mcStaffmenuclipBtnBlankProc(2);
  EXPECT_EQ(staff->currentStaffNum2[manage::atelierSeatIndex(1, 1)], 2);
}

TEST_F(StaffScreenTest, WithOneLineOnlyTheAddSelectorAnswers) {
  openOnMap();
  EXPECT_EQ(selectorFrames(), (std::vector<int>{3, 4, 1}));
  // Selector 1 is already chosen and selector 3 lies beyond the next line to add, so neither tap
  // changes the line or raises a message.
  staff->mcSelectlineProc(1);
  staff->mcSelectlineProc(3);
  EXPECT_EQ(g().staffLineNum, 1);
  EXPECT_EQ(g().isMessageNum, 0);
  EXPECT_FALSE(seat("mc_staff12").visible());
  g().atelierWorkLineMaxNum = 3;
  staff->staffInfoSet(2);
  EXPECT_EQ(selectorFrames(), (std::vector<int>{2, 2, 3}));
  EXPECT_EQ(g().staffLineNum, 3);
}

// A bought line makes its workers held: the panel shown says so at once, and the new line is chosen.
TEST_F(StaffScreenTest, ALineBoughtRedrawsThePanelAndDropsUnappliedAtelierChanges) {
  g().qmGameLevelNum = 10;
  openOnMap();
  show(2, 1);
  staff->staffInfoViewProc(2);
  EXPECT_EQ(at("btn_employ").currentFrame(), 2);
  // Written straight into the working seat, since person 2 isn't held yet and a tap would only
  // preview.
  staff->currentStaffNum2[0] = 2;  // an unapplied change
  holds(2, 1)[1] = 1;
  g().atelierStaffEmployArray[3] = g().atelierStaffEmployArray[4] = g().atelierStaffEmployArray[5] = 1;
  g().atelierWorkLineMaxNum = 2;
  staff->staffInfoSet(2);  // what the line's save reply calls
  EXPECT_EQ(at("btn_employ").currentFrame(), 1);
  EXPECT_EQ(g().staffLineNum, 2);
  EXPECT_EQ(selectorFrames(), (std::vector<int>{2, 3, 4}));
  // The working seats are reloaded from the record, where entry 0 is still 1.
  EXPECT_EQ(staff->currentStaffNum2[0], 1);
}

TEST_F(StaffScreenTest, TheManagerRestsUntilAppliedAndIsSeatedAgainAtTheNextOpening) {
  holds(2, 5)[0] = 1;
  g().atelierStaffEmployArray[10] = 1;
  g().qmGameLevelNum = 5;
  openOnMap();
  // This reference is used again after leaving and reopening, so the view must survive between
  // openings.
  Clip& manager = seat("mc_staff5");
  EXPECT_TRUE(manager.visible());
  show(2, 5);
  staff->mcStaffmenuclipBtnBlankProc(1);
  EXPECT_TRUE(manager.child("mc_rest").visible());
  staff->mcStaff5Rest();
  EXPECT_EQ(staff->currentStaffNum2[10], 0);
  EXPECT_FALSE(manager.visible());
  EXPECT_TRUE(at("btn_employinfosave").visible());
  // Resting empties only the working seat. The record still has manager 1, which is why the next
  // opening seats them again.
  EXPECT_EQ(g().atelierStaffEmployArray[10], 1);
  staff->mcMenuProc(3);  // left without applying
  openOnMap();
  EXPECT_EQ(staff->currentStaffNum2[10], 1);
  EXPECT_TRUE(manager.visible());
  EXPECT_FALSE(at("btn_employinfosave").visible());
}

TEST_F(StaffScreenTest, ABrowsedManagerWhoIsNotHeldHidesTheRestButton) {
  g().qmGameLevelNum = 5;
  openOnMap();
  show(2, 5);
  staff->mcStaffmenuclipBtnBlankProc(2);
  Clip& manager = seat("mc_staff5");
  EXPECT_TRUE(manager.visible());
  EXPECT_EQ(manager.currentLabel(), "staff2");
  // With nobody in the working seat there is no one to send to rest, even though the previewed
  // figure is visible.
  EXPECT_FALSE(manager.child("mc_rest").visible());
  EXPECT_EQ(staff->currentStaffNum2[10], 0);
}

TEST_F(StaffScreenTest, EachOpeningShowsTheStoreWithTheLastKindAndPersonOne) {
  openOnMap();
  show(2, 3);
  staff->staffInfoViewProc(2);
  staff->mcMenuProc(3);
  EXPECT_EQ(g().gameMenuNum, 1);
  openOnMap();
  EXPECT_EQ(staff->categoryMenuNum, 1);
  EXPECT_EQ(staff->categorySubMenuNum, 3);
  EXPECT_EQ(staff->categoryItemNum, 1);
  EXPECT_EQ(at("mc_menu1").currentFrame(), 2);
  EXPECT_EQ(at("mc_menu2").currentFrame(), 1);
}

TEST_F(StaffScreenTest, TheBackKeyOverADayLeavesAsTheCloseButtonDoes) {
  // The screen is opened by hand here because openOnMap() would overwrite this value with 1.
  // Leaving then ends at menu 0, not at the map's menu 1.
  g().mapStoreMenuNum = 21;
  g().salesDecoStaffMenuNum = 1;
  game::menuProc(g(), 4);
  steps(1);
  ASSERT_TRUE(attached(4));
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_FALSE(attached(4));
  EXPECT_EQ(g().salesDecoStaffMenuNum, 0);
  EXPECT_EQ(g().gameMenuNum, 0);
  EXPECT_EQ(g().isMessageNum, 0);  // not the day's end question
}

TEST_F(StaffScreenTest, TheStorePreviewFollowsTheStoreSize) {
  g().storeSizeTypNum = 3;
  openOnMap();
  Clip& view = staff->viewclip(1);
  EXPECT_TRUE(view.child("mc_floor64").visible());
  EXPECT_EQ(view.child("mc_defaultround").currentFrame(), 3);
  EXPECT_DOUBLE_EQ(view.scaleX(), 0.56 * 0.8);
  staff->mcMenuProc(3);
  g().storeSizeTypNum = 1;
  openOnMap();
  EXPECT_FALSE(view.child("mc_floor37").visible());
  // The scale must be set afresh at each opening: multiplying onto the earlier 0.56 * 0.8 = 0.448
  // would never return to 0.56.
  EXPECT_DOUBLE_EQ(view.scaleX(), 0.56);
}

// Under the atelier's window, with three lines and a seated manager: no control covers another, and the
// first line's workers in front of the manager leave the rest button in sight.
TEST_F(StaffScreenTest, TheAteliersButtonsStandClearOfEachOtherAndOfTheWorkers) {
  g().atelierWorkLineMaxNum = 3;
  holds(2, 5)[0] = 1;
  g().atelierStaffEmployArray = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0};
  openOnMap();
  show(2, 5);
  // Tapping the held manager brings up both the rest and apply buttons, the fullest set of
  // controls.
  staff->mcStaffmenuclipBtnBlankProc(1);
  Clip& apply = at("btn_employinfosave");
  Clip& rest = seat("mc_staff5").child("mc_rest");
  // Both must be showing, or the overlap checks below would prove nothing.
  ASSERT_TRUE(apply.visible());
  ASSERT_TRUE(rest.visible());
  std::vector<Clip*> controls = {&apply, &rest};
  for (int l = 1; l <= 3; ++l) controls.push_back(&seat("mc_selectline" + std::to_string(l)));
  // Compares each pair once: five controls make ten pairs.
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(controls[i]->stageBounds().overlaps(controls[j]->stageBounds()))
          << controls[i]->name() << " covers " << controls[j]->name();
  for (const char* worker : {"mc_staff11", "mc_staff21", "mc_staff31"})
    EXPECT_FALSE(rest.stageBounds().overlaps(seat(worker).stageBounds())) << worker;
}

}  // namespace
