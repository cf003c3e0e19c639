// What the built-in server costs the frame it answers in: a full load and a block save, each a transaction
// that is on disk before its reply.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "backend/server.h"
#include "record/record.h"

namespace {

namespace fs = std::filesystem;

struct Account {
  fs::path dir;
  std::unique_ptr<backend::Server> server;
  std::string uid, cookie;

  Account() {
    dir = fs::temp_directory_path() / ("boutique-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    backend::Options options;
    options.database = dir / "server.db";
    // One account called as fast as it is answered, far past the game's pace: its rate is raised out of the
    // way, or the calls after the first two seconds' worth would be refusals.
    options.settings = dir / "settings.json";
    std::ofstream(*options.settings) << R"({"limits": {"callsPerAccountSecond": 1000000}})";
    server = std::make_unique<backend::Server>(std::move(options));
    const backend::Response made = server->handle({"New_Make_id", {{"un", "Bench"}, {"mk", "bench-id"}}, ""});
    uid = std::to_string(nlohmann::json::parse(made.body).at("uid").get<std::int64_t>());
    cookie = made.setCookie.substr(0, made.setCookie.find(';'));
  }
  ~Account() {
    server.reset();
    fs::remove_all(dir);
  }
  // The call, answered as a player's would be; a refusal ends the benchmark with an error rather than be
  // timed as an answer.
  void answer(benchmark::State& state, const backend::Request& request) {
    const backend::Response response = server->handle(request);
    if (response.status != 200) state.SkipWithError("a call was refused");
  }
};

void FullLoad(benchmark::State& state) {
  Account a;
  for (auto _ : state) a.answer(state, {"Load_Data", {{"ud", a.uid}}, a.cookie});
}
BENCHMARK(FullLoad)->Unit(benchmark::kMillisecond);

void FacilitySave(benchmark::State& state) {
  Account a;
  backend::Form form{{"ud", a.uid}};
  for (const record::Key* k : record::saveFields("func_No2")) form[std::string(k->formName())] = "";
  int area = 1;
  for (auto _ : state) {
    form["mapAreaNum"] = std::to_string(1 + area++ % 18);
    a.answer(state, {"func_No2", form, a.cookie});
  }
}
BENCHMARK(FacilitySave)->Unit(benchmark::kMillisecond);

void GoldGain(benchmark::State& state) {
  Account a;
  for (auto _ : state) a.answer(state, {"func_No16", {{"ud", a.uid}, {"gd", "10"}}, a.cookie});
}
BENCHMARK(GoldGain)->Unit(benchmark::kMillisecond);

}  // namespace
