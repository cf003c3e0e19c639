// boutique-kill-test: kills the game or its server at random moments and checks that no save the server
// acknowledged is lost. Each round plays the game headless (boutique-play, tracing its calls) against a
// boutique-server on loopback, kills one of them with SIGKILL after a random time, restarts what died,
// and then checks
//   - that the server's database holds, for every record key an answered save wrote, the value of the
//     last answered save (or of a save sent after it, which may have landed unanswered), and
//   - that the ledger holds every answered currency change (a request id of a non-zero amount; a balance
//     asked moves nothing) with the total it answered, and
//   - that the game, launched anew for the next round, loads those values before it plays on.
// Every round plays on the same device, whose store keeps what the game owed at the kill: each owed call
// with a request id must go again at a later start and be answered there, as the server first answered
// it (once, never twice, never lost). The game runs faster than real time, so the server's call rates are
// raised as the load bench raises them.
// It prints one line a round and the figures at the end; exits 1 when a save was lost.
//
//   boutique-kill-test --build build [--rounds 100] [--seed 1] [--work DIR] [--keep]
#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/record_fields.h"
#include "record/currencies.h"
#include "record/record.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The saves whose form fields are record keys, stored as sent ("" keeps what is stored).
const std::set<std::string> blockSaves = {"func_No1",  "func_No2",  "func_No3", "func_No4", "func_No5",
                                          "func_No6",  "func_No7",  "func_No8", "func_No9", "func_No22",
                                          "func_No23", "func_No24", "func_No25"};

pid_t spawn(const std::vector<std::string>& args, const fs::path& out, const fs::path& err) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  const int in = open("/dev/null", O_RDONLY);
  dup2(in, 0), dup2(o, 1), dup2(e, 2);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

// Waits for the process for at most `limit`; true when it ended.
bool reap(pid_t pid, std::chrono::milliseconds limit, int* status = nullptr) {
  const auto end = std::chrono::steady_clock::now() + limit;
  int s = 0;
  while (true) {
    const pid_t r = waitpid(pid, &s, WNOHANG);
    if (r == pid) {
      if (status) *status = s;
      return true;
    }
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(10ms);
  }
}

void killNow(pid_t pid) {
  kill(pid, SIGKILL);
  reap(pid, 10s);
}

int freePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  close(s);
  return ntohs(a.sin_port);
}

bool portOpen(int port) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool open = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(s);
  return open;
}

std::string urlDecode(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += s[i] == '+' ? ' ' : s[i];
    }
  }
  return out;
}

std::map<std::string, std::string> formOf(std::string_view body) {
  std::map<std::string, std::string> form;
  while (!body.empty()) {
    const std::size_t amp = std::min(body.find('&'), body.size());
    const std::string_view pair = body.substr(0, amp);
    const std::size_t eq = pair.find('=');
    if (eq != std::string_view::npos)
      form.emplace(urlDecode(pair.substr(0, eq)), urlDecode(pair.substr(eq + 1)));
    body.remove_prefix(std::min(amp + 1, body.size()));
  }
  return form;
}

std::string plain(const record::Key& key, const std::string& value) {
  if (key.kind != record::Kind::Number) return value;
  try {
    return std::to_string(std::stoll(value));
  } catch (...) {
    return value;
  }
}

// What the trace says the database must hold: for each key an answered save wrote, the values it may have
// now (the last answered one, and any sent after it).
struct Expected {
  std::map<std::string, std::set<std::string>> allowed;
  // The answered currency changes: each endpoint and total, with the request ids answered so (a resend
  // of one id is answered as the first and is one change). The ledger must hold as many.
  std::map<std::pair<std::string, std::int64_t>, std::set<std::string>> currency;
  // Every request id answered with a result, and that answer.
  std::map<std::string, nlohmann::json> answeredIds;
  // Every request id sent.
  std::set<std::string> sentIds;
  int acknowledged = 0;
};

