// The visitor: one passer-by of the visited boutique's area at each set-up, who may walk in and tour the
// store along the route of its size, pausing at its points. It only looks: it buys, carries and pays nothing.
// The figures, routes and slot clocks are the sales floor's.
#include <cmath>
#include <string>

#include "data/walk_paths.h"
#include "floor/customers.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "platform/device.h"
#include "stage/clip.h"
#include "visit/visit_customer_rules.h"
#include "visit/visit_screen.h"
#include "widgets/customer_bubbles.h"

namespace visit {

namespace {

// Scales the random number by n and cuts it down to a whole number: with n = 9, 0.5 gives 4. The
// result stays within 0..n-1 only while random01 is below 1.
int visitDraw(game::mainclip& game, int n) {
  return static_cast<int>(std::floor(game.device.random01() * n));
}

void park(stage::Clip& move, data::PathPoint at) {
  move.setPos(at.x, at.y);
}

// Where both moving parts of every slot wait once the boutique is left or another one is loaded.
constexpr data::PathPoint customerLeftPos = {0, 48};

// Both figures of a kind to a pose; the upper one's frame before.
int figuresTo(game::mainclip& game, int kind, const char* pose) {
  // Only the upper figure's frame is read, as both are set to the same pose together. A null pose
  // reads the frame and changes nothing.
  stage::Clip& up = salesfloor::customerFigure(game, kind, true);
  const int before = up.currentFrame();
  if (pose) {
    up.gotoAndStop(pose);
    salesfloor::customerFigure(game, kind, false).gotoAndStop(pose);
  }
  return before;
}

}  // namespace

stage::Clip& VisitScreen::customerMove(int n, bool up) {
  return store()
      .child((up ? "mc_customer_up" : "mc_customer_down") + std::to_string(n))
      .child("mc_costomermove");
}

// Runs once per screen, although each boutique set-up calls it: later calls return at the flag, so
// frame scripts and field bindings are not made again.
void VisitScreen::customersArm() {
  if (customersArmed_) return;
  customersArmed_ = true;
  for (int n = 1; n <= customerSlotMaxNum; ++n) {
    stage::Clip* clock = &clip_->child("mc_customerinterval" + std::to_string(n));
    // One pass through frame 3 is a step of the walk, or the start of a pause.
    clock->setFrameScript(3, [this, clock, n] {
      // The slot is looked up afresh on each pass, so a slot freed in the meantime stops its own
      // clock at frame 1.
      const Slot& s = slot[static_cast<std::size_t>(n)];
      if (s.kind == 0) return clock->gotoAndStop(1);
      // Modes 1..3 are steps: 1 walks the street, 2 the store on the upper holder, 3 the store on
      // the lower holder. Modes 4..14 are pauses.
      if (s.mode == 1 || s.mode == 2 || s.mode == 3) {
        if (s.mode == 1)
          costomerMoveProc(n);
        else
          costomerStoreMoveProc(n);
        // A pause that began on this step starts on the next pass.
        if (slot[static_cast<std::size_t>(n)].kind != 0) clock->gotoAndPlay("move");
      } else if (s.mode >= 4 && s.mode <= 14) {
        clock->gotoAndPlay("stopmotion");
        customerStopMode(n);
      } else {
        clock->gotoAndStop(1);
      }
    });
    // The end of a pause. The walking pose is restored first, then the walk's mode and clock.
    clock->setFrameScript(28, [this, clock, n] {
      if (slot[static_cast<std::size_t>(n)].kind == 0) return clock->gotoAndStop(1);
      customerStartMode(n);
      customerStartMotionProc(n);
    });
  }
  game::Fields& fields = *game.fields;
  fields.bind("menuMC11.customerArray", customerArray);
  fields.bind("menuMC11.customerDuplicateArray", customerDuplicateArray);
  for (int n = 1; n <= customerSlotMaxNum; ++n) {
    const std::string k = std::to_string(n);
    Slot& s = slot[static_cast<std::size_t>(n)];
    fields.bind("menuMC11.isCustomerMove" + k, s.kind);
    fields.bind("menuMC11.isCustomerMoveMode" + k, s.mode);
    fields.bind("menuMC11.isCustomerMoveCount" + k, s.count);
  }
}

void VisitScreen::customerArrayInitSet() {
  customersArm();
  // An area outside 1..18 gives an empty list, so nobody appears. Area 1 gives nine kinds:
  // 101..104, 501..504 and 6. customerArray keeps the full list, while the duplicate is the pool
  // that draws take from.
  customerArray = visitCustomerKinds(game.gotoStoreUserMapAreaNum);
  customerDuplicateArray = customerArray;
  costomerAppearSet();
}

void VisitScreen::costomerAppearSet() {
  auto& pool = customerDuplicateArray;
  if (pool.empty()) return;
  const int p = static_cast<int>(pool.size());
  const auto i = static_cast<std::size_t>(visitDraw(game, p));
  const int kind = pool[i];
  // A drawn kind leaves the pool, so it cannot walk in two slots at once; freeSlot puts it back.
  // The loop below still uses p, the size before this removal, so the last kind left can take slot
  // 1.
  pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
  for (int n = 1; n <= std::min(p, customerSlotMaxNum); ++n) {
    Slot& s = slot[static_cast<std::size_t>(n)];
    if (s.kind != 0) continue;
    s = {};
    s.kind = kind;
    s.mode = 1;
    return costomerMoveStart(n);
  }
  // No free slot: the kind stays out of the pool until the next set-up builds it again.
}

// Expects the slot's kind to be set already. Both holders get their figure now, so a later layer
// change only has to move positions.
void VisitScreen::costomerMoveStart(int n) {
  const int kind = slot[static_cast<std::size_t>(n)].kind;
  for (bool up : {true, false}) {
    stage::Clip& move = customerMove(n, up);
    move.setVisible(true);
    stage::Clip& load = move.child("mc_customerload");
    // An earlier visitor may have left this holder mirrored at -1, since freeing a slot does not
    // reset the scale.
    load.setScaleX(1);
    load.clearChildren();
    load.addChild(salesfloor::customerFigure(game, kind, up).ptr());
  }
  customerStancChange(1, n);
  clip_->child("mc_customerinterval" + std::to_string(n)).gotoAndPlay("move");
}

namespace {

// The slot back in the pool's keeping: figures off, marks at rest, its kind drawable again.
void freeSlot(VisitScreen& v, int n, bool parked) {
  VisitScreen::Slot& s = v.slot[static_cast<std::size_t>(n)];
  for (bool up : {true, false}) {
    stage::Clip& move = v.customerMove(n, up);
    if (parked) park(move, data::customerParkedPos);
    move.child("mc_shoppingbag").gotoAndStop(1);
    move.child("mc_customerload").clearChildren();
  }
  // The kind must go back before the reset below, which zeroes it.
  if (s.kind != 0) v.customerDuplicateArray.push_back(s.kind);
  s = {};
}

}  // namespace

// One step along the street. count is the index of the next point, so reaching the path's size
// means the walk is over and the slot is freed where it stands. Only the upper part moves here.
void VisitScreen::costomerMoveProc(int n) {
  Slot& s = slot[static_cast<std::size_t>(n)];
  const int size = game.gotoStoreUserStoreSizeNum;
  const auto street = data::customerMovePath(data::WalkPath::Street, size);
  if (s.count >= static_cast<int>(street.size())) return freeSlot(*this, n, false);
  const data::PathPoint at = street[static_cast<std::size_t>(s.count)];
  customerMove(n, true).setPos(at.x, at.y);
  ++s.count;
  // count is already raised, so an index of k matches just after the k-th point was placed.
  // Entering sets mode 2 and count 0, and the next pass then follows the store path.
  if (s.count == data::streetEntryCheckIndex(size)) customerEntryCheck(n);
  costomerHitCheck(n);
}

void VisitScreen::customerEntryCheck(int n) {
  // An even chance: a draw of 1 walks in, a 0 goes on along the street.
  if (visitDraw(game, 2) == 1) customerEntryStart(n);
}

void VisitScreen::customerEntryStart(int n) {
  Slot& s = slot[static_cast<std::size_t>(n)];
  s.mode = 2;
  // Both paths share count, so the store walk has to start again from 0.
  s.count = 0;
  clip_->child("mc_customerinterval" + std::to_string(n)).gotoAndPlay("move");
}

void VisitScreen::costomerStoreMoveProc(int n) {
  Slot& s = slot[static_cast<std::size_t>(n)];
  const int size = game.gotoStoreUserStoreSizeNum;
  const auto path = data::customerMovePath(data::WalkPath::Store, size);
  if (s.count >= static_cast<int>(path.size())) return freeSlot(*this, n, true);
  const data::PathPoint at = path[static_cast<std::size_t>(s.count)];
  customerMove(n, s.mode != 3).setPos(at.x, at.y);
  ++s.count;
  // Points are compared with the raised count: in size 1, point 20 acts once path index 19 is
  // placed, and its stop 1 turns mode 2 into 4. Size 3 has a twentieth point, for which
  // visitorAction returns an empty action.
  const auto points = visitorActionNumArray(size);
  for (std::size_t position = 0; position < points.size(); ++position) {
    if (points[position] != s.count) continue;
    const VisitorAction a = visitorAction(size, static_cast<int>(position));
    if (a.stance != 0) customerStancChange(a.stance, n);
    // Comes before the stop, because it sets the walking mode that a stop saves in prevMode.
    if (a.layer != 0) customerUpDownChange(a.layer, n);
    // A post reacts only when gotoStoreStaffSet put a person there.
    if (a.staffPost != 0 && storeStaffNum[static_cast<std::size_t>(a.staffPost)] != 0)
      mcStaffActionProc(a.staffPost, 2, a.staffPose);
    if (a.stop != 0) customerStopMotionMode(a.stop, n);
    if (a.clearOverlap)
      for (Slot& other : slot) other.checkNum = 0;
  }
}

// Stop codes 1..11 become modes 4..14, so code 7 gives mode 10. prevMode keeps 2 or 3, so the walk
// resumes on the same holder.
void VisitScreen::customerStopMotionMode(int code, int n) {
  Slot& s = slot[static_cast<std::size_t>(n)];
  s.prevMode = s.mode;
  s.mode = code == 11 ? 14 : code + 3;
  customerStopMotionProc(code, n);
}

void VisitScreen::customerStopMotionProc(int code, int n) {
  stage::Clip& effect = widgets::customerBubbles(store(), n, true).child("mc_customereffect");
  if (code == 1) effect.gotoAndPlay("effect1");
  if (code == 10) effect.gotoAndPlay("effect3");
  if (code == 7) dressRoomUseProc(n);
}

void VisitScreen::dressRoomUseProc(int) {}

void VisitScreen::customerStopMode(int n) {
  const int kind = slot[static_cast<std::size_t>(n)].kind;
  if (kind == 0) return;
  // The facing is read from the frame before the pose changes it: 1 or 5 pauses facing front, any
  // other frame facing back.
  const int frame = figuresTo(game, kind, nullptr);
  figuresTo(game, kind, frame == 1 || frame == 5 ? "front_stop" : "back_stop");
}

void VisitScreen::customerStartMode(int n) {
  const int kind = slot[static_cast<std::size_t>(n)].kind;
  if (kind == 0) return;
  // A visitor carries nothing, so it never takes the carrying pose.
  const int frame = figuresTo(game, kind, nullptr);
  figuresTo(game, kind, frame == 3 || frame == 5 ? "front" : "back");
}

// count is left alone, so the walk goes on from the point after the pause.
void VisitScreen::customerStartMotionProc(int n) {
  Slot& s = slot[static_cast<std::size_t>(n)];
  s.mode = s.prevMode;
  clip_->child("mc_customerinterval" + std::to_string(n)).gotoAndPlay("move");
}

// Stances 1 and 2 change the pose of both figures. 3 and 4 flip the clip that holds them instead,
// so the mirroring lasts through later pose changes.
void VisitScreen::customerStancChange(int k, int n) {
  const int kind = slot[static_cast<std::size_t>(n)].kind;
  if (kind == 0) return;
  if (k == 1 || k == 2) figuresTo(game, kind, k == 1 ? "front" : "back");
  if (k == 3 || k == 4)
    for (bool up : {true, false}) customerMove(n, up).child("mc_customerload").setScaleX(k == 4 ? -1 : 1);
}

void VisitScreen::customerUpDownChange(int d, int n) {
  if (d != 1 && d != 2) return;
  const bool toDown = d == 1;
  stage::Clip& from = customerMove(n, toDown);
  stage::Clip& to = customerMove(n, !toDown);
  slot[static_cast<std::size_t>(n)].mode = toDown ? 3 : 2;
  // The position must be copied before `from` is parked, or the visitor would jump to the parking
  // place.
  to.setPos(from.x(), from.y());
  park(from, data::visitCustomerParkedPos);
}

// Called on street steps only. Overlapping slots are handled while both flags are 0, at most one
// pair a step; moving apart clears both flags, so the next meeting counts again.
void VisitScreen::costomerHitCheck(int n) {
  const stage::Rect bounds = customerMove(n, true).stageBounds();
  for (int m = 1; m <= customerSlotMaxNum; ++m) {
    if (m == n) continue;
    Slot& a = slot[static_cast<std::size_t>(n)];
    Slot& b = slot[static_cast<std::size_t>(m)];
    if (!bounds.overlaps(customerMove(m, true).stageBounds())) {
      a.checkNum = b.checkNum = 0;
      continue;
    }
    if (a.checkNum == 0 && b.checkNum == 0) return costomerHitCheckProc(n, m);
  }
}

void VisitScreen::costomerHitCheckProc(int n, int m) {
  slot[static_cast<std::size_t>(n)].checkNum = slot[static_cast<std::size_t>(m)].checkNum = 1;
  stage::Clip& view = store();
  stage::Clip& a = view.child("mc_customer_up" + std::to_string(n));
  stage::Clip& b = view.child("mc_customer_up" + std::to_string(m));
  const stage::Clip& moveA = a.child("mc_costomermove");
  const stage::Clip& moveB = b.child("mc_costomermove");
  // A larger y belongs in front. With n at y 300 and child index 4, and m at y 280 and index 6,
  // the two holders swap.
  if (moveA.y() > moveB.y() && view.childIndex(a) < view.childIndex(b)) view.swapChildren(a, b);
}

// The tear-down's part of the visitor and the pick-ups: the bubbles go and every slot is freed.
void VisitScreen::customersOutSet() {
  for (int n = 1; n <= receiveClipMaxNum; ++n) receiveClip(n).setVisible(false);
  for (int n = 1; n <= customerSlotMaxNum; ++n) {
    // Stopping the clock first keeps a pending step from moving a slot that is being emptied.
    clip_->child("mc_customerinterval" + std::to_string(n)).gotoAndStop(1);
    for (bool up : {true, false}) {
      stage::Clip& move = customerMove(n, up);
      park(move, customerLeftPos);
      move.child("mc_shoppingbag").gotoAndStop(1);
      move.child("mc_customerload").clearChildren();
    }
    // The kind is not returned to the pool here, as customerArrayInitSet rebuilds the pool at the
    // next set-up.
    slot[static_cast<std::size_t>(n)] = {};
  }
}

}  // namespace visit
