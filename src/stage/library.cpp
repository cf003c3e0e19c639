#include "stage/library.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <unordered_map>

#include "stage/stage.h"
#include "stage/symbol.h"

namespace stage {

namespace {

// The values that ${} sees: those set in this scope (a template's use, one turn of a repeat), then those of
// the scopes around it, out to the globals. A scope points at the one around it, which outlives it, so that
// a use or a repeat costs its own few values and not a copy of all the others.
class Env {
 public:
  Env() = default;
  explicit Env(const Env* outer) : outer_(outer) {}
  const std::string* find(std::string_view key) const {
    for (const Env* e = this; e; e = e->outer_)
      if (auto it = e->at(key); it != e->own_.end() && it->first == key) return &it->second;
    return nullptr;
  }
  std::string& operator[](const std::string& key) {
    auto it = at(key);
    if (it == own_.end() || it->first != key) it = own_.emplace(it, key, std::string());
    return it->second;
  }

  // A timeline read later sees the values of the scopes around it as they are now: a scope of the read
  // under way is copied once (its copy then shared by every timeline of that scope), a lasting one is
  // shared as it is.
  template <class Keep>
  const Env& lasting(Keep&& keep) const {
    if (lasts_) return *this;
    if (!copy_) {
      Env e(outer_ ? &outer_->lasting(keep) : nullptr);
      e.own_ = own_;
      e.own_.shrink_to_fit();
      copy_ = &keep(std::move(e));
    }
    return *copy_;
  }
  void setLasting() { lasts_ = true; }

 private:
  const Env* outer_ = nullptr;
  // Sorted by name: a few values for a use or a repeat, a palette's for the globals.
  using Values = std::vector<std::pair<std::string, std::string>>;
  Values::const_iterator at(std::string_view key) const {
    return std::lower_bound(own_.begin(), own_.end(), key,
                            [](const auto& row, std::string_view k) { return row.first < k; });
  }
  Values::iterator at(std::string_view key) {
    return std::lower_bound(own_.begin(), own_.end(), key,
                            [](const auto& row, std::string_view k) { return row.first < k; });
  }
  Values own_;
  bool lasts_ = false;
  mutable const Env* copy_ = nullptr;
};

// The parsed documents come and go as symbols and pictures are read, so their pages are mapped and unmapped
// by themselves: a document let go of gives its memory back rather than leaving holes among the clips made
// while it was read.
struct PageHeader {
  std::size_t size;
  bool mapped;
};
constexpr std::size_t kHeader = alignof(std::max_align_t);
static_assert(sizeof(PageHeader) <= kHeader);
constexpr std::size_t kMappedFrom = 16 << 10;

void* allocateForXml(std::size_t size) {
  const std::size_t whole = kHeader + size;
  const bool mapped = whole >= kMappedFrom;
  void* at = mapped ? mmap(nullptr, whole, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                    : std::malloc(whole);
  if (at == MAP_FAILED || !at) return nullptr;
  *static_cast<PageHeader*>(at) = {whole, mapped};
  return static_cast<unsigned char*>(at) + kHeader;
}

void freeForXml(void* p) {
  if (!p) return;
  void* at = static_cast<unsigned char*>(p) - kHeader;
  const PageHeader h = *static_cast<PageHeader*>(at);
  if (h.mapped)
    munmap(at, h.size);
  else
    std::free(at);
}

// An art file: its text, and while something reads it, its parsed document. The text is the built-in one or
// a copy handed in; the document is parsed again from it when a symbol or picture is read after it went.
struct Source {
  std::string name;
  std::string owned;
  std::string_view text;
  mutable std::unique_ptr<pugi::xml_document> doc;
  mutable std::uint64_t usedAt = 0;  // the stage step it was last read on
  // Where each line starts, worked out once: templates make many nodes of the same lines.
  std::vector<std::uint32_t> lineStarts;
  int lineOf(const pugi::xml_node& n) const {
    const auto off = static_cast<std::size_t>(n.offset_debug());
    if (off > text.size()) return 0;
    return static_cast<int>(std::upper_bound(lineStarts.begin(), lineStarts.end(), off) - lineStarts.begin());
  }
  void indexLines() {
    lineStarts.assign(1, 0);
    for (std::size_t i = 0; i < text.size(); ++i)
      if (text[i] == '\n') lineStarts.push_back(static_cast<std::uint32_t>(i + 1));
    lineStarts.shrink_to_fit();
  }
};

// An element of an art file that outlives its parsed document: found again by where it starts in the text.
struct Spot {
  const Source* src = nullptr;
  std::uint32_t offset = 0;
};

std::string formatNumber(double v) {
  if (std::fabs(v - std::round(v)) < 1e-9) return std::to_string(static_cast<long long>(std::llround(v)));
  std::ostringstream os;
  os.precision(10);
  os << v;
  return os.str();
}

// ${...}: a variable, or arithmetic over numbers and variables.
class Expr {
 public:
  Expr(std::string_view s, const Env& env) : s_(s), env_(env) {}
  bool eval(double& out) {
    skip();
    if (!sum(out)) return false;
    skip();
    return i_ == s_.size();
  }

 private:
  void skip() {
    while (i_ < s_.size() && s_[i_] == ' ') ++i_;
  }
  bool sum(double& v) {
    if (!product(v)) return false;
    for (;;) {
      skip();
      if (i_ >= s_.size() || (s_[i_] != '+' && s_[i_] != '-')) return true;
      char op = s_[i_++];
      double r;
      if (!product(r)) return false;
      v = op == '+' ? v + r : v - r;
    }
  }
  bool product(double& v) {
    if (!unary(v)) return false;
    for (;;) {
      skip();
      if (i_ >= s_.size() || (s_[i_] != '*' && s_[i_] != '/' && s_[i_] != '%')) return true;
      char op = s_[i_++];
      double r;
      if (!unary(r)) return false;
      if (op == '*')
        v *= r;
      else if (op == '/')
        v = r == 0 ? 0 : v / r;
      else
        v = r == 0 ? 0 : std::fmod(v, r);
    }
  }
  bool unary(double& v) {
    skip();
    if (i_ < s_.size() && s_[i_] == '-') {
      ++i_;
      if (!unary(v)) return false;
      v = -v;
      return true;
    }
    return atom(v);
  }
  bool atom(double& v) {
    skip();
    if (i_ >= s_.size()) return false;
    if (s_[i_] == '(') {
      ++i_;
      if (!sum(v)) return false;
      skip();
      if (i_ >= s_.size() || s_[i_] != ')') return false;
      ++i_;
      return true;
    }
    if (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.') {
      std::size_t j = i_;
      while (j < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[j])) || s_[j] == '.')) ++j;
      v = std::strtod(std::string(s_.substr(i_, j - i_)).c_str(), nullptr);
      i_ = j;
      return true;
    }
    if (std::isalpha(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_') {
      std::size_t j = i_;
      while (j < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[j])) || s_[j] == '_')) ++j;
      const std::string* value = env_.find(s_.substr(i_, j - i_));
      if (!value) return false;
      char* end = nullptr;
      v = std::strtod(value->c_str(), &end);
      if (value->empty() || *end) return false;
      i_ = j;
      return true;
    }
    return false;
  }
  std::string_view s_;
  const Env& env_;
  std::size_t i_ = 0;
};

}  // namespace

