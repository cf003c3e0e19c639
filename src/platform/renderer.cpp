#include "platform/renderer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/filter.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace platform {

namespace {

// Rasters kept for reuse, each cut to its ink: enough for a busy screen and the tweens on it. A large
// store's day at 1280 x 768 lays about 13 MB of them in a frame (its floor by the tiles the window shows)
// and draws from about 16 MB; with 12 MB, some forty rasters are drawn again every frame.
constexpr std::size_t kCacheBytes = 16u << 20;
// Drawn texts kept for reuse: a screen's worth (a day lays about 0.3 MB of them, the busiest shop tab
// less than 1 MB).
constexpr std::size_t kTextCacheBytes = 1u << 20;
// Turned pictures kept for reuse: a loop of the first map's swaying speaker (cut to their ink, they take
// about a third of their boxes; with 1 MB its frames cost a tenth more). Walking figures that face left
// are mirrored at a new place every frame, so that more room keeps nothing that comes back.
constexpr std::size_t kTurnedCacheBytes = 2u << 20;
// Larger turned pictures are drawn as they are: a sway of a large figure seldom comes back to the same
// places within what the cache holds.
constexpr int kMostTurnedPixels = 160 * 160;
// An upright picture whose raster would be larger than one and a half times the stage's pixels is kept as
// square tiles of kTile pixels, each made when a frame first shows it: of a large floor, only what the
// window shows is kept. One the size of the stage is shown whole, and laying it in tiles only costs more.
constexpr double kMostWholeStages = 1.5;
constexpr int kTile = 256;
// Fitted sizes and drawn extents of texts kept for reuse.
constexpr std::size_t kMostTextFits = 4096;
// NanumSquareRound draws Hangul; it has no accented Latin letter ("é", "ç"), and a fallback's "é" among its
// own letters reads in another weight. So Latin text is set in one round face, Quicksand, which has all of
// Latin-1 and Latin Extended-A in both weights: a text without Hangul wholly, and in a Korean text each run
// from a Latin letter to a Latin letter. NanumGothic then covers the rarer Hangul, DejaVu Sans the rest.
constexpr const char* kFamilies = "NanumSquareRound,NanumGothic,DejaVu Sans";
// Quicksand's regular is drawn thinner than NanumSquareRound's: its medium stands beside it.
constexpr const char* kLatinFamilies = "Quicksand Medium,Quicksand,NanumSquareRound,NanumGothic,DejaVu Sans";
constexpr const char* kLatinBoldFamilies = "Quicksand,NanumSquareRound,NanumGothic,DejaVu Sans";
// Quicksand's lines stand 1.25 of its size apart, NanumSquareRound's 1.105: Latin lines keep the Korean
// face's spacing, so that a caption takes the same room in either language.
constexpr double kLatinLineHeight = 1.105 / 1.25;

void setColour(cairo_t* cr, std::uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0,
                        alpha);
}

cairo_matrix_t toCairo(const stage::Matrix& m) {
  cairo_matrix_t c;
  cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return c;
}

bool hasFamily(PangoFontMap* map, const char* name) {
  PangoFontFamily** families = nullptr;
  int n = 0;
  pango_font_map_list_families(map, &families, &n);
  bool found = false;
  for (int i = 0; i < n && !found; ++i)
    found = g_ascii_strcasecmp(pango_font_family_get_name(families[i]), name) == 0;
  g_free(families);
  return found;
}

// Korean breaks lines between words, not between the syllables of a word: a word joiner between two
// letters of which one is a Hangul syllable keeps the word on one line while it fits one.
bool isHangulSyllable(char32_t c) {
  return c >= 0xAC00 && c <= 0xD7A3;
}

// The code point at byte i of UTF-8 text, and its length in bytes.
char32_t codePointAt(std::string_view text, std::size_t i, std::size_t& n) {
  const auto b = static_cast<unsigned char>(text[i]);
  n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  char32_t c = n == 1 ? b : b & (0x3F >> (n - 1));
  for (std::size_t k = 1; k < n && i + k < text.size(); ++k)
    c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  return c;
}

bool isKoreanScript(GUnicodeScript script) {
  return script == G_UNICODE_SCRIPT_HANGUL || script == G_UNICODE_SCRIPT_HAN;
}

// The byte ranges of a Korean text to set in the Latin face: each from a Latin letter to the last Latin
// letter before the next Hangul or Han letter.
std::vector<std::pair<std::size_t, std::size_t>> latinRuns(std::string_view text) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  std::size_t start = 0, end = 0;
  bool open = false;
  for (std::size_t i = 0, n = 1; i < text.size(); i += n) {
    const char32_t c = codePointAt(text, i, n);
    const GUnicodeScript script = g_unichar_get_script(c);
    if (script == G_UNICODE_SCRIPT_LATIN && g_unichar_isalpha(c)) {
      if (!open) start = i, open = true;
      end = i + n;
    } else if (isKoreanScript(script)) {
      if (open) runs.emplace_back(start, end), open = false;
    }
  }
  if (open) runs.emplace_back(start, end);
  return runs;
}

bool hasHangul(std::string_view text) {
  for (std::size_t i = 0, n = 1; i < text.size(); i += n) {
    if (isKoreanScript(g_unichar_get_script(codePointAt(text, i, n)))) return true;
  }
  return false;
}

std::string keepKoreanWordsTogether(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  char32_t prev = 0;
  for (std::size_t i = 0, n = 1; i < text.size();) {
    const char32_t c = codePointAt(text, i, n);
    const bool letter = c > 0x20 && c != 0x3000;
    const bool prevLetter = prev > 0x20 && prev != 0x3000;
    if (letter && prevLetter && (isHangulSyllable(c) || isHangulSyllable(prev))) out += "\u2060";
    out.append(text.substr(i, n));
    prev = c;
    i += n;
  }
  return out;
}

// A kept raster: the part of a drawing that holds any ink, and where that part lies in the whole.
struct Raster {
  cairo_surface_t* surface = nullptr;
  int x = 0, y = 0;
};

// Whole pixels of a raster, [x, x + w) by [y, y + h).
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
};

// The least box holding every pixel of the surface that has any ink; empty when none has.
PixelBox inkOf(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  auto row = [&](int y) { return reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride); };
  auto rowClear = [&](int y) {
    const std::uint32_t* r = row(y);
    return std::all_of(r, r + w, [](std::uint32_t px) { return px == 0; });
  };
  int top = 0, bottom = h;
  while (top < bottom && rowClear(top)) ++top;
  while (bottom > top && rowClear(bottom - 1)) --bottom;
  int left = w, right = 0;
  for (int y = top; y < bottom && (left > 0 || right < w); ++y) {
    const std::uint32_t* r = row(y);
    int l = 0, e = w;
    while (l < left && r[l] == 0) ++l;
    while (e > right && r[e - 1] == 0) --e;
    left = std::min(left, l), right = std::max(right, e);
  }
  if (top >= bottom || right <= left) return {};
  return {left, top, right - left, bottom - top};
}

// The largest box of the surface whose every pixel is wholly opaque (empty when there is none): what
// a picture hides of everything beneath it.
PixelBox opaqueOf(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Row by row, how many opaque pixels stand in each column down to this row, and the largest box that
  // these columns hold (a stack of rising heights).
  std::vector<int> height(static_cast<std::size_t>(w) + 1, 0), stack;
  stack.reserve(static_cast<std::size_t>(w) + 1);
  PixelBox best;
  for (int y = 0; y < h; ++y) {
    const auto* r = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
    for (int x = 0; x < w; ++x) height[x] = (r[x] >> 24) == 255 ? height[x] + 1 : 0;
    stack.clear();
    for (int x = 0; x <= w; ++x) {
      while (!stack.empty() && height[stack.back()] >= height[x]) {
        const int top = height[stack.back()];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        if (long(top) * (x - left) > long(best.w) * best.h) best = {left, y + 1 - top, x - left, top};
      }
      stack.push_back(x);
    }
  }
  return best;
}

