// Draws the stage with Cairo: SVG pictures rasterised once for the real pixel size into a
// bounded cache, Pango text with Korean line breaking, bars at the sides of a wider window.
// It also measures text for the stage's fitting rule.
// A window's frame redraws only the boxes whose pictures or texts changed, a picture reaching only the
// pixels its ink covers, and nothing of a change beneath an opaque picture that stayed as it was; a clip
// whose revision did not rise is copied from the last drawing list rather than walked (a masked one is
// always walked). Texts and small turned pictures are laid from rasters kept for their place, cut to their
// ink and bounded, and no cache gives up a raster that the frame being drawn has laid. An upright picture
// larger than one and a half stages is kept as tiles of 256 pixels, made only when a frame shows them and
// joining into the very pixels of the whole raster; large turned pictures are filtered bilinearly
// (`filter.h`) only over their ink inside the changed boxes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stage/geometry.h"
#include "stage/text.h"

namespace stage {
class Stage;
class Clip;
}  // namespace stage

namespace platform {

class Renderer : public stage::TextMeasure {
 public:
  // Throws std::runtime_error with a clear message when the game's font is missing. Large pictures are
  // kept as tiles unless `tiles` is false (for comparing the two).
  explicit Renderer(bool tiles = true);
  ~Renderer() override;

  // Draws the whole stage, letterboxed, into 32-bit premultiplied ARGB pixels.
  void draw(stage::Stage& s, std::uint32_t* pixels, int width, int height, int stride);
  // Draws into the same pixels only what changed since the last call, and says where (whole pixels);
  // nothing when nothing did. The first call, or one at another size, draws everything.
  std::vector<stage::Rect> drawChanges(stage::Stage& s, std::uint32_t* pixels, int width, int height,
                                       int stride);
  // The next drawChanges draws everything, as into pixels that hold nothing yet.
  void redrawAll();
  // Saves the stage, or one clip on a plain ground, as a PNG; false when the file cannot be written.
  bool savePng(stage::Stage& s, const std::string& file, int width, int height);
  bool saveClipPng(stage::Clip& c, const std::string& file, double scale);
  // The stage rectangle inside a window of that size, in window pixels.
  static stage::Rect viewport(int width, int height);

  // How many rasters have been drawn so far (a tile of a large picture counts as one): a frame that
  // draws none lays every picture, text and turned picture from what is kept.
  struct Made {
    std::size_t pictures = 0, texts = 0, turned = 0;
  };
  Made made() const;

  stage::TextLayout measure(std::string_view text, const stage::TextStyle& style, double size,
                            double wrapWidth) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