struct Library::Impl final : SymbolReader {
  std::vector<std::unique_ptr<Source>> sources;
  Env globals;
  std::map<std::string, Spot, std::less<>> templates;
  std::map<std::string, std::unique_ptr<Symbol>, std::less<>> symbols;
  std::vector<std::unique_ptr<Symbol>> anonymous;
  std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pictures;
  // A symbol or picture named but not read yet: where it is written and the values it sees there.
  struct Unread {
    Spot spot;
    const Env* env;
    std::vector<Spot> extensions;  // <extend>s, in file order
  };
  std::unordered_map<const Symbol*, Unread> unreadSymbols;
  std::map<std::string, Unread, std::less<>> unreadPictures;
  std::vector<std::unique_ptr<Env>> scopes;  // the uses' and repeats' values that unread ones see
  Stage* stage;

  // The files parsed now. One that nothing has read for a while is let go of, between two steps, so that a
  // read never loses a document under it; what still waits to be read parses its file again.
  static constexpr std::uint64_t kParsedSteps = 2 * kFps;
  std::vector<const Source*> parsed;
  FrameHook letGo;

  void parse(const Source& s) {
    s.usedAt = stage->stepCount();
    if (s.doc) return;
    s.doc = std::make_unique<pugi::xml_document>();
    auto r = s.doc->load_buffer(s.text.data(), s.text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) {
      s.doc.reset();
      const auto at = static_cast<std::size_t>(std::max<std::ptrdiff_t>(r.offset, 0));
      const auto line = std::upper_bound(s.lineStarts.begin(), s.lineStarts.end(), at) - s.lineStarts.begin();
      throw ArtError(s.name + ":" + std::to_string(line) + ": " + r.description());
    }
    parsed.push_back(&s);
    if (!letGo) letGo = FrameHook(*stage, [this] { letGoOfIdle(false); });
  }

  void letGoOfIdle(bool all) {
    const std::uint64_t now = stage->stepCount();
    std::erase_if(parsed, [&](const Source* s) {
      if (!all && now - s->usedAt < kParsedSteps) return false;
      s->doc.reset();
      return true;
    });
    if (parsed.empty()) letGo.reset();
  }

  Spot spotOf(const pugi::xml_node& n, const Source& src) {
    return {&src, static_cast<std::uint32_t>(n.offset_debug())};
  }

  // The element at a spot, its file parsed again if it went: each level down holds the spot in the last
  // element that starts before it.
  pugi::xml_node nodeAt(const Spot& spot) {
    parse(*spot.src);
    pugi::xml_node at = *spot.src->doc;
    for (;;) {
      pugi::xml_node into;
      for (auto c : at.children()) {
        if (c.type() != pugi::node_element) continue;
        const auto off = static_cast<std::uint32_t>(c.offset_debug());
        if (off == spot.offset) return c;
        if (off > spot.offset) break;
        into = c;
      }
      if (!into) throw ArtError(spot.src->name + ": the art changed under its reading");
      at = into;
    }
  }