// The raster cut to the pixels that hold any ink: what lies around them is clear, and laying it changes
// nothing. Takes the surface; returns it as it is when nothing around it is clear.
Raster trimmed(cairo_surface_t* surface) {
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const PixelBox ink = inkOf(surface);
  if (ink.x == 0 && ink.y == 0 && ink.w == w && ink.h == h) return {surface, 0, 0};
  cairo_surface_t* part =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(ink.w, 1), std::max(ink.h, 1));
  unsigned char* to = cairo_image_surface_get_data(part);
  const int toStride = cairo_image_surface_get_stride(part);
  const unsigned char* from = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < ink.h; ++y)
    std::memcpy(to + std::size_t(y) * toStride,
                from + std::size_t(ink.y + y) * stride + std::size_t(ink.x) * 4, std::size_t(ink.w) * 4);
  cairo_surface_mark_dirty(part);
  cairo_surface_destroy(surface);
  return {part, ink.x, ink.y};
}

// Lays a raster on whole pixels as it is, the quickest way there is; (x, y) is where its whole drawing lies.
void layOn(cairo_t* cr, const Raster& raster, double x, double y, double alpha) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, raster.surface, x + raster.x, y + raster.y);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_FAST);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

// Rasters kept for reuse under a byte bound, the least lately used given up first, but never one that the
// frame being drawn has laid: a frame that needs more than the bound keeps what it needs, rather than
// drawing it all again the next time. Those laid on whole pixels are kept cut to their ink.
template <class Key>
class Rasters {
 public:
  explicit Rasters(std::size_t most) : most_(most) {}
  ~Rasters() {
    for (auto& [k, e] : map_) cairo_surface_destroy(e.raster.surface);
  }
  Rasters(const Rasters&) = delete;
  Rasters& operator=(const Rasters&) = delete;

  const Raster* find(const Key& k) {
    auto it = map_.find(k);
    if (it == map_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second.lru);
    it->second.frame = frame_;
    return &it->second.raster;
  }
  // The raster under k, drawn by draw(cr) into a new one of w x h pixels the first time.
  template <class Draw>
  Raster made(const Key& k, int w, int h, Draw draw) {
    if (const Raster* kept = find(k)) return *kept;
    cairo_surface_t* surface = fresh(w, h);
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    cairo_destroy(cr);
    return add(k, surface);
  }
  // A new clear raster of w x h pixels, room having been made for it first, so that the cache and the
  // drawing never weigh together more than the bound and the one raster.
  cairo_surface_t* fresh(int w, int h) {
    giveUp(static_cast<std::size_t>(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w)) * h);
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  }
  // Takes the surface, cut to its ink unless `whole`; what it returns stays valid until the next fresh or
  // add.
  Raster add(const Key& k, cairo_surface_t* surface, bool whole = false) {
    const Raster r = whole ? Raster{surface, 0, 0} : trimmed(surface);
    const std::size_t b = static_cast<std::size_t>(cairo_image_surface_get_stride(r.surface)) *
                          cairo_image_surface_get_height(r.surface);
    giveUp(b);
    order_.push_front(k);
    map_[k] = {r, b, order_.begin(), frame_};
    bytes_ += b;
    return r;
  }

  // A new frame begins: what the last one laid may be given up again.
  void nextFrame() { ++frame_; }

 private:
  // Gives up the least lately used until `coming` more bytes fit under the bound, or all that is left
  // was laid in this frame.
  void giveUp(std::size_t coming) {
    while (!order_.empty() && bytes_ + coming > most_) {
      auto last = map_.find(order_.back());
      if (last->second.frame == frame_) break;
      bytes_ -= last->second.bytes;
      cairo_surface_destroy(last->second.raster.surface);
      map_.erase(last);
      order_.pop_back();
    }
  }

  struct Entry {
    Raster raster;
    std::size_t bytes;
    typename std::list<Key>::iterator lru;
    std::uint64_t frame;  // the last frame that laid it
  };
  std::size_t most_, bytes_ = 0;
  std::uint64_t frame_ = 0;
  std::unordered_map<Key, Entry> map_;
  std::list<Key> order_;
};

}  // namespace

struct Renderer::Impl {
  PangoContext* measureContext = nullptr;
  cairo_font_options_t* fontOptions = nullptr;
  // The pixels being drawn, for leaving out what falls outside them all.
  std::vector<stage::Rect> targets{{0, 0, 1e9, 1e9}};
  bool inTargets(const stage::Rect& r) const {
    for (const auto& t : targets)
      if (r.overlaps(t)) return true;
    return false;
  }

  Rasters<std::uint64_t> pictures{kCacheBytes};
  Rasters<std::string> texts{kTextCacheBytes};
  Rasters<std::string> turned{kTurnedCacheBytes};
  std::map<std::uint64_t, bool> broken;            // pictures that failed to draw, reported once
  bool tiles = true;                               // large pictures kept as tiles
  std::unordered_map<std::uint64_t, bool> shaded;  // large pictures that hold a gradient
  double stagePixels = 800 * 480;                  // of the picture being drawn
  Renderer::Made made;

  // Where each raster drawn so far holds ink, and the largest box of it that is wholly opaque once that
  // was asked for, in the raster's own pixels, by the raster's key: the pixels a picture's change reaches,
  // and what it hides. Kept apart from the rasters, which come and go, and dropped when it grows large.
  struct Coverage {
    PixelBox ink;
    std::optional<PixelBox> opaque;
  };
  std::unordered_map<std::uint64_t, Coverage> coverage;
  static constexpr std::size_t kMostCoverages = 8192;
  // The filtered part of a large turned picture, kept from frame to frame up to this many pixels.
  std::vector<std::uint32_t> filtered;
  static constexpr std::size_t kMostFilteredPixels = 128 * 1024;

  // A text's fitted size and where its ink may fall around its box (local space), by what decides them.
  struct TextFit {
    double size;
    bool wrapped;
    stage::Rect extent;
  };
  std::unordered_map<std::string, TextFit> fits;

  // One thing drawn, as the last picture held it: a picture or a text under a transform, an
  // alpha and a clip, and the pixels it may touch.
  struct Drawn {
    std::uint64_t picture = 0;                // 0 for a text
    std::shared_ptr<const std::string> text;  // what decides a text's look
    std::size_t textHash = 0;
    stage::Matrix m;  // for a picture on whole pixels, its scale and the pixel it starts at
    double alpha = 1;
    stage::Rect clip;
    stage::Rect bounds;
    bool onPixels = false;
    stage::Clip* from = nullptr;  // the clip that draws it, alive while the list it is in is drawn
    bool operator==(const Drawn& o) const {
      return picture == o.picture && alpha == o.alpha && m.a == o.m.a && m.b == o.m.b && m.c == o.m.c &&
             m.d == o.m.d && m.tx == o.m.tx && m.ty == o.m.ty && clip.x == o.clip.x && clip.y == o.clip.y &&
             clip.w == o.clip.w && clip.h == o.clip.h && onPixels == o.onPixels &&
             (text == o.text || (text && o.text && textHash == o.textHash && *text == *o.text));
    }
  };
  std::vector<Drawn> drawn;       // the last picture drawChanges made
  std::vector<Drawn> spareDrawn;  // the room of the one before, for the next
  int drawnW = 0, drawnH = 0;

