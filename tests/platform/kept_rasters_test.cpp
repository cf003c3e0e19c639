// The renderer keeps a picture's raster cut to its ink: a picture with clear margins must draw the very
// pixels of the same ink drawn as a picture without them, wherever and however it is laid.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/renderer.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"

namespace {

constexpr int kW = 1280, kH = 768;

// Pixels whose channels differ by more than `slack`.
int differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int slack) {
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8)
      if (std::abs(int((a[i] >> shift) & 255) - int((b[i] >> shift) & 255)) > slack) {
        ++n;
        break;
      }
  return n;
}

// A two-coloured square of ink at (20, 20)-(40, 40), in a box of its own size or in a larger clear one.
std::shared_ptr<stage::Picture> ink(stage::Stage& st, const stage::Rect& box) {
  auto p = std::make_shared<stage::Picture>();
  p->box = box;
  p->setSvg(
      stage::svgDocument("<rect x=\"20\" y=\"20\" width=\"20\" height=\"20\" fill=\"#c04060\"/>"
                         "<rect x=\"20\" y=\"20\" width=\"8\" height=\"6\" fill=\"#4060c0\"/>",
                         p->box));
  p->id = st.nextPictureId();
  return p;
}

TEST(KeptRasters, AClearMarginChangesNoPixelWhereverThePictureLies) {
  const struct {
    const char* what;
    double x, y, sx, sy, rot, alpha;
    int slack;  // a turned or scaled picture is filtered from rasters of other sizes
  } cases[] = {
      {"upright", 100, 100, 1, 1, 0, 1, 0},           {"upright between pixels", 100.3, 50.7, 1, 1, 0, 1, 0},
      {"faded", 300, 200, 1, 1, 0, 0.5, 0},           {"half size", 200, 100, 0.5, 0.5, 0, 1, 0},
      {"mirrored", 400, 120, -1, 1, 0, 1, 2},         {"turned", 500, 300, 1, 1, 30, 1, 2},
      {"large and turned", 300, 150, 6, 6, 15, 1, 2},
  };
  for (const auto& c : cases) {
    std::vector<std::uint32_t> margins(kW * kH), bare(kW * kH);
    for (auto [box, pixels] : {std::pair{stage::Rect{-30, -10, 100, 80}, &margins},
                               std::pair{stage::Rect{20, 20, 20, 20}, &bare}}) {
      stage::Stage st;
      platform::Renderer renderer;
      st.setTextMeasure(&renderer);
      auto clip = stage::Clip::make(st, "a");
      clip->setPicture(ink(st, box));
      clip->setPos(c.x, c.y), clip->setScaleX(c.sx), clip->setScaleY(c.sy), clip->setRotation(c.rot);
      clip->setAlpha(c.alpha);
      st.root().addChild(clip);
      renderer.draw(st, pixels->data(), kW, kH, kW * 4);
      renderer.draw(st, pixels->data(), kW, kH, kW * 4);  // the second time from the kept raster
    }
    EXPECT_EQ(differing(margins, bare, c.slack), 0) << c.what;
  }
}

}  // namespace