  [[noreturn]] void fail(const Source& src, const pugi::xml_node& n, const std::string& why) {
    throw ArtError(src.name + ":" + std::to_string(src.lineOf(n)) + ": " + why);
  }

  std::string subst(std::string_view text, const Env& env, const Source& src, const pugi::xml_node& n) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
      auto open = text.find("${", i);
      if (open == std::string_view::npos) {
        out += text.substr(i);
        break;
      }
      out += text.substr(i, open - i);
      // The matching brace: a ${} inside a ${} is worked out first, so that ${hue.${c1}} looks up
      // the value that c1 names.
      std::size_t close = open + 2;
      for (int depth = 1; close < text.size(); ++close) {
        if (text[close] == '{') ++depth;
        if (text[close] == '}' && --depth == 0) break;
      }
      if (close >= text.size()) fail(src, n, "unclosed ${ in \"" + std::string(text) + "\"");
      const std::string inner = subst(text.substr(open + 2, close - open - 2), env, src, n);
      if (const std::string* value = env.find(inner)) {
        out += *value;
      } else {
        double v;
        if (!Expr(inner, env).eval(v)) fail(src, n, "cannot work out ${" + std::string(inner) + "}");
        out += formatNumber(v);
      }
      i = close + 1;
    }
    return out;
  }

  std::string attr(const pugi::xml_node& n, const char* name, const Env& env, const Source& src,
                   const std::string& def = {}) {
    auto a = n.attribute(name);
    if (!a) return def;
    return subst(a.value(), env, src, n);
  }

  double num(const pugi::xml_node& n, const char* name, const Env& env, const Source& src, double def) {
    auto a = n.attribute(name);
    if (!a) return def;
    std::string v = subst(a.value(), env, src, n);
    char* end = nullptr;
    double d = std::strtod(v.c_str(), &end);
    if (v.empty() || *end) fail(src, n, std::string("attribute ") + name + "=\"" + v + "\" is not a number");
    return d;
  }

  std::optional<double> optNum(const pugi::xml_node& n, const char* name, const Env& env, const Source& src) {
    if (!n.attribute(name)) return std::nullopt;
    return num(n, name, env, src, 0);
  }

  Rect rect(const std::string& v, const Source& src, const pugi::xml_node& n) {
    std::istringstream is(v);
    Rect r;
    if (!(is >> r.x >> r.y >> r.w >> r.h)) fail(src, n, "a box is four numbers: x y w h, not \"" + v + "\"");
    return r;
  }

  std::uint32_t colour(const std::string& v, const Source& src, const pugi::xml_node& n) {
    std::string c = v;
    if (const std::string* g = globals.find(c)) c = *g;
    if (c.size() == 7 && c[0] == '#')
      return static_cast<std::uint32_t>(std::strtoul(c.c_str() + 1, nullptr, 16));
    fail(src, n, "\"" + v + "\" is not a colour (#rrggbb or a palette name)");
  }

  Ease easeOf(const std::string& v, const Source& src, const pugi::xml_node& n) {
    if (v.empty() || v == "linear") return Ease::Linear;
    if (v == "in") return Ease::In;
    if (v == "out") return Ease::Out;
    if (v == "inout") return Ease::InOut;
    if (v == "back") return Ease::Back;
    fail(src, n, "unknown ease \"" + v + "\"");
  }

  // The body of a <repeat var="k" from="1" to="14"> once for each k, with k among the values.
  template <class Fn>
  void forEachRepeat(const pugi::xml_node& c, const Env& env, const Source& src, Fn fn) {
    const std::string var = attr(c, "var", env, src);
    if (var.empty()) fail(src, c, "a repeat needs var=");
    const int from = static_cast<int>(num(c, "from", env, src, 1));
    const int to = static_cast<int>(num(c, "to", env, src, 0));
    for (int k = from; k <= to; ++k) {
      Env inner(&env);
      inner[var] = std::to_string(k);
      fn(inner);
    }
  }

  static std::string escaped(std::string_view v, bool attribute) {
    std::string out;
    for (char ch : v) {
      if (ch == '&')
        out += "&amp;";
      else if (ch == '<')
        out += "&lt;";
      else if (ch == '>')
        out += "&gt;";
      else if (ch == '"' && attribute)
        out += "&quot;";
      else
        out += ch;
    }
    return out;
  }

  // The SVG inside a shape or picture, with ${} worked out, SVG templates used in place
  // (`<use template="..."/>`) and any <key> elements left out.
  std::string svgBody(const pugi::xml_node& n, const Env& env, const Source& src) {
    std::string out;
    for (auto c : n.children()) svgNode(out, c, env, src);
    return out;
  }

  void svgNode(std::string& out, const pugi::xml_node& c, const Env& env, const Source& src) {
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
      out += escaped(subst(c.value(), env, src, c), false);
      return;
    }
    if (c.type() != pugi::node_element) return;
    const std::string_view tag = c.name();
    if (tag == "key") return;
    if (tag == "use" && c.attribute("template")) {
      auto [tnode, tsrc] = templateOf(c, env, src);
      const Env inner = templateEnv(c, env, src, tnode, *tsrc);
      out += svgBody(tnode, inner, *tsrc);
      return;
    }
    if (tag == "repeat") {
      forEachRepeat(c, env, src, [&](const Env& inner) { out += svgBody(c, inner, src); });
      return;
    }
    out += '<';
    out += tag;
    for (auto a : c.attributes()) {
      out += ' ';
      out += a.name();
      out += "=\"" + escaped(subst(a.value(), env, src, c), true) + "\"";
    }
    if (!c.first_child()) {
      out += "/>";
      return;
    }
    out += '>';
    for (auto k : c.children()) svgNode(out, k, env, src);
    out += "</";
    out += tag;
    out += '>';
  }

  std::pair<pugi::xml_node, const Source*> templateOf(const pugi::xml_node& c, const Env& env,
                                                      const Source& src) {
    const std::string name = attr(c, "template", env, src);
    auto it = templates.find(name);
    if (it == templates.end()) fail(src, c, "no template \"" + name + "\"");
    return {nodeAt(it->second), it->second.src};
  }

  // The values a template's body sees: its parameters as the use gives them or by default,
  // any other attribute of the use, and the values around the use; what the use says wins.
  Env templateEnv(const pugi::xml_node& c, const Env& env, const Source& src, const pugi::xml_node& tnode,
                  const Source& tsrc) {
    Env inner(&env);
    std::istringstream ps(tnode.attribute("params").value());
    std::string p;
    while (ps >> p) {
      auto eq = p.find('=');
      std::string key = p.substr(0, eq);
      if (c.attribute(key.c_str()))
        inner[key] = attr(c, key.c_str(), env, src);
      else if (eq != std::string::npos)
        inner[key] = subst(p.substr(eq + 1), inner, tsrc, tnode);
      else
        fail(src, c,
             "the template \"" + std::string(tnode.attribute("name").value()) + "\" needs " + key + "=");
    }
    for (auto a : c.attributes()) {
      std::string k = a.name();
      if (k != "template") inner[k] = subst(a.value(), env, src, c);  // what the use says wins
    }
    return inner;
  }

  const Env& keep(Env env) {
    env.setLasting();
    scopes.push_back(std::make_unique<Env>(std::move(env)));
    return *scopes.back();
  }
  const Env& lasting(const Env& env) {
    return env.lasting([this](Env e) -> const Env& { return keep(std::move(e)); });
  }

  // Symbols and pictures at the top of a file, also those that templates and repeats make there (one row
  // of a family, a customer kind say, may make its pictures and its symbols together). Each is named and
  // kept with the values it sees (only the scopes that name something are kept), and read the first time
  // it is needed.
  void index(const pugi::xml_node& n, const Env& env, const Source& src, bool top) {
    for (auto c : n.children()) {
      if (c.type() != pugi::node_element) continue;
      const std::string_view tag = c.name();
      if (tag == "symbol") {
        indexSymbol(c, env, src);
      } else if (tag == "picture") {
        const std::string name = attr(c, "name", env, src);
        if (name.empty() || pictures.count(name) ||
            !unreadPictures.emplace(name, Unread{spotOf(c, src), &lasting(env), {}}).second)
          fail(src, c, "a picture needs a name of its own: \"" + name + "\"");
      } else if (tag == "use") {
        auto [tnode, tsrc] = templateOf(c, env, src);
        index(tnode, templateEnv(c, env, src, tnode, *tsrc), *tsrc, false);
      } else if (tag == "repeat") {
        forEachRepeat(c, env, src, [&](const Env& inner) { index(c, inner, src, false); });
      } else if (top && tag != "var" && tag != "template" && tag != "extend") {
        fail(src, c, "unknown element <" + std::string(tag) + "> at the top of an art file");
      }
    }
  }

  void indexSymbol(const pugi::xml_node& c, const Env& env, const Source& src) {
    auto sym = std::make_unique<Symbol>();
    sym->name = attr(c, "name", env, src);
    sym->file = src.name;  // the file's name lives as long as the library
    sym->line = src.lineOf(c);
    sym->frames = static_cast<int>(num(c, "length", env, src, 1));
    sym->swallow = attr(c, "swallowall", env, src) == "1";
    if (sym->name.empty() || symbols.count(sym->name))
      fail(src, c, "a symbol needs a name of its own: \"" + sym->name + "\"");
    if (sym->frames < 1) fail(src, c, "length must be 1 or more");
    sym->unread = this;
    unreadSymbols.emplace(sym.get(), Unread{spotOf(c, src), &lasting(env), {}});
    symbols.emplace(sym->name, std::move(sym));
  }

  // A symbol's timeline, with the additions other files make to it, checked as it is read.
  void readNow(Symbol& sym) {
    auto it = unreadSymbols.find(&sym);
    if (it == unreadSymbols.end()) return;
    const Unread u = std::move(it->second);
    unreadSymbols.erase(it);
    sym.unread = nullptr;
    try {
      readBody(sym, nodeAt(u.spot), *u.env, *u.spot.src);
      for (const Spot& e : u.extensions) readBody(sym, nodeAt(e), globals, *e.src);
      check(sym);
    } catch (...) {
      // A broken timeline is left empty rather than half read.
      sym.placements.clear();
      sym.labels.clear();
      sym.labelAt.clear();
      sym.actions.clear();
      throw;
    }
    // The timelines stay as long as the game: what their growth left spare goes back.
    sym.placements.shrink_to_fit();
    sym.labels.shrink_to_fit();
    sym.labelAt.shrink_to_fit();
    sym.actions.shrink_to_fit();
  }

  // A clip of an unread symbol is being made: a mistake in its art is a stage error naming it.
  void read(const Symbol& s) override {
    if (!unreadSymbols.count(&s)) return;
    try {
      readNow(const_cast<Symbol&>(s));  // every symbol is the library's own, made non-const
    } catch (const ArtError& e) {
      throw StageError(e.what());
    }
  }

  std::shared_ptr<const Picture> findPicture(std::string_view name) {
    if (auto it = pictures.find(name); it != pictures.end()) return it->second;
    auto u = unreadPictures.find(name);
    if (u == unreadPictures.end()) return nullptr;
    const Unread w = u->second;
    unreadPictures.erase(u);
    const pugi::xml_node node = nodeAt(w.spot);
    const Rect box = rect(attr(node, "box", *w.env, *w.spot.src), *w.spot.src, node);
    auto p = std::make_shared<Picture>();
    p->name = std::string(name);
    p->box = box;
    p->id = stage->nextPictureId();
    writeLater(*p, w.spot, *w.env);
    pictures.emplace(p->name, p);
    return p;
  }

  // A picture's document is written when it is first asked for, and again when it is asked for after the
  // picture let go of it; a mistake found then is reported on the stage (and the picture draws as broken),
  // or thrown while readAll() checks everything.
  bool throwMistakes = false;
  void writeLater(Picture& p, Spot spot, const Env& env) {
    p.setSvgWriter([this, spot, env = &env, box = p.box]() -> std::string {
      try {
        return svgDocument(svgBody(nodeAt(spot), *env, *spot.src), box);
      } catch (const ArtError& e) {
        if (throwMistakes) throw;
        stage->report(e.what());
        return {};
      }
    });
  }

  // Every goto names a label of its clip, and no two children of one frame share a name.
  static void check(const Symbol& sym) {
    for (auto& [frame, acts] : sym.actions)
      for (auto& a : acts)
        if (!a.label.empty() && !sym.frameOf(a.label))
          throw ArtError(std::string(sym.file) + ":" + std::to_string(sym.line) + ": " + sym.name +
                         " goes to the label \"" + a.label + "\", which it does not have");
    // Children by name, each name's in order, so that a clip of many children is checked quickly.
    if (sym.placements.size() < 2) return;
    std::unordered_map<std::string_view, std::vector<std::size_t>> byName;
    for (std::size_t i = 0; i < sym.placements.size(); ++i)
      if (!sym.placements[i].name.empty()) byName[sym.placements[i].name].push_back(i);
    for (std::size_t i = 0; i < sym.placements.size(); ++i) {
      const auto& a = sym.placements[i];
      if (a.name.empty()) continue;
      for (std::size_t j : byName[a.name]) {
        const auto& b = sym.placements[j];
        if (j > i && a.from <= b.to && b.from <= a.to)
          throw ArtError(std::string(sym.file) + ":" + std::to_string(sym.line) + ": " + sym.name +
                         " has two children named " + a.name + " on frame " +
                         std::to_string(std::max(a.from, b.from)));
      }
    }
  }

  void frames(const std::string& v, int length, int& from, int& to, const Source& src,
              const pugi::xml_node& n) {
    if (v.empty()) {
      from = 1, to = length;
      return;
    }
    auto dash = v.find('-');
    auto parse = [&](const std::string& s) {
      if (s == "end") return length;
      char* end = nullptr;
      long x = std::strtol(s.c_str(), &end, 10);
      if (s.empty() || *end) fail(src, n, "frames=\"" + v + "\" is not N or A-B");
      return static_cast<int>(x);
    };
    from = parse(v.substr(0, dash));
    to = dash == std::string::npos ? from : parse(v.substr(dash + 1));
    if (from < 1 || to < from || to > length)
      fail(src, n, "frames=\"" + v + "\" lie outside 1-" + std::to_string(length));
  }

  TextStyle style(const pugi::xml_node& n, const Env& env, const Source& src) {
    TextStyle s;
    s.size = num(n, "size", env, src, 16);
    s.minSize = num(n, "min", env, src, std::min(12.0, s.size));
    if (n.attribute("color")) s.color = colour(attr(n, "color", env, src), src, n);
    if (n.attribute("outline")) {
      s.outline = colour(attr(n, "outline", env, src), src, n);
      s.outlineWidth = num(n, "outlinewidth", env, src, 3);
    }
    s.bold = attr(n, "bold", env, src, "1") != "0";
    const std::string al = attr(n, "align", env, src, "center");
    s.align = al == "left" ? Align::Left : al == "right" ? Align::Right : Align::Center;
    s.wrap = attr(n, "wrap", env, src, "1") != "0";
    s.vcenter = attr(n, "valign", env, src, "middle") != "top";
    return s;
  }

  const std::string& wordsOf(const std::string& key, bool ko, const Source& src, const pugi::xml_node& n) {
    const Words::Entry* e = stage->words().find(key);
    if (!e) fail(src, n, "no words under the key \"" + key + "\"");
    return ko ? e->ko : e->en;
  }

  // Reads the children of a symbol or an inline clip into sym.
  void readBody(Symbol& sym, const pugi::xml_node& node, const Env& env, const Source& src) {
    for (auto c : node.children()) {
      if (c.type() != pugi::node_element) continue;
      const std::string tag = c.name();
      if (tag == "key") continue;  // belongs to the clip's placement in its parent
      if (tag == "use") {
        expandUse(sym, c, env, src);
      } else if (tag == "repeat") {
        forEachRepeat(c, env, src, [&](const Env& inner) { readBody(sym, c, inner, src); });
      } else if (tag == "label") {
        const int f = static_cast<int>(num(c, "frame", env, src, 0));
        const std::string name = attr(c, "name", env, src);
        if (f < 1 || f > sym.frames || name.empty())
          fail(src, c, "a label needs a frame within the clip and a name");
        if (!sym.addLabel(name, f)) fail(src, c, "the label \"" + name + "\" is given twice");
      } else if (tag == "stop" || tag == "play" || tag == "goto") {
        const int f = static_cast<int>(num(c, "frame", env, src, 0));
        if (f < 1 || f > sym.frames) fail(src, c, "an action needs a frame within the clip");
        Action a{tag == "stop" ? ActionKind::Stop : ActionKind::Play, 0, {}};
        if (tag == "goto") {
          const std::string to = attr(c, "to", env, src);
          a.kind = attr(c, "play", env, src, "1") != "0" ? ActionKind::GotoAndPlay : ActionKind::GotoAndStop;
          char* end = nullptr;
          long fr = std::strtol(to.c_str(), &end, 10);
          if (!to.empty() && !*end)
            a.frame = static_cast<int>(fr);
          else
            a.label = to;
          if (to.empty()) fail(src, c, "a goto needs to=");
        }
        sym.actionsFor(f).push_back(a);
      } else if (tag == "hit") {
        sym.hitArea = rect(attr(c, "box", env, src), src, c);
      } else if (tag == "shape" || tag == "pic" || tag == "clip" || tag == "text" || tag == "caption" ||
                 tag == "textclip") {
        readPlacement(sym, c, env, src, tag);
      } else {
        fail(src, c, "unknown element <" + tag + ">");
      }
    }
  }

  void expandUse(Symbol& sym, const pugi::xml_node& c, const Env& env, const Source& src) {
    auto [tnode, tsrc] = templateOf(c, env, src);
    readBody(sym, tnode, templateEnv(c, env, src, tnode, *tsrc), *tsrc);
  }

  void checkAttributes(const pugi::xml_node& c, const Source& src) {
    static const std::set<std::string, std::less<>> known = {
        "name",       "frames",  "x",       "y",     "scale",    "sx",      "sy",           "rot",
        "alpha",      "visible", "swallow", "hit",   "box",      "of",      "symbol",       "length",
        "swallowall", "key",     "size",    "min",   "color",    "outline", "outlinewidth", "bold",
        "align",      "wrap",    "valign",  "input", "maxchars", "overflow"};
    for (auto a : c.attributes())
      if (!known.count(std::string_view(a.name())))
        fail(src, c, std::string("unknown attribute ") + a.name() + " on <" + c.name() + ">");
  }

  void readPlacement(Symbol& sym, const pugi::xml_node& c, const Env& env, const Source& src,
                     const std::string& tag) {
    checkAttributes(c, src);
    Placement p;
    p.name = attr(c, "name", env, src);
    frames(attr(c, "frames", env, src), sym.frames, p.from, p.to, src, c);
    p.x = num(c, "x", env, src, 0);
    p.y = num(c, "y", env, src, 0);
    const double scale = num(c, "scale", env, src, 1);
    p.sx = num(c, "sx", env, src, scale);
    p.sy = num(c, "sy", env, src, scale);
    p.rot = num(c, "rot", env, src, 0);
    p.alpha = num(c, "alpha", env, src, 1);
    p.visible = attr(c, "visible", env, src, "1") != "0";
    p.swallow = attr(c, "swallow", env, src, "0") == "1";
    if (c.attribute("hit")) p.hitArea = rect(attr(c, "hit", env, src), src, c);
    for (auto k : c.children("key")) {
      Key key;
      key.frame = static_cast<int>(num(k, "frame", env, src, 0));
      if (key.frame < p.from || key.frame > p.to) fail(src, k, "a key lies outside its child's frames");
      key.set(Key::X, optNum(k, "x", env, src));
      key.set(Key::Y, optNum(k, "y", env, src));
      if (auto s = optNum(k, "scale", env, src)) key.set(Key::SX, s), key.set(Key::SY, s);
      if (auto s = optNum(k, "sx", env, src)) key.set(Key::SX, s);
      if (auto s = optNum(k, "sy", env, src)) key.set(Key::SY, s);
      key.set(Key::Rot, optNum(k, "rot", env, src));
      key.set(Key::Alpha, optNum(k, "alpha", env, src));
      key.ease = easeOf(attr(k, "ease", env, src), src, k);
      p.keys.push_back(key);
    }
    std::sort(p.keys.begin(), p.keys.end(), [](const Key& a, const Key& b) { return a.frame < b.frame; });
    p.keys.shrink_to_fit();

    if (tag == "shape") {
      const Rect box = rect(attr(c, "box", env, src), src, c);
      auto pic = std::make_shared<Picture>();
      pic->name = sym.name + (p.name.empty() ? "" : "." + p.name);
      pic->box = box;
      pic->id = stage->nextPictureId();
      writeLater(*pic, spotOf(c, src), lasting(env));
      p.picture = pic;
    } else if (tag == "pic") {
      const std::string of = attr(c, "of", env, src);
      p.picture = findPicture(of);
      if (!p.picture) fail(src, c, "no picture \"" + of + "\"");
    } else if (tag == "text" || tag == "caption") {
      TextBox tb;
      tb.box = rect(attr(c, "box", env, src), src, c);
      tb.style = style(c, env, src);
      if (tag == "caption") {
        tb.key = attr(c, "key", env, src);
        wordsOf(tb.key, true, src, c);
      } else {
        tb.text = subst(c.text().get(), env, src, c);
        tb.input = attr(c, "input", env, src, "0") == "1";
        tb.clipped = attr(c, "overflow", env, src, "fit") == "clip";
        tb.maxChars = static_cast<int>(num(c, "maxchars", env, src, 0));
      }
      p.text = std::make_shared<const TextBox>(std::move(tb));
    } else if (tag == "textclip") {
      // Frame 1 Korean, frame 2 English.
      auto s = std::make_unique<Symbol>();
      s->name = sym.name + "." + (p.name.empty() ? "textclip" : p.name);
      s->file = src.name, s->line = src.lineOf(c), s->frames = 2;
      s->textClip = true;
      s->actionsFor(1).push_back({ActionKind::Stop, 0, {}});
      const std::string key = attr(c, "key", env, src);
      for (int f = 1; f <= 2; ++f) {
        Placement t;
        t.from = t.to = f;
        TextBox tb;
        tb.box = rect(attr(c, "box", env, src), src, c);
        tb.style = style(c, env, src);
        tb.text = wordsOf(key, f == 1, src, c);
        t.text = std::make_shared<const TextBox>(std::move(tb));
        s->placements.push_back(std::move(t));
      }
      p.symbol = s.get();
      anonymous.push_back(std::move(s));
    } else {  // clip
      const std::string ref = attr(c, "symbol", env, src);
      if (!ref.empty()) {
        auto it = symbols.find(ref);
        if (it == symbols.end()) fail(src, c, "no symbol \"" + ref + "\"");
        p.symbol = it->second.get();
        sym.placements.push_back(std::move(p));
        return;
      }
      auto s = std::make_unique<Symbol>();
      s->name = sym.name + "." + (p.name.empty() ? "clip" : p.name);
      s->file = src.name, s->line = src.lineOf(c);
      s->frames = static_cast<int>(num(c, "length", env, src, 1));
      if (s->frames < 1) fail(src, c, "length must be 1 or more");
      s->swallow = attr(c, "swallowall", env, src, "0") == "1";
      // Its timeline is read when a clip of it is first made (a dialog's children, say, when it opens).
      s->unread = this;
      unreadSymbols.emplace(s.get(), Unread{spotOf(c, src), &lasting(env), {}});
      p.symbol = s.get();
      anonymous.push_back(std::move(s));
    }
    sym.placements.push_back(std::move(p));
  }
};

