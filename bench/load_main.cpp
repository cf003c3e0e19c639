// boutique-load: drives a real boutique-server on loopback from many clients at once and tells how many calls
// a second it answers and how long they take. The server starts on a fresh database, optionally crowded with
// other players' accounts first (written straight into the database, as a long-lived server would hold them).
// Every client makes its own boutique, then plays a mix of the calls a game sends: loads, block saves,
// currency changes, the server time, mail, adverts, visits and now and then a ranking. Each client calls from
// its own loopback address, as players do from theirs.
//
// With --crowd, a busy evening under attack instead: many players, each on its own address, keep their
// connection and call every two seconds, while one other address holds hundreds of connections that trickle
// header lines and never finish a request, and a newcomer connects afresh again and again; it tells whether
// every player's call was answered and how long the newcomer waited. With --stop, how long SIGTERM takes.
// With --shared GAMES, that many games behind one address (a home's, a school's or a carrier's router), each
// on three kept-alive connections that load its record every two seconds; it tells how many loads were
// answered.
//
// With --flood, one account floods the ledger instead: gains of one brooch, each with a reason of 128 bytes,
// on 12 kept-alive connections, and it tells how much the database grew (its file and its write-ahead log).
// With --largest, one account saves the largest record the saves take (every list at 1,024 entries of 15
// digits where the server takes that, else at the most its key holds) and it tells the size of its load.
#include <SQLiteCpp/SQLiteCpp.h>
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <latch>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "backend/server.h"
#include "record/record.h"
#include "served.h"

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
  bool crowd = false;   // the crowd under attack instead of the mix
  bool stop = false;    // how long SIGTERM takes with trickling and idle connections open, instead of the mix
  int players = 1000;   // with crowd: players calling every `every` seconds
  double every = 2;
  int trickling = 300;  // with crowd: connections from one address that never finish a request
  // Name checks a second from one more client, beside the others' calls.
  double nameChecks = 0;
  bool flood = false;    // one account's gains on `connections` connections instead of the mix
  bool largest = false;  // the largest record's load instead
  int connections = 12;
  int shared = 0;  // games behind one address instead of the mix, each on three connections
};

// A loopback address of its own for the k-th caller of a group: 127.group.(k / 250).(k % 250 + 1).
std::string loopback(int group, int k) {
  return "127." + std::to_string(group) + "." + std::to_string(k / 250) + "." + std::to_string(k % 250 + 1);
}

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

struct Tally {
  std::mutex mutex;
  std::vector<double> ms;  // every answered call's time
  std::map<std::string, std::vector<double>> byEndpoint;
  long failed = 0;
};

// A boutique just made, playing the mix: its number and cookie, given gold for its spends, and its own draw
// of the mix's calls.
struct Playing {
  std::string uid;
  httplib::Headers headers;
  std::vector<Kind> kinds = mix();
  std::mt19937 rng;
  std::discrete_distribution<int> pick;

  Playing(httplib::Client& http, const httplib::Result& made, const nlohmann::json& body, int k)
      : uid(std::to_string(body["uid"].get<std::int64_t>())), rng(static_cast<unsigned>(k)) {
    const std::string setCookie = made->get_header_value("Set-Cookie");
    headers = {{"Cookie", setCookie.substr(0, setCookie.find(';'))}};
    std::vector<int> weights;
    for (const Kind& kind : kinds) weights.push_back(kind.weight);
    pick = std::discrete_distribution<int>(weights.begin(), weights.end());
    http.Post("/func_No16", headers, httplib::Params{{"ud", uid}, {"gd", "100000"}});
  }
  // The next call of the mix: its kind's place and the reply, or none when it failed.
  std::pair<int, bool> call(httplib::Client& http) {
    const int i = pick(rng);
    httplib::Params form = kinds[i].form;
    form.emplace("ud", uid);
    auto reply = http.Post("/" + kinds[i].endpoint, headers, form);
    return {i, reply && reply->status == 200 && reply->body.find("\"error\"") == std::string::npos};
  }
};

// One client: makes its boutique, then calls until the end, at its share of the rate when one is set.
void client(int k, int port, const Settings& s, Clock::time_point end, Tally& tally) {
  httplib::Client http("127.0.0.1", port);
  http.set_interface(loopback(1, k));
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
  Playing playing(http, made, body, k);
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
    const auto start = Clock::now();
    const auto [i, answered] = playing.call(http);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!answered)
      ++failed;
    else
      mine.emplace_back(i, ms);
  }
  std::lock_guard lock(tally.mutex);
  tally.failed += failed;
  for (auto [i, ms] : mine) tally.ms.push_back(ms), tally.byEndpoint[playing.kinds[i].endpoint].push_back(ms);
}

