// What a business day costs: a whole day of a large store with all its staff and customers, stepped
// without drawing, and one frame of it drawn at 1280 x 768 by the software renderer.
#include <benchmark/benchmark.h>

#include <sstream>
#include <vector>

#include "app/game_app.h"
#include "app/play.h"
#include "platform/renderer.h"
#include "stage/stage.h"

namespace {

// A stocked size-3 store with five staff, from the title to the clock's start.
constexpr const char* dayOpening = R"(
player qmGoldNum=5000 mapAreaNum=3 storeSizeTypNum=3 storeClothRackHoldNum=3 storeSundryRackHoldNum=2
player storeStaffEmployArray=1,1,1,1,1,0,0,0,0,0 storeStaffHoldArray3=1,0,0,0,0,0,0,0,0,0
player storeClothRackInfoArray1=31,32,33,34,35 storeClothRackPriceArray1=100,100,100,100,100
player storeClothRackInfoArray2=36,37,38,39,310 storeClothRackPriceArray2=120,120,120,120,120
player storeClothRackInfoArray3=311,312,313,314,317 storeClothRackPriceArray3=90,90,90,90,90
player storeSundryRackInfoArray1=315,316,318 storeSundryRackPriceArray1=50,50,50
player storeSundryRackInfoArray2=321,324 storeSundryRackPriceArray2=60,60
enter
tap menuMC1.mc_menuclip21
until messageMC.label == gameready
tap messageMC.btn_yes5
until menuMC21.mc_missionpopup.x == 0
tap menuMC21.mc_missionpopup.btn_ok
)";

constexpr int daySeconds = 270 + 30;  // the clock, and the last customers out
constexpr int frameRate = 24;

// Plays the opening, then hands the running day to `f`.
void withOpenDay(benchmark::State& state, const std::string& extra, std::function<void(app::GameApp&)> f) {
  app::PlayOptions options;
  options.atEnd = std::move(f);
  std::ostringstream out;
  if (!app::runPlayScript("bench", std::string(dayOpening) + extra, options, out))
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
  withOpenDay(state, "wait 60s\n", [&](app::GameApp& a) {
    renderer.draw(a.stage, pixels.data(), width, height, width * 4);  // the pictures' first rasterising
    for (auto _ : state) {
      a.step();
      renderer.draw(a.stage, pixels.data(), width, height, width * 4);
    }
  });
}
BENCHMARK(DayFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
