// The window draws only what changed: the pixels it keeps must always equal a whole drawing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "platform/renderer.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "support/game_fixture.h"

namespace {

constexpr int kW = 1280, kH = 768;

// Pixels that differ by more than the rounding of a turned or scaled picture, which steps across its
// source from where the drawn part begins: a missed change leaves stale pixels far off the right ones.
int differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8)
      if (std::abs(int((a[i] >> shift) & 255) - int((b[i] >> shift) & 255)) > 2) {
        ++n;
        break;
      }
  return n;
}

std::shared_ptr<stage::Picture> square(stage::Stage& st, const char* fill) {
  auto p = std::make_shared<stage::Picture>();
  p->box = {0, 0, 40, 40};
  p->setSvg(
      stage::svgDocument(std::string("<rect width=\"40\" height=\"40\" fill=\"") + fill + "\"/>", p->box));
  p->id = st.nextPictureId();
  return p;
}

// A picture of w x h whose ink is only the given SVG.
std::shared_ptr<stage::Picture> drawing(stage::Stage& st, double w, double h, const std::string& body) {
  auto p = std::make_shared<stage::Picture>();
  p->box = {0, 0, w, h};
  p->setSvg(stage::svgDocument(body, p->box));
  p->id = st.nextPictureId();
  return p;
}

bool covers(const std::vector<stage::Rect>& rects, const stage::Rect& r) {
  for (const auto& c : rects)
    if (c.x <= r.x && c.y <= r.y && c.x + c.w >= r.x + r.w && c.y + c.h >= r.y + r.h) return true;
  return false;
}

TEST(DrawnChanges, OnlyWhatMovedIsDrawnAgainAndTheResultIsTheWholePicture) {
  stage::Stage st;
  platform::Renderer renderer;
  st.setTextMeasure(&renderer);
  auto a = stage::Clip::make(st, "a"), b = stage::Clip::make(st, "b");
  a->setPicture(square(st, "#c04060"));
  b->setPicture(square(st, "#4060c0"));
  a->setPos(100, 100), b->setPos(120, 110);
  st.root().addChild(a), st.root().addChild(b);
  std::vector<std::uint32_t> kept(kW * kH), whole(kW * kH);
  auto changes = [&] { return renderer.drawChanges(st, kept.data(), kW, kH, kW * 4); };
  auto matches = [&] {
    renderer.draw(st, whole.data(), kW, kH, kW * 4);
    return differing(kept, whole);
  };
  const auto first = changes();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].w * first[0].h, double(kW) * kH);
  EXPECT_TRUE(changes().empty()) << "nothing changed, nothing is drawn";
  a->setPos(300, 200);  // the stage is drawn 1.6 times larger: old and new places in window pixels
  const auto moved = changes();
  EXPECT_TRUE(covers(moved, {160, 160, 64, 64}) && covers(moved, {480, 320, 64, 64}));
  double area = 0;
  for (const auto& r : moved) area += r.w * r.h;
  EXPECT_LT(area, kW * kH / 20.0);
  EXPECT_EQ(matches(), 0);
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"hidden", [&] { b->setVisible(false); }},
      {"shown again", [&] { b->setVisible(true); }},
      {"overlapping, then the order turned",
       [&] { a->setPos(110, 105), changes(), st.root().swapChildren(*a, *b); }},
      {"faded", [&] { b->setAlpha(0.4); }},
      {"another picture", [&] { a->setPicture(square(st, "#40c060")); }},
      {"turned", [&] { a->setRotation(30); }},
      {"taken away", [&] { a->removeFromParent(); }},
  };
  for (const auto& c : cases) {
    c.change();
    changes();
    EXPECT_EQ(matches(), 0) << c.what;
    EXPECT_TRUE(changes().empty()) << c.what;
  }
  // An upright picture lies on whole pixels: a drift that does not reach the next one draws nothing, and
  // the pixel it reaches at last is drawn (the stage is drawn 1.6 times larger: 192.32, then 192.64).
  b->setX(120.2);
  EXPECT_TRUE(changes().empty()) << "a fifth of a pixel";
  EXPECT_EQ(matches(), 0);
  b->setX(120.4);
  EXPECT_TRUE(covers(changes(), {192, 176, 65, 64}));
  EXPECT_EQ(matches(), 0);
}