// The crowd's outcome.
struct Crowd {
  std::atomic<long> answered = 0, failed = 0, unmade = 0;  // players' calls; players without a boutique
  std::atomic<long> dropped = 0;                           // trickling connections the server closed
  std::mutex mutex;
  std::vector<double> playerMs, newcomerMs;  // guarded by the mutex
  long newcomerFailed = 0;
};

// One player: makes its boutique, then calls every `every` seconds on the connection it keeps.
// The players make their boutiques first, all at once; then they call from `start`, a time set once the last
// of them is made.
struct Start {
  std::latch made, go{1};
  Clock::time_point start, end;
  explicit Start(int players) : made(players) {}
};

// One player: makes its boutique, then calls every `every` seconds on the connection it keeps.
void player(int k, int port, const Settings& s, Start& at, Crowd& crowd) {
  httplib::Client http = bench::caller(port, loopback(0, k));
  http.set_keep_alive(true);
  const std::string id = "crowd-" + std::to_string(k) + "-" + std::to_string(getpid());
  http.set_read_timeout(60, 0);  // a thousand boutiques are made at once, before the time that counts
  auto made = http.Post("/New_Make_id", httplib::Params{{"un", "Crowd " + std::to_string(k)}, {"mk", id}});
  const auto body = nlohmann::json::parse(made ? made->body : "", nullptr, false);
  at.made.count_down();
  if (!made || made->status != 200 || !body.contains("uid")) {
    ++crowd.unmade;
    return;
  }
  at.go.wait();
  http.set_read_timeout(15, 0);
  const auto every = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s.every));
  const Clock::time_point end = at.end;
  auto next = at.start + every * k / s.players;
  Playing playing(http, made, body, k);
  std::vector<double> mine;
  for (; next < end; next += every) {
    std::this_thread::sleep_until(next);
    const auto sent = Clock::now();
    if (!playing.call(http).second) {
      ++crowd.failed;
    } else {
      ++crowd.answered;
      mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
    }
  }
  std::lock_guard lock(crowd.mutex);
  crowd.playerMs.insert(crowd.playerMs.end(), mine.begin(), mine.end());
}

// One address holds `n` connections, each of which sends a request line and then a header line every two
// seconds, never the blank line that ends the headers. A connection the server closes is opened again.
void trickle(int port, int n, Clock::time_point end, Crowd& crowd) {
  sockaddr_in to{}, from{};
  to.sin_family = from.sin_family = AF_INET;
  to.sin_port = htons(static_cast<std::uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  inet_pton(AF_INET, "127.0.200.1", &from.sin_addr);
  auto send = [](int fd, const char* text) {
    return ::send(fd, text, std::strlen(text), MSG_NOSIGNAL | MSG_DONTWAIT) > 0;
  };
  auto open = [&] {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const timeval second{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &second, sizeof second);  // bounds the connect too
    if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 ||
        !send(fd, "POST /func_No62 HTTP/1.1\r\nHost: 127.0.0.1\r\n")) {
      close(fd);
      return -1;
    }
    return fd;
  };
  std::vector<int> fds(n, -1);
  for (auto tick = Clock::now(); tick < end; tick += std::chrono::seconds(2)) {
    for (int& fd : fds) {
      if (fd >= 0) {
        pollfd state{fd, POLLIN, 0};
        char byte;
        const bool closed = poll(&state, 1, 0) > 0 && recv(fd, &byte, 1, MSG_DONTWAIT) <= 0;
        if (!closed && send(fd, "X-Trickle: 1\r\n")) continue;
        close(fd);
        ++crowd.dropped;
      }
      fd = open();
    }
    std::this_thread::sleep_until(std::min(tick + std::chrono::seconds(2), end));
  }
  for (int fd : fds)
    if (fd >= 0) close(fd);
}

