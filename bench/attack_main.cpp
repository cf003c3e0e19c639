// boutique-attack: each way one host or one account has tried to stop or starve the shared server, run on a
// real boutique-server of its own on loopback beside an honest player, who loads, saves and asks the clock
// every 25 ms from an address of its own. It prints, attack by attack, the honest player's calls (failed,
// median, 99th percentile and worst) and the server's memory at its peak and two seconds after the attack,
// and what each single request got. Every attack goes to loopback only and stops by itself.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "record/record.h"
#include "record/totals.h"
#include "served.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Options {
  std::string server;  // the boutique-server program
  double seconds = 5;  // how long each attack lasts
  std::string only;    // the one attack to run, "" for all
};

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

httplib::Client client(int port, const std::string& from) {
  httplib::Client http = bench::caller(port, from);
  http.set_keep_alive(true);
  return http;
}

bool answered(const httplib::Result& reply) {
  return reply && reply->status == 200 && reply->body.find("\"error\"") == std::string::npos;
}

// A boutique made from `from`: its number and the cookie of its session.
struct Account {
  std::string uid;
  httplib::Headers cookie;
};

Account make(httplib::Client& http, const std::string& name) {
  auto made = http.Post("/New_Make_id", httplib::Params{{"un", name}, {"mk", name + "-key"}});
  const auto body = nlohmann::json::parse(made ? made->body : "", nullptr, false);
  if (!made || made->status != 200 || !body.contains("uid"))
    throw std::runtime_error("could not make the boutique " + name);
  const std::string setCookie = made->get_header_value("Set-Cookie");
  return {std::to_string(body["uid"].get<std::int64_t>()),
          {{"Cookie", setCookie.substr(0, setCookie.find(';'))}}};
}

// A block save's form: every field kept ("") but `key`, which is `value`; every list `list` when given.
httplib::Params saveForm(std::string_view save, const std::string& uid, std::string_view key = {},
                         const std::string& value = {}, const std::string& list = {}) {
  httplib::Params form{{"ud", uid}};
  for (const record::Key* k : record::saveFields(save)) {
    const bool isList = k->kind == record::Kind::List || k->kind == record::Kind::Rack;
    form.emplace(std::string(k->formName()), k->name == key ? value : isList ? list : "");
  }
  return form;
}

// The honest player: from 127.0.70.1, makes its boutique, then a load, a save and the clock in turn every
// 25 ms until `stop`. A call that fails is counted and the next one goes on a new connection.
struct Honest {
  std::vector<double> ms;
  long failed = 0;
  std::thread thread;

  void start(int port, const std::atomic<bool>& stop) {
    thread = std::thread([this, port, &stop] {
      std::optional<httplib::Client> http;
      std::optional<Account> me;
      for (int i = 0; !stop; ++i) {
        if (!http) http.emplace(client(port, "127.0.70.1"));
        const auto sent = Clock::now();
        const auto call = [&] {
          if (i % 3 == 0) return http->Post("/Load_Data", me->cookie, httplib::Params{{"ud", me->uid}});
          if (i % 3 == 1)
            return http->Post("/func_No1", me->cookie,
                              saveForm("func_No1", me->uid, "qmGameExpNum", std::to_string(i)));
          return http->Post("/func_No62", httplib::Params{});
        };
        bool ok = true;
        if (!me) {
          try {
            me = make(*http, "Honest");
          } catch (const std::exception&) {
            ok = false;
          }
        } else {
          ok = answered(call());
        }
        if (ok) {
          ms.push_back(msSince(sent));
        } else {
          ++failed;
          http.reset();
        }
        std::this_thread::sleep_until(sent + 25ms);
      }
    });
  }
};

// One attack's outcome, as a row of the table.
struct Row {
  std::string attack;
  std::size_t calls = 0;
  long failed = 0;
  double median = 0, p99 = 0, worst = 0;
  long peakMb = 0, afterMb = 0;
  double logKb = 0, cpu = 0;  // what the server's log grew by, and the server's CPU, over the attack
  std::string notes;
};

std::vector<Row> rows;

