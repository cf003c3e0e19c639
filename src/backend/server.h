// The game server: answers one call (an endpoint, its form and the caller's cookie) from the player's record
// in a SQLite database, with no sockets, so that the game can run it in-process and `boutique-server` over
// HTTP.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace backend {

using Form = std::map<std::string, std::string, std::less<>>;

struct Request {
  std::string endpoint;  // "Load_Data", "func_No16", ...
  Form form;
  std::string cookie;  // the request's Cookie header, "" when it has none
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
};

class Database;
class SettingsFile;

// Safe to call from several threads: calls are answered one at a time, each in its own transaction, which
// is on disk before the reply leaves. A reply whose result is "error" has changed nothing.
class Server {
 public:
  // Opens or creates the database; throws when it or the settings file cannot be read.
  explicit Server(Options options);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  Response handle(const Request& request);

 private:
  Options options_;
  std::mutex mutex_;
  std::unique_ptr<Database> database_;
  std::unique_ptr<SettingsFile> settings_;
};

inline constexpr std::string_view sessionCookie = "boutique_session";

}  // namespace backend
