#include "backend/replies.h"

#include <algorithm>
#include <string>

#include "record/request_ids.h"

namespace backend {

namespace {

// A re-send follows its loss within seconds while the game runs, but one owed across a kill goes only at
// the next start, which may be weeks later (Limits::requestRepliesDays); a player never has this many
// calls of these kinds on the way at once.
constexpr int keptPerAccount = 200;

// Never shorter than the while in which a phone a boutique left may bring what it owed.
std::string keptFor(const Call& call) {
  const Limits& limits = call.settings.limits;
  return "-" + std::to_string(std::max(limits.requestRepliesDays, limits.movedOwedDays)) + " days";
}

}  // namespace

bool requestIdWellFormed(std::string_view id) {
  return !id.empty() && id.size() <= record::requestIdLength && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
  });
}

std::optional<Reply> replyGiven(Call& call, std::string_view id) {
  auto& find = call.db.statement(
      "SELECT reply FROM request_replies WHERE uid = ? AND call = ? AND rq = ? AND at >= datetime(?, ?)");
  find.bind(1, call.uid);
  find.bind(2, std::string(call.endpoint));
  find.bind(3, std::string(id));
  find.bind(4, call.now);
  find.bind(5, keptFor(call));
  if (!find.executeStep()) return std::nullopt;
  Reply reply;
  reply.body = Json::parse(find.getColumn(0).getString());
  return reply;
}

void keepReply(Call& call, std::string_view id, const Reply& reply) {
  auto& old = call.db.statement("DELETE FROM request_replies WHERE at < datetime(?, ?)");
  old.bind(1, call.now);
  old.bind(2, keptFor(call));
  old.exec();
  auto& keep = call.db.statement(
      "INSERT OR REPLACE INTO request_replies(uid, call, rq, at, reply) VALUES(?, ?, ?, ?, ?)");
  keep.bind(1, call.uid);
  keep.bind(2, std::string(call.endpoint));
  keep.bind(3, std::string(id));
  keep.bind(4, call.now);
  keep.bind(5, reply.body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  keep.exec();
  auto& many = call.db.statement(
      "DELETE FROM request_replies WHERE rowid IN (SELECT rowid FROM request_replies WHERE uid = ?1"
      " ORDER BY rowid DESC LIMIT -1 OFFSET ?2)");
  many.bind(1, call.uid);
  many.bind(2, keptPerAccount);
  many.exec();
}

}  // namespace backend
