// The player's active quest: a registration gives it a serial and puts it in the record (the load returns
// it), progress saves replace its goal and progress, and the done save ends it by its serial.
#include <array>
#include <string_view>

#include "backend/handlers.h"
#include "backend/kept.h"
#include "backend/limits.h"
#include "backend/player_record.h"

namespace backend {

namespace {

constexpr std::string_view missing = "NotInputParamter";
constexpr int kinds = 19;
constexpr std::array<std::string_view, 5> questKeys = {"sn", "questTypNum", "questChallengeNum",
                                                       "questRewardNum", "questProgressNum"};

void activeWrite(Database& db, std::int64_t uid, const std::array<std::int64_t, 5>& values) {
  for (std::size_t i = 0; i < questKeys.size(); ++i)
    writeValue(db, uid, questKeys[i], std::to_string(values[i]));
}

}  // namespace

Reply questRegistration(Call& call) {
  const std::int64_t kind = call.fields.number("qn");
  const std::int64_t goal = call.fields.number("qc");
  const std::int64_t reward = call.fields.number("qr");
  const std::int64_t progress = call.fields.number("qp");
  if (kind < 1 || kind > kinds || goal < 0 || reward < 0 || progress < 0) return error(missing);
  if (const std::int64_t active = readNumber(call.db, call.uid, "sn"); active != 0) {
    // The same quest sent again (its first answer was lost on the way) gets the serial it already has;
    // any other one waits until the active quest ends.
    if (readNumber(call.db, call.uid, "questTypNum") != kind ||
        readNumber(call.db, call.uid, "questChallengeNum") != goal ||
        readNumber(call.db, call.uid, "questRewardNum") != reward)
      return error("Exist");
    Reply again = ok();
    again.body["nSn"] = active;
    return again;
  }
  // Every new quest is a row kept for good: one player registers so many a day.
  const Limit perDay{"quest", By::Account, call.settings.limits.questsPerAccountDay, 86400};
  if (reached(call, perDay)) return error("OverFlow");
  counted(call, perDay);
  auto& insert = call.db.statement("INSERT INTO quests(uid, kind, created) VALUES(?, ?, ?)");
  insert.bind(1, call.uid);
  insert.bind(2, kind);
  insert.bind(3, call.now);
  insert.exec();
  const std::int64_t sn = call.db.handle().getLastInsertRowid();
  // The active quest is the newest: the oldest, long ended, go.
  keptRowAdded(call, Kept::Quests, call.uid);
  activeWrite(call.db, call.uid, {sn, kind, goal, reward, progress});
  Reply reply = ok();
  reply.body["nSn"] = sn;
  return reply;
}

Reply questProgress(Call& call) {
  const std::int64_t kind = call.fields.number("qn");
  const std::int64_t goal = call.fields.number("questChallengeNum");
  const std::int64_t progress = call.fields.number("questProgressNum");
  if (goal < 0) return error(missing);
  if (readNumber(call.db, call.uid, "sn") == 0 || readNumber(call.db, call.uid, "questTypNum") != kind)
    return error("NotFound");
  writeValue(call.db, call.uid, "questChallengeNum", std::to_string(goal));
  writeValue(call.db, call.uid, "questProgressNum", std::to_string(progress));
  return ok();
}

Reply questDone(Call& call) {
  const std::int64_t sn = call.fields.number("sn");
  const bool active = sn > 0 && readNumber(call.db, call.uid, "sn") == sn;
  auto& read = call.db.statement("SELECT uid, ended FROM quests WHERE sn = ?");
  read.bind(1, sn);
  if (read.executeStep()) {
    const std::int64_t owner = read.getColumn(0).getInt64();
    const bool ended = read.getColumn(1).getInt() != 0;
    if (owner != call.uid) return error("NotOwner");
    if (ended) return error("Complete");
    auto& end = call.db.statement("UPDATE quests SET ended = 1 WHERE sn = ?");
    end.bind(1, sn);
    end.exec();
  } else {
    // A record that holds a quest the server did not register (an older database) still ends by its serial.
    if (!active) return error("NotFound");
  }
  if (active) activeWrite(call.db, call.uid, {0, 0, 0, 0, 0});
  return ok();
}

}  // namespace backend