  // Each clip's part of that list, in the order the clips were walked, with what it was drawn under: a
  // clip whose revision, and what it is drawn under, are as they were lays the same part again without a
  // walk below it. A clip with a mask is walked each time, as its mask may lie anywhere.
  struct Part {
    stage::Clip* owner;
    std::uint64_t revision;
    stage::Matrix parent;
    double alpha;
    stage::Rect clip;
    std::uint32_t drawnBegin, drawnEnd;  // its things in the list
    std::uint32_t end;                   // the part after its own and its children's
    bool reusable;
  };
  std::vector<Part> parts;
  std::vector<Part> spareParts;
  // What every text may read otherwise when it changes.
  std::string partsLanguage;
  int partsWordLoads = -1;
  stage::TextMeasure* partsMeasure = nullptr;

  void nextFrame() { pictures.nextFrame(), texts.nextFrame(), turned.nextFrame(); }

  ~Impl() {
    if (measureContext) g_object_unref(measureContext);
    if (fontOptions) cairo_font_options_destroy(fontOptions);
  }

  // `cutWidth`, for a line of text from outside that does not wrap: what passes it ends in "…".
  PangoLayout* layout(PangoContext* ctx, std::string_view text, const stage::TextStyle& st, double size,
                      double wrapWidth, double cutWidth = 0) {
    PangoLayout* l = pango_layout_new(ctx);
    const std::string joined = wrapWidth > 0 ? keepKoreanWordsTogether(text) : std::string();
    const std::string_view set = wrapWidth > 0 ? std::string_view(joined) : text;
    pango_layout_set_text(l, set.data(), static_cast<int>(set.size()));
    const bool korean = hasHangul(set);
    const char* latin = st.bold ? kLatinBoldFamilies : kLatinFamilies;
    std::vector<std::pair<std::size_t, std::size_t>> runs =
        korean ? latinRuns(set) : std::vector<std::pair<std::size_t, std::size_t>>{{0, set.size()}};
    if (!runs.empty()) {
      PangoAttrList* attrs = pango_attr_list_new();
      for (const auto& [from, to] : runs) {
        for (PangoAttribute* a : {korean ? pango_attr_family_new(latin) : nullptr,
                                  pango_attr_line_height_new(kLatinLineHeight)}) {
          if (!a) continue;
          a->start_index = static_cast<guint>(from);
          a->end_index = static_cast<guint>(to);
          pango_attr_list_insert(attrs, a);
        }
      }
      pango_layout_set_attributes(l, attrs);
      pango_attr_list_unref(attrs);
    }
    PangoFontDescription* fd = pango_font_description_from_string(korean ? kFamilies : latin);
    pango_font_description_set_absolute_size(fd, size * PANGO_SCALE);
    pango_font_description_set_weight(fd, st.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(l, fd);
    pango_font_description_free(fd);
    if (wrapWidth <= 0 && cutWidth > 0) {
      pango_layout_set_width(l, static_cast<int>(cutWidth * PANGO_SCALE));
      pango_layout_set_ellipsize(l, PANGO_ELLIPSIZE_END);
    }
    if (wrapWidth > 0) {
      pango_layout_set_width(l, static_cast<int>(wrapWidth * PANGO_SCALE));
      pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
      pango_layout_set_alignment(l, st.align == stage::Align::Left    ? PANGO_ALIGN_LEFT
                                    : st.align == stage::Align::Right ? PANGO_ALIGN_RIGHT
                                                                      : PANGO_ALIGN_CENTER);
    }
    return l;
  }

  static constexpr std::uint64_t kWholeBox = 1ull << 63;  // a picture's raster kept uncut
  // `tile` is 0 for a whole raster, else 1 + its row * 16 + its column.
  static std::uint64_t key(std::uint64_t id, int level, int tile = 0) {
    return (id << 29) | static_cast<std::uint64_t>(tile) << 20 |
           static_cast<std::uint64_t>(level + (1 << 19));
  }

  // The raster a picture drawn at this scale uses: its scale to a thousandth and its pixels.
  struct RasterSize {
    int level, w, h;
  };
  static RasterSize rasterSize(const stage::Picture& p, double scale) {
    const int level = static_cast<int>(std::lround(std::clamp(scale, 1e-3, 64.0) * 1000));
    const double q = level / 1000.0;
    return {level, std::clamp(static_cast<int>(std::ceil(p.box.w * q)), 1, 4096),
            std::clamp(static_cast<int>(std::ceil(p.box.h * q)), 1, 4096)};
  }

  // Where an upright, unmirrored picture drawn at its raster's own size lies: on whole pixels, which is
  // much the quickest, so that a move of less than half a pixel leaves its pixels as they were. Empty for
  // one that is turned, mirrored or stretched.
  static std::optional<stage::Rect> onWholePixels(const stage::Picture& p, const stage::Matrix& m) {
    if (m.b != 0 || m.c != 0 || m.a <= 0 || m.a != m.d) return std::nullopt;
    const RasterSize size = rasterSize(p, m.scale());
    if (std::abs(size.w - p.box.w * m.a) >= 1.5 || std::abs(size.h - p.box.h * m.a) >= 1.5)
      return std::nullopt;
    return stage::Rect{std::round(m.a * p.box.x + m.tx), std::round(m.d * p.box.y + m.ty), double(size.w),
                       double(size.h)};
  }

  // Whether an upright picture is kept as tiles at this raster size. One with a gradient is kept whole:
  // Cairo steps a gradient from where the painting starts, and a tile's shade would differ by a level here
  // and there from the whole raster's.
  bool tiled(const stage::Picture& p, const RasterSize& size) {
    if (!tiles || double(size.w) * size.h <= kMostWholeStages * stagePixels) return false;
    auto [it, fresh] = shaded.try_emplace(p.id, false);
    if (fresh) it->second = p.svg().find("Gradient") != std::string::npos;
    return !it->second;
  }

  // Paints a picture's drawing at its raster's size into cr, whose origin is the raster's corner.
  void paintDrawing(cairo_t* cr, const stage::Picture& p, const RasterSize& size, stage::Stage* st) {
    GError* err = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(p.svg().data()), p.svg().size(), &err);
    if (handle) {
      RsvgRectangle vp{0, 0, double(size.w), double(size.h)};
      if (!rsvg_handle_render_document(handle, cr, &vp, &err) && err && !broken[p.id]) {
        broken[p.id] = true;
        if (st) st->report("the picture " + p.name + " cannot be drawn: " + err->message);
      }
      g_object_unref(handle);
    } else if (!broken[p.id]) {
      broken[p.id] = true;
      if (st) st->report("the picture " + p.name + " is not valid SVG: " + (err ? err->message : "?"));
    }
    if (err) g_error_free(err);
  }

