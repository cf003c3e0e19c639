// Visits to other boutiques: the boutique to visit (one drawn for the visitor, or an advertiser's), the
// pick-ups taken there within their daily limits, and the visit log that counts a boutique's visitors until
// its owner takes their gift.
#include "backend/visits.h"

#include <algorithm>
#include <vector>

#include "backend/checks.h"
#include "backend/daily.h"
#include "backend/endpoints.h"
#include "backend/handlers.h"
#include "backend/kept.h"
#include "backend/player_record.h"

namespace backend {

namespace {

constexpr std::string_view missing = "NotInputParamter";

bool boutiqueExists(Database& db, std::int64_t uid) {
  auto& find = db.statement(
      "SELECT EXISTS(SELECT 1 FROM accounts WHERE uid = ?1) OR EXISTS(SELECT 1 FROM neighbours WHERE uid = "
      "?1)");
  find.bind(1, uid);
  find.executeStep();
  return find.getColumn(0).getInt() != 0;
}

// Every boutique that can be visited, the players' and the neighbours', in uid order. Accounts are only ever
// added, so the list is read again only as far as the newest account moved (all of it when a rolled-back
// call took one away).
const std::vector<std::int64_t>& allBoutiques(Database& db) {
  Database::Boutiques& list = db.boutiques();
  auto& newest = db.statement("SELECT COALESCE(MAX(uid), 0) FROM accounts");
  newest.executeStep();
  const std::int64_t account = newest.getColumn(0).getInt64();
  if (account == list.newestAccount) return list.uids;
  const bool whole = account < list.newestAccount || list.newestAccount < 0;
  auto& read = db.statement(whole ? "SELECT uid FROM accounts UNION SELECT uid FROM neighbours ORDER BY uid"
                                  : "SELECT uid FROM accounts WHERE uid > ? ORDER BY uid");
  if (whole) {
    list.uids.clear();
  } else {
    read.bind(1, list.newestAccount);
  }
  while (read.executeStep()) {
    const std::int64_t uid = read.getColumn(0).getInt64();
    auto at = std::lower_bound(list.uids.begin(), list.uids.end(), uid);
    if (at == list.uids.end() || *at != uid) list.uids.insert(at, uid);
  }
  list.newestAccount = account;
  return list.uids;
}

// The visitor's pick-ups of the server day: everywhere, or at one boutique.
std::int64_t pickupsToday(Call& call, std::int64_t visitor) {
  auto& read = call.db.statement("SELECT COALESCE(SUM(count), 0) FROM pickups WHERE visitor = ? AND day = ?");
  read.bind(1, visitor);
  read.bind(2, serverDay(call.now));
  read.executeStep();
  return read.getColumn(0).getInt64();
}
std::int64_t pickupsAt(Call& call, std::int64_t visitor, std::int64_t owner) {
  auto& read = call.db.statement("SELECT count FROM pickups WHERE visitor = ? AND day = ? AND owner = ?");
  read.bind(1, visitor);
  read.bind(2, serverDay(call.now));
  read.bind(3, owner);
  return read.executeStep() ? read.getColumn(0).getInt64() : 0;
}

// The boutique as a visitor sees it: its owner, place and furnishing, never its goods.
Json boutique(Database& db, std::int64_t owner) {
  auto& name = db.statement("SELECT name FROM accounts WHERE uid = ?");
  name.bind(1, owner);
  Json data = Json::object();
  data["qmGameUserNum"] = owner;
  data["qmGameIdInfoString"] =
      name.executeStep() ? name.getColumn(0).getString() : readValue(db, owner, "qmGameIdInfoString");
  for (const char* key :
       {"qGameLevelNum", "mapAreaNum", "storeSizeTypNum", "storeClothRackHoldNum", "storeSundryRackHoldNum"})
    data[key] = readNumber(db, owner, key);
  for (const char* key :
       {"storeFloorApplyArray", "storeWallpaperApplyArray", "storeDecoApplyArray", "storeStaffEmployArray"})
    data[key] = readValue(db, owner, key);
  return data;
}

Reply visitReply(Call& call, std::int64_t owner, std::int64_t receiveCount) {
  Reply reply = ok();
  reply.body["receiveCount"] = receiveCount;
  reply.body["data"] = boutique(call.db, owner);
  return reply;
}

// Boutiques the visitor may be sent to: any but their own and `skip`; with `fresh`, only those where the
// visitor can still pick something up today. They are taken in uid order.
class Candidates {
 public:
  Candidates(Call& call, const std::vector<std::int64_t>& all, std::int64_t skip, bool fresh) : all_(all) {
    std::vector<std::int64_t> left = {call.uid, skip};
    if (fresh) {
      auto& spent =
          call.db.statement("SELECT owner FROM pickups WHERE visitor = ? AND day = ? AND count >= ?");
      spent.bind(1, call.uid);
      spent.bind(2, serverDay(call.now));
      spent.bind(3, pickupsPerBoutique);
      while (spent.executeStep()) left.push_back(spent.getColumn(0).getInt64());
    }
    for (const std::int64_t uid : left)
      if (auto at = std::lower_bound(all_.begin(), all_.end(), uid); at != all_.end() && *at == uid)
        leftOut_.push_back(static_cast<std::size_t>(at - all_.begin()));
    std::sort(leftOut_.begin(), leftOut_.end());
    leftOut_.erase(std::unique(leftOut_.begin(), leftOut_.end()), leftOut_.end());
  }

