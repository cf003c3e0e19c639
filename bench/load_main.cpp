// boutique-load: drives a real boutique-server on loopback from many clients at once and tells how many calls
// a second it answers and how long they take. The server starts on a fresh database, optionally crowded with
// other players' accounts first (written straight into the database, as a long-lived server would hold them).
// Every client makes its own boutique, then plays a mix of the calls a game sends: loads, block saves,
// currency changes, the server time, mail, adverts, visits and now and then a ranking.
#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "backend/server.h"
#include "record/record.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Settings {
  int clients = 50;
  int accounts = 0;     // other players in the database besides the clients
  double seconds = 10;  // how long the clients call
  double rate = 0;      // calls a second from all clients together; 0: as fast as the server answers
  std::string server;   // the boutique-server program
  bool keep = false;    // keeps the database folder
};

// One call of the mix: its endpoint, its share, and the form it sends beside `ud`.
struct Kind {
  std::string endpoint;
  int weight;
  httplib::Params form;
};

std::vector<Kind> mix() {
  auto blockSave = [](const char* save, const char* key, const char* value) {
    httplib::Params form;
    for (const record::Key* k : record::saveFields(save)) form.emplace(std::string(k->formName()), "");
    for (auto& [k, v] : form)
      if (k == key) v = value;
    return form;
  };
  return {
      {"Load_Data", 8, {}},
      {"func_No62", 12, {}},
      {"func_No16", 14, {{"gd", "10"}}},
      {"func_No17", 4, {{"gd", "-5"}}},
      {"func_No1", 10, blockSave("func_No1", "qmGameExpNum", "120")},
      {"func_No2", 10, blockSave("func_No2", "mapAreaNum", "2")},
      {"func_No4", 8, blockSave("func_No4", "", "")},
      {"func_No7", 10, blockSave("func_No7", "", "")},
      {"func_No39", 6, {}},
      {"func_No21", 6, {}},
      {"func_No55", 4, {{"ty", "1"}}},
      {"func_No61", 4, {}},
      {"func_No46", 2, {{"sc", "300"}, {"sa", "300"}, {"ca", ""}, {"pa", ""}}},
      {"func_No51", 2, {{"tp", "1"}}},
  };
}

// The crowd: `n` accounts with a record each (the first one's, its gold and level varied) and a session, in
// one transaction.
void crowd(const fs::path& db, int n) {
  {
    backend::Options options;
    options.database = db;
    backend::Server server(std::move(options));
    server.handle({"New_Make_id", {{"un", "Crowd 0"}, {"mk", "crowd-0"}}, ""});
  }
  SQLite::Database d(db.string(), SQLite::OPEN_READWRITE);
  // Written at once without a journal, in a large cache; the server turns its journal back on.
  d.exec("PRAGMA journal_mode=OFF");
  d.exec("PRAGMA synchronous=OFF");
  d.exec("PRAGMA cache_size=-400000");
  SQLite::Transaction t(d);
  const auto first = d.execAndGet("SELECT MIN(uid) FROM accounts").getInt64();
  SQLite::Statement account(d,
                            "INSERT INTO accounts(player, name, transfer_key, created)"
                            " VALUES(randomblob(32), ?, upper(hex(randomblob(6))), datetime('now'))");
  for (int i = 1; i < n; ++i) {
    account.bind(1, "Crowd " + std::to_string(i));
    account.exec();
    account.reset();
  }
  SQLite::Statement copy(
      d,
      "INSERT INTO record(uid, key, value) SELECT a.uid, r.key, CASE r.key"
      " WHEN 'qmGoldNum' THEN abs(random() % 100000) WHEN 'qGameLevelNum' THEN 1 + abs(random() % 50)"
      " WHEN 'topSalesNum' THEN abs(random() % 20000) ELSE r.value END"
      " FROM accounts a JOIN record r ON r.uid = ? WHERE a.uid > ?");
  copy.bind(1, first);
  copy.bind(2, first);
  copy.exec();
  d.exec(
      "INSERT INTO sessions(token, uid, created) SELECT randomblob(32), uid, datetime('now') FROM accounts"
      " WHERE uid > " +
      std::to_string(first));
  t.commit();
}

struct Server {
  pid_t pid = -1;
  int port = 0;

  Server(const std::string& program, const fs::path& db) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Its log of every call goes to a file, as a server's would.
    const std::string logText = (db.parent_path() / "server.log").string();
    posix_spawn_file_actions_addopen(&actions, 2, logText.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string dbText = db.string();
    std::vector<char*> argv = {
        const_cast<char*>(program.c_str()), const_cast<char*>("--db"), const_cast<char*>(dbText.c_str()),
        const_cast<char*>("--port"),        const_cast<char*>("0"),    nullptr};
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
      throw std::runtime_error("cannot start " + program);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    const auto colon = line.rfind(':');
    if (colon == std::string::npos) throw std::runtime_error("the server said: " + line);
    port = std::stoi(line.substr(colon + 1));
  }
  ~Server() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status;
    waitpid(pid, &status, 0);
  }
};