// A newcomer connects afresh ten times a second, each time from another address, and asks the server time.
void newcomer(int port, Clock::time_point start, Clock::time_point end, Crowd& crowd) {
  std::this_thread::sleep_until(start);
  for (int i = 0; Clock::now() < end; ++i) {
    const auto sent = Clock::now();
    httplib::Client http = bench::caller(port, loopback(201, i % 1000));
    auto reply = http.Post("/func_No62", httplib::Params{});
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
    {
      std::lock_guard lock(crowd.mutex);
      if (!reply || reply->status != 200)
        ++crowd.newcomerFailed;
      else
        crowd.newcomerMs.push_back(ms);
    }
    std::this_thread::sleep_until(sent + std::chrono::milliseconds(100));
  }
}

// A newcomer choosing a name while the others play: `rate` checks a second until the end, of names taken
// and free in turn; the times of their answers.
std::vector<double> nameCheckTimes(int port, const Settings& s, Clock::time_point end) {
  httplib::Client http("127.0.0.1", port);
  http.set_keep_alive(true);
  http.set_tcp_nodelay(true);
  http.set_read_timeout(30, 0);
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> someone(0, std::max(0, s.accounts - 1));
  const auto gap =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / s.nameChecks));
  std::vector<double> ms;
  for (auto next = Clock::now(); Clock::now() < end; next += gap) {
    std::this_thread::sleep_until(next);
    const std::string name =
        ms.size() % 2 ? "Crowd " + std::to_string(someone(rng)) : "Newcomer " + std::to_string(ms.size());
    const auto start = Clock::now();
    auto reply = http.Post("/Chk_Uname", httplib::Params{{"un", name}});
    if (reply && reply->status == 200)
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return ms;
}

// Players, the trickling address and the newcomer together, and what each of them saw.
void crowded(const bench::Served& server, const Settings& s) {
  Crowd crowd;
  Start at(s.players);
  const auto making = Clock::now();
  std::vector<std::thread> threads;
  for (int k = 0; k < s.players; ++k)
    threads.emplace_back(player, k, server.port, std::cref(s), std::ref(at), std::ref(crowd));
  at.made.wait();
  const double madeIn = std::chrono::duration<double>(Clock::now() - making).count();
  at.start = Clock::now();
  at.end = at.start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s.seconds));
  threads.emplace_back(trickle, server.port, s.trickling, at.end, std::ref(crowd));
  // The newcomer comes once the trickling connections are all open.
  threads.emplace_back(newcomer, server.port, at.start + std::chrono::seconds(1), at.end, std::ref(crowd));
  at.go.count_down();
  for (auto& t : threads) t.join();
  std::printf(
      "crowd: %d players on their own addresses calling every %.1f s for %.0f s, %d connections trickling"
      " headers from 127.0.200.1\n",
      s.players, s.every, s.seconds, s.trickling);
  std::printf(
      "  players: %d boutiques made in %.1f s (%ld not made); then %ld calls answered, %ld failed;"
      " median %.2f ms, 99%% %.2f ms, most %.2f ms\n",
      s.players - static_cast<int>(crowd.unmade.load()), madeIn, crowd.unmade.load(), crowd.answered.load(),
      crowd.failed.load(), bench::percentile(crowd.playerMs, 0.5), bench::percentile(crowd.playerMs, 0.99),
      bench::percentile(crowd.playerMs, 1.0));
  std::printf("  newcomer: %zu calls answered, %ld failed; median %.2f ms, 99%% %.2f ms, most %.2f ms\n",
              crowd.newcomerMs.size(), crowd.newcomerFailed, bench::percentile(crowd.newcomerMs, 0.5),
              bench::percentile(crowd.newcomerMs, 0.99), bench::percentile(crowd.newcomerMs, 1.0));
  std::printf("  trickling connections closed by the server: %ld; server peak RSS %ld MB\n",
              crowd.dropped.load(), bench::statusKb(server.pid, "VmHWM") / 1024);
}

// The database's size on disk: its file and its write-ahead log.
struct Size {
  std::uintmax_t file = 0, log = 0;
};
Size sizeOf(const fs::path& db) {
  std::error_code ec;
  Size size;
  size.file = fs::file_size(db, ec);
  const auto log = fs::file_size(db.string() + "-wal", ec);
  size.log = ec ? 0 : log;
  return size;
}