  std::int64_t count() const { return static_cast<std::int64_t>(all_.size() - leftOut_.size()); }
  // The index-th of them.
  std::int64_t at(std::int64_t index) const {
    auto position = static_cast<std::size_t>(index);
    for (const std::size_t out : leftOut_)
      if (out <= position) ++position;
    return all_[position];
  }

 private:
  const std::vector<std::int64_t>& all_;
  std::vector<std::size_t> leftOut_;  // positions in all_, ascending
};

// A well-stirred number from the visitor and their count of draws, so that a seed and a script give the
// same visits every time.
std::uint64_t stirred(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

}  // namespace

// A boutique other than the visitor's own: one where they can still pick something up when there is one, and
// not the one they were sent to last while another will do.
Reply visitDraw(Call& call) {
  std::int64_t draws = 0, last = 0;
  auto& read = call.db.statement("SELECT draws, last FROM visit_draws WHERE uid = ?");
  read.bind(1, call.uid);
  if (read.executeStep()) {
    draws = read.getColumn(0).getInt64();
    last = read.getColumn(1).getInt64();
  }
  struct Try {
    std::int64_t skip;
    bool fresh;
  };
  std::int64_t owner = 0;
  const std::vector<std::int64_t>& all = allBoutiques(call.db);
  for (const Try t : {Try{last, true}, Try{last, false}, Try{0, false}}) {
    const Candidates candidates(call, all, t.skip, t.fresh);
    if (const std::int64_t n = candidates.count(); n > 0) {
      const auto pick = stirred(static_cast<std::uint64_t>(call.uid) * 1000003u + draws) % n;
      owner = candidates.at(static_cast<std::int64_t>(pick));
      break;
    }
  }
  if (owner == 0) return error("NotFound");  // nobody else has a boutique

  auto& write = call.db.statement(
      "INSERT INTO visit_draws(uid, draws, last) VALUES(?, 1, ?)"
      " ON CONFLICT(uid) DO UPDATE SET draws = draws + 1, last = excluded.last");
  write.bind(1, call.uid);
  write.bind(2, owner);
  write.exec();
  return visitReply(call, owner, pickupsToday(call, call.uid));
}

// The advertiser's boutique. A player sent to their own is shown it with nothing to pick up.
Reply visitAdvertiser(Call& call) {
  if (call.fields.number("rd") != call.uid) return error(notMember);
  const std::int64_t owner = call.fields.number("ud");
  if (!boutiqueExists(call.db, owner)) return error("NotFound");
  return visitReply(call, owner, owner == call.uid ? pickupsPerDay : pickupsToday(call, call.uid));
}

Reply pickup(Call& call) {
  if (call.fields.number("td") != call.uid) return error(notMember);
  const std::int64_t owner = call.fields.number("wd");
  if (owner == call.uid || !boutiqueExists(call.db, owner)) return error(missing);
  if (pickupsToday(call, call.uid) >= pickupsPerDay) return error("TodayMaxOverFlow");
  const std::int64_t here = pickupsAt(call, call.uid, owner);
  if (here >= pickupsPerBoutique) return error("TodayExist");
  auto& count = call.db.statement(
      "INSERT INTO pickups(visitor, day, owner, count) VALUES(?, ?, ?, 1)"
      " ON CONFLICT(visitor, day, owner) DO UPDATE SET count = count + 1");
  count.bind(1, call.uid);
  count.bind(2, serverDay(call.now));
  count.bind(3, owner);
  count.exec();
  if (here == 0) keptRowAdded(call, Kept::Pickups, call.uid);
  return ok();
}

// The server day of the visitor's latest pick-up at the owner's boutique, today's or yesterday's (a log that
// crossed midnight on its way still belongs to the visit), or "" when there is none.
std::string pickupDay(Call& call, std::int64_t visitor, std::int64_t owner) {
  auto& read = call.db.statement(
      "SELECT day FROM pickups WHERE visitor = ? AND owner = ? AND day IN (?, date(?, '-1 day'))"
      " ORDER BY day DESC LIMIT 1");
  read.bind(1, visitor);
  read.bind(2, owner);
  read.bind(3, serverDay(call.now));
  read.bind(4, serverDay(call.now));
  return read.executeStep() ? read.getColumn(0).getString() : std::string();
}

// One visit a visitor, boutique and day counts among the owner's visitors, and only after a pick-up there.
Reply visitLog(Call& call) {
  const std::int64_t owner = call.fields.number("fd");
  if (owner == call.uid || !boutiqueExists(call.db, owner)) return error(missing);
  const std::string day = pickupDay(call, call.uid, owner);
  if (day.empty()) return error(missing);
  auto& logged =
      call.db.statement("INSERT INTO visit_log(visitor, day, owner) VALUES(?, ?, ?) ON CONFLICT DO NOTHING");
  logged.bind(1, call.uid);
  logged.bind(2, day);
  logged.bind(3, owner);
  logged.exec();
  if (call.db.handle().getChanges() == 0) return error("OverFlow");
  keptRowAdded(call, Kept::VisitLog, call.uid);
  const std::int64_t visitors = readNumber(call.db, owner, "visitUserNum");
  if (visitors >= visitorsKept) return error("MaxGet");
  writeValue(call.db, owner, "visitUserNum", std::to_string(visitors + 1));
  return ok();
}

// The shop items' save. The visitors' gift adds one gift box a visitor counted at the load and saves the
// items at once: a save whose gift boxes rose by exactly the visitors that load showed is that gift, and
// the count goes down by as many (visitors who came since the load wait for the next gift).
Reply itemSave(Call& call) {
  constexpr std::size_t giftBox = 7;  // entry of shop item 8
  const auto boxes = [](const std::string& list) -> std::int64_t {
    std::size_t at = 0;
    for (std::size_t entry = 0; entry < giftBox; ++entry) {
      at = list.find(',', at);
      if (at == std::string::npos) return 0;
      ++at;
    }
    return parseNumber(list.substr(at, list.find(',', at) - at)).value_or(0);
  };
  const std::string& sent = call.fields.text("shopItemHoldInfoArray");
  const std::int64_t visitors = readNumber(call.db, call.uid, "visitUserNum");
  const std::int64_t shown = readNumber(call.db, call.uid, visitorsShownKey);
  const bool gift = !sent.empty() && visitors > 0 && shown > 0 &&
                    boxes(sent) - boxes(readValue(call.db, call.uid, "shopItemHoldInfoArray")) == shown;
  Reply reply = blockSave(call);
  if (gift) {
    writeValue(call.db, call.uid, "visitUserNum",
               std::to_string(std::max<std::int64_t>(0, visitors - shown)));
    writeValue(call.db, call.uid, visitorsShownKey, "0");
  }
  return reply;
}

}  // namespace backend