Library::Library(Stage& stage) : impl_(std::make_unique<Impl>()), stage_(stage) {
  [[maybe_unused]] static const bool pagesOfTheirOwn =
      (pugi::set_memory_management_functions(allocateForXml, freeForXml), true);
  impl_->stage = &stage;
  impl_->globals.setLasting();
}
Library::~Library() = default;

void Library::addFile(std::string name, std::string content) {
  auto s = std::make_unique<Source>();
  s->name = std::move(name);
  s->owned = std::move(content);
  s->text = s->owned;
  s->indexLines();
  impl_->sources.push_back(std::move(s));
}

void Library::addBuiltInFile(std::string name, std::string_view content) {
  auto s = std::make_unique<Source>();
  s->name = std::move(name);
  s->text = content;
  s->indexLines();
  impl_->sources.push_back(std::move(s));
}

void Library::build() {
  auto& I = *impl_;
  // Parse, and gather the globals and templates that symbols and pictures may use.
  // The documents stay parsed for the first reads of the first screen, and go when those are over.
  for (auto& s : I.sources) {
    I.parse(*s);
    auto root = s->doc->document_element();
    if (std::string_view(root.name()) != "art") I.fail(*s, root, "an art file's root is <art>");
    for (auto c : root.children("var")) I.globals[c.attribute("name").value()] = c.attribute("value").value();
    for (auto c : root.children("template")) {
      const std::string n = c.attribute("name").value();
      if (n.empty() || !I.templates.emplace(n, I.spotOf(c, *s)).second)
        I.fail(*s, c, "a template needs a name of its own");
    }
  }
  // Every symbol and picture by name; their contents wait until they are needed.
  for (auto& s : I.sources) I.index(s->doc->document_element(), I.globals, *s, true);
  // Additions to symbols of other files: a dialog's frames in the pop-up host, say.
  for (auto& s : I.sources) {
    for (auto c : s->doc->document_element().children("extend")) {
      auto it = I.symbols.find(std::string_view(c.attribute("symbol").value()));
      if (it == I.symbols.end())
        I.fail(*s, c, std::string("no symbol \"") + c.attribute("symbol").value() + "\" to extend");
      I.unreadSymbols.at(it->second.get()).extensions.push_back(I.spotOf(c, *s));
    }
  }
}