// A new boutique named `name`: its number and the header of its session.
std::pair<std::string, httplib::Headers> accountMade(httplib::Client& http, const std::string& name) {
  auto made = http.Post("/New_Make_id", httplib::Params{{"un", name}, {"mk", name + "-id"}});
  const auto body = nlohmann::json::parse(made ? made->body : "", nullptr, false);
  if (!made || made->status != 200 || !body.contains("uid")) throw std::runtime_error("no account made");
  const std::string setCookie = made->get_header_value("Set-Cookie");
  return {std::to_string(body["uid"].get<std::int64_t>()),
          {{"Cookie", setCookie.substr(0, setCookie.find(';'))}}};
}

// Games behind one address: each makes its boutique (from an address of its own, as the limit on new accounts
// an hour would have it), then its three connections from 127.0.60.1 load its record every `every` seconds.
void sharedAddress(const bench::Served& server, const Settings& s) {
  constexpr int lanes = 3;
  std::vector<std::pair<std::string, httplib::Headers>> games;
  for (int g = 0; g < s.shared; ++g) {
    httplib::Client maker = bench::caller(server.port, loopback(61, g));
    games.push_back(accountMade(maker, "Shared" + std::to_string(g)));
  }
  std::atomic<long> answered = 0, failed = 0;
  std::mutex mutex;
  std::vector<double> ms;
  const auto every = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s.every));
  const auto start = Clock::now();
  const auto end =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s.seconds));
  std::vector<std::thread> threads;
  for (int g = 0; g < s.shared; ++g)
    for (int lane = 0; lane < lanes; ++lane)
      threads.emplace_back([&, g, lane] {
        httplib::Client http = bench::caller(server.port, "127.0.60.1");
        http.set_keep_alive(true);
        const auto& [uid, headers] = games[g];
        std::vector<double> mine;
        for (auto next = start + every * (g * lanes + lane) / (s.shared * lanes); next < end; next += every) {
          std::this_thread::sleep_until(next);
          const auto sent = Clock::now();
          auto reply = http.Post("/Load_Data", headers, httplib::Params{{"ud", uid}});
          if (reply && reply->status == 200 && reply->body.find("\"ok\"") != std::string::npos) {
            ++answered;
            mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
          } else {
            ++failed;
          }
        }
        std::lock_guard lock(mutex);
        ms.insert(ms.end(), mine.begin(), mine.end());
      });
  for (auto& t : threads) t.join();
  std::printf(
      "shared address: %d games behind 127.0.60.1, each on %d kept-alive connections loading every %.1f s"
      " for %.0f s\n",
      s.shared, lanes, s.every, s.seconds);
  std::printf(
      "  %ld loads answered, %ld failed; median %.2f ms, 99%% %.2f ms, most %.2f ms; server peak RSS %ld "
      "MB\n",
      answered.load(), failed.load(), bench::percentile(ms, 0.5), bench::percentile(ms, 0.99),
      bench::percentile(ms, 1.0), bench::statusKb(server.pid, "VmHWM") / 1024);
}

// One account's gains of one brooch with a 128-byte reason, as fast as the server answers them, on kept-alive
// connections, and the database's growth.
void flooded(const bench::Served& server, const fs::path& db, const Settings& s) {
  httplib::Client maker("127.0.0.1", server.port);
  const auto [uid, headers] = accountMade(maker, "Flood");
  const std::string reason(128, 'r');
  const Size before = sizeOf(db);
  std::atomic<long> answered = 0, failed = 0;
  const auto end =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s.seconds));
  std::vector<std::thread> threads;
  for (int k = 0; k < s.connections; ++k)
    threads.emplace_back([&] {
      httplib::Client http("127.0.0.1", server.port);
      http.set_keep_alive(true);
      http.set_tcp_nodelay(true);
      http.set_read_timeout(30, 0);
      while (Clock::now() < end) {
        auto reply =
            http.Post("/func_No10", headers, httplib::Params{{"ud", uid}, {"bh", "1"}, {"lg", reason}});
        if (reply && reply->status == 200 && reply->body.find("\"ok\"") != std::string::npos)
          ++answered;
        else
          ++failed;
      }
    });
  for (auto& t : threads) t.join();
  const Size after = sizeOf(db);
  SQLite::Database read(db.string(), SQLite::OPEN_READONLY);
  const auto rows = read.execAndGet("SELECT COUNT(*) FROM ledger").getInt64();
  std::printf("flood: one account's brooch gains with a 128-byte reason on %d connections for %.0f s\n",
              s.connections, s.seconds);
  std::printf("  %ld gains answered, %ld failed; %lld ledger rows kept\n", answered.load(), failed.load(),
              static_cast<long long>(rows));
  std::printf(
      "  database %.1f MB -> %.1f MB, its log %.1f MB -> %.1f MB: grown by %.1f MB in all\n",
      before.file / 1e6, after.file / 1e6, before.log / 1e6, after.log / 1e6,
      (static_cast<double>(after.file + after.log) - static_cast<double>(before.file + before.log)) / 1e6);
}

