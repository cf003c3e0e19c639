// The cool-down on the screen: the countdown from two server times, its end with the notice or the landing,
// the landing after the previous board's load, and the done step on the server's time.
#include <gtest/gtest.h>

#include "delivery/delivery_clock.h"
#include "delivery_fixture.h"
#include "game/delivery_board.h"
#include "stage/stage.h"

namespace {

using delivery::Kind;

class CoolDown : public testing_support::DeliveryFixture {
 protected:
  static constexpr const char* now = "2027-01-31 23:50:00";
  game::DeliveryBoard& board(Kind kind) { return delivery::boardOf(g(), kind); }
  stage::Clip& panel(Kind kind) { return at(kind, "mc_timerclip"); }
  std::string timeText(Kind kind) { return at(kind, "mc_timerclip.txt_time").text(); }
  stage::Timer& timer(Kind kind) {
    return *(kind == Kind::Overseas ? g().foreignDeliveryTimer : g().expressDeliveryTimer);
  }
  void openScreen(Kind kind) { game::menuProc(g(), delivery::twinOf(kind).menu); }
  void seconds(int n) { steps(n * 24 + 1); }
};

// The end two seconds after midnight of 31 January is 1,800 seconds away, as the calendar has it; the panel
// shows the time left at once and counts down each second.
TEST_F(CoolDown, TimeLeftStartsTheCountdownOnTheOpenScreen) {
  for (Kind kind : {Kind::Overseas, Kind::Express}) {
    openScreen(kind);
    delivery::timeCheck(g(), kind, "2027-02-01 00:20:00", now);
    EXPECT_EQ(board(kind).isTimer, 1);
    EXPECT_EQ(board(kind).countNum, 1800);
    EXPECT_TRUE(panel(kind).visible());
    EXPECT_TRUE(timer(kind).running());
    EXPECT_EQ(timeText(kind), "30: 0");
    EXPECT_EQ(at(kind, "mc_timerclip.btn_gostraight.txt_price").text(), "5");
    seconds(1);
    EXPECT_EQ(board(kind).countNum, 1799);
    EXPECT_EQ(timeText(kind), "29: 59");
    delivery::timerEnd(g(), kind);
  }
}

// The all-clear's reward and the express magazine find, still playing when the server's end comes back,
// are put away: nothing of them is left over the panel.
TEST_F(CoolDown, ThePanelShowsWithoutTheAllClearsEffects) {
  for (Kind kind : {Kind::Overseas, Kind::Express}) {
    openScreen(kind);
    at(kind, "mc_allcleareffect").gotoAndPlay(30);
    if (kind == Kind::Express) at(kind, "mc_fashionmagazineitemreceiveclip").gotoAndPlay(30);
    delivery::timeCheck(g(), kind, "2027-02-01 00:20:00", now);
    ASSERT_TRUE(panel(kind).visible());
    EXPECT_EQ(at(kind, "mc_allcleareffect").currentFrame(), 1);
    if (kind == Kind::Express) {
      EXPECT_EQ(at(kind, "mc_fashionmagazineitemreceiveclip").currentFrame(), 1);
    }
    steps(20);
    EXPECT_EQ(at(kind, "mc_allcleareffect").currentFrame(), 1) << "it stays put away";
    delivery::timerEnd(g(), kind);
  }
}

// Away from the screen the count goes on, and nothing is written on its panel.
TEST_F(CoolDown, TheCountGoesOnWhileTheScreenIsAway) {
  delivery::timeCheck(g(), Kind::Express, "2027-02-01 00:50:00", now);
  EXPECT_FALSE(panel(Kind::Express).visible());
  const std::string before = timeText(Kind::Express);
  seconds(3);
  EXPECT_EQ(board(Kind::Express).countNum, 3597);
  EXPECT_EQ(timeText(Kind::Express), before);
}

// At 0 the overseas screen shows its notice, unless the skip was pressed there: then the plane lands at once.
// The express truck always lands, its logo in the player's language.
TEST_F(CoolDown, TheCountEndsWithTheNoticeOrTheLanding) {
  struct Case {
    Kind kind;
    int skipMark;
    bool notice;
  };
  for (const Case c : {Case{Kind::Overseas, 0, true}, Case{Kind::Overseas, 1, false},
                       Case{Kind::Express, 1, false}, Case{Kind::Express, 0, false}}) {
    SCOPED_TRACE(testing::Message() << (c.kind == Kind::Overseas ? "overseas" : "express") << " "
                                    << c.skipMark);
    openScreen(c.kind);
    screen(c.kind).plane().gotoAndStop(45);
    delivery::timeCheck(g(), c.kind, "2027-01-31 23:50:02", now);
    screen(c.kind).gostraightCheckNum = c.skipMark;
    seconds(2);
    EXPECT_EQ(board(c.kind).isTimer, 2);
    EXPECT_EQ(board(c.kind).countNum, 0);
    EXPECT_FALSE(timer(c.kind).running());
    EXPECT_FALSE(panel(c.kind).visible());
    EXPECT_EQ(screen(c.kind).gostraightCheckNum, 0);
    if (c.kind == Kind::Overseas) {
      EXPECT_EQ(at(c.kind, "mc_timeendpopup").x(), c.notice ? 0 : -1000);
    }
    stage::Clip& plane = screen(c.kind).plane();
    EXPECT_EQ(plane.currentLabel(), c.notice ? "go" : "landing");
    if (c.kind == Kind::Express) {
      EXPECT_EQ(plane.at("mc_truck.mc_logo").currentFrame(), 2);
    }
    plane.gotoAndStop(1);
    if (c.kind == Kind::Overseas) at(c.kind, "mc_timeendpopup").setX(-1000);
    game::menuProc(g(), 1);
  }
}

// A count that ends after the player left the overseas screen during its cool-down brings the notice into
// view all the same, and it is there at the next visit.
TEST_F(CoolDown, TheNoticeWaitsForTheNextVisit) {
  openScreen(Kind::Overseas);
  delivery::timeCheck(g(), Kind::Overseas, "2027-01-31 23:50:02", now);
  game::menuProc(g(), 1);
  seconds(2);
  EXPECT_EQ(at(Kind::Overseas, "mc_timeendpopup").x(), 0);
  openScreen(Kind::Overseas);
  EXPECT_EQ(at(Kind::Overseas, "mc_timeendpopup").x(), 0);
}

// After the previous board's load an end that has passed (or none) lets the plane land on the open screen;
// any other time check only marks the board open.
TEST_F(CoolDown, APassedEndAfterThePreviousBoardBringsThePlaneBack) {
  struct Case {
    const char* end;
    int afterPrevious;
    bool lands;
  };
  for (const Case c : {Case{"2027-01-31 23:49:00", 1, true}, Case{"", 1, true}, Case{now, 1, true},
                       Case{"2027-01-31 23:49:00", 0, false}, Case{"", 0, false}}) {
    SCOPED_TRACE(std::string(c.end) + " " + std::to_string(c.afterPrevious));
    openScreen(Kind::Overseas);
    stage::Clip& plane = screen(Kind::Overseas).plane();
    plane.gotoAndStop(45);
    board(Kind::Overseas).isCooTimeNum = c.afterPrevious;
    delivery::timeCheck(g(), Kind::Overseas, c.end, now);
    EXPECT_EQ(board(Kind::Overseas).isTimer, 2);
    EXPECT_LE(board(Kind::Overseas).countNum, 0);
    EXPECT_EQ(board(Kind::Overseas).isCooTimeNum, 0);
    EXPECT_EQ(plane.currentLabel() == "landing", c.lands);
    EXPECT_EQ(plane.visible(), c.lands);
    game::menuProc(g(), 1);
  }
}

// The done step asks the server's time and saves the end from it: overseas the end worked out on the true
// calendar, express the serial alone (the server sets the end).
TEST_F(CoolDown, TheDoneStepSavesTheEndFromTheServersTime) {
  board(Kind::Overseas).sNum = "0017";
  delivery::use(g(), Kind::Overseas);
  EXPECT_EQ(endpoint(0), "func_No62");
  reply(R"({"result":"ok","n_time":"2027-01-31 23:50:00"})");
  EXPECT_EQ(endpoint(1), "func_No37");
  EXPECT_EQ(field(1, "dd"), "17");
  EXPECT_EQ(field(1, "foreignDeliveryTimerInfo"), "2027-02-01 00:20:00");
  EXPECT_EQ(board(Kind::Overseas).time, "2027-02-01 00:20:00");
  EXPECT_EQ(board(Kind::Overseas).doneNum, 1);

  ok();  // the done save
  board(Kind::Express).sNum = "9";
  delivery::use(g(), Kind::Express);
  reply(R"({"result":"ok","n_time":"2027-02-28 23:30:00"})");
  EXPECT_EQ(endpoint(3), "func_No60");
  EXPECT_EQ(filled(3), (std::vector<std::string>{"dd=9"}));
  EXPECT_EQ(board(Kind::Express).doneNum, 1);
}

// The two boards' done steps in flight together each reach their own done save.
TEST_F(CoolDown, BothBoardsDoneStepsAtOnceSaveBoth) {
  board(Kind::Overseas).sNum = "3";
  board(Kind::Express).sNum = "4";
  delivery::use(g(), Kind::Overseas);
  delivery::use(g(), Kind::Express);
  reply(R"({"result":"ok","n_time":"2027-01-31 23:50:00"})");
  ok();  // the overseas done save, sent before the second time went out
  reply(R"({"result":"ok","n_time":"2027-01-31 23:50:01"})");
  EXPECT_EQ(endpoints(), (std::vector<std::string>{"func_No62", "func_No37", "func_No62", "func_No60"}));
  EXPECT_EQ(g().dbTimeCheckTypNum, 0);
}

// A time the server sent that cannot be read sends no done save with an empty end.
TEST_F(CoolDown, AnUnreadableTimeSendsNoDoneSave) {
  delivery::use(g(), Kind::Overseas);
  reply(R"({"result":"ok","n_time":"soon"})");
  EXPECT_EQ(endpoints(), (std::vector<std::string>{"func_No62"}));
  EXPECT_EQ(board(Kind::Overseas).doneNum, 0);
}

}  // namespace
