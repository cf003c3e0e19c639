// The atelier's lines on the game's own atelier: seating, the work board, a piece's way through the three
// seats, tiring, resting and collapsing, the consumables and the day's close.
#include <gtest/gtest.h>

#include <deque>

#include "atelier/production.h"
#include "atelier_fixture.h"
#include "data/cloth.h"
#include "day/day_clock.h"
#include "game/mainclip.h"
#include "game/sound.h"
#include "guidance/tutorial.h"

namespace {

using atelier::seatOf;

// Staff and pieces are planted by hand in the atelier's own records, then the lines are driven by
// stepping frames or by calling a single tick directly. seat(s, l) takes the seat first and the
// line second: seat 1 cuts, 2 sews, 3 decorates. The tests read staffIsWorkNum as 0 idle, 1
// working, 2 resting on carrots, 3 resting without them, 9 collapsed. A piece is four parallel
// string arrays, on the board and again at a seat, so a test that plants one fills type, number,
// division and price together.
class AtelierProductionTest : public testing_support::AtelierFixture {
 protected:
  // Three lines, all nine seats held by staff 1, carrots and Raru8 as given; the day opened in the atelier.
  void open(std::vector<int> lineUp = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}) {
    g().atelierWorkLineMaxNum = 3;
    g().atelierStaffEmployArray = std::move(lineUp);
    g().currentClothRackMaxNum = 6;
    g().atelierClothRackHoldNum = 1;
    g().atelierSundryRackHoldNum = 1;
    dayOpen();
  }
  // One order is one entry at the same index of four arrays, kept as text. Nothing reaches a line
  // here: that takes a press on the board or a call of workboardProc.
  void queue(int type, int number, std::int64_t price) {
    a().clothWorkBoardTypArray.push_back(std::to_string(type));
    a().clothWorkBoardSubNumArray.push_back(std::to_string(number));
    // The division has to agree with the cloth data: type 1 number 23 is a sundry and gets "g",
    // type 1 number 1 gets "c".
    a().clothWorkBoardDivisionArray.push_back(
        data::clothDivision(type, number) == data::ClothDivision::Sundry ? "g" : "c");
    a().clothWordBoardPriceArray.push_back(std::to_string(price));
    atelier::workboardNumSet(a());
  }
  atelier::AtelierSeat& seat(int s, int l) { return seatOf(a(), s, l); }
  stage::Clip& board() { return room().child("mc_workboard"); }
  // Searches the whole sound log, so a hit can date from before the call under test. A test that
  // wants to show silence clears audio->calls first.
  bool played(int effect) {
    for (const auto& c : audio->calls)
      if (c.name == game::effectSoundName(effect)) return true;
    return false;
  }
  // The draws the lines take from here on, in order (each floor(random x n)).
  void drawsAre(std::deque<int> values) {
    // The lambda owns its copy of the list and is mutable, so values are used up from one draw to
    // the next. It ignores the range it is asked for, so each value must already fit its draw.
    // Once the list is empty it gives 1.
    a().productionDraw = [values](int) mutable {
      if (values.empty()) return 1;
      const int v = values.front();
      values.pop_front();
      return v;
    };
  }
};

