// A turned or stretched picture filtered by our own loop must show what Cairo would have painted.
#include "platform/filter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Discs of several colours and alphas, and a band along the top that touches the raster's edge.
cairo_surface_t* sample(int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  // Everything derives from i, so each run paints the same picture. At 180 by 140, disc 5 has its
  // centre at (10 + 235 % 160, 10 + 145 % 120) = (85, 35) and radius 9. Both sides must be larger
  // than 20, or the remainder has no valid divisor.
  for (int i = 0; i < 24; ++i) {
    cairo_set_source_rgba(cr, (i * 37 % 100) / 100.0, (i * 53 % 100) / 100.0, (i * 71 % 100) / 100.0,
                          0.4 + (i % 7) / 10.0);
    cairo_arc(cr, 10 + (i * 47) % (w - 20), 10 + (i * 29) % (h - 20), 4 + i % 17, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_set_source_rgba(cr, 0.2, 0.3, 0.9, 1);
  cairo_rectangle(cr, 0, 0, w, 3);
  cairo_fill(cr);
  cairo_destroy(cr);
  // The caller owns the surface and destroys it.
  return s;
}

TEST(Filter, ATurnedOrStretchedRasterShowsWhatCairoPaints) {
  cairo_surface_t* src = sample(180, 140);
  const struct {
    const char* what;
    double turn, sx, sy, tx, ty;
    int ox, oy;
    bool ours;  // false: shrunk so far that Cairo averages rather than filters, and is left to do so
  } cases[] = {
      {"a sway's slight turn", 0.05, 1, 1, 40.37, 20.81, 0, 0, true},
      {"turned the other way, between pixels", -0.07, 1.0003, 0.9991, 30.5, 50.25, 0, 0, true},
      {"a quarter of a right angle", 0.4, 1, 1, 80.1, 10.6, 0, 0, true},
      {"mirrored", 0, -1, 1, 220.4, 30, 0, 0, true},
      {"stretched, and shrunk a little", 0.1, 1.3, 0.77, 15.2, 40.9, 0, 0, true},
      {"turned and shrunk, only a part of it asked for", 0.2, 0.8, 0.8, 60.3, 30.7, 40, 25, true},
      {"shrunk below three quarters", 0, 1.3, 0.7, 15.2, 40.9, 0, 0, false},
  };
  for (const auto& c : cases) {
    // Each call puts its step before those already there: a source point is scaled, then turned,
    // then moved.
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, c.tx, c.ty);
    cairo_matrix_rotate(&m, c.turn);
    cairo_matrix_scale(&m, c.sx, c.sy);
    const int w = 260, h = 240;
    cairo_surface_t* cairoOwn = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(cairoOwn);
    // Shifts the finished placement, so the target's pixel (0, 0) shows point (ox, oy). With 40,
    // 25 the picture's corner at (60.3, 30.7) lands at (20.3, 5.7).
    cairo_translate(cr, -c.ox, -c.oy);
    cairo_transform(cr, &m);
    cairo_set_source_surface(cr, src, 0, 0);
    // The filter belongs to the source pattern, so it is set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(cairoOwn);
    cairo_surface_t* ours = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    ASSERT_EQ(platform::filterInto(src, m, ours, c.ox, c.oy), c.ours) << c.what;
    cairo_surface_flush(ours);
    // A refused raster leaves nothing to compare; both surfaces are still freed before the next
    // case.
    if (!c.ours) {
      cairo_surface_destroy(cairoOwn);
      cairo_surface_destroy(ours);
      continue;
    }
    const unsigned char* a = cairo_image_surface_get_data(cairoOwn);
    const unsigned char* b = cairo_image_surface_get_data(ours);
    int off = 0, painted = 0;
    // Walks bytes, not pixels: equal width and format give both surfaces the same stride. A
    // channel may differ by up to 2.
    for (int i = 0; i < cairo_image_surface_get_stride(ours) * h; ++i) {
      off += std::abs(a[i] - b[i]) > 2;
      painted += b[i] != 0;
    }
    EXPECT_EQ(off, 0) << c.what;
    // Two blank surfaces would agree as well, so enough non-zero bytes must be there.
    EXPECT_GT(painted, 10000) << c.what;
    cairo_surface_destroy(cairoOwn);
    cairo_surface_destroy(ours);
  }
  cairo_surface_destroy(src);
}

}  // namespace
