// The server's time, the daily bonus and the daily counters.
#include "backend/daily.h"

#include "backend/handlers.h"
#include "backend/kept.h"
#include "backend/player_record.h"

namespace backend {

std::int64_t todayCount(Database& db, std::int64_t uid, const std::string& now, int kind) {
  auto& read = db.statement("SELECT count FROM daily WHERE uid = ? AND day = ? AND kind = ?");
  read.bind(1, uid);
  read.bind(2, serverDay(now));
  read.bind(3, kind);
  return read.executeStep() ? read.getColumn(0).getInt64() : 0;
}

void todayCountAdd(Call& call, std::int64_t uid, std::int64_t kind) {
  auto& count = call.db.statement(
      "INSERT INTO daily(uid, day, kind, count) VALUES(?, ?, ?, 1)"
      " ON CONFLICT(uid, day, kind) DO UPDATE SET count = count + 1 RETURNING count");
  count.bind(1, uid);
  count.bind(2, serverDay(call.now));
  count.bind(3, kind);
  count.executeStep();
  const bool newDay = count.getColumn(0).getInt64() == 1;
  count.reset();
  if (newDay) keptRowAdded(call, Kept::Daily, uid);
}

Reply serverTime(Call& call) {
  Reply reply = ok();
  reply.body["n_time"] = call.now;
  return reply;
}

// The bonus of the day taken: the load then tells the day of the last one. A second one that day is
// refused, and so is one on a day before it (the server's clock set back): a bonus a server day at most.
Reply dailyBonus(Call& call) {
  const std::string saved = readValue(call.db, call.uid, "isSaveDateString");
  if (!saved.empty() && serverDay(saved) >= serverDay(call.now)) return error("Exist");
  writeValue(call.db, call.uid, "qmGameDailyBonusNum", "1");
  writeValue(call.db, call.uid, "isSaveDateString", call.now);
  return ok();
}

Reply dailyCount(Call& call) {
  const std::int64_t kind = call.fields.number("ty");
  if (kind < 1 || kind > static_cast<std::int64_t>(std::size(dailyCounters))) return error("NotValueScope");
  todayCountAdd(call, call.uid, kind);
  return ok();
}

}  // namespace backend
