/*
 * Paints a raster through a transform by walking the destination and asking, for each pixel, where
 * it falls in the raster. The transform is inverted once and turned into 16.16 fixed point; each
 * row then works out the span that can touch the raster and steps along it by adding. Every pixel
 * kept is a weighted mean of four neighbours, with clear ones outside the raster. Results
 * overwrite the destination rather than blend, so it must be clear beforehand.
 */
#include "platform/filter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {

bool filterInto(cairo_surface_t* src, const cairo_matrix_t& toDevice, cairo_surface_t* dst, int ox, int oy) {
  cairo_matrix_t back = toDevice;
  if (cairo_matrix_invert(&back) != CAIRO_STATUS_SUCCESS) return false;
  // Cairo filters a raster shrunk to less than three quarters in either direction by averaging boxes of
  // it, not bilinear: that is left to Cairo. Its measures: the length of a device column in the raster,
  // and the area over it.
  const double column = std::hypot(back.xy, back.yy);
  if (column == 0) return false;
  const double row = std::fabs(back.xx * back.yy - back.yx * back.xy) / column;
  // At a scale of 0.8 a step is 1.25 raster pixels, under the limit of 1.33, and is drawn here; at
  // 0.5 it is 2 and is refused.
  if (column >= 1 / 0.75 || row >= 1 / 0.75) return false;
  // Pending drawing must reach the memory before it is read and written directly.
  cairo_surface_flush(src);
  cairo_surface_flush(dst);
  const int sw = cairo_image_surface_get_width(src), sh = cairo_image_surface_get_height(src);
  // Strides are turned from bytes into pixels, so both surfaces need a format of 4 bytes a pixel.
  const int ss = cairo_image_surface_get_stride(src) / 4;
  const auto* s = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(src));
  const int w = cairo_image_surface_get_width(dst), h = cairo_image_surface_get_height(dst);
  const int ds = cairo_image_surface_get_stride(dst) / 4;
  auto* d = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(dst));
  if (!s || !d) return false;
  auto fixed = [](double v) { return static_cast<std::int64_t>(std::llround(v * 65536.0)); };
  const std::int64_t m00 = fixed(back.xx), m01 = fixed(back.xy), m02 = fixed(back.x0), m10 = fixed(back.yx),
                     m11 = fixed(back.yy), m12 = fixed(back.y0);
  auto at = [&](int x, int y) -> std::uint32_t {
    return x < 0 || y < 0 || x >= sw || y >= sh ? 0u : s[static_cast<std::size_t>(y) * ss + x];
  };
  for (int y = 0; y < h; ++y) {
    const std::int64_t px = (std::int64_t(ox) << 16) + 0x8000, py = (std::int64_t(y + oy) << 16) + 0x8000;
    // Products of two 16.16 numbers carry 32 fraction bits, so the offset is shifted to match and
    // the sum rounded back. Taking half a pixel off makes the whole part name the left neighbour:
    // under the identity, pixel 3 has its centre at 3.5 and lands on 3.0, an exact copy.
    std::int64_t vx = (((m00 * px + m01 * py + (m02 << 16)) + 0x8000) >> 16) - 0x8000;
    std::int64_t vy = (((m10 * px + m11 * py + (m12 << 16)) + 0x8000) >> 16) - 0x8000;
    // Only where a neighbour lies in the raster: -1 < x < sw and -1 < y < sh, a pixel to spare.
    double lo = 0, hi = w;
    // Narrows [lo, hi) to the x where v0 + dv * x lies between a and b. With v0 = -10, dv = 2, a =
    // -1, b = 8 the crossings are 4.5 and 9, widened to 3 and 10; the test inside the pixel loop
    // settles the edges.
    auto bound = [&](double v0, double dv, double a, double b) {
      // Without a slope the whole row is in or out, and dividing by dv is impossible.
      if (dv == 0) {
        if (v0 <= a - 1 || v0 >= b + 1) hi = lo;
        return;
      }
      double t0 = (a - v0) / dv, t1 = (b - v0) / dv;
      if (t0 > t1) std::swap(t0, t1);
      lo = std::max(lo, std::floor(t0) - 1), hi = std::min(hi, std::ceil(t1) + 1);
    };
    bound(vx / 65536.0, m00 / 65536.0, -1, sw);
    bound(vy / 65536.0, m10 / 65536.0, -1, sh);
    if (hi <= lo) continue;
    const int first = static_cast<int>(lo), last = static_cast<int>(hi);
    vx += m00 * first, vy += m10 * first;
    std::uint32_t* row = d + static_cast<std::size_t>(y) * ds;
    for (int x = first; x < last; ++x, vx += m00, vy += m10) {
      // The shift rounds down, so -0.25 gives -1 and not 0; -1 is kept because its right or lower
      // neighbour is in the raster.
      const int x1 = static_cast<int>(vx >> 16), y1 = static_cast<int>(vy >> 16);
      if (x1 < -1 || y1 < -1 || x1 >= sw || y1 >= sh) continue;
      std::uint32_t tl, tr, bl, br;
      if (x1 >= 0 && y1 >= 0 && x1 + 1 < sw && y1 + 1 < sh) {
        const std::uint32_t* p = s + static_cast<std::size_t>(y1) * ss + x1;
        tl = p[0], tr = p[1], bl = p[ss], br = p[ss + 1];
      } else {
        tl = at(x1, y1), tr = at(x1 + 1, y1), bl = at(x1, y1 + 1), br = at(x1 + 1, y1 + 1);
      }
      if ((tl | tr | bl | br) == 0) continue;
      // Seven bits of fraction, 0 to 127. Halfway gives 64, so each of the four weights is 64 * 64
      // = 4096; the four always add up to 16384, which the shift by 14 divides out.
      const int dx = static_cast<int>((vx >> 9) & 0x7f), dy = static_cast<int>((vy >> 9) & 0x7f);
#ifdef __SSE2__
      // Each channel's left and right neighbours side by side, weighed and summed in 32 bits.
      const __m128i zero = _mm_setzero_si128();
      const __m128i t16 = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(tr), int(tl)), zero);
      const __m128i b16 = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(br), int(bl)), zero);
      const __m128i tp = _mm_unpacklo_epi16(t16, _mm_srli_si128(t16, 8));
      const __m128i bp = _mm_unpacklo_epi16(b16, _mm_srli_si128(b16, 8));
      // The left weight sits in the low half and the right one in the high half, in the order of
      // the interleaved pixels. The largest, 16384, still fits the signed 16 bits that madd
      // multiplies.
      const int wt = ((128 - dx) * (128 - dy)) | ((dx * (128 - dy)) << 16);
      const int wb = ((128 - dx) * dy) | ((dx * dy) << 16);
      const __m128i sum =
          _mm_add_epi32(_mm_madd_epi16(tp, _mm_set1_epi32(wt)), _mm_madd_epi16(bp, _mm_set1_epi32(wb)));
      const __m128i c16 = _mm_packs_epi32(_mm_srli_epi32(sum, 14), zero);
      row[x] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(c16, zero)));
#else
      const std::uint32_t wtl = (128 - dx) * (128 - dy), wtr = dx * (128 - dy), wbl = (128 - dx) * dy,
                          wbr = dx * dy;
      std::uint32_t out = 0;
      for (int shift = 0; shift < 32; shift += 8)
        out |= ((((tl >> shift) & 255) * wtl + ((tr >> shift) & 255) * wtr + ((bl >> shift) & 255) * wbl +
                 ((br >> shift) & 255) * wbr) >>
                14)
               << shift;
      row[x] = out;
#endif
    }
  }
  // Cairo must be told of pixels changed behind its back.
  cairo_surface_mark_dirty(dst);
  return true;
}

}  // namespace platform