const record::Currency* currencyOf(std::string_view endpoint) {
  for (const record::Currency& c : record::currencies)
    if (c.gain == endpoint || c.spend == endpoint) return &c;
  return nullptr;
}

Expected readTrace(const fs::path& trace) {
  std::ifstream in(trace);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  if (!text.empty() && text.back() != '\n') text.erase(text.rfind('\n') + 1);  // a line cut by the kill
  std::istringstream lines(text);
  std::map<std::string, std::string> outBody;  // the request out on each endpoint
  struct Write {
    std::string value;
    bool acked;
  };
  std::map<std::string, std::vector<Write>> writes;  // in the order sent
  Expected e;
  for (std::string line; std::getline(lines, line);) {
    if (line.size() < 3 || (line[0] != '>' && line[0] != '<') || line[1] != ' ') continue;
    const std::size_t sp = line.find(' ', 2);
    const std::string endpoint = line.substr(2, sp == std::string::npos ? std::string::npos : sp - 2);
    const std::string rest = sp == std::string::npos ? "" : line.substr(sp + 1);
    if (line[0] == '>') {
      const auto form = formOf(rest);
      if (auto rq = form.find("rq"); rq != form.end()) e.sentIds.insert(rq->second);
    } else if (rest.starts_with("200 ")) {
      // The answer to the one request out on this endpoint.
      const auto form = formOf(outBody[endpoint]);
      const auto rq = form.find("rq");
      const auto reply = nlohmann::json::parse(rest.substr(4), nullptr, false);
      if (rq != form.end() && reply.is_object() && reply.contains("result"))
        e.answeredIds[rq->second] = reply;
      if (const record::Currency* c = currencyOf(endpoint)) {
        const auto total = reply.is_object() ? reply.find(std::string(c->total)) : reply.end();
        const auto amount = form.find(std::string(c->amount));
        const bool moves = amount != form.end() && amount->second != "0";
        if (reply.is_object() && reply.value("result", "") == "ok" && total != reply.end() &&
            total->is_number_integer() && moves && rq != form.end()) {
          e.currency[{endpoint, total->get<std::int64_t>()}].insert(rq->second);
          ++e.acknowledged;
        }
      }
    }
    if (!blockSaves.count(endpoint)) {
      if (line[0] == '>') outBody[endpoint] = rest;
      continue;
    }
    if (line[0] == '>') {
      const auto form = formOf(rest);
      for (const record::Key* key : record::saveFields(endpoint)) {
        auto it = form.find(std::string(key->formName()));
        if (it == form.end() || it->second.empty()) continue;
        auto& w = writes[std::string(key->name)];
        w.push_back({plain(*key, it->second), false});
      }
      outBody[endpoint] = rest;
    } else if (rest.starts_with("200 ") && rest.find("\"result\":\"ok\"") != std::string::npos) {
      // The answer to the one request out on this endpoint.
      ++e.acknowledged;
      const auto form = formOf(outBody[endpoint]);
      for (const record::Key* key : record::saveFields(endpoint)) {
        auto it = form.find(std::string(key->formName()));
        if (it == form.end() || it->second.empty()) continue;
        auto& w = writes[std::string(key->name)];
        const std::string v = plain(*key, it->second);
        for (auto& x : w)
          if (!x.acked && x.value == v) {
            x.acked = true;
            break;
          }
      }
    }
  }
  for (auto& [key, w] : writes) {
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < w.size(); ++i)
      if (w[i].acked) last = i;
    if (!last) continue;
    for (std::size_t i = *last; i < w.size(); ++i) e.allowed[key].insert(w[i].value);
  }
  return e;
}

// How many ledger rows of the player's have this call and total.
int ledgerRows(const fs::path& db, const std::string& endpoint, std::int64_t total) {
  SQLite::Database d(db.string(), SQLite::OPEN_READONLY);
  d.setBusyTimeout(5000);
  SQLite::Statement q(d,
                      "SELECT count(*) FROM ledger WHERE uid = (SELECT min(uid) FROM accounts) AND call = ?"
                      " AND total = ?");
  q.bind(1, endpoint);
  q.bind(2, total);
  q.executeStep();
  return q.getColumn(0).getInt();
}

