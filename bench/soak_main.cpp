// boutique-soak: plays business day after business day in one running game, without a window, and tells the
// process's resident memory after each one, so that growth from day to day shows. A large staffed store
// opens its first day as a script would; after that a small player taps its way round: the close, the
// result and the tip over it, the map, the next day's preparation and mission. Once a game second the frame
// is drawn as the window would draw it, so that the pictures' caches count too.
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/play.h"
#include "day_opening.h"
#include "game/clip_path.h"
#include "game/mainclip.h"
#include "platform/renderer.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace {

struct Memory {
  long rssKb = 0, peakKb = 0;
};

Memory memory() {
  Memory m;
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return m;
  char line[256];
  while (std::fgets(line, sizeof line, f)) {
    std::sscanf(line, "VmRSS: %ld", &m.rssKb);
    std::sscanf(line, "VmHWM: %ld", &m.peakKb);
  }
  std::fclose(f);
  return m;
}

// The bytes glibc's heap has handed out and not had back, small blocks and large ones apart.
struct Heap {
  double smallMb = 0, largeMb = 0;
};

Heap heap() {
  const struct mallinfo2 info = mallinfo2();
  return {static_cast<double>(info.uordblks) / (1024 * 1024),
          static_cast<double>(info.hblkhd) / (1024 * 1024)};
}

bool shown(const stage::Clip& c) {
  const stage::Clip* top = &c;
  for (const stage::Clip* p = &c; p; p = p->parent()) {
    if (!p->visible()) return false;
    top = p;
  }
  return top == &c.stage().root();
}

class Player {
 public:
  Player(app::GameApp& app, bool draw) : app_(app), g_(*app.game), draw_(draw) {
    if (draw_) pixels_.resize(static_cast<std::size_t>(width) * height);
  }

  void step() {
    app_.step();
    if (draw_ && app_.stage.stepCount() % stage::kFps == 0)
      renderer_.draw(app_.stage, pixels_.data(), width, height, width * 4);
  }

  // Game time passes until `done` holds, for at most `seconds`.
  bool until(const std::function<bool()>& done, int seconds) {
    for (int f = 0; f < seconds * stage::kFps; ++f, step())
      if (done()) return true;
    return done();
  }

  // Presses and releases the clip at `path` where a finger reaches it, if anywhere.
  bool tap(const std::string& path) {
    stage::Clip* c = game::clipAt(g_, path);
    if (!c || !shown(*c)) return false;
    const stage::Rect b = c->stageBounds();
    for (int i = 0; i < 25; ++i) {
      const stage::Point p{b.x + b.w * (1 + i % 5) / 6, b.y + b.h * (1 + i / 5) / 6};
      stage::Clip* hit = app_.stage.hitTop(p);
      if (!hit || !(c->contains(*hit) || hit->contains(*c))) continue;
      app_.stage.pointerDown(p);
      app_.stage.pointerUp(p);
      step();
      return true;
    }
    return false;
  }

  // Taps the first of `paths` a finger reaches, waiting up to `seconds` for one.
  bool tapAny(std::initializer_list<const char*> paths, int seconds = 10) {
    return until(
        [&] {
          for (const char* path : paths)
            if (tap(path)) return true;
          return false;
        },
        seconds);
  }

  std::string label(const std::string& path) {
    stage::Clip* c = game::clipAt(g_, path);
    return c ? c->currentLabel() : "";
  }

  // From a running day to the next day's running clock. False with what stood in the way.
  std::optional<std::string> oneDay() {
    if (!until([&] { return frame("menuMC21.btn_move1") == 2; }, 600)) return "the day did not end";
    if (!tapAny({"menuMC21.btn_move1"})) return "the close button cannot be tapped";
    // The level-up, the result and the tip over it, until the map shows.
    const bool onMap = until(
        [&] {
          if (g_.isTutorialModeNum != 0)
            tapAny({"tutoMC.btn_next", "tutoMC.btn_ok", "tutoMC.mc_show.mc_btnblank1"}, 0);
          else if (g_.isMessageNum && label("messageMC") == "levelup")
            tapAny({"messageMC.btn_yes6_1"}, 0);
          else if (g_.isMessageNum && label("messageMC") == "gameresult")
            tapAny({"messageMC.btn_mapmove6"}, 0);
          return g_.mapStoreMenuNum == 1 && g_.isMessageNum == 0 && g_.isTutorialModeNum == 0;
        },
        120);
    if (!onMap) return "the map did not come back after the result";
    if (!tapAny({"menuMC1.mc_menuclip21"})) return "the boutique on the map cannot be tapped";
    if (!until([&] { return label("messageMC") == "gameready"; }, 30)) return "no preparation";
    if (!tapAny({"messageMC.btn_yes5"})) return "the preparation cannot be confirmed";
    if (!until([&] { return x("menuMC21.mc_missionpopup") == 0; }, 30)) return "no mission";
    if (!tapAny({"menuMC21.mc_missionpopup.btn_ok"})) return "the mission cannot be accepted";
    return std::nullopt;
  }

 private:
  static constexpr int width = 1280, height = 768;

  int frame(const std::string& path) {
    stage::Clip* c = game::clipAt(g_, path);
    return c ? c->currentFrame() : 0;
  }
  double x(const std::string& path) {
    stage::Clip* c = game::clipAt(g_, path);
    return c ? c->x() : -1;
  }

  app::GameApp& app_;
  game::mainclip& g_;
  bool draw_;
  platform::Renderer renderer_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Plays many business days in one game and tells its memory after each"};
  int days = 50;
  bool noDrawing = false;
  bool showHeap = false;
  cli.add_option("--days", days, "business days to play")->capture_default_str();
  cli.add_flag("--no-drawing", noDrawing, "step the days without drawing them");
  cli.add_flag("--heap", showHeap, "also tell the heap's bytes in use after each day");
  CLI11_PARSE(cli, argc, argv);

  const auto start = std::chrono::steady_clock::now();
  int played = 0;
  std::string stopped;
  app::PlayOptions options;
  options.atEnd = [&](app::GameApp& a) {
    Player player(a, !noDrawing);
    const Memory opened = memory();
    std::printf("day  0: %6.1f MB resident, %6.1f MB at most (the first day's clock starts)\n",
                opened.rssKb / 1024.0, opened.peakKb / 1024.0);
    if (showHeap) {
      const Heap h = heap();
      std::printf("        heap in use %5.1f MB in small blocks, %5.1f MB in large\n", h.smallMb, h.largeMb);
    }
    for (played = 0; played < days; ++played) {
      if (auto why = player.oneDay()) {
        stopped = *why;
        break;
      }
      const Memory m = memory();
      std::printf("day %2d: %6.1f MB resident, %6.1f MB at most", played + 1, m.rssKb / 1024.0,
                  m.peakKb / 1024.0);
      if (showHeap) {
        const Heap h = heap();
        std::printf(", heap in use %5.1f MB in small blocks, %5.1f MB in large", h.smallMb, h.largeMb);
      }
      std::printf("\n");
      std::fflush(stdout);
    }
  };
  std::ostringstream out;
  if (!app::runPlayScript("soak", bench::dayOpening, options, out)) {
    std::cerr << out.str();
    return 1;
  }
  if (!stopped.empty()) {
    std::cerr << "boutique-soak: day " << played + 1 << ": " << stopped << "\n" << out.str();
    return 1;
  }
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d days in %.0f s\n", played, took);
  return 0;
}