void Library::readAll() {
  auto& I = *impl_;
  for (auto& [n, sym] : I.symbols) I.readNow(*sym);
  for (std::size_t i = 0; i < I.anonymous.size(); ++i)
    I.readNow(*I.anonymous[i]);  // more come as they are read
  while (!I.unreadPictures.empty()) I.findPicture(std::string(I.unreadPictures.begin()->first));
  // Every picture's document is written, so that a mistake in one is found now.
  struct Strict {
    bool& on;
    explicit Strict(bool& b) : on(b) { on = true; }
    ~Strict() { on = false; }
  } strict(I.throwMistakes);
  // Each is let go of once written, as a drawn one is, and written again if asked for.
  auto write = [](const Picture& p) {
    p.svg();
    p.letGoOfSvg();
  };
  for (auto& [n, sym] : I.symbols)
    for (const auto& p : sym->placements)
      if (p.picture) write(*p.picture);
  for (auto& sym : I.anonymous)
    for (const auto& p : sym->placements)
      if (p.picture) write(*p.picture);
  for (auto& [n, p] : I.pictures) write(*p);
  // Nothing is left to read: the parsed files go.
  I.letGoOfIdle(true);
}

bool Library::has(std::string_view symbol) const {
  return impl_->symbols.find(symbol) != impl_->symbols.end();
}