// Runs `attack` (which returns once it is over, or when `stop` is set) on a fresh server beside the honest
// player; `prepare` runs first, before the player starts.
void run(const Options& o, const std::string& name, int others, rlim_t files,
         const std::function<void(int port)>& prepare,
         const std::function<std::string(int port, const std::atomic<bool>& stop)>& attack) {
  if (!o.only.empty() && name.find(o.only) == std::string::npos) return;
  const fs::path dir = fs::temp_directory_path() / ("boutique-attack-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  Row row;
  row.attack = name;
  {
    if (others > 0) bench::crowd(dir / "server.db", others);
    bench::Served server(o.server, dir / "server.db", {}, files);
    if (prepare) prepare(server.port);
    std::atomic<bool> stop = false;
    Honest honest;
    honest.start(server.port, stop);
    std::error_code ec;
    const auto logBefore = fs::file_size(dir / "server.log", ec);
    const double cpuBefore = bench::cpuSeconds(server.pid);
    row.notes = attack(server.port, stop);
    row.cpu = bench::cpuSeconds(server.pid) - cpuBefore;
    row.logKb =
        (static_cast<double>(fs::file_size(dir / "server.log", ec)) - static_cast<double>(logBefore)) / 1024;
    row.peakMb = bench::statusKb(server.pid, "VmHWM") / 1024;
    stop = true;
    honest.thread.join();
    std::this_thread::sleep_for(2s);
    row.afterMb = bench::statusKb(server.pid, "VmRSS") / 1024;
    if (!server.running()) row.notes += "; the server has ended";
    row.calls = honest.ms.size();
    row.failed = honest.failed;
    row.median = bench::percentile(honest.ms, 0.5);
    row.p99 = bench::percentile(honest.ms, 0.99);
    row.worst = bench::percentile(honest.ms, 1.0);
  }
  fs::remove_all(dir);
  std::printf("%-22s done: %s\n", name.c_str(), row.notes.c_str());
  std::fflush(stdout);
  rows.push_back(row);
}

// Threads calling `call` on connections of their own until the attack's time is up; the calls answered.
long flood(int threads, const std::function<void(int k, const std::atomic<bool>& over, long& answered)>& call,
           double seconds, const std::atomic<bool>& stop) {
  std::atomic<bool> over = false;
  std::vector<long> counts(threads, 0);
  std::vector<std::thread> all;
  for (int k = 0; k < threads; ++k) all.emplace_back([&, k] { call(k, over, counts[k]); });
  const auto end =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  while (Clock::now() < end && !stop) std::this_thread::sleep_for(50ms);
  over = true;
  for (auto& t : all) t.join();
  long total = 0;
  for (long c : counts) total += c;
  return total;
}

bool sendAll(int fd, std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const ssize_t n = ::send(fd, text.data() + at, text.size() - at, MSG_NOSIGNAL);
    if (n <= 0) return false;
    at += static_cast<std::size_t>(n);
  }
  return true;
}

// A raw connection from `from`: sends `head` and then `body` in pieces (stopping once the server closes),
// and returns the reply's status line, or what happened instead.
std::string rawRequest(int port, const char* from, const std::string& head, std::size_t bodyBytes,
                       const std::function<std::string(std::size_t at, std::size_t n)>& bodyPiece,
                       const std::string& tail) {
  const int fd = bench::rawConnection(port, from, {5, 0});
  if (fd < 0) return "no connection";
  bool sent = sendAll(fd, head);
  constexpr std::size_t piece = 1 << 20;
  for (std::size_t at = 0; sent && at < bodyBytes; at += piece) {
    // The server may answer and close before all of it is sent.
    pollfd state{fd, POLLIN, 0};
    if (poll(&state, 1, 0) > 0) break;
    sent = sendAll(fd, bodyPiece(at, std::min(piece, bodyBytes - at)));
  }
  if (sent) sendAll(fd, tail);
  char text[256] = {};
  const ssize_t got = recv(fd, text, sizeof text - 1, 0);
  close(fd);
  if (got <= 0) return "closed, no reply";
  std::string line(text, static_cast<std::size_t>(got));
  return line.substr(0, line.find('\r'));
}

