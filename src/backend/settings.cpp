/*
 * Turns the operator's JSON file into a Settings value and keeps the last good one for callers. A
 * parse starts from a new game's values, overwrites what the file names and throws on the first
 * thing it refuses, so a half-read file never takes effect. The limits go through a table that
 * holds their ranges, the plain sections through lists of member pointers. SettingsFile shares the
 * result as a pointer to const and swaps it under a lock when the file's modification time
 * changes.
 */
#include "backend/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <variant>

namespace backend {

namespace {

using Json = nlohmann::json;

// The lookup's result is used unchecked, so the name must be a key the record has.
std::int64_t newGameNumber(std::string_view name) {
  return record::find(name)->newGame.number;
}

// Refuses keys that the section does not know, so that a misspelt setting is not silently ignored.
void onlyKnown(const Json& section, const std::vector<std::string_view>& known, std::string_view where) {
  if (!section.is_object()) throw std::runtime_error(fmt::format("{} must be an object", where));
  for (auto& [key, value] : section.items()) {
    bool found = false;
    for (std::string_view name : known) found = found || key == name;
    if (!found) throw std::runtime_error(fmt::format("{} has an unknown setting \"{}\"", where, key));
  }
}

// An absent key leaves the value as it was. A present one must have the right JSON type: "on": 1
// is not a boolean, so get throws and readSettings adds the file's name.
template <typename T>
void take(const Json& section, const char* key, T& into) {
  if (section.contains(key)) into = section.at(key).get<T>();
}

// A whole number of the file within its range. A fraction, a text or a number past the range is refused:
// converted, 1e30 would turn into some other number.
std::int64_t wholeNumber(const Json& value, std::int64_t least, std::int64_t most, std::string_view what) {
  // The JSON library parses a number without a sign as unsigned, so 9223372036854775808 would turn
  // negative if read as signed. It is therefore compared as unsigned first, and the signed reads
  // below run only once it fits. 5.0 is a floating-point number and is refused too.
  const bool fits = value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(most)
                        : value.is_number_integer();
  if (!fits || value.get<std::int64_t>() < least || value.get<std::int64_t>() > most)
    throw std::runtime_error(fmt::format("{} must be a whole number from {} to {}", what, least, most));
  return value.get<std::int64_t>();
}

// The section arrives already quoted, so a refusal reads: "limits" "failureMinutes" must be a
// whole number from 1 to 10080.
void takeWhole(const Json& section, const std::string& key, std::int64_t least, std::int64_t most,
               std::string_view where, std::int64_t& into) {
  if (section.contains(key))
    into = wholeNumber(section.at(key), least, most, fmt::format("{} \"{}\"", where, key));
}

// The game keeps a switch in a 32-bit number.
constexpr std::int64_t largestSwitch = 2'147'483'647;
constexpr std::int64_t largestLimit = 1'000'000;
constexpr std::int64_t longestWindowMinutes = 7 * 24 * 60;
constexpr std::int64_t longestMovedOwedDays = 365;

// A bound on a player's rows keeps so many that every rule reading them finds what it reads: the day's
// pick-ups and visits, the quest in progress, a skip's spend.
constexpr std::int64_t fewestRows = 100;

// The limits' settings: each key, the limit it sets and its values.
struct LimitEntry {
  const char* key;
  std::int64_t Limits::*member;
  std::int64_t most;
  // Stands last so that most rows can omit it. Zero is refused for every limit, so none can be
  // switched off that way.
  std::int64_t least = 1;
};
// The same rows give the accepted keys and the reading, so a new limit needs its member in Limits
// and one row here.
constexpr LimitEntry limitEntries[] = {
    {"accountsPerAddressHour", &Limits::accountsPerAddressHour, largestLimit},
    {"couponFailuresPerAccount", &Limits::couponFailuresPerAccount, largestLimit},
    {"couponFailuresPerAddress", &Limits::couponFailuresPerAddress, largestLimit},
    {"keywordFailuresPerAccount", &Limits::keywordFailuresPerAccount, largestLimit},
    {"keywordFailuresPerAddress", &Limits::keywordFailuresPerAddress, largestLimit},
    {"failureMinutes", &Limits::failureMinutes, longestWindowMinutes},
    {"advertsPerAddressHour", &Limits::advertsPerAddressHour, largestLimit},
    {"questsPerAccountDay", &Limits::questsPerAccountDay, largestLimit},
    {"ledgerRowsPerCall", &Limits::ledgerRowsPerCall, largestLimit, fewestRows},
    {"rowsPerAccount", &Limits::rowsPerAccount, largestLimit, fewestRows},
    {"callsPerAccountSecond", &Limits::callsPerAccountSecond, largestLimit},
    {"callsPerAddressSecond", &Limits::callsPerAddressSecond, largestLimit},
    {"movedOwedDays", &Limits::movedOwedDays, longestMovedOwedDays},
};

// All the keys are checked before the first limit is set.
void readLimits(const Json& section, Limits& limits) {
  std::vector<std::string_view> known;
  for (const LimitEntry& entry : limitEntries) known.push_back(entry.key);
  onlyKnown(section, known, "\"limits\"");
  for (const LimitEntry& entry : limitEntries)
    takeWhole(section, entry.key, entry.least, entry.most, "\"limits\"", limits.*entry.member);
}

// A section of plain values: each key of the file and the setting it fills.
struct Entry {
  const char* key;
  // Only switches and texts fit here; numbers go through takeWhole, which checks their range.
  std::variant<bool Settings::*, std::string Settings::*> member;
};

void readSection(const Json& file, const char* name, std::initializer_list<Entry> entries,
                 Settings& settings) {
  if (!file.contains(name)) return;
  const Json& section = file.at(name);
  std::vector<std::string_view> known;
  for (const Entry& entry : entries) known.push_back(entry.key);
  onlyKnown(section, known, fmt::format("\"{}\"", name));
  // The visit picks the take for the member's own type, bool or string.
  for (const Entry& entry : entries)
    std::visit([&](auto member) { take(section, entry.key, settings.*member); }, entry.member);
}

Settings parse(const Json& file) {
  Settings settings;
  onlyKnown(file, {"version", "maintenance", "event", "keyword", "switches", "coupons", "limits"},
            "the settings");
  take(file, "version", settings.version);
  readSection(file, "maintenance", {{"on", &Settings::maintenance}, {"link", &Settings::maintenanceLink}},
              settings);
  readSection(file, "event",
              {{"on", &Settings::event}, {"script", &Settings::eventScript}, {"link", &Settings::eventLink}},
              settings);
  readSection(file, "keyword", {{"open", &Settings::keywordOpen}, {"word", &Settings::keyword}}, settings);
  if (file.contains("switches")) {
    const Json& section = file.at("switches");
    // These names must stay in step with the size of the switches array, which the loop below
    // counts through.
    onlyKnown(section, {"Env1", "Env2", "Env3", "Env4", "Env5", "Env6", "Env7", "Env8", "Env9", "Env10"},
              "\"switches\"");
    for (std::size_t i = 0; i < settings.switches.size(); ++i)
      takeWhole(section, fmt::format("Env{}", i + 1), 0, largestSwitch, "\"switches\"", settings.switches[i]);
  }
  if (file.contains("coupons")) {
    for (const Json& entry : file.at("coupons")) {
      onlyKnown(entry, {"code", "kind", "enabled", "once"}, "a coupon");
      Coupon coupon;
      // The code and the kind are required, since at() throws when one is missing; the other two
      // keys have defaults.
      coupon.code = entry.at("code").get<std::string>();
      // Coupons are named by their place in the list: the log never shows a code.
      const std::size_t place = settings.coupons.size() + 1;
      coupon.kind =
          static_cast<int>(wholeNumber(entry.at("kind"), 1, 17, fmt::format("coupon {}'s kind", place)));
      take(entry, "enabled", coupon.enabled);
      take(entry, "once", coupon.once);
      // A blank code would match blank input, because sameCode trims both sides.
      if (trimmed(coupon.code).empty()) throw std::runtime_error(fmt::format("coupon {} has no code", place));
      // The lookup ignores case and outer blanks, so "welcome " after "WELCOME" is refused; the
      // second could never be found. It has to run before the push, or the coupon would find
      // itself.
      if (settings.coupon(coupon.code))
        throw std::runtime_error(fmt::format("coupon {} has the code of one before it", place));
      settings.coupons.push_back(std::move(coupon));
    }
  }
  if (file.contains("limits")) readLimits(file.at("limits"), settings.limits);
  return settings;
}

}  // namespace

// The result points into the given text and is valid only as long as that is. For " ab " the first
// kept position is 1 and the last 2, which gives a length of 2.
std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool sameCode(std::string_view typed, std::string_view code) {
  typed = trimmed(typed);
  code = trimmed(code);
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // The sizes are compared first because std::equal reads as many characters of the code as were
  // typed. Only A to Z are folded; other bytes must match exactly.
  return typed.size() == code.size() && std::equal(typed.begin(), typed.end(), code.begin(),
                                                   [&](char a, char b) { return lower(a) == lower(b); });
}

// The pointer leads into this object's list, so the caller must hold the Settings while using it.
// Disabled coupons are returned too; whoever asks has to look at enabled.
const Coupon* Settings::coupon(std::string_view typed) const {
  for (const Coupon& entry : coupons)
    if (sameCode(typed, entry.code)) return &entry;
  return nullptr;
}

Settings::Settings() : version(record::find("qmGameVersionInfo")->newGame.text) {
  for (std::size_t i = 0; i < switches.size(); ++i) switches[i] = newGameNumber(fmt::format("Env{}", i + 1));
}

nlohmann::ordered_json Settings::value(const record::Key& key) const {
  const std::string_view name = key.name;
  if (name == "qmGameVersionInfo") return version;
  if (name == "isEvent") return event ? 1 : 0;
  if (name == "eventScript") return eventScript;
  if (name == "eventLink") return eventLink;
  if (name == "isDailyKeyword") return keywordOffered() ? 1 : 0;
  // "Env10" gives 10 and so index 9. A number outside 1 to 10 makes at() throw.
  if (name.starts_with("Env")) return switches.at(std::stoi(std::string(name.substr(3))) - 1);
  throw std::logic_error(fmt::format("{} is no setting", name));
}

Settings readSettings(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(fmt::format("cannot read the settings file {}", file.string()));
  // The parse error has to be caught ahead of std::exception, its base class, or its own text
  // would reach the message.
  try {
    return parse(Json::parse(in));
  } catch (const Json::parse_error& e) {
    // Not the parser's own words: they quote the text around the fault, which may be a coupon's code.
    throw std::runtime_error(
        fmt::format("the settings file {} is not JSON (byte {})", file.string(), e.byte));
  } catch (const std::exception& e) {
    throw std::runtime_error(fmt::format("the settings file {}: {}", file.string(), e.what()));
  }
}

SettingsFile::SettingsFile(std::optional<std::filesystem::path> file, Log log)
    : file_(std::move(file)), log_(std::move(log)), settings_(std::make_shared<const Settings>()) {
  if (!file_) return;
  // A bad file throws out of the constructor, as there are no earlier settings to fall back on;
  // current() logs instead.
  settings_ = std::make_shared<const Settings>(readSettings(*file_));
  std::error_code error;
  readTime_ = std::filesystem::last_write_time(*file_, error);
}

std::shared_ptr<const Settings> SettingsFile::current() {
  // Held through the reading as well, so one thread reads a changed file while the others wait for
  // the result.
  std::lock_guard lock(mutex_);
  if (!file_) return settings_;
  std::error_code error;
  const auto changed = std::filesystem::last_write_time(*file_, error);
  // A file that cannot be examined, such as a deleted one, leaves the settings in force. Any
  // different time counts as a change, even an older one.
  if (error || changed == readTime_) return settings_;
  // Noted before the reading, so a bad file is tried and logged once for each change, not at every
  // call.
  readTime_ = changed;
  try {
    // The pointer is replaced only after the reading succeeded; callers holding the previous
    // settings keep them alive.
    settings_ = std::make_shared<const Settings>(readSettings(*file_));
    if (log_) log_(fmt::format("settings read again from {}", file_->string()));
  } catch (const std::exception& e) {
    if (log_) log_(fmt::format("{}; the settings before stay in force", e.what()));
  }
  return settings_;
}

}  // namespace backend
