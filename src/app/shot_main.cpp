// boutique-shot: draws any clip of the art library, or a contact sheet of several, to PNG.
//   boutique-shot OUT.png SYMBOL[@FRAME] ... [--lang en] [--scale 2] [--columns 4]
#include <CLI/CLI.hpp>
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
    auto sheet = stage::Clip::make(st, "sheet");
    double x = 0, y = 0, rowH = 0;
    int col = 0;
    for (auto& wanted : symbols) {
      auto at = wanted.find('@');
      auto c = art.create(wanted.substr(0, at), wanted.substr(0, at));
      if (at != std::string::npos) {
        std::string f = wanted.substr(at + 1);
        if (!f.empty() && std::isdigit(static_cast<unsigned char>(f[0])))
          c->gotoAndStop(std::stoi(f));
        else
          c->gotoAndStop(f);
      }
      c->stop();
      showLanguage(*c, lang == "ko" ? 1 : 2);
      // the children on this frame run their own first frames too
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