// One address with no account asks the clock on 8 connections, 8 requests in flight on each, until the time
// is up: how many of their answers were 200 and how many 429.
std::string refusalFlood(int port, double seconds, const std::atomic<bool>& stop) {
  constexpr int inFlight = 8;
  constexpr std::string_view ask = "POST /func_No62 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n";
  std::atomic<long> ok = 0, refused = 0, other = 0;
  flood(
      8,
      [&](int, const std::atomic<bool>& over, long& count) {
        while (!over) {
          const int fd = bench::rawConnection(port, "127.0.55.1", {1, 0});
          if (fd < 0) continue;
          std::string pipelined;
          for (int i = 0; i < inFlight; ++i) pipelined += ask;
          bool open = sendAll(fd, pipelined);
          std::string heard;
          while (open && !over) {
            char text[65536];
            const ssize_t got = recv(fd, text, sizeof text, 0);
            if (got <= 0) break;
            heard.append(text, static_cast<std::size_t>(got));
            std::string again;
            for (std::size_t at;
                 (at = heard.find("HTTP/1.1 ")) != std::string::npos && heard.size() >= at + 12;) {
              const std::string status = heard.substr(at + 9, 3);
              (status == "200" ? ok : status == "429" ? refused : other)++;
              ++count;
              heard.erase(0, at + 12);
              again += ask;
            }
            open = again.empty() || sendAll(fd, again);
          }
          close(fd);
        }
      },
      seconds, stop);
  return std::to_string(ok.load()) + " answered 200, " + std::to_string(refused.load()) + " 429, " +
         std::to_string(other.load()) + " other";
}

// 20 addresses hold 16 connections each, every one with a form's header announcing 1 MiB and all of its body
// but the last byte, until the time is up: how many were refused and how many held.
std::string partialForms(int port, double seconds, const std::atomic<bool>& stop) {
  constexpr std::size_t length = 1 << 20;
  const std::string head =
      "POST /func_No62 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: " +
      std::to_string(length) + "\r\n\r\n" + std::string(length - 1, 'a');
  std::mutex mutex;
  std::vector<int> fds;
  std::vector<std::thread> threads;
  for (int a = 1; a <= 20; ++a)
    threads.emplace_back([&, a] {
      for (int k = 0; k < 16; ++k) {
        const int fd = bench::rawConnection(port, "127.0.56." + std::to_string(a), {5, 0});
        if (fd < 0) continue;
        sendAll(fd, head);
        std::lock_guard lock(mutex);
        fds.push_back(fd);
      }
    });
  for (auto& t : threads) t.join();
  const auto end =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  while (Clock::now() < end && !stop) std::this_thread::sleep_for(50ms);
  std::map<std::string, int> seen;
  for (int fd : fds) {
    pollfd state{fd, POLLIN, 0};
    char text[256] = {};
    const ssize_t got = poll(&state, 1, 0) > 0 ? recv(fd, text, sizeof text - 1, MSG_DONTWAIT) : -1;
    const std::string line(text, got > 0 ? static_cast<std::size_t>(got) : 0);
    ++seen[got > 0 ? line.substr(0, line.find('\r')) : got == 0 ? "closed" : "still held"];
    close(fd);
  }
  std::string notes = std::to_string(fds.size()) + " forms sent:";
  for (const auto& [what, n] : seen) notes += " " + std::to_string(n) + " " + what + ";";
  return notes;
}

const char* chunkedHead =
    "POST /func_No62 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
    "Transfer-Encoding: chunked\r\n\r\n";

