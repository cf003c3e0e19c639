// boutique-shot: draws any clip of the art library, or a contact sheet of several, to PNG.
//   boutique-shot OUT.png SYMBOL[@FRAME][/CHILD[@FRAME]...][+STEPS] ... [--lang en] [--scale 2] [--columns 4]
// /CHILD@FRAME puts a named child (of the clip before it) on a frame; +STEPS lets the children play that
// many frames first (a walk in the middle of a step).
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "app/game_assets.h"
#include "platform/renderer.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "stage/symbol.h"

namespace {

// Puts every text clip below c on the language's frame, as the game's language steps do.
void showLanguage(stage::Clip& c, int frame) {
  if (c.symbol() && c.symbol()->textClip) c.gotoAndStop(frame);
  for (auto& child : c.children()) showLanguage(*child, frame);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Draws clips of the art library to PNG"};
  std::string out, lang = "ko";
  std::vector<std::string> symbols;
  double scale = 2;
  int columns = 4;
  bool list = false;
  cli.add_option("out", out, "PNG file")->required();
  cli.add_option("symbols", symbols, "SYMBOL or SYMBOL@FRAME or SYMBOL@LABEL; several make a contact sheet");
  cli.add_option("--lang", lang, "ko or en");
  cli.add_option("--scale", scale, "pixels per stage unit");
  cli.add_option("--columns", columns, "contact sheet columns");
  cli.add_flag("--list", list, "list the symbols");
  CLI11_PARSE(cli, argc, argv);
  try {
    stage::Stage st;
    platform::Renderer renderer;
    st.setTextMeasure(&renderer);
    int errors = 0;
    st.setErrorSink([&](const std::string& m) { std::cerr << "error: " << m << "\n", ++errors; });
    stage::Library art(st);
    app::loadAssets(st, art);
    st.setLanguage(lang);
    if (list) {
      for (auto& n : art.symbolNames()) std::cout << n << "\n";
      return 0;
    }
    // Clips are made from the most steps to the fewest, and the stage steps in between, so that
    // each has played its own number of steps when the sheet is drawn.
    struct Shot {
      std::string symbol, frame;
      std::vector<std::pair<std::string, std::string>> children;  // name, frame
      int steps = 0;
      std::shared_ptr<stage::Clip> clip;
    };
    std::vector<Shot> shots;
    for (auto& wanted : symbols) {
      Shot s;
      std::string rest = wanted;
      if (auto plus = rest.rfind('+'); plus != std::string::npos && plus + 1 < rest.size() &&
                                       std::isdigit(static_cast<unsigned char>(rest[plus + 1]))) {
        s.steps = std::stoi(rest.substr(plus + 1));
        rest.resize(plus);
      }
      std::vector<std::pair<std::string, std::string>> parts;
      for (std::size_t from = 0;;) {
        const auto slash = rest.find('/', from);
        const std::string part = rest.substr(from, slash - from);
        const auto at = part.find('@');
        parts.emplace_back(part.substr(0, at), at == std::string::npos ? "" : part.substr(at + 1));
        if (slash == std::string::npos) break;
        from = slash + 1;
      }
      s.symbol = parts[0].first;
      s.frame = parts[0].second;
      s.children.assign(parts.begin() + 1, parts.end());
      shots.push_back(s);
    }
    std::vector<std::size_t> order(shots.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](auto a, auto b) { return shots[a].steps > shots[b].steps; });
    for (std::size_t n = 0; n < order.size(); ++n) {
      Shot& s = shots[order[n]];
      s.clip = art.create(s.symbol, s.symbol);
      auto show = [](stage::Clip& c, const std::string& frame) {
        if (frame.empty())
          c.stop();
        else if (std::isdigit(static_cast<unsigned char>(frame[0])))
          c.gotoAndStop(std::stoi(frame));
        else
          c.gotoAndStop(frame);
      };
      show(*s.clip, s.frame);
      s.clip->stop();
      stage::Clip* inner = s.clip.get();
      for (auto& [name, frame] : s.children) {
        inner = &inner->child(name);
        show(*inner, frame);
      }
      showLanguage(*s.clip, lang == "ko" ? 1 : 2);
      const int next = n + 1 < order.size() ? shots[order[n + 1]].steps : 0;
      for (int k = next; k < s.steps; ++k) st.step();
    }
    auto sheet = stage::Clip::make(st, "sheet");
    double x = 0, y = 0, rowH = 0;
    int col = 0;
    for (auto& s : shots) {
      auto& c = s.clip;
      const stage::Rect b = c->contentBounds();
      c->setPos(x - b.x, y - b.y);
      sheet->addChild(c);
      x += b.w + 16;
      rowH = std::max(rowH, b.h);
      if (++col == columns) col = 0, x = 0, y += rowH + 16, rowH = 0;
    }
    if (!renderer.saveClipPng(*sheet, out, scale)) {
      std::cerr << "cannot write " << out << "\n";
      return 1;
    }
    return errors ? 1 : 0;
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
}
