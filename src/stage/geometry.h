// Points, rectangles and affine matrices of the display tree.
#pragma once

#include <algorithm>
#include <cmath>

namespace stage {

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  // The left and top edges are inside, the right and bottom ones outside: of boxes 0 to 10 and 10
  // to 20, only the second holds x 10.
  bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  bool overlaps(const Rect& o) const {
    return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  Rect united(const Rect& o) const {
    // An empty box adds nothing, so a union can start from a default Rect without being drawn
    // towards 0, 0.
    if (empty()) return o;
    if (o.empty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(x + w, o.x + o.w), b = std::max(y + h, o.y + o.h);
    return {l, t, r - l, b - t};
  }
};

// x' = a*x + c*y + tx; y' = b*x + d*y + ty
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then turns by degrees, then moves.
  static Matrix compose(double x, double y, double sx, double sy, double rotationDeg) {
    if (rotationDeg == 0) return {sx, 0, 0, sy, x, y};  // most clips are never turned
    const double r = rotationDeg * M_PI / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }
  Matrix operator*(const Matrix& m) const {  // this after m
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Matrix inverted() const {
    const double det = a * d - b * c;
    // A scale of 0 cannot be undone; the zero matrix avoids dividing by zero and sends every point
    // to 0, 0.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  // Gives the upright box around the four turned corners: a 10 by 10 box turned by 45 degrees
  // becomes about 14.1 wide.
  Rect applyRect(const Rect& r) const {
    Point p[4] = {apply({r.x, r.y}), apply({r.x + r.w, r.y}), apply({r.x, r.y + r.h}),
                  apply({r.x + r.w, r.y + r.h})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
  // The root of the area's growth: scales 2 and 8 give 4. fabs allows for mirrored clips.
  double scale() const { return std::sqrt(std::fabs(a * d - b * c)); }
};

}  // namespace stage