// Every save with its lists as long and its numbers as large as the server takes them, and the size of the
// load that follows.
void largestRecord(const bench::Served& server) {
  httplib::Client http("127.0.0.1", server.port);
  http.set_read_timeout(30, 0);
  const auto [uid, headers] = accountMade(http, "Largest");
  const bench::Filled filled = bench::fillLargestRecord(http, headers, uid);
  if (filled.neither > 0) std::fprintf(stderr, "  %d saves took neither form\n", filled.neither);
  auto load = http.Post("/Load_Data", headers, httplib::Params{{"ud", uid}});
  std::printf("largest record: %d saves took lists of 1,024 entries, %d the most their keys hold\n",
              filled.long_, filled.bounded);
  std::printf("  its Load_Data reply: %zu bytes (the game reads at most 262,144)\n",
              load && load->status == 200 ? load->body.size() : 0);
}

// The mix from many clients at once, and what it made of the server.
void mixed(const bench::Served& server, const Settings& s) {
  Tally tally;
  const double cpuBefore = bench::cpuSeconds(server.pid);
  const auto start = Clock::now();
  const auto end =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s.seconds));
  std::vector<std::thread> threads;
  for (int k = 0; k < s.clients; ++k)
    threads.emplace_back(client, k, server.port, std::cref(s), end, std::ref(tally));
  std::vector<double> nameChecks;
  if (s.nameChecks > 0) threads.emplace_back([&] { nameChecks = nameCheckTimes(server.port, s, end); });
  for (auto& t : threads) t.join();
  const double took = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf(
      "%d clients, %d other accounts, %s: %zu calls in %.1f s = %.0f a second, %ld failed\n", s.clients,
      s.accounts,
      s.rate > 0 ? ("paced at " + std::to_string(static_cast<int>(s.rate)) + "/s").c_str() : "unpaced",
      tally.ms.size(), took, tally.ms.size() / took, tally.failed);
  std::printf(
      "  time per call: median %.2f ms, 90%% %.2f ms, 99%% %.2f ms, most %.2f ms; server peak RSS %ld MB\n",
      bench::percentile(tally.ms, 0.5), bench::percentile(tally.ms, 0.9), bench::percentile(tally.ms, 0.99),
      bench::percentile(tally.ms, 1.0), bench::statusKb(server.pid, "VmHWM") / 1024);
  const double cpu = bench::cpuSeconds(server.pid) - cpuBefore;
  std::printf("  server CPU %.1f s, %.0f us a call\n", cpu, cpu * 1e6 / std::max<double>(1, tally.ms.size()));
  for (auto& [endpoint, ms] : tally.byEndpoint)
    std::printf("  %-12s %6zu calls, median %7.2f ms, 99%% %7.2f ms\n", endpoint.c_str(), ms.size(),
                bench::percentile(ms, 0.5), bench::percentile(ms, 0.99));
  if (s.nameChecks > 0)
    std::printf(
        "  name checks (Chk_Uname) beside them: %zu answered, median %.2f ms, 99%% %.2f ms, most %.2f ms\n",
        nameChecks.size(), bench::percentile(nameChecks, 0.5), bench::percentile(nameChecks, 0.99),
        bench::percentile(nameChecks, 1.0));
}

// A connection from `from` that has sent `text`; -1 when it could not.
int connected(int port, const std::string& from, std::string_view text) {
  const int fd = bench::rawConnection(port, from, {5, 0});
  if (fd >= 0 && ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(text.size())) {
    close(fd);
    return -1;
  }
  return fd;
}