TEST(DrawnChanges, AWiderWindowKeepsItsBarsWhereAPictureLeftThem) {
  constexpr int w = 1500, h = 768;  // bars of 110 pixels at either side
  stage::Stage st;
  platform::Renderer renderer;
  st.setTextMeasure(&renderer);
  auto a = stage::Clip::make(st, "a");
  a->setPicture(square(st, "#c04060"));
  a->setPos(-20, 100);  // half of it off the stage, over the left bar
  st.root().addChild(a);
  std::vector<std::uint32_t> kept(w * h), whole(w * h);
  renderer.drawChanges(st, kept.data(), w, h, w * 4);
  for (const stage::Point to : {stage::Point{300, 200}, stage::Point{-20, 300}, stage::Point{400, 100}}) {
    a->setPos(to.x, to.y);
    renderer.drawChanges(st, kept.data(), w, h, w * 4);
    renderer.draw(st, whole.data(), w, h, w * 4);
    EXPECT_EQ(differing(kept, whole), 0) << "at " << to.x << ", " << to.y;
  }
}

// Parts of the picture that nothing changed are laid again as they were, without a walk below them: a
// change deep inside a still holder, to a holder around still children, to a mask that lies elsewhere, to
// the words, the language or the focus must still reach the pixels.
TEST(DrawnChanges, ADeepOrFarChangeReachesThePixelsWhileTheRestIsLaidAsItWas) {
  stage::Stage st;
  platform::Renderer renderer;
  st.setTextMeasure(&renderer);
  st.words().load("w.tsv", "# Words of a test\nhello\t안녕\tHello\n");
  auto make = [&](stage::Clip& parent, const char* name, const char* fill, double x, double y) {
    auto c = stage::Clip::make(st, name);
    if (fill) c->setPicture(square(st, fill));
    c->setPos(x, y);
    parent.addChild(c);
    return c;
  };
  auto holder = make(st.root(), "holder", nullptr, 50, 50);
  auto inner = make(*holder, "inner", "#c04060", 0, 0);
  auto deep = make(*inner, "deep", "#4060c0", 30, 10);
  auto still = make(*holder, "still", "#40c060", 200, 0);
  auto masked = make(st.root(), "masked", "#806020", 400, 100);
  auto window = make(st.root(), "window", "#000000", 410, 110);
  masked->setMask(window.get());
  auto caption = [&](const char* name, const char* key, double y) {
    stage::TextBox words;
    words.box = {0, 0, 200, 30};
    words.key = key;
    make(st.root(), name, nullptr, 100, y)->setTextBox(words);
  };
  caption("caption", "hello", 300);
  caption("later", "later", 350);  // its words are read after it is first drawn
  auto field = [&](const char* name, double y) {
    auto f = make(st.root(), name, nullptr, 400, y);
    stage::TextBox tb;
    tb.box = {0, 0, 200, 30};
    tb.input = true;
    tb.text = name;
    f->setTextBox(tb);
    return f;
  };
  auto one = field("one", 300), two = field("two", 350);
  std::vector<std::uint32_t> kept(kW * kH), whole(kW * kH);
  auto changes = [&] { return renderer.drawChanges(st, kept.data(), kW, kH, kW * 4); };
  changes();
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"a grandchild moved", [&] { deep->setPos(60, 20); }},
      {"its holder moved, the children as they were", [&] { holder->setPos(80, 60); }},
      {"a grandchild turned", [&] { deep->setRotation(20); }},
      {"its holder faded", [&] { holder->setAlpha(0.5); }},
      {"a grandchild hidden", [&] { deep->setVisible(false); }},
      {"shown again", [&] { deep->setVisible(true); }},
      {"a grandchild given another picture", [&] { deep->setPicture(square(st, "#202020")); }},
      {"a child added deep down", [&] { make(*deep, "added", "#a0a0f0", 10, 10); }},
      {"the mask moved, the masked clip as it was", [&] { window->setPos(380, 90); }},
      {"the mask taken away", [&] { masked->setMask(nullptr); }},
      {"another language", [&] { st.setLanguage("en"); }},
      {"the words read again", [&] { st.words().load("w2.tsv", "# Words of a test\nlater\t나중\tLater\n"); }},
      {"a field focused", [&] { st.focus(one.get()); }},
      {"the focus moved", [&] { st.focus(two.get()); }},
      {"typed into", [&] { st.textInput("x"); }},
      {"a still child taken away", [&] { still->removeFromParent(); }},
  };
  for (const auto& c : cases) {
    c.change();
    changes();
    renderer.draw(st, whole.data(), kW, kH, kW * 4);
    EXPECT_EQ(differing(kept, whole), 0) << c.what;
    EXPECT_TRUE(changes().empty()) << c.what;
  }
}