  // `upright`: laid on whole pixels as it is, and so kept cut to its ink. One drawn turned, mirrored or
  // stretched keeps its whole box, so that the filter reads the same pixels in the same way.
  Raster raster(const stage::Picture& p, double scale, bool upright, stage::Stage* st) {
    // A raster is made for the scale it is drawn at (to a thousandth), so that it can be laid on the
    // pixels as it is; the bounded cache keeps what tweens make.
    const RasterSize size = rasterSize(p, scale);
    const std::uint64_t k = key(p.id, size.level) | (upright ? 0 : kWholeBox);
    if (const Raster* kept = pictures.find(k)) return *kept;
    cairo_surface_t* surf = pictures.fresh(size.w, size.h);
    cairo_t* cr = cairo_create(surf);
    paintDrawing(cr, p, size, st);
    cairo_destroy(cr);
    p.letGoOfSvg();  // the art writes the document again if it is needed
    ++made.pictures;
    if (coverage.size() >= kMostCoverages) coverage.clear();
    if (!upright) {
      coverage[k] = {inkOf(surf), std::nullopt};
      return pictures.add(k, surf, true);
    }
    const Raster r = pictures.add(k, surf);
    // Cut to its ink, unless it was all ink or none.
    const PixelBox ink = r.x || r.y ? PixelBox{r.x, r.y, cairo_image_surface_get_width(r.surface),
                                               cairo_image_surface_get_height(r.surface)}
                                    : inkOf(r.surface);
    coverage[k] = {ink, std::nullopt};
    return r;
  }

  // The part of a picture's box, in its own units, that its raster for this scale fills with ink, with a
  // pixel around it that filtering reaches; the whole box before that raster was first made.
  stage::Rect inkedBox(const stage::Picture& p, const RasterSize& size, bool upright) const {
    const auto it = coverage.find(key(p.id, size.level) | (upright ? 0 : kWholeBox));
    if (it == coverage.end()) return p.box;
    const PixelBox& ink = it->second.ink;
    if (ink.w <= 0 || ink.h <= 0) return {};
    const double sx = p.box.w / size.w, sy = p.box.h / size.h;
    return {p.box.x + (ink.x - 1) * sx, p.box.y + (ink.y - 1) * sy, (ink.w + 2) * sx, (ink.h + 2) * sy};
  }

  // Lays an upright picture's raster on whole pixels at (x, y). A tiled one is laid by the tiles that fall
  // in the targets and the clip; one not kept yet is cut from its row of tiles, painted across the
  // drawing's whole width: Cairo's edges come out the same only when painted from the same left edge, so
  // that tiles laid side by side give the very pixels of the whole raster.
  void layPicture(cairo_t* cr, const stage::Picture& p, double scale, double x, double y, double alpha,
                  stage::Stage* st) {
    const RasterSize size = rasterSize(p, scale);
    if (!tiled(p, size)) return layOn(cr, raster(p, scale, true, st), x, y, alpha);
    double cx0, cy0, cx1, cy1;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    const stage::Rect clip{cx0, cy0, cx1 - cx0, cy1 - cy0};
    for (int row = 0; row * kTile < size.h; ++row) {
      const int h = std::min(kTile, size.h - row * kTile);
      cairo_surface_t* strip = nullptr;
      for (int col = 0; col * kTile < size.w; ++col) {
        const int w = std::min(kTile, size.w - col * kTile);
        const stage::Rect at{x + col * kTile, y + row * kTile, double(w), double(h)};
        if (!at.overlaps(clip) || !inTargets(at)) continue;
        const std::uint64_t k = key(p.id, size.level, 1 + row * 16 + col);
        if (const Raster* kept = pictures.find(k)) {
          layOn(cr, *kept, at.x, at.y, alpha);
          continue;
        }
        if (!strip) {
          strip = pictures.fresh(size.w, h);
          cairo_t* sc = cairo_create(strip);
          cairo_translate(sc, 0, -row * kTile);
          paintDrawing(sc, p, size, st);
          cairo_destroy(sc);
          cairo_surface_flush(strip);
        }
        cairo_surface_t* tile = pictures.fresh(w, h);
        const int from = cairo_image_surface_get_stride(strip), to = cairo_image_surface_get_stride(tile);
        for (int r = 0; r < h; ++r)
          std::memcpy(
              cairo_image_surface_get_data(tile) + std::size_t(r) * to,
              cairo_image_surface_get_data(strip) + std::size_t(r) * from + std::size_t(col) * kTile * 4,
              std::size_t(w) * 4);
        cairo_surface_mark_dirty(tile);
        ++made.pictures;
        layOn(cr, pictures.add(k, tile), at.x, at.y, alpha);
      }
      if (strip) cairo_surface_destroy(strip);
    }
  }

