#include "backend/server.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <ctime>

#include "backend/call.h"
#include "backend/database.h"
#include "backend/endpoints.h"
#include "backend/kept.h"
#include "backend/limits.h"
#include "backend/refusals.h"
#include "backend/replies.h"
#include "backend/sessions.h"
#include "backend/settings.h"
#include "record/request_ids.h"

namespace backend {

Reply answer(std::string_view result) {
  Reply reply;
  reply.body["result"] = result;
  return reply;
}

Reply error(std::string_view message) {
  Reply reply = answer("error");
  reply.body["message"] = message;
  return reply;
}

const std::string& Fields::text(std::string_view key) const {
  return form_.find(key)->second;
}

std::int64_t Fields::number(std::string_view key) const {
  return *parseNumber(text(key));
}

Clock localClock() {
  return [] {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[20];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text);
  };
}

namespace {

// Whether the player's account is within its rate; a call refused for it counts nothing.
using Paced = std::function<bool(std::int64_t uid)>;

// A grant under its request id from a device that the account moved away from lately: what that device
// owed from before the move (sessions.h). Nothing else of it is taken.
bool movedGrant(const Endpoint& endpoint, const Request& request, Database& db, const Settings& settings,
                const std::string& now, std::int64_t uid) {
  const bool grant = std::ranges::any_of(record::currencies,
                                         [&](const record::Currency& c) { return c.gain == endpoint.name; });
  if (!grant || !request.form.contains(std::string(record::requestIdField))) return false;
  return movedSessionPlayer(db, request.cookie, now, settings.limits.movedOwedDays) == uid;
}

// Checks who calls and what the form holds, then runs the handler; none when the account is past its rate.
std::optional<Reply> run(const Endpoint& endpoint, const Request& request, Database& db,
                         const Settings& settings, const std::string& now, double elapsed,
                         const Paced& paced) {
  Call call{endpoint.name, db, settings, now, Fields(request.form), 0, request.peer, elapsed};
  if (endpoint.access == Access::Player) {
    auto ud = request.form.find("ud");
    const auto uid = ud == request.form.end() ? std::nullopt : parseNumber(ud->second);
    if (!uid || *uid <= 0) return error(endpoint.badField);
    if (sessionPlayer(db, request.cookie, now) != uid &&
        !movedGrant(endpoint, request, db, settings, now, *uid))
      return error(notMember);
    call.uid = *uid;
  } else if (endpoint.access == Access::Member) {
    const auto uid = sessionPlayer(db, request.cookie, now);
    if (!uid) return error(notMember);
    call.uid = *uid;
  }
  if (call.uid != 0 && !paced(call.uid)) return std::nullopt;
  for (const FieldRule& rule : endpoint.fields) {
    auto value = request.form.find(rule.key);
    if (value == request.form.end() || !passes(rule.check, value->second, rule.entries) ||
        !inRange(rule, value->second))
      return error(endpoint.badField);
  }
  // A call that costs or gives something acts once for each request id: its re-sends get the first reply.
  const auto id = request.form.find(record::requestIdField);
  if (id == request.form.end() || !record::actsOnce(endpoint.name)) return endpoint.handle(call);
  if (!requestIdWellFormed(id->second)) return error(endpoint.badField);
  if (auto given = replyGiven(call, id->second)) return std::move(*given);
  Reply reply = endpoint.handle(call);
  if (!reply.failed()) keepReply(call, id->second, reply);
  return reply;
}

// What the log says of a call: the endpoint, the player number and the outcome, never a key or a session.
std::string logLine(const Request& request, const Response& response, const Json& body) {
  std::string line = request.endpoint;
  if (auto ud = request.form.find("ud"); ud != request.form.end() && parseNumber(ud->second))
    line += fmt::format(" ud={}", ud->second);
  line += fmt::format(" -> {} {}", response.status, body.value("result", ""));
  if (body.contains("message")) line += fmt::format(" {}", body.value("message", ""));
  return line;
}

}  // namespace

