// The mystery house's room: the board that the screen walks by name, the objects' frames, and that a
// closed object hides the diamond or the gift box lying at its corner.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/game_assets.h"
#include "platform/renderer.h"
#include "sidegames/mystery_screen.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "support/art_fixture.h"

namespace {

// The hiding places the screen uses, object 1 first: a diamond goes at (x, y), the centre from the size.
using Place = sidegames::MysterySpot;
Place place(int k) {
  return sidegames::mysterySpot(k);
}

// The objects whose tap area is not their rectangle: the letter 39 reaches round its small drawing, and
// the easel 25 is drawn narrower than its place, leaving the jewel box 24 behind it its own taps.
struct TapArea {
  int k;
  stage::Rect hit;
};
constexpr TapArea ownTapAreas[] = {{39, {-10, -10, 46, 44}}, {25, {0, 0, 52, 84}}};

stage::Rect tapArea(int k) {
  for (const TapArea& t : ownTapAreas)
    if (t.k == k) return t.hit;
  const Place p = place(k);
  return {0, 0, static_cast<double>(p.width), static_cast<double>(p.height)};
}

struct MysteryRoom : testing_support::ArtFixture {
  std::shared_ptr<stage::Clip> sheet;
  // The board as the contact sheet lays it out with the screen's template.
  std::shared_ptr<stage::Clip> board() {
    sheet = art.create("sheet.mysteryroom");
    auto b = sheet->child("mc_board").ptr();
    b->removeFromParent();
    return b;
  }
  // The board on the stage as the screen shows it, every object taking taps.
  std::shared_ptr<stage::Clip> shownBoard() {
    auto b = board();
    st.root().addChild(b);
    b->setPos(56, 48);
    b->setScale(0.82);
    for (int k = 1; k <= 41; ++k)
      b->child("mc_object" + std::to_string(k)).onPress([](stage::PointerEvent&) {});
    return b;
  }
};

bool drawsPicture(const stage::Clip& c) {
  if (c.picture()) return true;
  for (auto& k : c.children())
    if (drawsPicture(*k)) return true;
  return false;
}

TEST_F(MysteryRoom, TheBoardHoldsItsPiecesInDepthOrderAtTheirPlaces) {
  auto b = board();
  std::vector<std::string> want = {"mc_mysteryhousebg"};
  for (int i = 1; i <= 5; ++i) want.push_back("mc_diamond" + std::to_string(i));
  want.push_back("mc_eventitem");
  for (int k = 1; k <= 41; ++k) want.push_back("mc_object" + std::to_string(k));
  want.push_back("mc_effect");
  std::vector<std::string> names;
  for (const auto& c : b->children()) names.push_back(c->name());
  EXPECT_EQ(names, want);

  for (int k = 1; k <= 41; ++k) {
    const Place p = place(k);
    auto& o = b->child("mc_object" + std::to_string(k));
    EXPECT_EQ(o.x(), p.x) << k;
    EXPECT_EQ(o.y(), p.y) << k;
    const stage::Rect hit = o.ownBounds();  // an object's own bounds are its tap area
    const stage::Rect want = tapArea(k);
    EXPECT_EQ(hit.x, want.x) << k;
    EXPECT_EQ(hit.y, want.y) << k;
    EXPECT_EQ(hit.w, want.w) << k;
    EXPECT_EQ(hit.h, want.h) << k;
  }
  for (const char* parked : {"mc_diamond1", "mc_diamond5", "mc_eventitem", "mc_effect"}) {
    EXPECT_EQ(b->child(parked).x(), -100) << parked;
    EXPECT_EQ(b->child(parked).y(), 0) << parked;
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Laid out as the screen shows it, every object takes a tap somewhere that no object in front covers.
TEST_F(MysteryRoom, EveryObjectTakesATapWhereNothingInFrontCoversIt) {
  auto b = shownBoard();
  for (int k = 1; k <= 41; ++k) {
    const Place p = place(k);
    bool found = false;
    for (int y = p.y + 2; y < p.y + p.height && !found; y += 4)
      for (int x = p.x + 2; x < p.x + p.width && !found; x += 4) {
        bool covered = false;
        for (int j = k + 1; j <= 41; ++j) {
          const Place q = place(j);
          const stage::Rect t = tapArea(j);
          const double qx = q.x + t.x, qy = q.y + t.y;
          covered = covered || (x >= qx - 1 && x <= qx + t.w && y >= qy - 1 && y <= qy + t.h);
        }
        if (covered) continue;
        found = true;
        EXPECT_EQ(st.hitTop({56 + x * 0.82, 48 + y * 0.82}), &b->child("mc_object" + std::to_string(k))) << k;
      }
    EXPECT_TRUE(found) << k;
  }
  b->removeFromParent();
}

// On the screen's board (at 0.82) the small things still take a finger: the letter's tap area is some 36
// by 36 points, and the jewel box takes taps across its front, beside the easel.
TEST_F(MysteryRoom, SmallObjectsTakeAFingersTap) {
  auto b = shownBoard();
  const auto at = [](double x, double y) { return stage::Point{56 + x * 0.82, 48 + y * 0.82}; };
  EXPECT_GE(tapArea(39).w * 0.82, 36);
  EXPECT_GE(tapArea(39).h * 0.82, 36);
  for (const auto& [x, y] : {std::pair{426.0, 403.0}, {466.0, 442.0}, {447.0, 423.0}})
    EXPECT_EQ(st.hitTop(at(x, y)), &b->child("mc_object39")) << x << "," << y;
  for (const auto& [x, y] : {std::pair{421.0, 240.0}, {430.0, 258.0}, {445.0, 235.0}})
    EXPECT_EQ(st.hitTop(at(x, y)), &b->child("mc_object24")) << x << "," << y;
  EXPECT_EQ(st.hitTop(at(390, 270)), &b->child("mc_object25"));  // the easel keeps its own
  b->removeFromParent();
}

// 1 closed and still, 2..11 a blink that keeps looping, 12 gone and still.
TEST_F(MysteryRoom, AnObjectRestsClosedBlinksInALoopAndStaysGone) {
  for (int k = 1; k <= 41; ++k) {
    auto o = art.create("mysteryobject" + std::to_string(k));
    st.root().addChild(o);
    ASSERT_EQ(o->totalFrames(), 12) << k;
    st.step();
    EXPECT_EQ(o->currentFrame(), 1) << k;
    EXPECT_FALSE(o->isPlaying()) << k;
    EXPECT_TRUE(drawsPicture(*o)) << k;
    o->gotoAndPlay(2);
    for (int i = 0; i < 37; ++i) {
      st.step();
      ASSERT_GE(o->currentFrame(), 2) << k;
      ASSERT_LE(o->currentFrame(), 11) << k;
    }
    EXPECT_TRUE(o->isPlaying()) << k;
    o->gotoAndPlay(12);
    st.step();
    EXPECT_EQ(o->currentFrame(), 12) << k;
    EXPECT_FALSE(o->isPlaying()) << k;
    o->removeFromParent();
  }
}

TEST_F(MysteryRoom, TheGainSparkleRestsThenBurstsOnceAndStopsOnItsLastFrame) {
  auto fx = art.create("mysteryhousegainclip");
  st.root().addChild(fx);
  ASSERT_EQ(fx->totalFrames(), 12);
  st.step();
  EXPECT_EQ(fx->currentFrame(), 1);
  EXPECT_FALSE(drawsPicture(*fx));
  fx->gotoAndPlay(2);
  st.step();
  EXPECT_TRUE(drawsPicture(*fx));
  for (int i = 0; i < 20; ++i) st.step();
  EXPECT_EQ(fx->currentFrame(), 12);
  EXPECT_FALSE(fx->isPlaying());
  EXPECT_FALSE(drawsPicture(*fx));
  fx->removeFromParent();
}

// The ottoman's corner lies on the armchair's seat behind it: what hides there shows once both are gone.
constexpr struct { int object, alsoOpen; } kAlsoOpen[] = {{19, 17}};

// A diamond or the gift box put at an object's place does not show while that object is closed, and
// does once it is gone: drawn both ways, the corner differs only when the object has gone.
TEST_F(MysteryRoom, EveryClosedObjectHidesWhatLiesAtItsCorner) {
  auto b = board();
  st.root().addChild(b);
  constexpr int W = 800, H = 480, at = 100, side = 26;
  std::vector<std::uint32_t> bare(W * H), with(W * H);
  const auto differing = [&] {
    int n = 0;
    for (int y = at; y < at + side; ++y)
      for (int x = at; x < at + side; ++x) {
        const std::uint32_t a = bare[y * W + x], c = with[y * W + x];
        for (int s = 0; s < 24; s += 8)
          if (std::abs(int((a >> s) & 255) - int((c >> s) & 255)) > 40) {
            ++n;
            break;
          }
      }
    return n;
  };
  auto& r = testing_support::sharedRenderer();
  for (const char* piece : {"mc_diamond1", "mc_eventitem"}) {
    auto& hidden = b->child(piece);
    for (int k = 1; k <= 41; ++k) {
      const Place p = place(k);
      auto& o = b->child("mc_object" + std::to_string(k));
      b->setPos(at - p.x, at - p.y);
      hidden.setPos(-100, 0);
      r.draw(st, bare.data(), W, H, W * 4);
      hidden.setPos(p.x, p.y);
      r.draw(st, with.data(), W, H, W * 4);
      EXPECT_EQ(differing(), 0) << piece << " shows under object " << k;
      o.gotoAndStop(12);
      int other = 0;
      for (const auto& a : kAlsoOpen)
        if (a.object == k) other = a.alsoOpen;
      if (other) b->child("mc_object" + std::to_string(other)).gotoAndStop(12);
      hidden.setPos(-100, 0);
      r.draw(st, bare.data(), W, H, W * 4);
      hidden.setPos(p.x, p.y);
      r.draw(st, with.data(), W, H, W * 4);
      EXPECT_GT(differing(), 60) << piece << " stays hidden when object " << k << " has gone";
      o.gotoAndStop(1);
      if (other) b->child("mc_object" + std::to_string(other)).gotoAndStop(1);
      hidden.setPos(-100, 0);
    }
  }
  b->removeFromParent();
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
