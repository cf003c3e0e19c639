#include "floor/floor_staff.h"

#include <gtest/gtest.h>

#include <string>

#include "floor/floor_fixture.h"
#include "game/mainclip.h"

namespace {

class FloorStaffTest : public testing_support::FloorFixture {
 protected:
  stage::Clip& figure(int post) { return view().child("mc_staff" + std::to_string(post)); }
  stage::Clip& selector(int post) { return figure(post).child("mc_char"); }
  stage::Clip& motion(int post) { return selector(post).child("mc_char"); }
  void clock(int running, int unpaused) {
    g().isSalesStoreNum = running;
    g().salesTimerMode = unpaused;
  }
};

TEST_F(FloorStaffTest, ThePostsShowTheLineUpAndCountEveryHiredPacker) {
  g().storeStaffEmployArray = {1, 0, 2, 9, 2};  // 9 names no cashier: the post stays empty
  g().storeStaffHoldArray3 = {1, 1, 0, 0, 0};
  salesfloor::storeStaffSet(*floor);
  EXPECT_EQ(floor->storeStaffNum[1], 1);
  EXPECT_EQ(floor->storeStaffNum[4], 0);
  EXPECT_EQ(floor->storeStaff3HoldNum, 2);
  EXPECT_EQ(figure(2).currentLabel(), "staff0");
  EXPECT_EQ(figure(3).currentLabel(), "staff2");
  EXPECT_EQ(figure(4).currentLabel(), "staff0");
  EXPECT_FALSE(motion(1).isPlaying());  // the clock has not started: they stand still

  // A story's offer puts its person on the post for the day; a hire puts the line-up back.
  g().storyEventStoreStaffEmployNum = 3;
  g().storyEventStoreStaffTrySubNum = 5;
  salesfloor::storeStaffSet(*floor);
  EXPECT_EQ(figure(3).currentLabel(), "staff5");
  clock(1, 1);
  salesfloor::storeStaffReSet(*floor);
  EXPECT_EQ(floor->storeStaffNum[3], 2);
  EXPECT_TRUE(motion(3).isPlaying());
}

TEST_F(FloorStaffTest, IdleMotionsLoopWhileTheClockRunsAndStopAtAPause) {
  g().storeStaffEmployArray = {1, 1, 0, 0, 0};
  salesfloor::storeStaffSet(*floor);
  clock(1, 1);
  salesfloor::staffMoveStartProc(*floor);
  const std::string first = selector(1).currentLabel();
  EXPECT_TRUE(first == "s1" || first == "s2");
  EXPECT_TRUE(motion(1).isPlaying());
  steps(200);  // several motions end and report; each report draws the next
  EXPECT_TRUE(motion(1).isPlaying());
  EXPECT_TRUE(motion(2).isPlaying());

  clock(1, 0);  // paused: the motion in hand finishes and the figure stands
  steps(200);
  EXPECT_FALSE(motion(1).isPlaying());
  EXPECT_EQ(motion(1).currentFrame(), motion(1).totalFrames());
  clock(1, 1);
  salesfloor::staffMoveStartProc(*floor);  // the resume
  EXPECT_TRUE(motion(1).isPlaying());
}

TEST_F(FloorStaffTest, ReactionsPlayAtAnyTimeOnStaffedPostsOnly) {
  g().storeStaffEmployArray = {1, 0, 0, 0, 0};
  salesfloor::storeStaffSet(*floor);
  salesfloor::mcStaffActionProc(*floor, 2, 2, 0);  // nobody there
  EXPECT_EQ(figure(2).currentLabel(), "staff0");
  salesfloor::mcStaffActionProc(*floor, 1, 1, 0);  // idle before the clock: nothing
  EXPECT_FALSE(motion(1).isPlaying());
  // After the clock's end a farewell plays once and no idle motion follows.
  salesfloor::mcStaffActionProc(*floor, 1, 2, 1);
  EXPECT_EQ(selector(1).currentLabel(), "f1");
  steps(60);
  EXPECT_EQ(selector(1).currentLabel(), "f1");
  EXPECT_FALSE(motion(1).isPlaying());
  salesfloor::mcStaffActionProc(*floor, 1, 2, 2);
  EXPECT_EQ(selector(1).currentLabel(), "f2");
  salesfloor::storeStaffOutSet(*floor);
  EXPECT_EQ(motion(1).currentFrame(), 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