// 300 connections trickling headers and 500 kept alive after a call, 16 an address; then SIGTERM, and the
// time until the server has ended.
void stopped(bench::Served& server) {
  std::vector<int> fds;
  for (int k = 0; k < 300; ++k)
    fds.push_back(
        connected(server.port, loopback(202, k / 16), "POST /func_No62 HTTP/1.1\r\nHost: x\r\nX-T: 1\r\n"));
  int idle = 0;
  for (int k = 0; k < 500; ++k) {
    const int fd = connected(server.port, loopback(203, k / 16),
                             "POST /func_No62 HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n");
    char reply[512];
    if (fd >= 0 && recv(fd, reply, sizeof reply, 0) > 0) ++idle;
    fds.push_back(fd);
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const auto start = Clock::now();
  kill(server.pid, SIGTERM);
  int status;
  waitpid(server.pid, &status, 0);
  const double took = std::chrono::duration<double>(Clock::now() - start).count();
  server.pid = -1;
  for (int fd : fds)
    if (fd >= 0) close(fd);
  std::printf("SIGTERM with 300 trickling and %d idle connections open: stopped in %.3f s\n", idle, took);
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
  cli.add_flag("--crowd", s.crowd, "players calling every few seconds while one address trickles headers");
  cli.add_flag("--stop", s.stop, "the time SIGTERM takes with 300 trickling and 500 idle connections open");
  cli.add_option("--players", s.players, "with --crowd: players, each on its own address")
      ->capture_default_str();
  cli.add_option("--every", s.every, "with --crowd: seconds between a player's calls")->capture_default_str();
  cli.add_option("--trickling", s.trickling, "with --crowd: connections that never finish a request")
      ->capture_default_str();
  cli.add_option("--name-checks", s.nameChecks, "name checks a second from one more client")
      ->capture_default_str();
  cli.add_flag("--flood", s.flood, "one account's brooch gains, each with a 128-byte reason");
  cli.add_option("--connections", s.connections, "with --flood: kept-alive connections")
      ->capture_default_str();
  cli.add_flag("--largest", s.largest, "the size of the load of the largest record the saves take");
  cli.add_option("--shared", s.shared, "games behind one address, each loading on three connections")
      ->capture_default_str();
  CLI11_PARSE(cli, argc, argv);
  if (s.server.empty())
    s.server = (fs::read_symlink("/proc/self/exe").parent_path() / "boutique-server").string();
  if (s.clients < 1 || s.clients > 10000 || s.seconds <= 0 || s.seconds > 600 || s.players < 1 ||
      s.players > 50000 || s.every < 0.1 || s.trickling < 0 || s.trickling > 5000 || s.connections < 1 ||
      s.connections > 16 || s.shared < 0 || s.shared > 1000) {
    std::cerr << "boutique-load: 1 to 10,000 clients, up to 50,000 players, 5,000 trickling connections and"
                 " 16 flooding ones, 1,000 games behind one address, for up to 600 seconds\n";
    return 2;
  }
  // Every connection is a file, here and in the server, which starts with these limits.
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }

  const fs::path dir = fs::temp_directory_path() / ("boutique-load-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path db = dir / "server.db";
  try {
    if (s.accounts > 0) {
      const auto start = Clock::now();
      bench::crowd(db, s.accounts);
      std::printf("%d accounts written in %.1f s (%.0f MB)\n", s.accounts,
                  std::chrono::duration<double>(Clock::now() - start).count(), fs::file_size(db) / 1e6);
    }
    // The mix's clients (and the flood's, and the largest record's) call from one address far faster than
    // players do: the server it measures takes them without its calls' rates. The crowd's players keep the
    // rates as a server sets them, and so do the games behind one address.
    std::vector<std::string> options;
    if (!s.crowd && !s.stop && s.shared == 0) {
      const fs::path settings = dir / "settings.json";
      std::ofstream(settings) << R"({"limits": {"callsPerAccountSecond": 1000000,)"
                              << R"( "callsPerAddressSecond": 1000000}})"
                              << "\n";
      options = {"--settings", settings.string()};
      std::printf("the server's call rates raised to 1,000,000 a second an account and an address\n");
    }
    bench::Served server(s.server, db, options);
    if (s.stop)
      stopped(server);
    else if (s.largest)
      largestRecord(server);
    else if (s.flood)
      flooded(server, db, s);
    else if (s.crowd)
      crowded(server, s);
    else if (s.shared > 0)
      sharedAddress(server, s);
    else
      mixed(server, s);

  } catch (const std::exception& e) {
    std::fprintf(stderr, "boutique-load: %s\n", e.what());
    if (!s.keep) fs::remove_all(dir);
    return 1;
  }
  if (!s.keep) fs::remove_all(dir);
  return 0;
}
