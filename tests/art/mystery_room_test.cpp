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
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "support/game_fixture.h"

namespace {

struct Place {
  int x, y, w, h;
};
// The hiding places, object 1 first: the screen puts a diamond at (x, y) and finds the centre from w, h.
constexpr Place kPlaces[41] = {
    {11, 59, 54, 111},   {123, 21, 76, 79},   {216, 4, 75, 37},     {187, 61, 67, 62},   {246, 50, 37, 34},
    {312, 30, 79, 46},   {355, 112, 62, 144}, {425, 147, 170, 203}, {593, 27, 100, 106}, {739, 66, 62, 64},
    {744, 132, 67, 65},  {692, 110, 40, 55},  {639, 97, 61, 50},    {561, 156, 66, 160}, {484, 191, 60, 70},
    {594, 221, 131, 83}, {667, 231, 93, 121}, {735, 233, 83, 73},   {717, 288, 123, 76}, {630, 286, 65, 47},
    {513, 268, 33, 79},  {466, 258, 42, 41},  {437, 240, 40, 55},   {401, 227, 54, 38},  {367, 216, 65, 84},
    {326, 203, 80, 46},  {182, 193, 90, 68},  {113, 164, 79, 99},   {25, 228, 91, 96},   {161, 288, 74, 97},
    {18, 403, 93, 55},   {51, 449, 108, 76},  {89, 375, 67, 38},    {121, 357, 57, 49},  {162, 391, 45, 52},
    {217, 341, 129, 74}, {274, 312, 88, 120}, {324, 411, 35, 34},   {434, 411, 26, 25},  {485, 357, 80, 78},
    {623, 383, 64, 77},
};

struct MysteryRoom : ::testing::Test {
  stage::Stage st;
  stage::Library art{st};
  std::vector<std::string> errors;
  std::shared_ptr<stage::Clip> sheet;
  void SetUp() override {
    st.setTextMeasure(&testing_support::sharedRenderer());
    st.setErrorSink([this](const std::string& m) { errors.push_back(m); });
    app::loadAssets(st, art);
  }
  // The board as the contact sheet lays it out with the screen's template.
  std::shared_ptr<stage::Clip> board() {
    sheet = art.create("sheet.mysteryroom");
    auto b = sheet->child("mc_board").ptr();
    b->removeFromParent();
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
    const Place& p = kPlaces[k - 1];
    auto& o = b->child("mc_object" + std::to_string(k));
    EXPECT_EQ(o.x(), p.x) << k;
    EXPECT_EQ(o.y(), p.y) << k;
    const stage::Rect hit = o.ownBounds();  // an object's own bounds are its tap area
    EXPECT_EQ(hit.x, 0) << k;
    EXPECT_EQ(hit.y, 0) << k;
    EXPECT_EQ(hit.w, p.w) << k;
    EXPECT_EQ(hit.h, p.h) << k;
  }
  for (const char* parked : {"mc_diamond1", "mc_diamond5", "mc_eventitem", "mc_effect"}) {
    EXPECT_EQ(b->child(parked).x(), -100) << parked;
    EXPECT_EQ(b->child(parked).y(), 0) << parked;
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Laid out as the screen shows it, every object takes a tap somewhere that no object in front covers.
TEST_F(MysteryRoom, EveryObjectTakesATapWhereNothingInFrontCoversIt) {
  auto b = board();
  st.root().addChild(b);
  b->setPos(56, 48);
  b->setScale(0.82);
  for (int k = 1; k <= 41; ++k)
    b->child("mc_object" + std::to_string(k)).onPress([](stage::PointerEvent&) {});
  for (int k = 1; k <= 41; ++k) {
    const Place& p = kPlaces[k - 1];
    bool found = false;
    for (int y = p.y + 2; y < p.y + p.h && !found; y += 4)
      for (int x = p.x + 2; x < p.x + p.w && !found; x += 4) {
        bool covered = false;
        for (int j = k + 1; j <= 41; ++j) {
          const Place& q = kPlaces[j - 1];
          covered = covered || (x >= q.x - 1 && x <= q.x + q.w && y >= q.y - 1 && y <= q.y + q.h);
        }
        if (covered) continue;
        found = true;
        EXPECT_EQ(st.hitTop({56 + x * 0.82, 48 + y * 0.82}), &b->child("mc_object" + std::to_string(k))) << k;
      }
    EXPECT_TRUE(found) << k;
  }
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
      const Place& p = kPlaces[k - 1];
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
