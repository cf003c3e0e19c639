// A real boutique-server for the load drivers: its database crowded with other players first when asked,
// started on a free loopback port, its log in a file beside the database, stopped with SIGTERM; and what the
// drivers read of it (memory, CPU) and of their own times.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/server.h"
#include "record/record.h"

namespace bench {

struct Served {
  pid_t pid = -1;
  int port = 0;

  // `options` go after --db and --port; `files`, when not 0, is the open-file limit the server runs under
  // once it listens.
  Served(const std::string& program, const std::filesystem::path& db, std::vector<std::string> options = {},
         rlim_t files = 0) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Its log of every call goes to a file, as a server's would.
    const std::string logText = (db.parent_path() / "server.log").string();
    posix_spawn_file_actions_addopen(&actions, 2, logText.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> words = {program, "--db", db.string(), "--port", "0"};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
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
    if (files > 0) {
      const rlimit limit{files, files};
      if (prlimit(pid, RLIMIT_NOFILE, &limit, nullptr) != 0)
        throw std::runtime_error("cannot limit its files");
    }
  }
  ~Served() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status;
    waitpid(pid, &status, 0);
  }
  Served(const Served&) = delete;
  Served& operator=(const Served&) = delete;

  // Whether the process still runs.
  bool running() const {
    int status;
    return waitpid(pid, &status, WNOHANG) == 0;
  }
};

// The crowd: `n` accounts with a record each (the first one's, its gold and level varied) and a session, in
// one transaction.
inline void crowd(const std::filesystem::path& db, int n) {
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
  SQLite::Statement account(
      d,
      "INSERT INTO accounts(player, name, transfer_key, created, folded)"
      " VALUES(randomblob(32), ?1, upper(hex(randomblob(6))), datetime('now'), lower(?1))");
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

// Every save of the account `uid` with its lists as long and its numbers as large as the server takes them:
// lists of 1,024 entries of 15 digits where it takes that, else as many as each key holds of the largest
// entry the game keeps. Answers how many saves took each, and how many neither.
struct Filled {
  int long_ = 0, bounded = 0, neither = 0;
};
inline Filled fillLargestRecord(httplib::Client& http, const httplib::Headers& session,
                                const std::string& uid) {
  // A form of the save: each list `entries` long (0: as long as its key holds) of `entry`.
  const auto formOf = [&](std::string_view save, std::size_t entries, const std::string& entry,
                          const std::string& rackEntry) {
    httplib::Params form{{"ud", uid}, {"ca", ""}, {"pa", ""}};
    for (const record::Key* key : record::saveFields(save)) {
      std::string value = std::to_string(key->range.high);
      if (key->kind == record::Kind::List || key->kind == record::Kind::Rack)
        value = record::joinList(std::vector<std::string>(
            entries > 0 ? entries : key->mostEntries(), key->kind == record::Kind::Rack ? rackEntry : entry));
      form.emplace(std::string(key->formName()), value);
    }
    return form;
  };
  const auto taken = [&](std::string_view save, const httplib::Params& form) {
    auto reply = http.Post("/" + std::string(save), session, form);
    return reply && reply->status == 200 && reply->body.find("\"ok\"") != std::string::npos;
  };
  const std::string widest(15, '9');
  Filled filled;
  for (const std::string_view save : record::saves()) {
    if (taken(save, formOf(save, 1024, widest, widest)))
      ++filled.long_;
    else if (taken(save, formOf(save, 0, "2147483647", widest)))
      ++filled.bounded;
    else
      ++filled.neither;
  }
  return filled;
}

// A raw connection from `from`, its sends and receives bounded by `wait`; -1 when it cannot be made.
inline int rawConnection(int port, const std::string& from, timeval wait) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in to{}, source{};
  to.sin_family = source.sin_family = AF_INET;
  to.sin_port = htons(static_cast<std::uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  inet_pton(AF_INET, from.c_str(), &source.sin_addr);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  if (bind(fd, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
      connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// A client of the server from the loopback address `from`, each of its waits bounded.
inline httplib::Client caller(int port, const std::string& from) {
  httplib::Client http("127.0.0.1", port);
  http.set_interface(from);
  http.set_tcp_nodelay(true);
  http.set_connection_timeout(15, 0);
  http.set_read_timeout(15, 0);
  http.set_write_timeout(15, 0);
  return http;
}

inline double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// The CPU time the process has used so far, user and system.
inline double cpuSeconds(pid_t pid) {
  std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
  if (!f) return 0;
  char text[1024];
  const std::size_t got = std::fread(text, 1, sizeof text - 1, f);
  std::fclose(f);
  text[got] = 0;
  const char* after = std::strrchr(text, ')');  // the name in brackets may hold blanks
  unsigned long user = 0, system = 0;
  if (!after ||
      std::sscanf(after + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user, &system) != 2)
    return 0;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A line of /proc/PID/status in kB: "VmHWM" the peak resident memory, "VmRSS" the present one.
inline long statusKb(pid_t pid, const char* field) {
  std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
  if (!f) return 0;
  char line[256];
  long kb = 0;
  const std::string format = std::string(field) + ": %ld";
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, format.c_str(), &kb) == 1) break;
  std::fclose(f);
  return kb;
}

}  // namespace bench