// The calls the device owes, as its store keeps them (server/owed_calls.cpp): each one's endpoint and
// form. Nothing when the store or its entry is missing.
std::vector<std::pair<std::string, std::map<std::string, std::string>>> owedOnDevice(const fs::path& store) {
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> owed;
  std::ifstream in(store);
  const auto j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object() || !j.contains("owedCalls") || !j["owedCalls"].is_array()) return owed;
  const auto& texts = j["owedCalls"];
  for (std::size_t i = 1; i < texts.size(); ++i) {  // the account first
    if (!texts[i].is_string()) continue;
    std::vector<std::string> parts(1);
    for (char c : texts[i].get<std::string>()) {
      if (c == '\x1f')
        parts.emplace_back();
      else
        parts.back().push_back(c);
    }
    std::map<std::string, std::string> form;
    for (std::size_t k = 2; k + 1 < parts.size(); k += 2) form[parts[k]] = parts[k + 1];
    owed.emplace_back(parts[0], std::move(form));
  }
  return owed;
}

// The reply the server keeps for a request id of the player's, or null when it has none.
nlohmann::json keptReply(const fs::path& db, const std::string& endpoint, const std::string& id) {
  SQLite::Database d(db.string(), SQLite::OPEN_READONLY);
  d.setBusyTimeout(5000);
  SQLite::Statement q(
      d,
      "SELECT reply FROM request_replies WHERE uid = (SELECT min(uid) FROM accounts) AND call = ?"
      " AND rq = ?");
  q.bind(1, endpoint);
  q.bind(2, id);
  if (!q.executeStep()) return nullptr;
  return nlohmann::json::parse(q.getColumn(0).getString(), nullptr, false);
}

