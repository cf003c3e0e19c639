// The renderer keeps a picture's raster cut to its ink: a picture with clear margins must draw the very
// pixels of the same ink drawn as a picture without them, wherever and however it is laid. A large
// picture is kept as tiles, which must join into the very pixels of its whole raster.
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

// A picture of the SVG drawing `body` in `box`.
std::shared_ptr<stage::Picture> picture(stage::Stage& st, const stage::Rect& box, const std::string& body) {
  auto p = std::make_shared<stage::Picture>();
  p->box = box;
  p->setSvg(stage::svgDocument(body, box));
  p->id = st.nextPictureId();
  return p;
}

// A two-coloured square of ink at (20, 20)-(40, 40), in a box of its own size or in a larger clear one.
std::shared_ptr<stage::Picture> ink(stage::Stage& st, const stage::Rect& box) {
  return picture(st, box,
                 "<rect x=\"20\" y=\"20\" width=\"20\" height=\"20\" fill=\"#c04060\"/>"
                 "<rect x=\"20\" y=\"20\" width=\"8\" height=\"6\" fill=\"#4060c0\"/>");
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

// A floor much larger than the window: slanted and curved edges, a see-through group, a stroke and a clipped
// shape, whose antialiased edges cross the tiles' edges everywhere; its ground flat or shaded.
std::shared_ptr<stage::Picture> floorPicture(stage::Stage& st, const char* ground) {
  return picture(
      st, {0, 0, 1600, 1000},
      std::string(
          "<defs><clipPath id=\"c\"><circle cx=\"640\" cy=\"330\" r=\"217.7\"/></clipPath>"
          "<radialGradient id=\"glow\" cx=\"0.5\" cy=\"0.55\" r=\"0.7\"><stop offset=\"0\" "
          "stop-color=\"#fff8ee\"/><stop offset=\"1\" stop-color=\"#d9a873\"/></radialGradient></defs>"
          "<path d=\"M550 3 L1097 350 L550 697 L3 350 Z\" fill=\"") +
          ground +
          "\" stroke=\"#5b3a4a\" stroke-width=\"3.3\"/>"
          "<g opacity=\"0.7\" fill=\"#ee7f9f\"><circle cx=\"255.5\" cy=\"250\" r=\"31.3\"/>"
          "<circle cx=\"520\" cy=\"161\" r=\"47\"/><ellipse cx=\"330\" cy=\"480\" rx=\"170\" ry=\"61\"/></g>"
          "<rect x=\"301.3\" y=\"101.7\" width=\"600\" height=\"400\" fill=\"#7cc9b2\" "
          "transform=\"rotate(13 600 300)\" clip-path=\"url(#c)\"/>");
}

TEST(KeptRasters, ATiledPictureDrawsThePixelsOfItsWholeRaster) {
  const struct {
    double x, y, scale;
    const char* ground;
  } cases[] = {{0, 0, 1, "#d9a873"},
               {-170.4, -95.3, 1.6, "#d9a873"},
               {23.7, -311.1, 2.13, "#d9a873"},
               {-400, 12.5, 1.2, "#d9a873"},
               {-170.4, -95.3, 1.6, "url(#glow)"}};
  for (const auto& c : cases) {
    std::vector<std::uint32_t> tiled(kW * kH), whole(kW * kH);
    for (auto [tiles, pixels] : {std::pair{true, &tiled}, std::pair{false, &whole}}) {
      stage::Stage st;
      platform::Renderer renderer(tiles);
      st.setTextMeasure(&renderer);
      auto clip = stage::Clip::make(st, "floor");
      clip->setPicture(floorPicture(st, c.ground));
      clip->setPos(c.x, c.y), clip->setScaleX(c.scale), clip->setScaleY(c.scale);
      st.root().addChild(clip);
      renderer.drawChanges(st, pixels->data(), kW, kH, kW * 4);
      // Dragged by a few pixels, it shows tiles the first frame did not, next to those it made then.
      clip->setPos(c.x + 61.3, c.y + 47.9);
      renderer.drawChanges(st, pixels->data(), kW, kH, kW * 4);
    }
    EXPECT_EQ(differing(tiled, whole, 0), 0)
        << "at " << c.x << ", " << c.y << " scaled " << c.scale << " on " << c.ground;
  }
}

}  // namespace
