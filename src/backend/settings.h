// What the operator sets for every player: the client version the server expects, maintenance, the event
// notice, the daily keyword, the server switches and the coupons. Read from an optional JSON file:
//
//   {"version": "1.1.12",
//    "maintenance": {"on": false, "link": "https://..."},
//    "event": {"on": true, "script": "Spring sale!", "link": "https://..."},
//    "keyword": {"open": true, "word": "..."},
//    "switches": {"Env1": 1, "Env9": 5},
//    "coupons": [{"code": "WELCOME", "kind": 1, "enabled": true, "once": true}],
//    "limits": {"accountsPerAddressHour": 10, ...}}
//
// Every part may be left out; what is left out keeps the value of a new game. No coupon and no keyword is
// built in: without the file there are none. A coupon's kind (1 to 17) names the reward bundle; "once" (the
// default) lets each player redeem it once, false once a day. Codes and the keyword match whatever the case
// of their letters and the blanks around them. A number is a whole number within its range: a fraction, a
// text or a number past the range is refused, never turned into another number.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/server.h"
#include "record/record.h"

namespace backend {

struct Coupon {
  std::string code;
  int kind = 0;  // the reward bundle the game hands out, 1 to 17
  bool enabled = true;
  bool once = true;  // once a player; false: once a player a day
};

// The text without blanks around it, and whether two such texts match, letters of any case alike.
std::string_view trimmed(std::string_view text);
bool sameCode(std::string_view typed, std::string_view code);

// What one address or one account may do in a while, so that a caller cannot run past what costs it nothing.
// A caller in-process has no address and is limited only by account.
struct Limits {
  std::int64_t accountsPerAddressHour = 10;     // new accounts made from one address in an hour
  std::int64_t couponFailuresPerAccount = 10;   // wrong coupon codes before a lock-out, by account
  std::int64_t couponFailuresPerAddress = 30;   // and by address
  std::int64_t keywordFailuresPerAccount = 10;  // wrong keywords before a lock-out, by account
  std::int64_t keywordFailuresPerAddress = 30;  // and by address
  std::int64_t failureMinutes = 60;             // how long a lock-out's window lasts from its first failure
  std::int64_t advertsPerAddressHour = 6;       // adverts placed from one address in an hour
  std::int64_t questsPerAccountDay = 24;        // quests one player registers in a day (the game does six)
  // Rows one player's calls keep in the tables that grow with play (kept.h): the ledger's of each currency
  // call, and each other table's.
  std::int64_t ledgerRowsPerCall = 4000;
  std::int64_t rowsPerAccount = 5000;
  // The pace of every call, on average over a few seconds (limits.h, Rates); the game's own, at its fastest
  // in the plays, is 46 calls in a second and 207 in ten from one player, and an address may stand for a
  // router's players.
  std::int64_t callsPerAccountSecond = 100;
  std::int64_t callsPerAddressSecond = 2000;
  // How long after a boutique moved to another phone the phone it left may still bring the grants it owed
  // (a phone left off for weeks among them), and nothing else.
  std::int64_t movedOwedDays = 30;
};

struct Settings {
  std::string version;
  bool maintenance = false;
  std::string maintenanceLink;
  bool event = false;
  std::string eventScript, eventLink;
  bool keywordOpen = false;
  std::string keyword;
  std::array<std::int64_t, 10> switches{};  // Env1 .. Env10
  std::vector<Coupon> coupons;
  Limits limits;

  Settings();  // no maintenance, no event, and the record's version and switches
  // The keyword is offered while it is open and has a word.
  bool keywordOffered() const { return keywordOpen && !keyword.empty(); }
  const Coupon* coupon(std::string_view typed) const;
  // The value of a record key whose source is the settings.
  nlohmann::ordered_json value(const record::Key& key) const;
};

// Throws std::runtime_error naming the file and what is wrong with it.
Settings readSettings(const std::filesystem::path& file);

// The settings in force: those of the file, read again whenever its modification time changes. A file that
// turns bad keeps the settings read before, and says so in the log. Safe to call from several threads: each
// call keeps the settings it was given, whatever is read meanwhile.
class SettingsFile {
 public:
  SettingsFile(std::optional<std::filesystem::path> file, Log log);
  std::shared_ptr<const Settings> current();

 private:
  std::optional<std::filesystem::path> file_;
  Log log_;
  std::mutex mutex_;
  std::shared_ptr<const Settings> settings_;
  std::filesystem::file_time_type readTime_{};
};

}  // namespace backend
