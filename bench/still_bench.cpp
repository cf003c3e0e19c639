// What a screen left alone costs: the stage stepped at its 24 frames a second and each frame drawn as the
// window draws it (only what changed), on the title, the map and a paused business day. The frames come
// at their pace, as in the window, with the caches gone cold between them: back to back, the same work
// costs a third as much.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/game_app.h"
#include "app/play.h"
#include "day_opening.h"
#include "platform/renderer.h"
#include "stage/stage.h"

namespace {

void still(benchmark::State& state, const std::string& script) {
  constexpr int width = 1280, height = 768;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  app::PlayOptions options;
  options.atEnd = [&](app::GameApp& a) {
    platform::Renderer renderer;
    auto frame = [&] {
      a.step();
      if (!a.stage.dirty()) return;  // as the window: a step that changed nothing is not drawn
      renderer.drawChanges(a.stage, pixels.data(), width, height, width * 4);
      a.stage.clearDirty();
    };
    for (int i = 0; i < 2 * stage::kFps; ++i) frame();  // the pictures' first rasterising
    for (auto _ : state) {
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1000 / stage::kFps));
    }
  };
  std::ostringstream out;
  if (!app::runPlayScript("bench", script, options, out)) state.SkipWithError(out.str().c_str());
  // The share of one core that the frames take at 24 a second (the time counted is the process's own).
  state.counters["core_percent"] =
      benchmark::Counter(1.0 / (100.0 * stage::kFps),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A new device's title, the intro over it asking for the language.
void StillTitle(benchmark::State& state) {
  still(state, "launch\nuntil titleMC.frame == 131 within 8s\nwait 2s\n");
}
BENCHMARK(StillTitle)->Unit(benchmark::kMillisecond)->Iterations(10 * stage::kFps);

// A returning player's map.
void StillMap(benchmark::State& state) {
  still(state, "player qmGoldNum=5000 qGameLevelNum=5\nenter\nwait 2s\n");
}
BENCHMARK(StillMap)->Unit(benchmark::kMillisecond)->Iterations(10 * stage::kFps);

// A new player's first look at the map, the tutorial's speaker swaying over it.
void StillFirstMap(benchmark::State& state) {
  still(state, R"(launch
until titleMC.frame == 131 within 8s
until isIntroMcNum == 1
tap introMC.mc_introclip.mc_languageselect.btn_blank2
tap introMC.mc_introclip.mc_languageselect.btn_yes2
tap introMC.mc_introclip.mc_languageselect.btn_yes3
tap introMC.btn_next x4
tap introMC.mc_introclip.btn_createnormal
until isRecordLoadedNum == 1
tap introMC.btn_next x2
until isIntroMcNum == 0
wait 3s
)");
}
BENCHMARK(StillFirstMap)->Unit(benchmark::kMillisecond)->Iterations(10 * stage::kFps);

void StillPausedDay(benchmark::State& state) {
  still(state, std::string(bench::dayOpening) +
                   "wait 20s\ntap menuMC21.mc_salestimer\nexpect salesTimerMode == 0\nwait 2s\n");
}
BENCHMARK(StillPausedDay)->Unit(benchmark::kMillisecond)->Iterations(10 * stage::kFps);

}  // namespace