  void drawPicture(cairo_t* cr, const stage::Picture& p, const stage::Matrix& m, double alpha,
                   stage::Stage* st) {
    const double scale = m.scale();
    if (scale <= 0 || p.box.empty()) return;
    // Nothing of a picture outside the target is drawn, nor rasterised.
    const auto spot = onWholePixels(p, m);
    if (!inTargets(spot ? *spot : m.applyRect(p.box))) return;
    if (spot) return layPicture(cr, p, scale, spot->x, spot->y, alpha, st);
    const RasterSize size = rasterSize(p, scale);
    const Raster surf = raster(p, scale, false, st);
    // Turned, mirrored or stretched, it is filtered once into a raster of its own for this place between
    // whole pixels and laid from there, the same pixels at a small part of the cost: a swing or a sway
    // that loops comes back to the same places.
    const stage::Rect reach = m.applyRect(p.box);
    const double x0 = std::floor(reach.x) - 2, y0 = std::floor(reach.y) - 2;
    const int w = static_cast<int>(std::ceil(reach.x + reach.w) - x0) + 2,
              h = static_cast<int>(std::ceil(reach.y + reach.h) - y0) + 2;
    const cairo_matrix_t local = placed(p, surf.surface, {m.a, m.b, m.c, m.d, m.tx - x0, m.ty - y0});
    if (w * h > kMostTurnedPixels) {
      // Too large to keep each place it takes: only the part of its ink that falls in the targets is
      // filtered, into pixels kept for the next frame.
      const stage::Rect inked = m.applyRect(inkedBox(p, size, false));
      const stage::Rect within =
          intersect({x0, y0, double(w), double(h)}, {inked.x - 1, inked.y - 1, inked.w + 2, inked.h + 2});
      int bx0 = w, by0 = h, bx1 = 0, by1 = 0;
      for (const auto& t : targets) {
        const stage::Rect r = intersect(t, within);
        if (r.empty()) continue;
        bx0 = std::min(bx0, std::max(0, static_cast<int>(std::floor(r.x - x0))));
        by0 = std::min(by0, std::max(0, static_cast<int>(std::floor(r.y - y0))));
        bx1 = std::max(bx1, std::min(w, static_cast<int>(std::ceil(r.x + r.w - x0))));
        by1 = std::max(by1, std::min(h, static_cast<int>(std::ceil(r.y + r.h - y0))));
      }
      if (bx1 <= bx0 || by1 <= by0) return;
      const std::size_t pixels = std::size_t(bx1 - bx0) * (by1 - by0);
      std::vector<std::uint32_t> once;
      std::vector<std::uint32_t>& into = pixels <= kMostFilteredPixels ? filtered : once;
      into.assign(pixels, 0);
      cairo_surface_t* part =
          cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(into.data()),
                                              CAIRO_FORMAT_ARGB32, bx1 - bx0, by1 - by0, (bx1 - bx0) * 4);
      if (filterInto(surf.surface, local, part, bx0, by0))
        layOn(cr, Raster{part}, x0 + bx0, y0 + by0, alpha);
      else
        paintPicture(cr, surf.surface, placed(p, surf.surface, toCairo(m)), alpha);
      cairo_surface_destroy(part);
      return;
    }
    std::string k(reinterpret_cast<const char*>(&local), sizeof local);
    const std::uint64_t id = key(p.id, size.level);
    k.append(reinterpret_cast<const char*>(&id), sizeof id);
    layOn(cr,
          turned.made(k, w, h,
                      [&](cairo_t* tc) {
                        ++made.turned;
                        if (!filterInto(surf.surface, local, cairo_get_target(tc), 0, 0))
                          paintPicture(tc, surf.surface, local, 1);
                      }),
          x0, y0, alpha);
  }

  // Lays a raster under a transform (raster to device pixels), filtered by Cairo.
  static void paintPicture(cairo_t* cr, cairo_surface_t* surf, const cairo_matrix_t& m, double alpha) {
    cairo_save(cr);
    cairo_transform(cr, &m);
    cairo_set_source_surface(cr, surf, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
  }

  // Where a picture's raster lies under a transform: its box, filled by the raster's pixels.
  static cairo_matrix_t placed(const stage::Picture& p, cairo_surface_t* surf, const cairo_matrix_t& m) {
    cairo_matrix_t out = m;
    cairo_matrix_translate(&out, p.box.x, p.box.y);
    cairo_matrix_scale(&out, p.box.w / cairo_image_surface_get_width(surf),
                       p.box.h / cairo_image_surface_get_height(surf));
    return out;
  }

  static std::string textKey(const std::string& text, const stage::TextBox& tb, bool focused) {
    const stage::TextStyle& st = tb.style;
    std::string k = text;
    k += '\0';
    for (double v : {tb.box.x, tb.box.y, tb.box.w, tb.box.h, st.size, st.minSize, st.outlineWidth}) {
      k.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    for (std::uint32_t v : {st.color, st.outline}) k.append(reinterpret_cast<const char*>(&v), sizeof v);
    k += '\0';
    k += tb.composition;
    k += static_cast<char>(st.bold | st.wrap << 1 | st.vcenter << 2 | tb.input << 3 | tb.clipped << 4 |
                           focused << 5 | static_cast<int>(st.align) << 6);
    return k;
  }

  const TextFit& fitOf(const std::string& key, const std::string& text, const stage::TextBox& tb,
                       stage::TextMeasure& measure) {
    auto it = fits.find(key);
    if (it != fits.end()) return it->second;
    if (fits.size() >= kMostTextFits) fits.clear();
    TextFit f{tb.style.size, false, tb.box};
    if (!tb.input) {
      if (auto fit = stage::fitText(measure, text, tb.style, tb.box))
        f.size = fit->size, f.wrapped = fit->wrapped;
      else
        f.size = tb.style.minSize, f.wrapped = tb.style.wrap;
    }
    // Where the ink may go: the box, or the laid-out lines wherever they overflow it, with room for
    // the outline, the caret and glyphs that reach past their advance.
    PangoLayout* l =
        layout(measureContext, text, tb.style, f.size, f.wrapped ? tb.box.w : 0, tb.clipped ? tb.box.w : 0);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(l, &ink, &logical);
    g_object_unref(l);
    double x = tb.box.x, y = tb.box.y;
    if (!f.wrapped) {
      if (tb.style.align == stage::Align::Center) x += (tb.box.w - logical.width) / 2;
      if (tb.style.align == stage::Align::Right) x += tb.box.w - logical.width;
      if (tb.input && logical.width > tb.box.w) x = tb.box.x + tb.box.w - logical.width - 4;
    }
    if (tb.style.vcenter && !(tb.clipped && logical.height > tb.box.h)) y += (tb.box.h - logical.height) / 2;
    const stage::Rect inkBox{x + ink.x, y + ink.y, double(ink.width), double(ink.height)};
    const stage::Rect lines{x + logical.x, y + logical.y, logical.width + 3.0,
                            std::max<double>(logical.height, f.size)};
    const stage::Rect r = tb.box.united(inkBox).united(lines);
    const double margin = tb.style.outlineWidth + 4;
    f.extent = {r.x - margin, r.y - margin, r.w + 2 * margin, r.h + 2 * margin};
    return fits.emplace(key, f).first->second;
  }

  void drawText(cairo_t* cr, stage::Clip& c, const stage::Matrix& m, double alpha, stage::Stage& st,
                stage::TextMeasure& measure) {
    const stage::TextBox& tb = *c.textBox();
    std::string text = c.text();
    const bool focused = st.focused() == &c;
    if (tb.input) text += tb.composition;
    if (text.empty() && !focused) return;
    std::string key = textKey(text, tb, focused);
    const TextFit& fit = fitOf(key, text, tb, measure);
    const stage::Rect reach = m.applyRect(fit.extent);
    if (!inTargets(reach)) return;
    // A still text, whole, is drawn once into a raster of its own and laid again from there: the same
    // pixels, as the raster keeps the text's place between whole pixels. Fields being typed into and
    // fading texts are drawn as they are.
    const double x0 = std::floor(reach.x), y0 = std::floor(reach.y);
    const int w = static_cast<int>(std::ceil(reach.x + reach.w) - x0),
              h = static_cast<int>(std::ceil(reach.y + reach.h) - y0);
    if (tb.input || alpha < 1 || w <= 0 || h <= 0 || w > 2048 || h > 2048) {
      cairo_save(cr);
      cairo_matrix_t cm = toCairo(m);
      cairo_transform(cr, &cm);
      paintText(cr, text, tb, fit, focused, alpha);
      cairo_restore(cr);
      return;
    }
    const cairo_matrix_t local{m.a, m.b, m.c, m.d, m.tx - x0, m.ty - y0};
    key.append(reinterpret_cast<const char*>(&local), sizeof local);
    const Raster laid = texts.made(key, w, h, [&](cairo_t* tc) {
      ++made.texts;
      cairo_set_matrix(tc, &local);
      paintText(tc, text, tb, fit, focused, alpha);
    });
    layOn(cr, laid, x0, y0, 1);
  }

  // Lays out and draws a text in the local space that cr is set to.
  void paintText(cairo_t* cr, const std::string& text, const stage::TextBox& tb, const TextFit& fit,
                 bool focused, double alpha) {
    const double size = fit.size;
    const bool wrapped = fit.wrapped;
    cairo_save(cr);
    if (tb.input || tb.clipped) {
      cairo_rectangle(cr, tb.box.x, tb.box.y, tb.box.w, tb.box.h);
      cairo_clip(cr);
    }
    PangoContext* ctx = pango_cairo_create_context(cr);
    pango_cairo_context_set_font_options(ctx, fontOptions);
    PangoLayout* l = layout(ctx, text, tb.style, size, wrapped ? tb.box.w : 0, tb.clipped ? tb.box.w : 0);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(l, &ink, &logical);
    double x = tb.box.x, y = tb.box.y;
    if (!wrapped) {
      if (tb.style.align == stage::Align::Center) x += (tb.box.w - logical.width) / 2;
      if (tb.style.align == stage::Align::Right) x += tb.box.w - logical.width;
      if (tb.input && logical.width > tb.box.w) x = tb.box.x + tb.box.w - logical.width - 4;
    }
    if (tb.style.vcenter && !(tb.clipped && logical.height > tb.box.h)) y += (tb.box.h - logical.height) / 2;
    cairo_move_to(cr, x, y);
    if (tb.style.outline && tb.style.outlineWidth > 0) {
      pango_cairo_layout_path(cr, l);
      setColour(cr, tb.style.outline, alpha);
      cairo_set_line_width(cr, tb.style.outlineWidth);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
      cairo_move_to(cr, x, y);
    }
    setColour(cr, tb.style.color, alpha);
    pango_cairo_show_layout(cr, l);
    if (tb.input && !tb.composition.empty()) {
      PangoRectangle pos;
      pango_layout_index_to_pos(l, static_cast<int>(text.size() - tb.composition.size()), &pos);
      const double ux = x + pos.x / double(PANGO_SCALE);
      cairo_rectangle(cr, ux, y + logical.height - 2, logical.width - (ux - x), 1.5);
      cairo_fill(cr);
    }
    if (focused) {
      const double cx = x + logical.width + 1;
      cairo_rectangle(cr, cx, y + 2, 1.5, std::max(logical.height, int(size)) - 4);
      cairo_fill(cr);
    }
    g_object_unref(l);
    g_object_unref(ctx);
    cairo_restore(cr);
  }

  void drawClip(cairo_t* cr, stage::Clip& c, const stage::Matrix& parent, const stage::Matrix& base,
                double alpha, stage::Stage& st, stage::TextMeasure& measure) {
    if (!c.visible() || c.isMask()) return;
    const double a = alpha * c.alpha();
    if (a <= 0.001) return;
    const stage::Matrix m = parent * c.localMatrix();
    bool masked = false;
    if (c.mask()) {
      const stage::Rect r = c.mask()->stageBounds();
      cairo_save(cr);
      cairo_matrix_t bm = toCairo(base);
      cairo_save(cr);
      cairo_transform(cr, &bm);
      cairo_rectangle(cr, r.x, r.y, r.w, r.h);
      cairo_restore(cr);
      cairo_clip(cr);
      masked = true;
    }
    if (c.picture()) drawPicture(cr, *c.picture(), m, a, &st);
    if (c.textBox()) drawText(cr, c, m, a, st, measure);
    for (auto& child : c.children()) drawClip(cr, *child, m, base, a, st, measure);
    if (masked) cairo_restore(cr);
  }

  static bool same(const stage::Matrix& a, const stage::Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
  }
  static bool same(const stage::Rect& a, const stage::Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
  }

  // What drawClip would draw, in order, with the pixels each may touch; `before` is the clip's part of
  // the last list (-1 when it had none), whose things are laid again when nothing of it changed. Says
  // whether the clip's part may be laid again so another time.
  bool collect(std::vector<Drawn>& out, std::vector<Part>& outParts, stage::Clip& c,
               const stage::Matrix& parent, const stage::Matrix& base, double alpha, const stage::Rect& clip,
               stage::Stage& st, stage::TextMeasure& measure, long before) {
    if (!c.visible() || c.isMask()) return true;  // its parent's revision rises when that changes
    const double a = alpha * c.alpha();
    if (a <= 0.001) return true;
    if (before >= 0) {
      const Part& o = parts[before];
      if (o.owner == &c && o.revision == c.revision() && o.reusable && o.alpha == alpha &&
          same(o.parent, parent) && same(o.clip, clip)) {
        const long drawnShift = long(out.size()) - long(o.drawnBegin),
                   partShift = long(outParts.size()) - before;
        out.insert(out.end(), drawn.begin() + o.drawnBegin, drawn.begin() + o.drawnEnd);
        for (long k = before; k < long(o.end); ++k) {
          Part p = parts[k];
          p.drawnBegin = std::uint32_t(p.drawnBegin + drawnShift),
          p.drawnEnd = std::uint32_t(p.drawnEnd + drawnShift);
          p.end = std::uint32_t(p.end + partShift);
          outParts.push_back(p);
        }
        return true;
      }
    }
    const std::size_t me = outParts.size();
    outParts.push_back({&c, c.revision(), parent, alpha, clip, std::uint32_t(out.size()), 0, 0, false});
    const stage::Matrix m = parent * c.localMatrix();
    stage::Rect inside = clip;
    if (c.mask()) inside = intersect(clip, base.applyRect(c.mask()->stageBounds()));
    auto add = [&](Drawn d, const stage::Rect& local) {
      d.m = m, d.alpha = a, d.clip = inside, d.from = &c;
      d.bounds = intersect(inside, m.applyRect(local));
      if (d.bounds.empty()) return;
      // Smoothing reaches a pixel beyond the edges.
      d.bounds = {d.bounds.x - 2, d.bounds.y - 2, d.bounds.w + 4, d.bounds.h + 4};
      out.push_back(std::move(d));
    };
    if (const auto& p = c.picture(); p && m.scale() > 0 && !p->box.empty()) {
      Drawn d;
      d.picture = p->id;
      const RasterSize size = rasterSize(*p, m.scale());
      if (const auto spot = onWholePixels(*p, m)) {
        // Its pixels are decided by the whole pixels it lands on, not by where between them it lies, and
        // it reaches only those that its ink covers.
        d.m = {m.a, 0, 0, m.d, spot->x, spot->y}, d.alpha = a, d.clip = inside, d.onPixels = true,
        d.from = &c;
        stage::Rect reach = *spot;
        if (const auto it = coverage.find(key(p->id, size.level)); it != coverage.end()) {
          const PixelBox& ink = it->second.ink;
          reach = {spot->x + ink.x, spot->y + ink.y, double(ink.w), double(ink.h)};
        }
        d.bounds = intersect(inside, reach);
        if (!d.bounds.empty()) out.push_back(std::move(d));
      } else {
        add(std::move(d), inkedBox(*p, size, false));
      }
    }
    if (const stage::TextBox* tb = c.textBox()) {
      std::string text = c.text();
      const bool focused = st.focused() == &c;
      if (tb->input) text += tb->composition;
      if (!text.empty() || focused) {
        Drawn d;
        auto key = std::make_shared<const std::string>(textKey(text, *tb, focused));
        d.textHash = std::hash<std::string>{}(*key);
        const stage::Rect extent = fitOf(*key, text, *tb, measure).extent;
        d.text = std::move(key);
        add(std::move(d), extent);
      }
    }
    // The children's parts of the last list follow their parent's, most often in the same order.
    bool reusable = c.mask() == nullptr;
    const long end = before >= 0 ? long(parts[before].end) : -1;
    long next = before + 1;
    for (auto& child : c.children()) {
      long found = -1;
      if (before >= 0) {
        if (next < end && parts[next].owner == child.get())
          found = next;
        else
          for (long k = before + 1; k < end && found < 0; k = parts[k].end)
            if (parts[k].owner == child.get()) found = k;
        if (found >= 0) next = parts[found].end;
      }
      reusable = collect(out, outParts, *child, m, base, a, inside, st, measure, found) && reusable;
    }
    Part& mine = outParts[me];
    mine.drawnEnd = std::uint32_t(out.size());
    mine.end = std::uint32_t(outParts.size());
    mine.reusable = reusable;
    return reusable;
  }

  // The whole pixels that a thing drawn wholly hides beneath it (empty for most): an upright picture laid
  // at full strength, its largest opaque box inside its clip, where that is not small.
  stage::Rect hides(const Drawn& d) {
    if (!d.picture || !d.onPixels || d.alpha < 1 || d.bounds.w * d.bounds.h < 64 * 64) return {};
    const std::uint64_t k = key(d.picture, rasterSize(*d.from->picture(), d.m.a).level);
    const auto it = coverage.find(k);
    if (it == coverage.end()) return {};
    if (!it->second.opaque) {
      const Raster* r = pictures.find(k);
      if (!r) return {};
      const PixelBox o = opaqueOf(r->surface);
      it->second.opaque = PixelBox{o.x + r->x, o.y + r->y, o.w, o.h};
    }
    const PixelBox& o = *it->second.opaque;
    const stage::Rect box = intersect({d.m.tx + o.x, d.m.ty + o.y, double(o.w), double(o.h)}, d.clip);
    const double x0 = std::ceil(box.x), y0 = std::ceil(box.y);
    const double x1 = std::floor(box.x + box.w), y1 = std::floor(box.y + box.h);
    if (x1 - x0 < 16 || y1 - y0 < 16) return {};
    return {x0, y0, x1 - x0, y1 - y0};
  }

  // Draws what the list holds inside the targets, as drawClip would draw the clips it came from.
  void drawList(cairo_t* cr, const std::vector<Drawn>& list, const stage::Rect& whole, stage::Stage& st,
                stage::TextMeasure& measure) {
    for (const Drawn& d : list) {
      if (!inTargets(d.bounds)) continue;
      const bool clipped = !same(d.clip, whole);
      if (clipped) {
        cairo_save(cr);
        cairo_rectangle(cr, d.clip.x, d.clip.y, d.clip.w, d.clip.h);
        cairo_clip(cr);
      }
      if (!d.picture)
        drawText(cr, *d.from, d.m, d.alpha, st, measure);
      else if (d.onPixels)
        layPicture(cr, *d.from->picture(), d.m.scale(), d.m.tx, d.m.ty, d.alpha, &st);
      else
        drawPicture(cr, *d.from->picture(), d.m, d.alpha, &st);
      if (clipped) cairo_restore(cr);
    }
  }

  static stage::Rect intersect(const stage::Rect& a, const stage::Rect& b) {
    const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const double x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

namespace {

// Whole pixels covering r, inside the picture.
stage::Rect pixelsOf(const stage::Rect& r, int width, int height) {
  const double x0 = std::max(0.0, std::floor(r.x)), y0 = std::max(0.0, std::floor(r.y));
  const double x1 = std::min<double>(width, std::ceil(r.x + r.w)),
               y1 = std::min<double>(height, std::ceil(r.y + r.h));
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

// What of a box lies outside another: up to four boxes.
std::vector<stage::Rect> outside(const stage::Rect& b, const stage::Rect& c) {
  const double x1 = b.x + b.w, y1 = b.y + b.h;
  const double cx0 = std::max(c.x, b.x), cy0 = std::max(c.y, b.y);
  const double cx1 = std::min(c.x + c.w, x1), cy1 = std::min(c.y + c.h, y1);
  if (cx1 <= cx0 || cy1 <= cy0) return {b};
  std::vector<stage::Rect> out;
  if (cy0 > b.y) out.push_back({b.x, b.y, b.w, cy0 - b.y});
  if (cy1 < y1) out.push_back({b.x, cy1, b.w, y1 - cy1});
  if (cx0 > b.x) out.push_back({b.x, cy0, cx0 - b.x, cy1 - cy0});
  if (cx1 < x1) out.push_back({cx1, cy0, x1 - cx1, cy1 - cy0});
  return out;
}

// Joins boxes that overlap, or lie so near that one box costs little more, into a few: always the two
// whose join adds the least.
std::vector<stage::Rect> merged(std::vector<stage::Rect> boxes) {
  constexpr std::size_t kMost = 16;
  auto area = [](const stage::Rect& r) { return r.w * r.h; };
  while (boxes.size() > 1) {
    std::size_t bi = 0, bj = 1;
    double best = 1e300;
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const double added = area(boxes[i].united(boxes[j])) - area(boxes[i]) - area(boxes[j]);
        if (added < best) best = added, bi = i, bj = j;
      }
    if (boxes.size() <= kMost && best > 2048) break;
    boxes[bi] = boxes[bi].united(boxes[bj]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bj));
  }
  return boxes;
}

}  // namespace

Renderer::Renderer(bool tiles) : impl_(std::make_unique<Impl>()) {
  impl_->tiles = tiles;
  PangoFontMap* map = pango_cairo_font_map_get_default();
  if (!hasFamily(map, "NanumSquareRound"))
    throw std::runtime_error(
        "The game's font NanumSquareRound is not installed. Install the Debian package fonts-nanum "
        "(./run does this).");
  impl_->measureContext = pango_font_map_create_context(map);
  impl_->fontOptions = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(impl_->fontOptions, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(impl_->fontOptions, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(impl_->fontOptions, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(impl_->measureContext, impl_->fontOptions);
}

Renderer::~Renderer() = default;

Renderer::Made Renderer::made() const {
  return impl_->made;
}

stage::Rect Renderer::viewport(int width, int height) {
  const double s = std::min(width / stage::kWidth, height / stage::kHeight);
  const double w = stage::kWidth * s, h = stage::kHeight * s;
  return {(width - w) / 2, (height - h) / 2, w, h};
}

void Renderer::draw(stage::Stage& s, std::uint32_t* pixels, int width, int height, int stride) {
  impl_->nextFrame();
  cairo_surface_t* surf = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                              CAIRO_FORMAT_ARGB32, width, height, stride);
  cairo_t* cr = cairo_create(surf);
  setColour(cr, 0x3a2530, 1);
  cairo_paint(cr);
  const stage::Rect vp = viewport(width, height);
  const double sc = vp.w / stage::kWidth;
  const stage::Matrix base{sc, 0, 0, sc, vp.x, vp.y};
  impl_->targets = {{vp.x, vp.y, vp.w, vp.h}};
  impl_->stagePixels = vp.w * vp.h;
  cairo_rectangle(cr, vp.x, vp.y, vp.w, vp.h);
  cairo_clip(cr);
  setColour(cr, 0xfff8ee, 1);
  cairo_paint(cr);
  impl_->drawClip(cr, s.root(), base, base, 1.0, s, *this);
  cairo_destroy(cr);
  cairo_surface_flush(surf);
  cairo_surface_destroy(surf);
}

std::vector<stage::Rect> Renderer::drawChanges(stage::Stage& s, std::uint32_t* pixels, int width, int height,
                                               int stride) {
  auto& I = *impl_;
  I.nextFrame();
  const stage::Rect vp = viewport(width, height);
  I.stagePixels = vp.w * vp.h;
  const double sc = vp.w / stage::kWidth;
  const stage::Matrix base{sc, 0, 0, sc, vp.x, vp.y};
  const stage::Rect whole{0, 0, double(width), double(height)};
  // The new lists are built in the room the lists before the last ones left, so that a frame takes no
  // fresh memory (large blocks go back to the system when freed, and come back page by page).
  std::vector<Impl::Drawn> now = std::move(I.spareDrawn);
  now.clear();
  now.reserve(I.drawn.size() + 16);
  std::vector<Impl::Part> parts = std::move(I.spareParts);
  parts.clear();
  parts.reserve(I.parts.size() + 16);
  // A change of language or of the word table may change any caption: then every clip is walked.
  const bool reuse = I.partsLanguage == s.language() && I.partsWordLoads == s.words().loads() &&
                     I.partsMeasure == static_cast<stage::TextMeasure*>(this) && !I.parts.empty();
  I.collect(now, parts, s.root(), base, base, 1.0, whole, s, *this, reuse ? 0 : -1);
  std::vector<stage::Rect> boxes;
  if (width != I.drawnW || height != I.drawnH) {
    boxes.push_back({0, 0, double(width), double(height)});
  } else {
    // What begins and ends both lists alike is drawn as it was; in between, a pixel that no changed thing
    // touches shows the same things in the same order as before: the things only one of the two pictures
    // has, and those whose order changed, mark what is redrawn.
    std::size_t head = 0, tailOld = I.drawn.size(), tailNew = now.size();
    while (head < tailOld && head < tailNew && I.drawn[head] == now[head]) ++head;
    while (tailOld > head && tailNew > head && I.drawn[tailOld - 1] == now[tailNew - 1]) --tailOld, --tailNew;
    auto hash = [](const Impl::Drawn& d) {
      return d.picture * 1000003u ^ d.textHash ^ std::hash<double>{}(d.m.tx) * 31 ^
             std::hash<double>{}(d.m.ty) * 17;
    };
    std::vector<std::pair<std::size_t, std::size_t>> before;  // (hash, index), sorted
    before.reserve(tailOld - head);
    for (std::size_t i = head; i < tailOld; ++i) before.emplace_back(hash(I.drawn[i]), i);
    std::sort(before.begin(), before.end());
    std::vector<char> keptOld(I.drawn.size(), 1), keptNew(now.size(), 1);
    for (std::size_t i = head; i < tailOld; ++i) keptOld[i] = 0;
    for (std::size_t i = head; i < tailNew; ++i) keptNew[i] = 0;
    // Each changed thing's box, with where the thing lies in the last list and in the new one (npos where
    // it is not in that list).
    constexpr std::size_t npos = std::size_t(-1);
    struct Change {
      stage::Rect box;
      std::size_t before, now;
    };
    std::vector<Change> changes;
    std::vector<std::size_t> was(now.size(), npos);  // a kept thing's place in the last list
    for (std::size_t i = 0; i < head; ++i) was[i] = i;
    for (std::size_t i = tailNew; i < now.size(); ++i) was[i] = i - tailNew + tailOld;
    for (std::size_t i = head; i < tailNew; ++i) {
      const std::size_t h = hash(now[i]);
      for (auto it =
               std::lower_bound(before.begin(), before.end(), std::pair<std::size_t, std::size_t>{h, 0});
           it != before.end() && it->first == h; ++it)
        if (!keptOld[it->second] && I.drawn[it->second] == now[i]) {
          keptOld[it->second] = 1, keptNew[i] = 1, was[i] = it->second;
          break;
        }
    }
    for (std::size_t i = head; i < tailOld; ++i)
      if (!keptOld[i]) changes.push_back({I.drawn[i].bounds, i, npos});
    for (std::size_t i = head; i < tailNew; ++i)
      if (!keptNew[i]) changes.push_back({now[i].bounds, npos, i});
    std::size_t i = head, j = head;
    for (;;) {
      while (i < tailOld && !keptOld[i]) ++i;
      while (j < tailNew && !keptNew[j]) ++j;
      if (i >= tailOld || j >= tailNew) break;
      if (!(I.drawn[i] == now[j]))
        changes.push_back({I.drawn[i].bounds, i, npos}), changes.push_back({now[j].bounds, npos, j});
      ++i, ++j;
    }
    // A change beneath an opaque picture that stayed as it was, in both lists, shows nowhere under it:
    // only what lies outside such covers is drawn again.
    for (std::size_t k = 0; k < now.size() && !changes.empty(); ++k) {
      if (!keptNew[k]) continue;
      auto under = [&](const Change& c) {
        return (c.before == npos || c.before < was[k]) && (c.now == npos || c.now < k) &&
               c.box.overlaps(now[k].bounds);
      };
      if (std::none_of(changes.begin(), changes.end(), under)) continue;
      const stage::Rect cover = I.hides(now[k]);
      if (cover.empty()) continue;
      std::vector<Change> left;
      for (const Change& c : changes)
        if (!under(c) || !c.box.overlaps(cover))
          left.push_back(c);
        else
          for (const stage::Rect& r : outside(c.box, cover)) left.push_back({r, c.before, c.now});
      changes = std::move(left);
    }
    for (const Change& c : changes) boxes.push_back(c.box);
  }
  I.drawnW = width, I.drawnH = height;
  std::swap(I.parts, parts);
  I.spareParts = std::move(parts);
  I.partsLanguage = s.language(), I.partsWordLoads = s.words().loads(), I.partsMeasure = this;
  for (auto& b : boxes) b = pixelsOf(b, width, height);
  boxes.erase(std::remove_if(boxes.begin(), boxes.end(), [](const stage::Rect& b) { return b.empty(); }),
              boxes.end());
  boxes = merged(std::move(boxes));
  std::swap(I.drawn, now);
  now.clear();  // what its things hold goes now; the room stays
  I.spareDrawn = std::move(now);
  if (boxes.empty()) return boxes;

  cairo_surface_t* surf = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                              CAIRO_FORMAT_ARGB32, width, height, stride);
  cairo_t* cr = cairo_create(surf);
  I.targets.clear();
  bool bars = false;  // some of it lies beside the stage
  for (const auto& b : boxes) {
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    const auto t = Impl::intersect(b, vp);
    if (!t.empty()) I.targets.push_back(t);
    bars = bars || !(t.x == b.x && t.y == b.y && t.w == b.w && t.h == b.h);
  }
  cairo_clip(cr);
  if (bars) {
    setColour(cr, 0x3a2530, 1);
    cairo_paint(cr);
  }
  cairo_rectangle(cr, vp.x, vp.y, vp.w, vp.h);
  cairo_clip(cr);
  setColour(cr, 0xfff8ee, 1);
  cairo_paint(cr);
  // What is drawn is what the list holds, in its order, without a walk through the clips.
  if (!I.targets.empty()) I.drawList(cr, I.drawn, whole, s, *this);
  cairo_destroy(cr);
  cairo_surface_flush(surf);
  cairo_surface_destroy(surf);
  return boxes;
}

void Renderer::redrawAll() {
  impl_->drawnW = impl_->drawnH = 0;
}

bool Renderer::savePng(stage::Stage& s, const std::string& file, int width, int height) {
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  draw(s, reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surf)), width, height,
       cairo_image_surface_get_stride(surf));
  cairo_surface_mark_dirty(surf);
  const bool ok = cairo_surface_write_to_png(surf, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surf);
  return ok;
}

bool Renderer::saveClipPng(stage::Clip& c, const std::string& file, double scale) {
  const stage::Rect b = c.localMatrix().applyRect(c.contentBounds());
  const int w = std::max(1, static_cast<int>(std::ceil((b.w + 8) * scale)));
  const int h = std::max(1, static_cast<int>(std::ceil((b.h + 8) * scale)));
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surf);
  setColour(cr, 0xfff8ee, 1);
  cairo_paint(cr);
  const stage::Matrix base{scale, 0, 0, scale, (4 - b.x) * scale, (4 - b.y) * scale};
  impl_->targets = {{0, 0, double(w), double(h)}};
  impl_->nextFrame();
  impl_->drawClip(cr, c, base, base, 1.0, c.stage(), *this);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(surf, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surf);
  return ok;
}

stage::TextLayout Renderer::measure(std::string_view text, const stage::TextStyle& style, double size,
                                    double wrapWidth) {
  PangoLayout* l = impl_->layout(impl_->measureContext, text, style, size, wrapWidth);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(l, &ink, &logical);
  stage::TextLayout out{double(logical.width), double(logical.height), pango_layout_get_line_count(l)};
  // A line that starts where no line may break between words starts inside a word.
  if (wrapWidth > 0 && out.lines > 1) {
    const char* laid = pango_layout_get_text(l);
    int attrCount = 0;
    const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(l, &attrCount);
    for (GSList* line = pango_layout_get_lines_readonly(l); line && !out.brokenWord; line = line->next) {
      const int start = static_cast<PangoLayoutLine*>(line->data)->start_index;
      const auto at = g_utf8_pointer_to_offset(laid, laid + start);
      out.brokenWord = start > 0 && at < attrCount && !attrs[at].is_line_break;
    }
  }
  g_object_unref(l);
  return out;
}

}  // namespace platform
