#include "floor/floor_staff.h"

#include <cmath>
#include <string>

#include "data/staff.h"
#include "floor/sales_floor.h"
#include "game/mainclip.h"
#include "platform/device.h"
#include "stage/clip.h"

namespace salesfloor {

namespace {

constexpr int postCount = data::staffKindCount;
constexpr int packerCount = 5;  // currentStoreStaffMaxNum3: the packer entries counted

stage::Clip& postFigure(SalesFloor& floor, int post) {
  return floor.storeclip().child("mc_staff" + std::to_string(post));
}

// The line-up's person on a post; a number that names nobody of that kind leaves the post empty.
int employed(const game::mainclip& g, int post) {
  const auto at = static_cast<std::size_t>(post - 1);
  const int person = at < g.storeStaffEmployArray.size() ? g.storeStaffEmployArray[at] : 0;
  return person >= 1 && person <= data::staffCount(data::Place::Store, post) ? person : 0;
}

void loadLineUp(SalesFloor& floor) {
  const game::mainclip& g = floor.game;
  for (int post = 1; post <= postCount; ++post)
    floor.storeStaffNum[static_cast<std::size_t>(post)] = employed(g, post);
  floor.storeStaff3HoldNum = 0;
  for (std::size_t i = 0; i < packerCount && i < g.storeStaffHoldArray3.size(); ++i) {
    if (g.storeStaffHoldArray3[i] > 0) ++floor.storeStaff3HoldNum;
  }
}

void drawPosts(SalesFloor& floor) {
  for (int post = 1; post <= postCount; ++post) {
    postFigure(floor, post)
        .gotoAndStop("staff" + std::to_string(floor.storeStaffNum[static_cast<std::size_t>(post)]));
  }
  staffMoveStartProc(floor);
}

}  // namespace

void storeStaffSet(SalesFloor& floor) {
  game::mainclip& g = floor.game;
  loadLineUp(floor);
  // A story's staff offer lets the player try the offered person on that post for the day.
  const int trial = g.storyEventStoreStaffEmployNum;
  if (trial >= 1 && trial <= postCount && g.storyEventStoreStaffTrySubNum >= 1 &&
      g.storyEventStoreStaffTrySubNum <= data::staffCount(data::Place::Store, trial)) {
    floor.storeStaffNum[static_cast<std::size_t>(trial)] = g.storyEventStoreStaffTrySubNum;
  }
  drawPosts(floor);
}

void storeStaffReSet(SalesFloor& floor) {
  for (int post = 1; post <= postCount; ++post) {
    if (floor.storeStaffNum[static_cast<std::size_t>(post)] > 0) storeStaffStill(floor, post);
  }
  loadLineUp(floor);
  drawPosts(floor);
}

void staffMoveStartProc(SalesFloor& floor) {
  for (int post = 1; post <= postCount; ++post) {
    if (floor.storeStaffNum[static_cast<std::size_t>(post)] > 0) mcStaffActionProc(floor, post, 1, 0);
  }
}

void mcStaffActionProc(SalesFloor& floor, int post, int kind, int variant) {
  game::mainclip& g = floor.game;
  if (post < 1 || post > postCount || floor.storeStaffNum[static_cast<std::size_t>(post)] <= 0) return;
  const int n =
      variant == 1 || variant == 2 ? variant : static_cast<int>(std::floor(g.device.random01() * 2)) + 1;
  std::string label;
  if (kind == 1) {
    if (g.isSalesStoreNum != 1 || g.salesTimerMode != 1) return;  // idle only while the clock runs
    label = "s" + std::to_string(n);
  } else if (kind == 2) {
    label = "f" + std::to_string(n);  // a reaction cuts off whatever the figure was doing
  } else {
    return;
  }
  stage::Clip& selector = postFigure(floor, post).child("mc_char");
  selector.gotoAndStop(label);
  stage::Clip& motion = selector.child("mc_char");
  // The motion reports its end from its last frame; while the day runs, the next idle motion follows.
  motion.setFrameScript(motion.totalFrames(), [&floor, &g, post] {
    if (g.isSalesStoreNum == 1) mcStaffActionProc(floor, post, 1, 0);
  });
  motion.gotoAndPlay(2);
}

void storeStaffStill(SalesFloor& floor, int post) {
  stage::Clip& figure = postFigure(floor, post);
  if (figure.currentFrame() <= 1) return;
  stage::Clip& motion = figure.child("mc_char").child("mc_char");
  motion.gotoAndStop(1);
}

void storeStaffOutSet(SalesFloor& floor) {
  for (int post = 1; post <= postCount; ++post) {
    if (floor.storeStaffNum[static_cast<std::size_t>(post)] > 0 ||
        postFigure(floor, post).currentFrame() > 1) {
      storeStaffStill(floor, post);
    }
  }
}

}  // namespace salesfloor