std::string chunkedRequests(int port) {
  std::string notes;
  auto note = [&](const std::string& what, const std::string& got) {
    notes += (notes.empty() ? "" : "; ") + what + ": " + got;
  };
  note("65,534-byte trailer", rawRequest(port, "127.0.53.1", std::string(chunkedHead) + "1\r\na\r\n0\r\n", 0,
                                         {}, "X-Big: " + std::string(65534, 'b') + "\r\n\r\n"));
  const std::string extension = std::string(chunkedHead) + "1;e=";
  const auto filler = [](std::size_t, std::size_t n) { return std::string(n, 'e'); };
  note("256 MB extension",
       rawRequest(port, "127.0.53.2", extension, 256u << 20, filler, "\r\na\r\n0\r\n\r\n"));
  std::vector<std::string> sixteen(16);
  std::vector<std::thread> threads;
  for (int k = 0; k < 16; ++k)
    threads.emplace_back([&, k] {
      sixteen[k] = rawRequest(port, "127.0.53.3", extension, 16u << 20, filler, "\r\na\r\n0\r\n\r\n");
    });
  for (auto& t : threads) t.join();
  std::map<std::string, int> seen;
  for (const auto& s : sixteen) ++seen[s];
  std::string all;
  for (const auto& [s, n] : seen) all += (all.empty() ? "" : ", ") + std::to_string(n) + "x " + s;
  note("16 x 16 MB extensions", all);
  for (const char* coding : {"chunked, identity", "xchunked"})
    note(std::string("TE ") + coding,
         rawRequest(port, "127.0.53.4",
                    std::string("POST /func_No62 HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: ") +
                        coding + "\r\n\r\n1\r\na\r\n0\r\n\r\n",
                    0, {}, ""));
  return notes;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Runs each attack on a boutique-server beside an honest player"};
  Options o;
  cli.add_option("--server", o.server, "the boutique-server program (default: beside this one)");
  cli.add_option("--seconds", o.seconds, "how long each attack lasts")->capture_default_str();
  cli.add_option("--only", o.only, "only the attacks whose name holds this");
  CLI11_PARSE(cli, argc, argv);
  if (o.server.empty())
    o.server = (fs::read_symlink("/proc/self/exe").parent_path() / "boutique-server").string();
  if (o.seconds <= 0 || o.seconds > 60) {
    std::fprintf(stderr, "boutique-attack: an attack lasts up to 60 seconds\n");
    return 2;
  }
  // Every connection is a file here too.
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  std::printf("server %s, %.0f s an attack, the honest player calling every 25 ms from 127.0.70.1\n",
              o.server.c_str(), o.seconds);
  try {
    // One player asks for the rankings as fast as it can on 48 connections, 16 from each of three addresses,
    // on a server of players too few for a ranking to be kept between calls.
    const int rankedPlayers = 1500;
    Account flooder;
    run(
        o, "rankings flood", rankedPlayers, 0,
        [&](int port) {
          httplib::Client http = client(port, "127.0.50.1");
          flooder = make(http, "Flooder");
        },
        [&](int port, const std::atomic<bool>& stop) {
          const long n = flood(
              48,
              [&](int k, const std::atomic<bool>& over, long& count) {
                httplib::Client http = client(port, "127.0.50." + std::to_string(k / 16 + 1));
                while (!over)
                  if (answered(
                          http.Post("/func_No51", flooder.cookie,
                                    httplib::Params{{"ud", flooder.uid}, {"tp", std::to_string(k % 7)}})))
                    ++count;
              },
              o.seconds, stop);
          return std::to_string(n) + " rankings answered";
        });

    // One account fills every list of its record as far as the saves take, then loads it on 16 kept-alive
    // connections.
    Account filler;
    std::string filled;
    run(
        o, "largest-record loads", {}, 0,
        [&](int port) {
          httplib::Client http = client(port, "127.0.51.1");
          filler = make(http, "Filler");
          const bench::Filled made = bench::fillLargestRecord(http, filler.cookie, filler.uid);
          auto load = http.Post("/Load_Data", filler.cookie, httplib::Params{{"ud", filler.uid}});
          filled = std::to_string(made.long_) + " saves of 1,024-entry lists taken, " +
                   std::to_string(made.bounded) + " of the most their keys hold, " +
                   std::to_string(made.neither) + " neither; a load " +
                   std::to_string(load ? load->body.size() / 1024 : 0) + " KB";
        },
        [&](int port, const std::atomic<bool>& stop) {
          const long n = flood(
              16,
              [&](int, const std::atomic<bool>& over, long& count) {
                httplib::Client http = client(port, "127.0.51.1");
                while (!over)
                  if (answered(http.Post("/Load_Data", filler.cookie, httplib::Params{{"ud", filler.uid}})))
                    ++count;
              },
              o.seconds, stop);
          return filled + "; " + std::to_string(n) + " loads answered";
        });

    // Forms just under the 1 MB bound of 300,000 fields of a few letters, on 4 connections from one address.
    run(o, "tiny-field forms", 0, 0, {}, [&](int port, const std::atomic<bool>& stop) {
      // Fields of one to four letters, each of its own name.
      std::string form;
      for (int i = 0; form.size() < 1000000 - 8; ++i) {
        std::string name;
        for (int n = i; name.empty() || n > 0; n /= 26) name += static_cast<char>('a' + n % 26);
        form += name + "=&";
      }
      const long n = flood(
          4,
          [&](int, const std::atomic<bool>& over, long& count) {
            httplib::Client http = client(port, "127.0.52.1");
            while (!over)
              if (http.Post("/func_No62", form, "application/x-www-form-urlencoded")) ++count;
          },
          o.seconds, stop);
      return std::to_string(n) + " forms answered";
    });

    // Chunked bodies whose trailer or extensions are huge, and transfer codings other than chunked, one
    // request after another.
    run(o, "chunked requests", 0, 0, {},
        [&](int port, const std::atomic<bool>&) { return chunkedRequests(port); });

    // One address with no account, refused again and again: what it costs the log and the server.
    run(o, "refusal flood", 0, 0, {},
        [&](int port, const std::atomic<bool>& stop) { return refusalFlood(port, o.seconds, stop); });

    // 320 forms of 1 MiB short of their last byte, 16 from each of 20 addresses.
    run(o, "partial 1 MiB forms", 0, 0, {},
        [&](int port, const std::atomic<bool>& stop) { return partialForms(port, o.seconds, stop); });

    // 25 addresses hold 16 connections each under an open-file limit of 400, and the honest player comes.
    std::vector<int> held;
    long open = 0;
    run(
        o, "25 x 16 connections", {}, 400,
        [&](int port) {
          for (int a = 1; a <= 25; ++a)
            for (int k = 0; k < 16; ++k) {
              const int fd = bench::rawConnection(port, "127.0.54." + std::to_string(a), {1, 0});
              // Each connection asks the clock once and is kept alive.
              constexpr std::string_view ask =
                  "POST /func_No62 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n";
              char reply[512];
              if (fd >= 0 &&
                  ::send(fd, ask.data(), ask.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(ask.size()) &&
                  recv(fd, reply, sizeof reply, 0) > 0)
                ++open;
              if (fd >= 0) held.push_back(fd);
            }
        },
        [&](int, const std::atomic<bool>& stop) {
          const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(o.seconds));
          while (Clock::now() < end && !stop) std::this_thread::sleep_for(50ms);
          long alive = 0;
          for (int fd : held) {
            pollfd state{fd, POLLIN, 0};
            char byte;
            if (!(poll(&state, 1, 0) > 0 && recv(fd, &byte, 1, MSG_DONTWAIT) <= 0)) ++alive;
            close(fd);
          }
          held.clear();
          return std::to_string(open) + " connections answered and kept, " + std::to_string(alive) +
                 " still open at the end";
        });
  } catch (const std::exception& e) {
    std::fprintf(stderr, "boutique-attack: %s\n", e.what());
    return 1;
  }

  std::printf(
      "\n| attack | honest calls | failed | median ms | 99%% ms | worst ms | server peak MB | 2 s after MB "
      "| log grew KB | server CPU s |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
  for (const Row& r : rows)
    std::printf("| %s | %zu | %ld | %.2f | %.2f | %.2f | %ld | %ld | %.0f | %.1f |\n", r.attack.c_str(),
                r.calls, r.failed, r.median, r.p99, r.worst, r.peakMb, r.afterMb, r.logKb, r.cpu);
  return 0;
}