std::map<std::string, std::string> databaseRecord(const fs::path& db) {
  SQLite::Database d(db.string(), SQLite::OPEN_READONLY);
  d.setBusyTimeout(5000);
  std::map<std::string, std::string> out;
  SQLite::Statement q(d, "SELECT key, value FROM record WHERE uid = (SELECT min(uid) FROM accounts)");
  while (q.executeStep()) out[q.getColumn(0).getString()] = q.getColumn(1).getString();
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Kills the game and its server at random moments; no answered save may be lost"};
  fs::path build = "build", work;
  int rounds = 100;
  unsigned seed = 1;
  bool keep = false;
  cli.add_option("--build", build, "the folder with boutique-play and boutique-server");
  cli.add_option("--rounds", rounds, "how many kills");
  cli.add_option("--seed", seed, "random seed");
  cli.add_option("--work", work, "a folder for the database and traces (default: a new temporary one)");
  cli.add_flag("--keep", keep, "keep the folder");
  CLI11_PARSE(cli, argc, argv);

  build = fs::absolute(build);
  if (work.empty()) work = fs::temp_directory_path() / ("boutique-kill-" + std::to_string(getpid()));
  fs::create_directories(work);
  const fs::path db = work / "server.db", serverLog = work / "server.log";
  const int port = freePort();
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/";
  std::mt19937 rng(seed);

  // The game runs faster than real time (a business day in seconds), so its calls come faster than a
  // player's: the server takes them without its calls' rates, as the load bench's mix does.
  const fs::path settings = work / "settings.json";
  std::ofstream(settings)
      << R"({"limits": {"callsPerAccountSecond": 1000000, "callsPerAddressSecond": 1000000}})"
      << "\n";
  // One phone for every round: what it owes at a kill is in its store at the next start.
  const fs::path device = work / "device.json";
  pid_t server = 0;
  auto startServer = [&] {
    server = spawn({(build / "boutique-server").string(), "--db", db.string(), "--port", std::to_string(port),
                    "--settings", settings.string()},
                   serverLog, serverLog);
    for (int i = 0; i < 500 && !portOpen(port); ++i) std::this_thread::sleep_for(10ms);
    if (!portOpen(port)) {
      std::cerr << "the server does not start; see " << serverLog << "\n";
      std::exit(2);
    }
  };
  auto play = [&](const fs::path& script, const fs::path& trace, unsigned playSeed) {
    return spawn({(build / "boutique-play").string(), "--server", url, "--trace", "--device", device.string(),
                  "--seed", std::to_string(playSeed), script.string()},
                 work / "play.out", trace);
  };

  startServer();
  // The player's boutique, rich enough that the game buys and saves.
  {
    const fs::path s = work / "setup.play";
    std::ofstream(s) << "player qmGoldNum=5000000 qmBroochNum=50000 qmPassionNum=5000 qmLuckNum=5000\n"
                        "enter\n";
    const pid_t p = play(s, work / "setup.trace", 1);
    int status = 0;
    if (!reap(p, 120s, &status) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::cerr << "the setup play failed; see " << work / "setup.trace"
                << "\n";
      return 2;
    }
  }

  int gameKills = 0, serverKills = 0, acknowledged = 0, checkedKeys = 0, lost = 0, loadMismatches = 0;
  // The calls with a request id that the device owed at a kill, by id: endpoint, and the round of the kill.
  std::map<std::string, std::pair<std::string, int>> carried;
  int carriedCount = 0, carriedAnswered = 0;
  // The checks of what the last round left, which the next launch runs before it plays on.
  std::string checks;
  // Whether a play's trace says one of its checks failed; prints that line.
  auto reloadFailed = [&](const fs::path& trace, int round) {
    std::ifstream t(trace);
    for (std::string line; std::getline(t, line);)
      if (line.find(".play:") != std::string::npos &&
          (line.find(": expected ") != std::string::npos || line.find("no field") != std::string::npos)) {
        std::cout << "round " << round << ": the relaunched game found " << line << "\n";
        return true;
      }
    return false;
  };
  for (int round = 1; round <= rounds + 1; ++round) {
    const bool last = round > rounds;
    const fs::path script = work / "round.play", trace = work / ("trace-" + std::to_string(round) + ".txt");
    std::ofstream(script) << "enter\n" << checks << (last ? "" : "monkey 100000\n");
    const pid_t game = play(script, trace, seed * 1000 + static_cast<unsigned>(round));
    if (last) {
      int status = 0;
      if (!reap(game, 180s, &status)) killNow(game);
      const bool failed = reloadFailed(trace, round - 1) || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
      loadMismatches += failed;
      break;
    }
    const auto before = std::chrono::milliseconds(2000 + rng() % 12000);
    const bool killGame = rng() % 2 == 0;
    if (reap(game, before)) {
      std::cout << "round " << round << ": the game ended by itself before the kill\n";
    } else if (killGame) {
      killNow(game);
      ++gameKills;
    } else {
      kill(server, SIGKILL);
      reap(server, 10s);
      ++serverKills;
      // Half the time the game dies while the server is down, with what failed meanwhile owed: the next
      // start must send it again.
      const bool gameWhileDown = rng() % 2 == 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(200 + rng() % 1500));
      if (gameWhileDown) killNow(game);
      startServer();
      if (!gameWhileDown) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500 + rng() % 2000));
        killNow(game);
      }
    }
    const bool reloadDiffers = round > 1 && reloadFailed(trace, round - 1);
    loadMismatches += reloadDiffers;

    // What was answered is in the database.
    const Expected expected = readTrace(trace);
    acknowledged += expected.acknowledged;
    const auto held = databaseRecord(db);
    // What the device still owes of a block, which the next start lays over the record it loads.
    const auto owedNow = owedOnDevice(device);
    std::map<std::string, std::string> owedFields;
    for (const auto& [endpoint, form] : owedNow) {
      if (!blockSaves.count(endpoint)) continue;
      for (const record::Key* key : record::saveFields(endpoint))
        if (auto it = form.find(std::string(key->formName())); it != form.end())
          owedFields[std::string(key->name)] = plain(*key, it->second);
    }
    std::ostringstream check;
    int roundLost = 0;
    for (const auto& [key, values] : expected.allowed) {
      ++checkedKeys;
      auto it = held.find(key);
      const std::string have = it == held.end() ? "(none)" : it->second;
      if (!values.count(have)) {
        ++roundLost;
        std::cout << "round " << round << ": " << key << " holds " << have.substr(0, 80) << ", answered "
                  << values.begin()->substr(0, 80) << "\n";
      }
      // A play line cannot carry quotes or braces; such values are checked in the database alone. An empty
      // rack travels as "EMPTY" and is an empty list in the game.
      const auto owed = owedFields.find(key);
      const std::string loads = owed != owedFields.end() ? owed->second : have;
      if ((it != held.end() || owed != owedFields.end()) && loads.find_first_of("\"{}") == std::string::npos)
        check << "expect " << game::stateFieldOf(*record::find(key)) << " == \""
              << (loads == record::emptyRack ? "" : loads) << "\"\n";
    }
    // Every answered currency change is in the ledger (as often as request ids were answered with that
    // total).
    for (const auto& [t, ids] : expected.currency) {
      ++checkedKeys;
      if (ledgerRows(db, t.first, t.second) < static_cast<int>(ids.size())) {
        ++roundLost;
        std::cout << "round " << round << ": the ledger lacks " << t.first << " with total " << t.second
                  << "\n";
      }
    }
    // What the device owed at the last kill went again under its id and was answered as the server first
    // answered it; one not answered yet must still be owed.
    auto stillOwed = [&](const std::string& id) {
      return std::any_of(owedNow.begin(), owedNow.end(), [&](const auto& o) {
        const auto rq = o.second.find("rq");
        return rq != o.second.end() && rq->second == id;
      });
    };
    for (auto it = carried.begin(); it != carried.end();) {
      const auto& [id, what] = *it;
      const auto answer = expected.answeredIds.find(id);
      if (answer != expected.answeredIds.end()) {
        ++checkedKeys, ++carriedAnswered;
        const nlohmann::json first = keptReply(db, what.first, id);
        if (!first.is_null() && first != answer->second) {
          ++roundLost;
          std::cout << "round " << round << ": " << what.first << " " << id << " owed since round "
                    << what.second << " was answered " << answer->second.dump() << ", first " << first.dump()
                    << "\n";
        }
        it = carried.erase(it);
      } else if (!stillOwed(id)) {
        ++checkedKeys;
        ++roundLost;
        std::cout << "round " << round << ": " << what.first << " " << id << " owed since round "
                  << what.second << " is owed no longer, never answered\n";
        it = carried.erase(it);
      } else {
        ++it;
      }
    }
    for (const auto& [endpoint, form] : owedNow)
      if (const auto rq = form.find("rq"); rq != form.end() && !carried.count(rq->second)) {
        carried[rq->second] = {endpoint, round};
        ++carriedCount;
      }
    checks = check.str();
    lost += roundLost;
    std::cout << "round " << round << ": killed the " << (killGame ? "game" : "server") << " after "
              << before.count() << " ms; " << expected.acknowledged << " answered saves, "
              << expected.allowed.size() + expected.currency.size() << " values checked, " << carried.size()
              << " owed calls carried, " << roundLost << " lost"
              << (reloadDiffers ? "; the reload of the round before differs" : "") << std::endl;
    if (!keep && roundLost == 0 && !reloadDiffers) fs::remove(trace);
  }
  kill(server, SIGTERM);
  if (!reap(server, 10s)) killNow(server);

  std::cout << rounds << " rounds: " << gameKills << " game kills, " << serverKills << " server kills, "
            << acknowledged << " answered saves, " << checkedKeys << " values checked, " << carriedCount
            << " owed calls carried across a kill (" << carriedAnswered << " answered at a later start), "
            << lost << " lost, " << loadMismatches << " reloads that differ\n";
  if (!keep && lost == 0 && loadMismatches == 0) fs::remove_all(work);
  return lost == 0 && loadMismatches == 0 ? 0 : 1;
}