// A call answered in the shared transaction, whose reply waits for it to close.
struct Server::Waiting {
  bool closed = false;
  bool committed = false;
};

namespace {

// Calls that only read: they are answered on a connection of their own that sees what has been committed,
// so that a stranger's name check or clock, and a ranking however often it is asked for, neither wait for
// the players' turn at the database nor for their commit to reach the disk. What a player has saved is
// committed before its reply leaves, so its next ranking shows it.
bool readsOnly(std::string_view endpoint) {
  return endpoint == "Chk_Uname" || endpoint == "func_No62" || endpoint == "func_No51";
}

// A shared transaction is committed after this long even while calls still wait for their turn, so that no
// reply is held for long.
constexpr auto longestShared = std::chrono::milliseconds(5);

// The log as calls write it: one line at a time, from whichever thread answers.
Options oneLineAtATime(Options options) {
  if (options.log)
    options.log = [log = std::move(options.log),
                   mutex = std::make_shared<std::mutex>()](const std::string& line) {
      std::lock_guard lock(*mutex);
      log(line);
    };
  return options;
}

}  // namespace

Server::Server(Options options)
    : options_(oneLineAtATime(std::move(options))),
      database_(std::make_unique<Database>(options_.database, options_.prepared)),
      strangers_{{}, std::make_unique<Database>(options_.database, options_.prepared, Database::Reader{})},
      rankings_{{}, std::make_unique<Database>(options_.database, options_.prepared, Database::Reader{})},
      settings_(std::make_unique<SettingsFile>(options_.settings, options_.log)),
      rates_(std::make_unique<Rates>()),
      refusals_(std::make_unique<RefusalLog>(options_.log, options_.refusalLogSeconds)),
      addressRate_(settings_->current()->limits.callsPerAddressSecond) {}

Server::~Server() = default;

double Options::steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Server::logRefusal(std::string_view caller, std::string_view what) {
  refusals_->refused(caller, what, options_.elapsed());
}

Response Server::refused(const Request& request) {
  logRefusal(request.peer.empty() ? std::string("in-process") : callerOf(request.peer),
             fmt::format("{} -> 429 past its rate", request.endpoint));
  Response response;
  response.status = 429;
  return response;
}

bool Server::addressPaced(const std::string& caller, std::string_view endpoint) {
  if (rates_->take("address " + caller, addressRate_, options_.elapsed())) return true;
  logRefusal(caller, fmt::format("{} -> 429 past its rate", endpoint));
  return false;
}

Response Server::handle(const Request& request) {
  if (!request.peer.empty() && !addressPaced(callerOf(request.peer), request.endpoint)) {
    Response response;
    response.status = 429;
    return response;
  }
  return handlePaced(request);
}

void Server::beginShared() {
  database_->handle().exec("BEGIN IMMEDIATE");
  open_ = true;
  openedAt_ = std::chrono::steady_clock::now();
}

// Commits the shared transaction, or undoes it when `commit` is false or the commit fails, and lets the
// replies of its calls go.
void Server::closeShared(bool commit) {
  SQLite::Database& db = database_->handle();
  bool committed = false;
  if (commit) {
    try {
      db.exec("COMMIT");
      committed = true;
      ++commits_;
      keptCommitted(*database_);
    } catch (const std::exception& e) {
      if (options_.log) options_.log(fmt::format("commit failed: {}", e.what()));
    }
  }
  // A failed statement may have ended the transaction already.
  if (!committed && sqlite3_get_autocommit(db.getHandle()) == 0) {
    try {
      db.exec("ROLLBACK");
    } catch (const std::exception& e) {
      if (options_.log) options_.log(fmt::format("rollback failed: {}", e.what()));
    }
  }
  if (!committed) keptUndone(*database_, 0);
  open_ = false;
  for (Waiting* waiting : inShared_) *waiting = {true, committed};
  inShared_.clear();
  closed_.notify_all();
}