struct Tally {
  std::mutex mutex;
  std::vector<double> ms;  // every answered call's time
  std::map<std::string, std::vector<double>> byEndpoint;
  long failed = 0;
};

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// One client: makes its boutique, then calls until the end, at its share of the rate when one is set.
void client(int k, int port, const Settings& s, Clock::time_point end, Tally& tally) {
  httplib::Client http("127.0.0.1", port);
  http.set_keep_alive(true);
  http.set_tcp_nodelay(true);  // as a game's client sends a form: headers and body without waiting
  http.set_read_timeout(30, 0);
  const std::string id = std::to_string(k) + "-" + std::to_string(getpid());
  auto made = http.Post("/New_Make_id", httplib::Params{{"un", "Load " + id}, {"mk", "load-" + id}});
  const auto body = nlohmann::json::parse(made ? made->body : "", nullptr, false);
  if (!made || made->status != 200 || !body.contains("uid")) {
    std::lock_guard lock(tally.mutex);
    ++tally.failed;
    std::fprintf(stderr, "client %d could not make its boutique: %s\n", k,
                 made ? made->body.c_str() : httplib::to_string(made.error()).c_str());
    return;
  }
  const std::string uid = std::to_string(body["uid"].get<std::int64_t>());
  const std::string setCookie = made->get_header_value("Set-Cookie");
  const std::string cookie = setCookie.substr(0, setCookie.find(';'));
  const httplib::Headers headers{{"Cookie", cookie}};

  const std::vector<Kind> kinds = mix();
  std::vector<int> weights;
  for (const Kind& kind : kinds) weights.push_back(kind.weight);
  std::mt19937 rng(static_cast<unsigned>(k));
  std::discrete_distribution<int> pick(weights.begin(), weights.end());
  const auto gap =
      s.rate > 0
          ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s.clients / s.rate))
          : Clock::duration::zero();
  std::vector<std::pair<int, double>> mine;
  long failed = 0;
  auto next = Clock::now() + gap * k / s.clients;
  while (Clock::now() < end) {
    if (gap > Clock::duration::zero()) {
      std::this_thread::sleep_until(next);
      next += gap;
    }
    const int i = pick(rng);
    httplib::Params form = kinds[i].form;
    form.emplace("ud", uid);
    const auto start = Clock::now();
    auto reply = http.Post("/" + kinds[i].endpoint, headers, form);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!reply || reply->status != 200 || reply->body.find("\"error\"") != std::string::npos)
      ++failed;
    else
      mine.emplace_back(i, ms);
  }
  std::lock_guard lock(tally.mutex);
  tally.failed += failed;
  for (auto [i, ms] : mine) tally.ms.push_back(ms), tally.byEndpoint[kinds[i].endpoint].push_back(ms);
}

long rssKb(pid_t pid) {
  std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
  if (!f) return 0;
  char line[256];
  long kb = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "VmHWM: %ld", &kb) == 1) break;
  std::fclose(f);
  return kb;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Drives a boutique-server on loopback from many clients"};
  Settings s;
  cli.add_option("--clients", s.clients, "clients calling at once")->capture_default_str();
  cli.add_option("--accounts", s.accounts, "other players' accounts in the database")->capture_default_str();
  cli.add_option("--seconds", s.seconds, "how long they call")->capture_default_str();
  cli.add_option("--rate", s.rate, "calls a second in all; 0 calls as fast as answered")
      ->capture_default_str();
  cli.add_option("--server", s.server, "the boutique-server program (default: beside this one)");
  cli.add_flag("--keep", s.keep, "keep the database");
  CLI11_PARSE(cli, argc, argv);
  if (s.server.empty())
    s.server = (fs::read_symlink("/proc/self/exe").parent_path() / "boutique-server").string();
  if (s.clients < 1 || s.seconds <= 0 || s.seconds > 600) {
    std::cerr << "boutique-load: 1 client or more, for up to 600 seconds\n";
    return 2;
  }

  const fs::path dir = fs::temp_directory_path() / ("boutique-load-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path db = dir / "server.db";
  try {
    if (s.accounts > 0) {
      const auto start = Clock::now();
      crowd(db, s.accounts);
      std::printf("%d accounts written in %.1f s (%.0f MB)\n", s.accounts,
                  std::chrono::duration<double>(Clock::now() - start).count(), fs::file_size(db) / 1e6);
    }
    Server server(s.server, db);
    Tally tally;
    const auto start = Clock::now();
    const auto end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s.seconds));
    std::vector<std::thread> threads;
    for (int k = 0; k < s.clients; ++k)
      threads.emplace_back(client, k, server.port, std::cref(s), end, std::ref(tally));
    for (auto& t : threads) t.join();
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf(
        "%d clients, %d other accounts, %s: %zu calls in %.1f s = %.0f a second, %ld failed\n", s.clients,
        s.accounts,
        s.rate > 0 ? ("paced at " + std::to_string(static_cast<int>(s.rate)) + "/s").c_str() : "unpaced",
        tally.ms.size(), took, tally.ms.size() / took, tally.failed);
    std::printf(
        "  time per call: median %.2f ms, 90%% %.2f ms, 99%% %.2f ms, most %.2f ms; server peak RSS %ld MB\n",
        percentile(tally.ms, 0.5), percentile(tally.ms, 0.9), percentile(tally.ms, 0.99),
        percentile(tally.ms, 1.0), rssKb(server.pid) / 1024);
    for (auto& [endpoint, ms] : tally.byEndpoint)
      std::printf("  %-12s %6zu calls, median %7.2f ms, 99%% %7.2f ms\n", endpoint.c_str(), ms.size(),
                  percentile(ms, 0.5), percentile(ms, 0.99));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "boutique-load: %s\n", e.what());
    if (!s.keep) fs::remove_all(dir);
    return 1;
  }
  if (!s.keep) fs::remove_all(dir);
  return 0;
}