const Symbol& Library::symbol(std::string_view name) const {
  auto it = impl_->symbols.find(name);
  if (it == impl_->symbols.end())
    throw StageError("the art library has no symbol \"" + std::string(name) + "\"");
  if (it->second->unread) impl_->read(*it->second);
  return *it->second;
}

std::vector<std::string> Library::symbolNames() const {
  std::vector<std::string> out;
  for (auto& [n, s] : impl_->symbols) out.push_back(n);
  return out;
}

std::shared_ptr<Clip> Library::create(std::string_view symbolName, std::string instanceName) {
  const Symbol& s = symbol(symbolName);
  auto c = std::make_shared<Clip>(stage_, std::move(instanceName));
  c->instantiate(&s);
  return c;
}

bool Library::hasPicture(std::string_view name) const {
  return impl_->pictures.count(name) || impl_->unreadPictures.count(name);
}

std::shared_ptr<const Picture> Library::picture(std::string_view name) const {
  std::shared_ptr<const Picture> p;
  try {
    p = impl_->findPicture(name);
  } catch (const ArtError& e) {
    throw StageError(e.what());
  }
  if (!p) throw StageError("the art library has no picture \"" + std::string(name) + "\"");
  return p;
}

std::shared_ptr<const Picture> Library::addPicture(std::string name, std::string svgBody, Rect box) {
  auto p = std::make_shared<Picture>();
  p->name = name;
  p->setSvg(svgDocument(svgBody, box));
  p->box = box;
  p->id = stage_.nextPictureId();
  impl_->unreadPictures.erase(name);  // the game's own picture takes the name
  impl_->pictures[std::move(name)] = p;
  return p;
}

std::string Library::var(std::string_view name) const {
  const std::string* value = impl_->globals.find(name);
  return value ? *value : std::string{};
}

std::string svgDocument(std::string_view body, const Rect& box) {
  auto n = [](double v) { return formatNumber(v); };
  std::string s =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"" +
      n(box.x) + " " + n(box.y) + " " + n(box.w) + " " + n(box.h) + "\" width=\"" + n(box.w) +
      "\" height=\"" + n(box.h) + "\">";
  s += body;
  s += "</svg>";
  return s;
}

}  // namespace stage
