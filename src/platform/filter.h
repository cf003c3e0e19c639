// Bilinear filtering of a raster under a transform into a clear surface, as Cairo paints a turned or
// stretched picture (pixman's weights and steps), in a part of the time.
#pragma once

#include <cairo.h>

namespace platform {

// dst's pixel (0, 0) is the device's (ox, oy); toDevice takes the raster's pixels to the device's. The
// pixels match Cairo's own painting to a step or two of a channel, where a place rounds otherwise. False,
// with nothing drawn, where Cairo would not filter bilinear (a raster shrunk below three quarters).
bool filterInto(cairo_surface_t* src, const cairo_matrix_t& toDevice, cairo_surface_t* dst, int ox, int oy);

}  // namespace platform