Response Server::handlePaced(const Request& request) {
  const std::shared_ptr<const Settings> settings = settings_->current();
  const Limits& limits = settings->limits;
  addressRate_ = limits.callsPerAddressSecond;
  const double elapsed = options_.elapsed();
  const Paced paced = [&](std::int64_t uid) {
    return rates_->take("account " + std::to_string(uid), limits.callsPerAccountSecond, elapsed);
  };
  if (const Endpoint* endpoint = findEndpoint(request.endpoint); endpoint && readsOnly(endpoint->name)) {
    Reading& reading = endpoint->name == "func_No51" ? rankings_ : strangers_;
    std::unique_lock lock(reading.turn);
    std::optional<Reply> reply;
    Response response;
    try {
      reply = run(*endpoint, request, *reading.db, *settings, options_.clock(), elapsed, paced);
    } catch (const std::exception& e) {
      if (options_.log) options_.log(fmt::format("{} failed: {}", request.endpoint, e.what()));
      response.status = 500;
      reply = error("ServerError");
    }
    reading.db->settle();
    lock.unlock();
    if (!reply) return refused(request);
    return finish(request, *reply, response);
  }
  ++queued_;
  std::unique_lock lock(mutex_);
  --queued_;
  Response response;
  Reply reply;
  bool past = false;  // past the account's rate
  Waiting waiting;
  bool held = false;     // the call has its savepoint in the shared transaction
  std::size_t kept = 0;  // what was reckoned of the bounded tables before the call
  const Endpoint* endpoint = findEndpoint(request.endpoint);
  if (!endpoint) {
    response.status = 404;
    reply = error("NotFound");
  } else {
    SQLite::Database& db = database_->handle();
    try {
      const std::string now = options_.clock();
      if (!open_) beginShared();
      db.exec("SAVEPOINT call");
      inShared_.push_back(&waiting);
      held = true;
      kept = keptMark(*database_);
      std::optional<Reply> answered = run(*endpoint, request, *database_, *settings, now, elapsed, paced);
      past = !answered;
      if (answered) reply = std::move(*answered);
      if (past || (reply.failed() && !reply.writesStand)) {
        db.exec("ROLLBACK TO call");
        keptUndone(*database_, kept);
      }
      db.exec("RELEASE call");
    } catch (const std::exception& e) {
      if (options_.log) options_.log(fmt::format("{} failed: {}", request.endpoint, e.what()));
      response.status = 500;
      reply = error("ServerError");
      // Only this call is undone, unless the failure took the whole transaction with it.
      if (open_) {
        try {
          if (held && sqlite3_get_autocommit(db.getHandle()) == 0) {
            db.exec("ROLLBACK TO call");
            keptUndone(*database_, kept);
            db.exec("RELEASE call");
          } else {
            closeShared(false);
          }
        } catch (const std::exception&) {
          closeShared(false);
        }
      }
    }
    database_->settle();
  }
  if (open_ && (queued_ == 0 || std::chrono::steady_clock::now() - openedAt_ >= longestShared))
    closeShared(true);
  if (held) {
    closed_.wait(lock, [&] { return waiting.closed; });
    if (!waiting.committed) {
      response.status = 500;
      reply = error("ServerError");
    }
  }
  lock.unlock();
  if (past) return refused(request);
  return finish(request, reply, response);
}

// The reply leaves: built and written out after the call's turn at the database.
Response Server::finish(const Request& request, Reply& reply, Response response) {
  if (reply.later) {
    try {
      reply.later(reply.body);
    } catch (const std::exception& e) {
      if (options_.log) options_.log(fmt::format("{} failed: {}", request.endpoint, e.what()));
      response.status = 500;
      reply = error("ServerError");
    }
  }
  // A stored text that is no UTF-8 (an old record, a hand-edited database) goes out replaced, never as a
  // thrown reply.
  response.body = reply.body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!reply.session.empty()) response.setCookie = sessionSetCookie(reply.session);
  if (options_.log) options_.log(logLine(request, response, reply.body));
  return response;
}

}  // namespace backend
