// The game server: answers one call (an endpoint, its form and the caller's cookie) from the player's record
// in a SQLite database, with no sockets, so that the game can run it in-process and `boutique-server` over
// HTTP.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace backend {

using Form = std::map<std::string, std::string, std::less<>>;

struct Request {
  Request() = default;
  Request(std::string endpoint, Form form, std::string cookie, std::string peer = {})
      : endpoint(std::move(endpoint)),
        form(std::move(form)),
        cookie(std::move(cookie)),
        peer(std::move(peer)) {}

  std::string endpoint;  // "Load_Data", "func_No16", ...
  Form form;
  std::string cookie;     // the request's Cookie header, "" when it has none
  std::string peer = {};  // the caller's address as the listener saw it, "" in-process
};

struct Response {
  int status = 200;
  std::string body;       // the JSON reply
  std::string setCookie;  // a Set-Cookie value for the caller, "" when none
};

// The server's wall clock as "YYYY-MM-DD hh:mm:ss"; the server day is its first ten characters.
using Clock = std::function<std::string()>;
// One line of the request log. It never holds an account key, a transfer key or a session.
using Log = std::function<void(const std::string& line)>;

Clock localClock();

struct Options {
  std::filesystem::path database;
  std::optional<std::filesystem::path> settings;  // read at start and again whenever it changes
  Clock clock = localClock();
  Log log = {};
  // Told the text of each statement as the database first prepares it (the test of every statement's plan).
  std::function<void(const std::string& sql)> prepared = {};
  // Seconds on a steady count, by which the call rates fill again: the steady clock, or a play's frames.
  std::function<double()> elapsed = steadySeconds;
  static double steadySeconds();
  // A caller refused again and again (past its rate, or by the listener's limits) is logged once in this
  // many seconds, with the count of its refusals not written.
  double refusalLogSeconds = 60;
};

class Database;
class Rates;
class RefusalLog;
struct Reply;
class SettingsFile;

// Safe to call from several threads. Calls are answered one at a time, each in a savepoint of a
// transaction that the calls arriving together share; the transaction is committed to disk before any of
// their replies leaves, as soon as no call waits for its turn or it has been open a few milliseconds. A
// reply whose result is "error" has changed nothing, and undoes nothing of the others. The rankings, a name
// check and the clock are answered on a reading connection, beside that turn. A call past its account's or
// its address's rate (the settings' limits) is refused with status 429 and no body, before it takes any
// turn when its address is past the rate: the game's link takes such a reply as broken and sends the call
// again (a currency change at once, under its request id), or keeps the save it carried owed.
class Server {
 public:
  // Opens or creates the database; throws when it or the settings file cannot be read.
  explicit Server(Options options);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  Response handle(const Request& request);
  // The listener's way, in two steps: the call's turn in its address's rate (the caller as callerOf gives
  // it), taken before its form is split: false, the refusal logged, when the address is past it; then the
  // call, its address's rate taken.
  bool addressPaced(const std::string& caller, std::string_view endpoint);
  Response handlePaced(const Request& request);
  // A refusal of the caller (an address as callerOf gives it), in the log at most once an interval.
  void logRefusal(std::string_view caller, std::string_view what);
  // Transactions committed so far: fewer than the calls answered when calls shared them.
  std::uint64_t commits() const { return commits_; }

 private:
  struct Waiting;
  Response finish(const Request& request, Reply& reply, Response response);
  Response refused(const Request& request);
  void beginShared();
  void closeShared(bool commit);

  Options options_;
  std::mutex mutex_;  // the turn at the database, and everything below
  std::condition_variable closed_;
  std::atomic<int> queued_ = 0;  // calls waiting for their turn
  bool open_ = false;            // a shared transaction is open
  std::chrono::steady_clock::time_point openedAt_;
  std::vector<Waiting*> inShared_;  // the calls answered in it, their replies held until it closes
  std::atomic<std::uint64_t> commits_ = 0;
  std::unique_ptr<Database> database_;
  // The reading connections, each with its turn: one for the strangers' name checks and clock, one for the
  // rankings, so that neither waits for the other however often it is called.
  struct Reading {
    std::mutex turn;
    std::unique_ptr<Database> db;
  };
  Reading strangers_, rankings_;
  std::unique_ptr<SettingsFile> settings_;
  std::unique_ptr<Rates> rates_;
  std::unique_ptr<RefusalLog> refusals_;
  // The settings' rate of an address, as the last call read them: the listener's thread takes it without
  // reading the settings file again.
  std::atomic<std::int64_t> addressRate_;
};

inline constexpr std::string_view sessionCookie = "boutique_session";

}  // namespace backend