TEST_F(AtelierProductionTest, TheLineUpIsSeatedWithItsMakeSpeeds) {
  open({2, 1, 0, 1, 2, 1, 0, 0, 2, 3, 1, 0, 0, 0, 0});
  EXPECT_EQ(seat(2, 1).atelierStaffNum, 1);  // entry 1
  EXPECT_EQ(seat(1, 2).atelierStaffNum, 1);  // entry 3
  EXPECT_EQ(seat(3, 3).atelierStaffNum, 2);  // entry 8
  EXPECT_EQ(seat(1, 1).staffIsClothMakeSpeed, 5);
  EXPECT_EQ(seat(2, 1).staffIsClothMakeSpeed, 6);
  EXPECT_EQ(seat(3, 1).staffIsClothMakeSpeed, 0);
  EXPECT_EQ(a().atelierStaffNum4, 3);
  EXPECT_EQ(a().atelierStaffNum5, 1);
  stage::Clip& empty = atelier::staffSeatClip(a(), 3, 1);
  EXPECT_EQ(empty.currentLabel(), "staff0");
  EXPECT_FALSE(empty.child("mc_vitalgage").visible());
  EXPECT_TRUE(atelier::staffSeatClip(a(), 1, 1).child("mc_vitalgage").visible());
  for (int l = 1; l <= 3; ++l) atelier::workLineOkCheck(a(), l);
  EXPECT_EQ(a().staffLineOkNum[1], 0);
  EXPECT_EQ(a().staffLineOkNum[2], 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AtelierProductionTest, AStoryTrialSitsInTheFirstLineUntilTheLineUpIsTakenAgain) {
  g().storyEventAtelierStaffEmployNum = 2;
  g().storyEventAtelierStaffTrySubNum = 2;
  open();
  EXPECT_EQ(seat(2, 1).atelierStaffNum, 2);
  EXPECT_EQ(seat(2, 1).staffIsClothMakeSpeed, 5);
  seat(1, 1).staffIsWorkNum = 1;  // a re-seat leaves what the workers do alone
  seat(1, 1).atelierStaffVitalNum = 0.5;
  atelier::atelierStaffReSet(a());
  EXPECT_EQ(seat(2, 1).atelierStaffNum, 1);
  EXPECT_EQ(seat(2, 1).staffIsClothMakeSpeed, 6);
  EXPECT_EQ(seat(1, 1).staffIsWorkNum, 1);
  EXPECT_EQ(seat(1, 1).atelierStaffVitalNum, 0.5);
}

// The switch is shown while entry 10 of the line-up holds somebody and hidden once it is 0. The
// re-seat also places it by the mode, frame 1 for on and frame 20 for off, so a mode changed
// elsewhere shows after the next re-seat.
TEST_F(AtelierProductionTest, TheAutoMoveToggleShowsTheSwitchAsItStands) {
  open({1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0});
  stage::Clip& toggle = scene().child("mc_clothautomoveclip");
  for (int mode : {0, 1}) {
    a().clothAutoMoveModeNum = mode;
    atelier::atelierStaffReSet(a());
    EXPECT_EQ(toggle.currentFrame(), mode == 1 ? 1 : 20);
    EXPECT_TRUE(toggle.visible());
  }
  g().atelierStaffEmployArray[10] = 0;
  atelier::atelierStaffReSet(a());
  EXPECT_FALSE(toggle.visible());
}

TEST_F(AtelierProductionTest, ABoardPressHandsTheHeadToTheFirstReadyLine) {
  open();
  queue(1, 1, 12);
  queue(1, 2, 14);
  seat(1, 1).staffIsWorkNum = 1;  // line 1 cuts already; line 2's cutter rests and is called back
  seat(1, 2).staffIsWorkNum = 3;
  tap(board());
  EXPECT_EQ(seat(1, 2).staffIsWorkNum, 1);
  EXPECT_EQ(seat(1, 2).staffIsClothTypArray, (std::vector<std::string>{"1"}));
  EXPECT_EQ(a().clothMakingNum, 1);
  EXPECT_EQ(a().clothWorkBoardSubNumArray, (std::vector<std::string>{"2"}));
  EXPECT_EQ(board().child("txt_num").text(), "1");
  EXPECT_TRUE(played(26));
  EXPECT_TRUE(atelier::workClock(a(), 1, 2).isPlaying());
  EXPECT_EQ(atelier::staffFigure(a(), 1, 2).currentLabel(), "work");
}

// Pieces being made count against the racks as well as those hung: 4 on the rack plus 2 under way
// fill the 6 places of the one cloth rack. The board works strictly from its head, so the sundry
// behind waits too, and the guide text leaves frame 1 to tell the player.
TEST_F(AtelierProductionTest, FullRacksRefuseTheHeadAndWhatWaitsBehindIt) {
  open();
  g().tempAtelierClothRackInfoArray[1] = {"11", "12", "13", "14"};
  a().clothMakingNum = 2;
  queue(1, 1, 12);
  queue(1, 23, 9);  // a sundry behind
  atelier::workboardProc(a());
  EXPECT_EQ(a().clothWorkBoardTypArray.size(), 2u);
  EXPECT_GT(board().child("mc_guidetextclip").currentFrame(), 1);
  EXPECT_EQ(seat(1, 1).staffIsWorkNum, 0);
}

TEST_F(AtelierProductionTest, ALineWithAWorkerDownIsPassedOver) {
  open();
  seat(2, 1).staffIsWorkNum = 9;
  queue(1, 1, 12);
  atelier::workboardProc(a());
  EXPECT_EQ(a().staffLineOkNum[1], 9);
  EXPECT_EQ(seat(1, 1).staffIsWorkNum, 0);
  EXPECT_EQ(seat(1, 2).staffIsWorkNum, 1);
}

// With no carrots the trace is exact. The cutter works 5 ticks at 0.04 vitality each, falls from 1
// to 0.8 and rests in state 3. Sewer and decorator are staff 1 and take 6 ticks each. The finished
// piece is type 1 number 1, so entry 0 of clothHoldInfoArray1 goes up by one.
TEST_F(AtelierProductionTest, APieceGoesThroughTheThreeSeatsAndIsCounted) {
  open({2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  g().researchClothMakeNum = 0;
  g().salesShopItemNum[1] = 0;
  const int madeBefore = g().clothHoldInfoArray1[0];
  queue(1, 1, 12);
  atelier::workboardProc(a());
  steps(5 * 22);  // a staff-2 cutter: 5 ticks of 22 frames
  EXPECT_EQ(seat(1, 1).staffIsClothTypArray.size(), 0u);
  // The cutter's trade suits type 1: 10 more on its way to the sewing seat.
  EXPECT_EQ(seat(2, 1).staffIsClothPriceArray, (std::vector<std::string>{"22"}));
  EXPECT_EQ(seat(2, 1).staffIsWorkNum, 1);
  EXPECT_EQ(seat(1, 1).staffIsWorkNum, 3);  // tired a little, resting
  EXPECT_NEAR(seat(1, 1).atelierStaffVitalNum, 0.8, 1e-9);
  // Set before the piece is done, because the note picks its words when it appears: frame 2 for
  // "en".
  g().gameLanguage = "en";
  // Two seats of 6 ticks at 22 frames make 264 frames; the 4 extra leave room for the hand-overs
  // between seats.
  steps(2 * 6 * 22 + 4);
  EXPECT_EQ(g().researchClothMakeNum, 1);
  EXPECT_EQ(g().clothHoldInfoArray1[0], madeBefore + 1);
  EXPECT_EQ(a().clothMakingNum, 0);
  EXPECT_TRUE(seat(3, 1).staffIsClothTypArray.empty());
  // Nothing hangs on the floor yet: the note says so, not that a floor rack is full.
  EXPECT_EQ(scene().child("mc_clothshortage").currentLabel(), "floorempty");
  EXPECT_EQ(scene().at("mc_clothshortage.mc_note.mc_textclip").currentFrame(), 2);  // in English
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The first day's walkthrough turns its page when the first piece is done; a tutorial of the atelier's own
// showing over a day with the first day unfinished is left on its page.
TEST_F(AtelierProductionTest, TheFirstPieceTurnsOnlyTheFirstDaysPage) {
  // Both passes mount and close a whole day, so neither tutorial inherits the other's page or
  // pieces.
  for (const int tutorial : {2, 20}) {
    SCOPED_TRACE(tutorial);
    open({2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Zeroing the flags leaves the first day unfinished in both passes, so the tutorial that is
    // showing is the difference between them.
    g().tutorialDataInfoArray.assign(40, 0);
    guidance::tutoMCOpen(g(), tutorial);
    const int page = g().tutorialScriptCountNum;
    queue(1, 1, 12);
    atelier::workboardProc(a());
    steps(5 * 22 + 2 * 6 * 22 + 4);
    // The page is compared after a finished piece; if the piece were still on a seat, an unchanged
    // page for tutorial 20 would prove nothing.
    ASSERT_TRUE(a().clothMakingNum == 0);
    EXPECT_EQ(g().tutorialScriptCountNum, tutorial == 2 ? page + 1 : page);
    guidance::tutoMCClose(g());
    day::salesMenuMCClose(g());
  }
}

// A finished piece with the floor bare asks for goods there, in the day's language; with goods on the floor
// the guide stays shut.
TEST_F(AtelierProductionTest, AFinishedPieceAsksForGoodsOnlyWhileTheFloorIsBare) {
  // A wordsFrame of 0 marks the case where the guide must stay shut on frame 1; its label is then
  // not looked at.
  struct Case {
    std::vector<std::string> floorRack;
    std::string language;
    std::string label;
    int wordsFrame;
  };
  // The day is opened once for the three cases, so the note, the floor rack and the made count are
  // put back by hand in each pass.
  open({1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  g().salesShopItemNum[1] = 0;
  for (const Case& c :
       {Case{{}, "ko", "floorempty", 1}, Case{{}, "en", "floorempty", 2}, Case{{"12"}, "ko", "", 0}}) {
    g().gameLanguage = c.language;
    g().tempStoreClothRackInfoArray[1] = c.floorRack;
    stage::Clip& note = a().clip().child("mc_clothshortage");
    note.gotoAndStop(1);
    queue(1, 1, 12);
    atelier::workboardProc(a());
    // Runs tick by tick until the piece is counted instead of for a fixed time. The limit of 200
    // ends the loop if a line stalls, and the ASSERT after it then reports that.
    for (int tick = 0; tick < 200 && g().researchClothMakeNum == 0; ++tick) steps(22);
    ASSERT_EQ(g().researchClothMakeNum, 1);
    if (c.wordsFrame > 0) {
      EXPECT_EQ(note.currentLabel(), c.label) << c.language;
      EXPECT_EQ(note.at("mc_note.mc_textclip").currentFrame(), c.wordsFrame);
    } else {
      EXPECT_EQ(note.currentFrame(), 1);
    }
    g().researchClothMakeNum = 0;
    // The workers rest to full before the next piece.
    for (int tick = 0; tick < 200 && !(seat(1, 1).staffIsWorkNum == 0 && seat(3, 1).staffIsWorkNum == 0);
         ++tick)
      steps(22);
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A tick costs 0.04 vitality, so 24 ticks leave about 0.04 and the 25th brings the worker to 0.
// The collapse does several things at once: the piece moves on although only 25 of its 1000 ticks
// are done, the make speed returns to the staff's own 6, the others in the line are filled up to 1
// and the Raru8 icon starts to call.
TEST_F(AtelierProductionTest, AWorkerCollapsesOnTheTwentyFifthTickAndTheLineGoesOn) {
  open();
  seat(2, 2).staffIsWorkNum = 1;
  seat(2, 2).staffIsClothMakeSpeed = 1000;  // a long piece
  seat(2, 2).staffIsClothTypArray = {"1"};
  seat(2, 2).staffIsClothSubArray = {"1"};
  seat(2, 2).staffIsClothDivisionArray = {"c"};
  seat(2, 2).staffIsClothPriceArray = {"12"};
  seat(3, 2).atelierStaffVitalNum = 0.3;
  // The ticks are called directly, without the seat's clock, so that exactly 24 are counted before
  // the check.
  for (int tick = 1; tick <= 24; ++tick) atelier::clothMakeProc(a(), 2, 2);
  EXPECT_EQ(seat(2, 2).staffIsWorkNum, 1);
  EXPECT_GT(seat(2, 2).atelierStaffVitalNum, 0);
  atelier::clothMakeProc(a(), 2, 2);
  EXPECT_EQ(seat(2, 2).staffIsWorkNum, 9);
  EXPECT_EQ(seat(2, 2).atelierStaffVitalNum, 0);
  EXPECT_EQ(atelier::staffFigure(a(), 2, 2).currentLabel(), "swoon");
  EXPECT_EQ(seat(2, 2).staffIsClothMakeSpeed, 6);
  EXPECT_EQ(seat(3, 2).staffIsClothTypArray, (std::vector<std::string>{"1"}));  // handed on at once
  EXPECT_EQ(seat(3, 2).atelierStaffVitalNum, 1);
  EXPECT_EQ(seat(1, 2).atelierStaffVitalNum, 1);
  EXPECT_GT(scene().child("mc_shopitem2").currentFrame(), 1);
  EXPECT_TRUE(played(31));
}

// Without carrots a refill gives 0.02: six ticks of work cost 0.24 and take 12 refills. With
// carrots each refill eats one, and the counts fit about 0.06 apiece: 0.24 and 0.20 both need 4,
// and 0.16 needs 3. The last refill may overshoot, yet vitality must end at exactly 1.
TEST_F(AtelierProductionTest, ATiredWorkerIsFullAgainAfterItsRefills) {
  struct Case {
    int ticks;
    std::int64_t carrots;
    int refills;
    std::int64_t eaten;
  };
  open();
  for (const Case c : {Case{6, 0, 12, 0}, Case{6, 10, 4, 4}, Case{5, 0, 10, 0}, Case{5, 10, 4, 4},
                       Case{4, 0, 8, 0}, Case{4, 10, 3, 3}}) {
    atelier::AtelierSeat& s = seat(1, 3);
    // s refers to the real seat, so this assignment wipes what the case before left there.
    s = atelier::AtelierSeat{};
    s.atelierStaffNum = 1;
    // Taken off in steps rather than as one product, so the rounding of repeated subtraction is
    // part of the test; an error just below full could cost one refill more.
    for (int t = 0; t < c.ticks; ++t) s.atelierStaffVitalNum -= 0.04;
    g().salesShopItemNum[1] = c.carrots;
    atelier::staffRestDecision(a(), 1, 3);
    EXPECT_EQ(s.staffIsWorkNum, c.carrots > 0 ? 2 : 3);
    int refills = 0;
    // The limit of 50 turns a worker who never gets full into a failed count instead of an endless
    // loop.
    while (s.staffIsWorkNum != 0 && refills < 50) {
      atelier::vitalPlusProc(a(), 1, 3);
      ++refills;
    }
    EXPECT_EQ(refills, c.refills) << c.ticks << " ticks, carrots " << c.carrots;
    EXPECT_EQ(c.carrots - g().salesShopItemNum[1], c.eaten);
    EXPECT_EQ(s.atelierStaffVitalNum, 1);
  }
  // The last case began with 10 carrots and ate 3, so the text has followed the stock.
  EXPECT_EQ(scene().child("txt_shopitem1").text(), "7");
}

TEST_F(AtelierProductionTest, TheConsumableCountsFitBesideTheirIconsUpToFiveFigures) {
  open();
  for (int k = 1; k <= 3; ++k)
    for (const char* count : {"9", "999", "1000", "2300", "99999"})
      scene().child("txt_shopitem" + std::to_string(k)).setText(count);  // a count too wide is reported
}

// itemshortageNum holds the showings left. The first showing brings it to 3, a call while the note
// is up leaves it there, three more bring it to 0, and after that the note stays on frame 1.
TEST_F(AtelierProductionTest, TheCarrotNoteShowsFourTimesADayAndNeverOverItself) {
  open();
  g().salesShopItemNum[1] = 0;
  stage::Clip& note = scene().child("mc_eatitemshortage");
  // The seat is put back to idle and half tired on each call, so staffRestDecision faces the same
  // choice anew.
  auto tiredDecorator = [&] {
    seat(3, 1).staffIsWorkNum = 0;
    seat(3, 1).atelierStaffVitalNum = 0.5;
    atelier::staffRestDecision(a(), 3, 1);
  };
  tiredDecorator();
  EXPECT_EQ(seat(3, 1).staffIsWorkNum, 3);
  EXPECT_EQ(note.currentLabel(), "shortage");
  tiredDecorator();  // still showing: not counted
  EXPECT_EQ(a().itemshortageNum, 3);
  for (int k = 0; k < 3; ++k) {
    // Rewinding to frame 1 stands for the note having closed; otherwise the next call would find
    // it still showing and not count.
    note.gotoAndStop(1);
    tiredDecorator();
  }
  EXPECT_EQ(a().itemshortageNum, 0);
  note.gotoAndStop(1);
  tiredDecorator();
  EXPECT_EQ(note.currentFrame(), 1);
  seat(1, 1).atelierStaffVitalNum = 0.5;  // a cutter never shows it
  atelier::staffRestDecision(a(), 1, 1);
  EXPECT_EQ(note.currentFrame(), 1);
}

TEST_F(AtelierProductionTest, Raru8WakesTheCollapsedWorkerFurthestAlong) {
  struct Case {
    std::vector<std::pair<int, int>> down;
    std::pair<int, int> woken;
  };
  open();
  for (const Case& c : {Case{{{2, 1}, {3, 2}}, {3, 2}}, Case{{{2, 2}, {2, 3}}, {2, 2}},
                        Case{{{1, 3}, {2, 3}, {1, 1}}, {2, 3}}}) {
    for (int s = 1; s <= 3; ++s)
      for (int l = 1; l <= 3; ++l) seat(s, l).staffIsWorkNum = 0;
    for (auto [s, l] : c.down) seat(s, l).staffIsWorkNum = 9;
    g().salesShopItemNum[2] = 2;
    atelier::mcShopitemProc(a(), 2);
    EXPECT_EQ(seat(c.woken.first, c.woken.second).staffIsWorkNum, 0);
    EXPECT_EQ(g().salesShopItemNum[2], 1);
    EXPECT_EQ(scene().child("txt_shopitem2").text(), "1");
  }
}

// Three rules in turn: with nobody down a press costs nothing and makes no sound; with none in
// stock a collapsed worker stays down; in tutorial mode the worker wakes even at stock 0, and the
// count must stay at 0 rather than drop to -1.
TEST_F(AtelierProductionTest, Raru8SpendsNothingWithoutACollapseAndNothingInATutorial) {
  open();
  g().salesShopItemNum[2] = 1;
  audio->calls.clear();
  atelier::mcShopitemProc(a(), 2);
  EXPECT_EQ(g().salesShopItemNum[2], 1);
  EXPECT_FALSE(played(32));
  g().salesShopItemNum[2] = 0;
  seat(1, 1).staffIsWorkNum = 9;
  atelier::mcShopitemProc(a(), 2);
  EXPECT_EQ(seat(1, 1).staffIsWorkNum, 9);  // none left
  g().isTutorialModeNum = 1;
  atelier::mcShopitemProc(a(), 2);
  EXPECT_EQ(seat(1, 1).staffIsWorkNum, 0);
  EXPECT_EQ(g().salesShopItemNum[2], 0);
  EXPECT_TRUE(played(32));
}

TEST_F(AtelierProductionTest, ARevivedSewerTakesUpItsPieceEvenAfterAPressWhileDown) {
  open();
  seat(2, 1).staffIsWorkNum = 9;
  queue(1, 1, 12);
  atelier::workboardProc(a());  // line 1 reads 9 now
  seat(2, 1).staffIsClothTypArray = {"1"};
  seat(2, 1).staffIsClothSubArray = {"1"};
  seat(2, 1).staffIsClothDivisionArray = {"c"};
  seat(2, 1).staffIsClothPriceArray = {"12"};
  g().salesShopItemNum[2] = 1;
  tap(scene().child("mc_shopitem2"));
  EXPECT_EQ(a().staffLineOkNum[1], 1);
  EXPECT_EQ(seat(2, 1).staffIsWorkNum, 1);
  EXPECT_EQ(scene().child("mc_shopitem2").currentFrame(), 1);
}

// Unlike the sewer, a decorator finishes pieces, so there must be a place to hang one. The single
// rack holds 6 of 6, so the worker wakes to state 0 and keeps the piece at the seat.
TEST_F(AtelierProductionTest, ARevivedDecoratorWaitsWhileTheRacksAreFull) {
  open();
  seat(3, 1).staffIsWorkNum = 9;
  seat(3, 1).staffIsClothTypArray = {"1"};
  seat(3, 1).staffIsClothSubArray = {"1"};
  seat(3, 1).staffIsClothDivisionArray = {"c"};
  seat(3, 1).staffIsClothPriceArray = {"12"};
  g().tempAtelierClothRackInfoArray[1] = {"11", "12", "13", "14", "15", "16"};
  g().salesShopItemNum[2] = 1;
  atelier::mcShopitemProc(a(), 2);
  EXPECT_EQ(seat(3, 1).staffIsWorkNum, 0);
  EXPECT_EQ(seat(3, 1).staffIsClothTypArray.size(), 1u);
}

// The used mark, not the stock, stops the second press: one potion is left and it is not spent. A
// staff-1 cutter then takes 5 ticks instead of 6.
TEST_F(AtelierProductionTest, TheSuperPotionWorksOnceADayAndShortensEveryStep) {
  open();
  g().salesShopItemNum[3] = 2;
  tap(scene().child("mc_shopitem3"));
  EXPECT_EQ(g().salesShopItemUsed[3], 1);
  EXPECT_EQ(g().salesShopItemNum[3], 1);
  EXPECT_TRUE(played(33));
  atelier::mcShopitemProc(a(), 3);
  EXPECT_EQ(g().salesShopItemNum[3], 1);
  queue(1, 1, 12);
  atelier::workboardProc(a());
  EXPECT_EQ(seat(1, 1).staffIsClothMakeSpeed, 5);
  atelier::mcShopitemProc(a(), 1);  // the carrot's icon does nothing
  EXPECT_EQ(g().salesShopItemNum[3], 1);
}

// The shares are added as the cutter takes the piece, before any tick has run. The price goes from
// 12 to 92 and the make speed from 6 to 5. The board's gain clip shows the passion gained, 5, and
// not the gain in price.
TEST_F(AtelierProductionTest, ACheeringStaffAndTheManagerAddTheirShareAtTheCut) {
  open({1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0});
  g().atelierStaffHoldArray4 = {1, 1, 0, 0, 0};
  // Passion need not be 0 when the day opens, so the gain is measured from here.
  const std::int64_t passion = g().salesStorePassionBonusNum;
  // magazine page, magazine roll, cheering chance, cheering amount, manager roll
  drawsAre({0, 5, 0, 10, 3});
  queue(1, 1, 12);
  atelier::workboardProc(a());
  EXPECT_EQ(seat(1, 1).staffIsClothMakeSpeed, 5);
  EXPECT_EQ(seat(1, 1).staffIsClothPriceArray, (std::vector<std::string>{std::to_string(12 + 40 * 2)}));
  EXPECT_EQ(g().salesStorePassionBonusNum, passion + 5);
  stage::Clip& gain = board().child("mc_receiveclip");
  EXPECT_TRUE(gain.visible());
  EXPECT_EQ(gain.child("mc_effect").child("txt_num").text(), "+5");
}

// A page draw of 0 leads to the first page and 1 to the third. Items count from 1 and the arrays
// from 0, so item 12 is read at index 11.
TEST_F(AtelierProductionTest, ACutFindsTheMagazineItemOfItsDraw) {
  const struct {
    int pageDraw, page, item;
    const char* label;
  } cases[] = {{0, 1, 12, "item1"}, {1, 3, 5, "item2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    // Both pages start without finds, so a 1 afterwards can come from nowhere but this cut.
    g().fashionMagazineItemInfoArray1.assign(14, 0);
    g().fashionMagazineItemInfoArray3.assign(14, 0);
    open();
    drawsAre({c.pageDraw, 0, 5, 5, 50});  // the page, a find, no cheering, no manager
    queue(1, 1, 12);
    atelier::workboardProc(a());
    const auto& page = c.page == 1 ? g().fashionMagazineItemInfoArray1 : g().fashionMagazineItemInfoArray3;
    EXPECT_EQ(page[static_cast<std::size_t>(c.item - 1)], 1);
    EXPECT_EQ(board().child("mc_fashionmagazineitemreceiveclip").currentLabel(), c.label);
    EXPECT_TRUE(played(59));
    day::salesMenuMCClose(g());
  }
}

// Five carrots at opening less 3 eaten leave 2. The holding then rises from 5 to 15, which is 10
// bought, so the day must show 12. Copying the holding over would show 15 and give the eaten
// carrots back.
TEST_F(AtelierProductionTest, AnItemSaveDuringTheDayAddsTheCarrotsBoughtToWhatIsLeft) {
  g().shopItemHoldInfoArray = {5, 0, 0, 0, 0, 0, 0, 0};
  open();
  g().salesShopItemNum[1] -= 3;  // eaten
  g().shopItemHoldInfoArray[0] = 15;
  g().salesShopItemSet(g());
  g().atelierShopItemSet(g());
  EXPECT_EQ(scene().child("txt_shopitem1").text(), "12");
}

TEST_F(AtelierProductionTest, ThePauseHoldsTheClocksOfWorkersAtWorkOrRest) {
  open();
  queue(1, 1, 12);
  atelier::workboardProc(a());
  seat(1, 2).staffIsWorkNum = 3;
  // Setting staffIsWorkNum by hand does not start a clock, so the rest clock is set going here;
  // otherwise it would stand still with or without the pause.
  atelier::restClock(a(), 1, 2).gotoAndPlay(2);
  a().salesPauseSet(g(), 0);
  EXPECT_FALSE(atelier::workClock(a(), 1, 1).isPlaying());
  EXPECT_FALSE(atelier::restClock(a(), 1, 2).isPlaying());
  a().salesPauseSet(g(), 1);
  EXPECT_TRUE(atelier::workClock(a(), 1, 1).isPlaying());
  EXPECT_TRUE(atelier::restClock(a(), 1, 2).isPlaying());
}

// The lines stop with the close: the racks it saves hold everything they made, and a piece under way then
// is not finished behind the result, on a rack that nothing saves any more.
TEST_F(AtelierProductionTest, NothingIsFinishedAfterTheDaysClose) {
  open({2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  g().researchClothMakeNum = 0;
  const int madeBefore = g().clothHoldInfoArray1[0];
  queue(1, 1, 12);
  atelier::workboardProc(a());
  steps(5 * 22);  // cut, on its way to the sewing seat
  g().isSalesStoreNum = 0;
  day::salesCloseCheckProc(g());
  // These 396 frames are more than the 264 that sewing and decorating would need, so a line still
  // running would have finished the piece.
  steps(3 * 6 * 22);
  EXPECT_EQ(g().researchClothMakeNum, 0);
  EXPECT_EQ(g().clothHoldInfoArray1[0], madeBefore);
  EXPECT_FALSE(atelier::workClock(a(), 2, 1).isPlaying());
}

// One order is on the first cutter's seat and the other still on the board when the day closes.
// Both go, and so do the staff, the count of pieces under way and the running clock, so the next
// mount seats the line-up afresh.
TEST_F(AtelierProductionTest, TheCloseDropsWhatIsQueuedOrUnderWay) {
  open();
  queue(1, 1, 12);
  queue(1, 2, 12);
  atelier::workboardProc(a());
  day::salesMenuMCClose(g());
  EXPECT_TRUE(a().clothWorkBoardTypArray.empty());
  EXPECT_TRUE(seat(1, 1).staffIsClothTypArray.empty());
  EXPECT_EQ(seat(1, 1).staffIsWorkNum, 0);
  EXPECT_EQ(seat(1, 1).atelierStaffNum, 0);
  EXPECT_EQ(a().clothMakingNum, 0);
  EXPECT_EQ(board().currentFrame(), 1);
  EXPECT_FALSE(atelier::workClock(a(), 1, 1).isPlaying());
  EXPECT_EQ(atelier::staffSeatClip(a(), 1, 1).currentFrame(), 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace

// The holding counts from 0 and the icons from 1, so entry 0 is the carrot and shows in
// txt_shopitem1. It is filled before open(), because the day takes its stock from it when mounted.
TEST_F(AtelierProductionTest, LargeConsumableCountsFitTheirPlaces) {
  g().shopItemHoldInfoArray = {99999, 16100, 13200, 0, 0, 0, 0, 0};
  open();
  g().salesShopItemSet(g());
  g().atelierShopItemSet(g());
  steps(2);
  EXPECT_EQ(scene().child("txt_shopitem1").text(), "99999");
  EXPECT_TRUE(errors.empty()) << errors.front();
}
