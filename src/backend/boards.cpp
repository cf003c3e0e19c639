// The shared advert board and the player's mailbox, as lists.
#include <algorithm>
#include <initializer_list>

#include "backend/daily.h"
#include "backend/handlers.h"
#include "backend/kept.h"
#include "backend/limits.h"
#include "data/adverts.h"
#include "record/shown_text.h"

namespace backend {

namespace {

// Every row the statement gives, as an object with these names for its columns.
Json rowsOf(SQLite::Statement& rows, std::initializer_list<const char*> names) {
  Json list = Json::array();
  while (rows.executeStep()) {
    Json row = Json::object();
    int column = 0;
    for (const char* name : names) {
      const SQLite::Column value = rows.getColumn(column++);
      row[name] = value.isInteger() ? Json(value.getInt64()) : Json(value.getString());
    }
    list.push_back(std::move(row));
  }
  return list;
}

}  // namespace

Reply advertBoard(Call& call) {
  // Only the adverts still running are read, in the order they were placed.
  auto& read = call.db.statement(
      "SELECT uid, info, enddate FROM adverts INDEXED BY adverts_by_end WHERE enddate > ? ORDER BY rowid");
  read.bind(1, call.now);
  Reply reply = ok();
  reply.body["Ad"] = rowsOf(read, {"uid", "info", "enddate"});
  return reply;
}

namespace {

// Adverts placed in a server day, on the whole board and by one player. Their counts live among the daily
// counters, under a kind no daily count call reaches, the board's as player 0.
constexpr int advertsPlacedKind = 101;
constexpr std::int64_t boardAdvertsPerDay = 30;
constexpr std::int64_t playerAdvertsPerDay = 3;

void countPlaced(Call& call, std::int64_t uid) {
  todayCountAdd(call, uid, advertsPlacedKind);
}

}  // namespace

// An advert runs from now for its kind's hours. The board takes so many a day, a player a few of them, and
// one address so many an hour, so that a handful of accounts cannot fill the day's board at once. Its text
// must show as names do (record/shown_text.h): no blank or turned-around line on every player's board.
Reply advertPlace(Call& call) {
  const std::int64_t kind = call.fields.number("pt");
  const std::string& text = call.fields.text("ino");
  const auto length = data::advertRow(static_cast<int>(std::clamp<std::int64_t>(kind, 0, 4)));
  if (!length || !record::showsText(text)) return error("NotInputParamter");
  const Limit perAddress{"advert", By::Address, call.settings.limits.advertsPerAddressHour, 3600};
  if (todayCount(call.db, 0, call.now, advertsPlacedKind) >= boardAdvertsPerDay ||
      todayCount(call.db, call.uid, call.now, advertsPlacedKind) >= playerAdvertsPerDay ||
      reached(call, perAddress))
    return error("OverFlow");
  auto& insert = call.db.statement(
      "INSERT INTO adverts(uid, info, enddate) VALUES(?, ?, datetime(?, '+' || ? || ' hours'))");
  insert.bind(1, call.uid);
  insert.bind(2, text);
  insert.bind(3, call.now);
  insert.bind(4, length->hours);
  insert.exec();
  keptRowAdded(call, Kept::Adverts, call.uid);
  countPlaced(call, 0);
  countPlaced(call, call.uid);
  counted(call, perAddress);
  return ok();
}

// The mailbox lists its oldest mails, so many that the reply stays well within what the game reads of one
// (a mail takes at most about 250 bytes); the next show once these are taken out.
constexpr int mailsListed = 500;

Reply mailList(Call& call) {
  auto& read =
      call.db.statement("SELECT sn, typ, subtyp, reward, title FROM mail WHERE uid = ? ORDER BY sn LIMIT ?");
  read.bind(1, call.uid);
  read.bind(2, mailsListed);
  Reply reply = ok();
  reply.body["mail"] = rowsOf(read, {"sn", "typ", "subtyp", "reward", "title"});
  return reply;
}

}  // namespace backend
