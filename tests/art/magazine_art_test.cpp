// The fashion magazine's pictures, as the magazine screen and its dialogs use them: each of the
// 112 items on its labelled frame of magazineitemclip, and each page of magazinepageclip wearing
// its fourteen items, held or missing, with page 1's extra views and the complete-page sparkle.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/game_assets.h"
#include "platform/renderer.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "support/art_fixture.h"

namespace {

// The tests address the art by page and item number, and an item's frame number ties its own clip
// to the copy worn on a page. Drawings are compared as the SVG text of the pictures found in a
// clip's tree on its current frame, so a clip has to be moved to its frame before it is read. The
// sparkle and drawing tests also put their clips under the stage root.
constexpr int kPages = 8;
constexpr int kItems = 14;

struct MagazineArt : testing_support::ArtFixture {};

// Depth first, a clip's own picture before its children's, so back() is the last one reached. It
// appends to `out`, so callers pass a fresh vector for each reading.
void collectPictures(const stage::Clip& c, std::vector<std::shared_ptr<const stage::Picture>>& out) {
  if (c.picture()) out.push_back(c.picture());
  for (auto& k : c.children()) collectPictures(*k, out);
}

// The one picture a clip shows on its current frame ("" when none or several).
std::string shownSvg(const stage::Clip& c) {
  std::vector<std::shared_ptr<const stage::Picture>> pics;
  collectPictures(c, pics);
  return pics.size() == 1 ? pics.front()->svg() : std::string();
}

TEST_F(MagazineArt, EveryItemHasItsOwnLabelledFrameAndDrawing) {
  auto clip = art.create("magazineitemclip");
  ASSERT_EQ(clip->totalFrames(), kPages * kItems);
  std::set<std::string> drawings;
  for (int p = 1; p <= kPages; ++p)
    for (int i = 1; i <= kItems; ++i) {
      const std::string label = "typ" + std::to_string(p) + "_" + std::to_string(i);
      ASSERT_TRUE(clip->hasLabel(label)) << label;
      // Frames run page by page: typ3_5 is on (3 - 1) * 14 + 5 = 33.
      EXPECT_EQ(clip->labelFrame(label), (p - 1) * kItems + i) << label;
      clip->gotoAndStop(label);
      const std::string svg = shownSvg(*clip);
      ASSERT_FALSE(svg.empty()) << label;
      drawings.insert(svg);
      // drawn round the origin within the box the dialogs scale up
      const auto b = clip->contentBounds();
      // The drawing may be smaller than this 72 by 72 square but must not pass any side of it.
      EXPECT_GE(b.x, -36) << label;
      EXPECT_GE(b.y, -36) << label;
      EXPECT_LE(b.x + b.w, 36) << label;
      EXPECT_LE(b.y + b.h, 36) << label;
    }
  // The set drops repeats, so two items sharing a drawing would leave fewer than 112.
  EXPECT_EQ(drawings.size(), static_cast<std::size_t>(kPages * kItems));
}

TEST_F(MagazineArt, EveryPageWearsItsItemsHeldOrMissingWithinThePage) {
  auto pages = art.create("magazinepageclip");
  auto items = art.create("magazineitemclip");
  ASSERT_EQ(pages->totalFrames(), kPages);
  for (int p = 1; p <= kPages; ++p) {
    pages->gotoAndStop(p);
    auto& page = pages->child("mc_fashionmagazine");
    for (int i = 1; i <= kItems; ++i) {
      auto& item = page.child("mc_item" + std::to_string(i));
      ASSERT_EQ(item.totalFrames(), 2) << p << "/" << i;
      // The item clip serves as the reference and moves in step with the page: page 2, item 3 is
      // frame 17.
      items->gotoAndStop((p - 1) * kItems + i);
      item.gotoAndStop(1);
      std::vector<std::shared_ptr<const stage::Picture>> held;
      collectPictures(item, held);
      // Only the last picture counts as the item; any collected before it are left out of the
      // comparison.
      const std::string heldSvg = held.empty() ? "" : held.back()->svg();
      EXPECT_EQ(heldSvg, shownSvg(*items)) << "page " << p << " item " << i << " is not the item held";
      item.gotoAndStop(2);
      std::vector<std::shared_ptr<const stage::Picture>> missing;
      collectPictures(item, missing);
      ASSERT_FALSE(missing.empty()) << p << "/" << i;
      EXPECT_NE(missing.back()->svg(), heldSvg)
          << "page " << p << " item " << i << " looks held when missing";
    }
    // Every item now stands on frame 2, so these are the bounds of the page with all its items
    // missing.
    const auto b = page.contentBounds();
    EXPECT_GE(b.x, 0) << p;
    EXPECT_GE(b.y, 0) << p;
    EXPECT_LE(b.x + b.w, 288) << p;
    EXPECT_LE(b.y + b.h, 408) << p;
    // Comparing with p == 1 checks both ways: page 1 must have all three views, and no other page
    // may have one.
    for (int v = 1; v <= 3; ++v)
      EXPECT_EQ(page.find("mc_view" + std::to_string(v)) != nullptr, p == 1) << p << " view " << v;
  }
}

TEST_F(MagazineArt, TheCompletePageSparkleRestsThenLoops) {
  auto pages = art.create("magazinepageclip");
  st.root().addChild(pages);
  auto& effect = pages->child("mc_effect");
  const int length = effect.totalFrames();
  ASSERT_GT(length, 2);
  std::vector<std::shared_ptr<const stage::Picture>> pics;
  collectPictures(effect, pics);
  EXPECT_TRUE(pics.empty()) << "the effect shows at rest";
  for (int n = 0; n < 3; ++n) st.step();
  EXPECT_EQ(effect.currentFrame(), 1);
  effect.gotoAndPlay(2);
  // Twice the length carries the sparkle past its last frame: with 10 frames, 20 steps must wrap
  // round, and they must land on 2 or later, not on the resting frame 1.
  for (int n = 0; n < 2 * length; ++n) {
    st.step();
    ASSERT_GE(effect.currentFrame(), 2) << "the sparkle fell back to rest";
  }
  EXPECT_TRUE(effect.isPlaying());
}

// Every frame draws without a complaint, and every pattern a picture fills with is in it.
TEST_F(MagazineArt, EveryPictureDrawsAndFindsItsPatterns) {
  const std::regex ref(R"(url\(#([A-Za-z0-9_-]+)\))");
  // One 32-bit pixel per point of a 300 by 420 picture; the size and the row length of 300 * 4
  // bytes in the draw call must change with it.
  std::vector<std::uint32_t> pixels(300 * 420);
  for (const char* name : {"magazineitemclip", "magazinepageclip", "sheet.magazine", "sheet.magazinepages"}) {
    auto clip = art.create(name);
    st.root().addChild(clip);
    for (int f = 1; f <= clip->totalFrames(); ++f) {
      clip->gotoAndStop(f);
      std::vector<std::shared_ptr<const stage::Picture>> pics;
      collectPictures(*clip, pics);
      for (const auto& p : pics)
        for (std::sregex_iterator it(p->svg().begin(), p->svg().end(), ref), end; it != end; ++it)
          EXPECT_NE(p->svg().find("id=\"" + (*it)[1].str() + "\""), std::string::npos) << p->name;
      testing_support::sharedRenderer().draw(st, pixels.data(), 300, 420, 300 * 4);
    }
    // Taken off the stage so that the next clip is drawn without this one.
    clip->removeFromParent();
  }
  // The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
