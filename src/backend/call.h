// One call as a handler sees it: the checked form, the player it is for, the database inside the call's
// transaction, and the reply it gives.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "backend/database.h"
#include "backend/server.h"
#include "backend/settings.h"

namespace backend {

using Json = nlohmann::ordered_json;

struct Reply {
  Json body;
  std::string session;  // a new session to hand to the caller, "" for none
  // The rest of the body, built once the call's turn at the database is over from what the handler read
  // in it (a load's large reply), so that no other call waits for it.
  std::function<void(Json& body)> later = {};

  // An "error" reply whose writes stand all the same (the key check's session for a device moved away from).
  bool writesStand = false;

  // An "error" reply: whatever the call wrote is undone, unless its writes stand.
  bool failed() const { return body.value("result", "") == "error"; }
};

Reply answer(std::string_view result);  // {"result": result}
inline Reply ok() {
  return answer("ok");
}
Reply error(std::string_view message);

// Form values that passed their checks.
class Fields {
 public:
  explicit Fields(const Form& form) : form_(form) {}
  const std::string& text(std::string_view key) const;
  std::int64_t number(std::string_view key) const;

 private:
  const Form& form_;
};

struct Call {
  std::string_view endpoint;
  Database& db;
  const Settings& settings;
  const std::string& now;  // the clock's reading for this call
  Fields fields;
  std::int64_t uid = 0;        // the player whose session made the call; 0 for calls open to anyone
  std::string_view peer = {};  // the caller's address, "" in-process
  double elapsed = 0;          // the call's time in seconds on the server's steady count (Options::elapsed)
};

using Handler = Reply (*)(Call& call);

}  // namespace backend