// A stage drawn as the window draws it: the pixels it keeps, and a whole drawing to hold them against.
struct Drawer {
  stage::Stage st;
  platform::Renderer renderer;
  std::vector<std::uint32_t> kept = std::vector<std::uint32_t>(kW * kH), whole = kept;
  Drawer() { st.setTextMeasure(&renderer); }
  std::vector<stage::Rect> changes() { return renderer.drawChanges(st, kept.data(), kW, kH, kW * 4); }
  int stale() {
    renderer.draw(st, whole.data(), kW, kH, kW * 4);
    return differing(kept, whole);
  }
  std::shared_ptr<stage::Clip> add(const char* name, std::shared_ptr<stage::Picture> p, double x, double y) {
    auto c = stage::Clip::make(st, name);
    c->setPicture(std::move(p));
    c->setPos(x, y);
    st.root().addChild(c);
    return c;
  }
};

// What changes only beneath an opaque picture that stays as it was shows nowhere and is not drawn; a
// change that reaches out from under it, or above it, or to the cover itself is.
TEST(DrawnChanges, AChangeHiddenUnderAStillOpaquePictureIsNotDrawn) {
  Drawer w;
  auto under = w.add("under", square(w.st, "#c04060"), 150, 150);
  auto cover = w.add(
      "cover", drawing(w.st, 200, 200, "<rect width=\"200\" height=\"200\" rx=\"20\" fill=\"#f0e0c0\"/>"),
      100, 100);
  auto over = w.add("over", square(w.st, "#4060c0"), 200, 200);
  w.changes();
  const struct {
    const char* what;
    std::function<void()> change;
    bool drawn;
  } cases[] = {
      {"moved beneath it", [&] { under->setPos(180, 170); }, false},
      {"turned beneath it", [&] { under->setRotation(30); }, false},
      {"given another picture beneath it", [&] { under->setPicture(square(w.st, "#40c060")); }, false},
      {"reaching out from under it", [&] { under->setPos(280, 150); }, true},
      {"back under it", [&] { under->setPos(150, 150); }, true},
      {"beneath its rounded corner", [&] { under->setPos(95, 95); }, true},
      {"moved above it", [&] { over->setPos(150, 210); }, true},
      {"raised above it", [&] { w.st.root().swapChildren(*under, *over); }, true},
      {"the cover faded", [&] { cover->setAlpha(0.6); }, true},
      {"beneath a faded cover", [&] { over->setPos(160, 160); }, true},
      {"the cover whole again, then moved", [&] { cover->setAlpha(1), w.changes(), cover->setPos(120, 110); },
       true},
  };
  for (const auto& c : cases) {
    c.change();
    EXPECT_EQ(!w.changes().empty(), c.drawn) << c.what;
    EXPECT_EQ(w.stale(), 0) << c.what;
  }
}

