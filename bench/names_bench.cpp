// What a server start pays for making every boutique's name key again: a database of 100,000 accounts
// opened with its keys already current (every start), and with none (the first start after an upgrade),
// beside each of the two keys alone.
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "backend/database.h"
#include "backend/names.h"

namespace {

namespace fs = std::filesystem;

constexpr int accounts = 100000;

std::string nameOf(int i) {
  // Latin, accented and Hangul names, as boutiques are called.
  static const char* const stems[] = {"Rose", "Café Élodie", "달빛 양장점", "Maison"};
  return std::string(stems[i % 4]) + " " + std::to_string(i);
}

struct Crowd {
  fs::path dir = fs::temp_directory_path() / ("boutique-names-bench-" + std::to_string(::getpid()));
  fs::path file = dir / "server.db";

  Crowd() {
    fs::remove_all(dir);
    fs::create_directories(dir);
    { backend::Database made(file); }
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
    SQLite::Transaction t(db);
    SQLite::Statement add(
        db,
        "INSERT INTO accounts(player, name, transfer_key, created) VALUES(randomblob(32), ?,"
        " upper(hex(randomblob(6))), datetime('now'))");
    for (int i = 0; i < accounts; ++i) {
      add.bind(1, nameOf(i));
      add.exec();
      add.reset();
    }
    t.commit();
    { backend::Database keyed(file); }
  }
  ~Crowd() { fs::remove_all(dir); }
};

Crowd& crowd() {
  static Crowd c;
  return c;
}

void OpenWithKeysCurrent(benchmark::State& state) {
  crowd();
  for (auto _ : state) backend::Database db(crowd().file);
}
BENCHMARK(OpenWithKeysCurrent)->Unit(benchmark::kMillisecond);

void OpenWithoutKeys(benchmark::State& state) {
  crowd();
  for (auto _ : state) {
    state.PauseTiming();
    SQLite::Database(crowd().file.string(), SQLite::OPEN_READWRITE)
        .exec("UPDATE accounts SET folded = NULL, looks = NULL");
    state.ResumeTiming();
    backend::Database db(crowd().file);
  }
}
BENCHMARK(OpenWithoutKeys)->Unit(benchmark::kMillisecond);

void Keys(benchmark::State& state, std::string (*key)(std::string_view)) {
  std::vector<std::string> names;
  for (int i = 0; i < accounts; ++i) names.push_back(nameOf(i));
  for (auto _ : state)
    for (const std::string& name : names) benchmark::DoNotOptimize(key(name));
}
BENCHMARK_CAPTURE(Keys, nameKey, &backend::nameKey)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Keys, nameLookKey, &backend::nameLookKey)->Unit(benchmark::kMillisecond);

}  // namespace
