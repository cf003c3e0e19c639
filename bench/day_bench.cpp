// What a business day costs: a whole day of a large store with all its staff and customers, stepped
// without drawing, and one frame of it drawn at 1280 x 768 by the software renderer.
#include <benchmark/benchmark.h>

#include <sstream>
#include <vector>

#include "app/game_app.h"
#include "app/play.h"
#include "day_opening.h"
#include "platform/renderer.h"
#include "stage/stage.h"

namespace {

constexpr int daySeconds = 270 + 30;  // the clock, and the last customers out
constexpr int frameRate = 24;

// Plays the opening, then hands the running day to `f`.
void withOpenDay(benchmark::State& state, const std::string& extra, std::function<void(app::GameApp&)> f) {
  app::PlayOptions options;
  options.atEnd = std::move(f);
  std::ostringstream out;
  if (!app::runPlayScript("bench", std::string(bench::dayOpening) + extra, options, out))
    state.SkipWithError(out.str().c_str());
}

void FullDayWithoutDrawing(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    withOpenDay(state, "", [&](app::GameApp& a) {
      state.ResumeTiming();
      for (int i = 0; i < daySeconds * frameRate; ++i) a.step();
      state.PauseTiming();
    });
    state.ResumeTiming();
  }
  // Game seconds played per second of the machine's time: the times real time.
  state.counters["times_real_time"] =
      benchmark::Counter(daySeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(FullDayWithoutDrawing)->Unit(benchmark::kMillisecond)->Iterations(3);

void DayFrameDrawn(benchmark::State& state) {
  constexpr int width = 1280, height = 768;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  platform::Renderer renderer;
  platform::Renderer::Made before, after;
  withOpenDay(state, "wait 60s\n", [&](app::GameApp& a) {
    renderer.draw(a.stage, pixels.data(), width, height, width * 4);  // the pictures' first rasterising
    before = renderer.made();
    for (auto _ : state) {
      a.step();
      renderer.draw(a.stage, pixels.data(), width, height, width * 4);
    }
    after = renderer.made();
  });
  // Rasters drawn again in a frame, for want of room to keep them: what the caches' bounds cost.
  auto perFrame = [&](std::size_t from, std::size_t to) {
    return benchmark::Counter(double(to - from), benchmark::Counter::kAvgIterations);
  };
  state.counters["pictures_made"] = perFrame(before.pictures, after.pictures);
  state.counters["texts_made"] = perFrame(before.texts, after.texts);
  state.counters["turned_made"] = perFrame(before.turned, after.turned);
}
BENCHMARK(DayFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
