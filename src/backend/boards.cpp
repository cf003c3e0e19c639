// The shared advert board and the player's mailbox, as lists.
#include <initializer_list>

#include "backend/handlers.h"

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
  auto& read = call.db.statement("SELECT uid, info, enddate FROM adverts WHERE enddate > ? ORDER BY rowid");
  read.bind(1, call.now);
  Reply reply = ok();
  reply.body["Ad"] = rowsOf(read, {"uid", "info", "enddate"});
  return reply;
}

Reply mailList(Call& call) {
  auto& read = call.db.statement("SELECT sn, typ, subtyp, reward, title FROM mail WHERE uid = ? ORDER BY sn");
  read.bind(1, call.uid);
  Reply reply = ok();
  reply.body["mail"] = rowsOf(read, {"sn", "typ", "subtyp", "reward", "title"});
  return reply;
}

}  // namespace backend