// A picture reaches only the pixels its ink covers, upright or turned, once it was drawn so: a change to
// a large picture with a little ink in a corner draws that corner's place again, not its whole box.
TEST(DrawnChanges, APictureReachesOnlyWhereItsInkLies) {
  Drawer w;
  auto a = w.add("a", drawing(w.st, 300, 300, "<circle cx=\"30\" cy=\"30\" r=\"20\" fill=\"#c04060\"/>"), 100,
                 100);
  w.changes();
  a->setRotation(4), w.changes(), a->setRotation(0), w.changes();  // its rasters, upright and turned, made
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"moved upright", [&] { a->setPos(130, 120); }},
      {"turned", [&] { a->setRotation(4); }},
      {"turned further", [&] { a->setRotation(7); }},
      {"upright again", [&] { a->setRotation(0); }},
  };
  for (const auto& c : cases) {
    c.change();
    double area = 0;
    for (const auto& r : w.changes()) area += r.w * r.h;
    // Two places of a disc 64 pixels across, not of a box of 480.
    EXPECT_LT(area, 2 * 90.0 * 90) << c.what;
    EXPECT_EQ(w.stale(), 0) << c.what;
  }
}

class DrawnGame : public testing_support::GameFixture {};

TEST_F(DrawnGame, TheAnimatedTitleKeptFromChangesEqualsItsWholeDrawing) {
  platform::Renderer renderer;
  std::vector<std::uint32_t> kept(kW * kH), whole(kW * kH);
  std::size_t partial = 0;
  for (int i = 1; i <= 96; ++i) {
    steps(1);
    const auto rects = renderer.drawChanges(app->stage, kept.data(), kW, kH, kW * 4);
    double area = 0;
    for (const auto& r : rects) area += r.w * r.h;
    partial += area < double(kW) * kH / 2;
    if (i % 12 == 0) {
      renderer.draw(app->stage, whole.data(), kW, kH, kW * 4);
      ASSERT_EQ(differing(kept, whole), 0) << "after step " << i;
    }
  }
  EXPECT_GT(partial, 48u) << "most steps of the title draw a small part of it";
}

// The window draws only when the stage says something changed: a step that marks nothing must change
// nothing drawn, and most steps of the resting title (its loops coming round) mark something small.
TEST_F(DrawnGame, TheTitleDrawnOnlyWhenMarkedEqualsItsWholeDrawing) {
  platform::Renderer renderer;
  std::vector<std::uint32_t> kept(kW * kH), whole(kW * kH);
  renderer.drawChanges(app->stage, kept.data(), kW, kH, kW * 4);
  app->stage.clearDirty();
  for (int i = 1; i <= 240; ++i) {
    steps(1);
    if (app->stage.dirty()) {
      renderer.drawChanges(app->stage, kept.data(), kW, kH, kW * 4);
      app->stage.clearDirty();
    }
    if (i % 24 == 0) {
      renderer.draw(app->stage, whole.data(), kW, kH, kW * 4);
      ASSERT_EQ(differing(kept, whole), 0) << "after step " << i;
    }
  }
}

TEST(DrawnChanges, AFrameThatChangesNothingLeavesTheStageClean) {
  stage::Stage st;
  auto a = stage::Clip::make(st, "a");
  st.root().addChild(a);
  a->setPos(10, 20), a->setAlpha(0.5), a->setRotation(5), a->setScale(2);
  st.clearDirty();
  a->setPos(10, 20), a->setAlpha(0.5), a->setRotation(5), a->setScale(2);
  EXPECT_FALSE(st.dirty()) << "the same values again";
  a->setY(21);
  EXPECT_TRUE(st.dirty());
}

}  // namespace
