// The full load: every key of the record table, group by group, from wherever the server keeps it. The
// record is read in the call's turn at the database, and the reply made of it after the turn.
#include <array>
#include <map>
#include <memory>

#include "backend/checks.h"
#include "backend/daily.h"
#include "backend/handlers.h"
#include "backend/player_record.h"
#include "backend/visits.h"
#include "record/record.h"

namespace backend {

namespace {

struct Account {
  std::int64_t uid = 0;
  std::string name, transferKey;
};

Account readAccount(Database& db, std::int64_t uid) {
  auto& read = db.statement("SELECT name, transfer_key FROM accounts WHERE uid = ?");
  read.bind(1, uid);
  if (!read.executeStep()) return {};
  return {uid, read.getColumn(0).getString(), read.getColumn(1).getString()};
}

Json accountValue(const Account& account, std::string_view key) {
  if (key == "uid") return account.uid;
  if (key == "qmGameIdInfoString") return account.name;
  return account.transferKey;  // qmGameKeyInfo
}

// A number travels as a JSON number within its key's range; everything else as the text the wire carries.
Json wireValue(const record::Key& key, const std::string& text) {
  if (key.kind == record::Kind::Number) return storedNumber(text, key.range);
  return text;
}

// What a load reads in its turn at the database; the reply is made of it afterwards.
class Loader {
 public:
  explicit Loader(Call& call)
      : now_(call.now), stored_(readRecord(call.db, call.uid)), account_(readAccount(call.db, call.uid)) {
    for (std::size_t kind = 1; kind <= today_.size(); ++kind)
      today_[kind - 1] = todayCount(call.db, call.uid, call.now, static_cast<int>(kind));
    for (const record::Key& key : record::keys())
      if (key.source == record::Source::Setting) settings_.emplace(key.name, call.settings.value(key));
  }

  Json value(const record::Key& key) const {
    switch (key.source) {
      case record::Source::Record: {
        auto found = stored_.find(key.name);
        return wireValue(key, found != stored_.end() ? found->second : record::newGameWire(key));
      }
      case record::Source::Account:
        return accountValue(account_, key.name);
      case record::Source::Setting:
        return settings_.find(key.name)->second;
      case record::Source::Clock:
        return now_;
      case record::Source::Today:
        for (std::size_t i = 0; i < std::size(dailyCounters); ++i)
          if (dailyCounters[i] == key.name) return today_[i];
    }
    return nullptr;
  }

  // The groups of the record, each in its shape, added to `body`.
  void fill(Json& body) const {
    for (const record::GroupRow& group : record::groups()) {
      Json values = Json::object();
      for (const record::Key& key : record::keys())
        if (key.group == group.group) values[std::string(key.name)] = value(key);
      const std::string name(group.name);
      switch (group.shape) {
        case record::Shape::Row:
          body[name] = Json::array({values});
          break;
        case record::Shape::Optional:
          if (values.begin().value() == 0)
            body[name] = "";
          else
            body[name] = Json::array({values});
          break;
        case record::Shape::Object:
          body[name] = values;
          break;
        case record::Shape::Top:
          for (auto& [key, value] : values.items()) body[key] = value;
          break;
      }
    }
  }

 private:
  std::string now_;
  std::map<std::string, std::string, std::less<>> stored_;
  Account account_;
  std::array<std::int64_t, std::size(dailyCounters)> today_{};
  std::map<std::string_view, Json> settings_;
};

}  // namespace

Reply load(Call& call) {
  auto loader = std::make_shared<const Loader>(call);
  Reply reply = ok();
  // The visitors this load shows are the ones its gift hands out (visits.cpp).
  const std::int64_t visitors = readNumber(call.db, call.uid, "visitUserNum");
  if (readNumber(call.db, call.uid, visitorsShownKey) != visitors)
    writeValue(call.db, call.uid, visitorsShownKey, std::to_string(visitors));
  // A large record's reply takes a while to make: it is made after the turn.
  reply.later = [loader](Json& body) { loader->fill(body); };
  return reply;
}

}  // namespace backend
