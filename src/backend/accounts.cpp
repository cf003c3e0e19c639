// Accounts: the key check and the transfer that find a player's account, the creation of a new boutique
// under a name no other boutique has, and its renaming to another such name.
#include <optional>

#include "backend/handlers.h"
#include "backend/limits.h"
#include "backend/names.h"
#include "backend/player_record.h"
#include "backend/secrets.h"
#include "backend/sessions.h"

namespace backend {

namespace {

// How the player's game-services id is stored: salted and hashed, never as it came.
std::string playerHash(Database& db, const std::string& playerId) {
  return sha256(db.salt() + playerId);
}

std::optional<std::int64_t> accountOf(Database& db, const std::string& playerId) {
  auto& find = db.statement("SELECT uid FROM accounts WHERE player = ?");
  bindBytes(find, 1, playerHash(db, playerId));
  if (!find.executeStep()) return std::nullopt;
  return find.getColumn(0).getInt64();
}

// A name is a boutique's own: no player may take a neighbour's either, or the visits would take one for the
// other. Names are told apart by their two keys (names.h), either of which is enough to make two names one,
// and which two boutiques may share where an older server let both take them; `except` is a boutique whose
// own name does not count. The very same name is taken whatever keys a row holds, so that no creation or
// rename runs into the names' own uniqueness.
bool nameTaken(Database& db, const std::string& name, std::int64_t except = 0) {
  auto& find = db.statement(
      "SELECT 1 FROM accounts WHERE folded = ?1 AND uid != ?2 UNION ALL SELECT 1 FROM neighbours WHERE "
      "folded = ?1 UNION ALL SELECT 1 FROM accounts WHERE looks = ?4 AND uid != ?2 UNION ALL SELECT 1 FROM "
      "neighbours WHERE looks = ?4 UNION ALL SELECT 1 FROM accounts WHERE name = ?3 AND uid != ?2");
  find.bind(1, nameKey(name));
  find.bind(2, except);
  find.bind(3, name);
  find.bind(4, nameLookKey(name));
  return find.executeStep();
}

// A transfer key that no account holds.
std::string freshTransferKey(Database& db) {
  auto& find = db.statement("SELECT 1 FROM accounts WHERE transfer_key = ?");
  for (;;) {
    std::string key = newTransferKey();
    find.bind(1, key);
    const bool taken = find.executeStep();
    find.reset();
    if (!taken) return key;
  }
}

// The reply that lets the player in: the account number and a new session.
Reply signedIn(Reply reply, Call& call, std::int64_t uid) {
  reply.body["uid"] = uid;
  reply.session = openSession(call.db, uid, call.now);
  return reply;
}

}  // namespace

Reply keyCheck(Call& call) {
  if (call.settings.maintenance) {
    Reply reply = answer("Server_OFF");
    reply.body["Link"] = call.settings.maintenanceLink;
    return reply;
  }
  const auto uid = accountOf(call.db, call.fields.text("mk"));
  if (uid) return signedIn(answer("Exist"), call, *uid);
  Reply notFound = error("MemberNotFound");
  // A device that a boutique moved away from lately is known still, as the move left it: what it owed the
  // boutique before the move may still come, and nothing else (movedSessionPlayer).
  auto& moved = call.db.statement(
      "SELECT uid, at FROM moves WHERE player = ? AND at >= datetime(?, '-' || ? || ' days')");
  bindBytes(moved, 1, playerHash(call.db, call.fields.text("mk")));
  moved.bind(2, call.now);
  moved.bind(3, call.settings.limits.movedOwedDays);
  if (moved.executeStep()) {
    const std::int64_t from = moved.getColumn(0).getInt64();
    const std::string at = moved.getColumn(1).getString();
    moved.reset();
    notFound.session = openSession(call.db, from, call.now, at);
    notFound.writesStand = true;
  } else {
    moved.reset();
  }
  return notFound;
}

// The account kept under the transfer key moves to the caller's game-services id. The key it came with is
// spent: the account gets a new one, which only its next load tells, and every session of the device it
// left ends, so that one record never has two writers and a key seen once moves nothing again.
Reply keyChange(Call& call) {
  const std::string& playerId = call.fields.text("mk");
  const auto owned = accountOf(call.db, playerId);
  auto& find = call.db.statement("SELECT uid FROM accounts WHERE transfer_key = ?");
  find.bind(1, call.fields.text("lk"));
  if (!find.executeStep()) {
    // A transfer sent again after its answer was lost finds the account it moved (the caller's id is what
    // the key check lets in by anyway).
    if (owned) return signedIn(ok(), call, *owned);
    return error("KeyNotFound");
  }
  const std::int64_t uid = find.getColumn(0).getInt64();
  if (owned && *owned != uid) return error("Exist");

  // The device it leaves is remembered for a while (keyCheck); the oldest such memories go first.
  auto& expire = call.db.statement("DELETE FROM moves WHERE at < datetime(?, '-' || ? || ' days')");
  expire.bind(1, call.now);
  expire.bind(2, call.settings.limits.movedOwedDays);
  expire.exec();
  auto& left = call.db.statement(
      "INSERT OR REPLACE INTO moves(player, uid, at) SELECT player, uid, ? FROM accounts WHERE uid = ?");
  left.bind(1, call.now);
  left.bind(2, uid);
  left.exec();
  // The device it comes to is no longer one it left.
  auto& back = call.db.statement("DELETE FROM moves WHERE player = ?");
  bindBytes(back, 1, playerHash(call.db, playerId));
  back.exec();

  auto& move = call.db.statement("UPDATE accounts SET player = ?, transfer_key = ? WHERE uid = ?");
  bindBytes(move, 1, playerHash(call.db, playerId));
  move.bind(2, freshTransferKey(call.db));
  move.bind(3, uid);
  move.exec();
  endSessions(call.db, uid, call.now);
  return signedIn(ok(), call, uid);
}

// A name that is no boutique's (blank, with an invisible character, or of mixed scripts) is answered as a
// name in use: the game then asks for another, as it does for a name taken.
Reply nameCheck(Call& call) {
  const auto name = boutiqueName(call.fields.text("un"));
  return !name || nameTaken(call.db, *name) ? answer("Exist") : ok();
}

Reply accountMake(Call& call) {
  const auto name = boutiqueName(call.fields.text("un"));
  const std::string& playerId = call.fields.text("mk");
  Reply made = ok();
  made.body["message"] = "success";
  // A creation sent again after its answer was lost finds the account it made.
  if (const auto uid = accountOf(call.db, playerId)) return signedIn(made, call, *uid);
  const Limit perAddress{"new account", By::Address, call.settings.limits.accountsPerAddressHour, 3600};
  if (reached(call, perAddress)) return error("TryLater");
  if (!name || nameTaken(call.db, *name)) return error("Exist_Uname");

  const std::string transferKey = freshTransferKey(call.db);
  auto& insert = call.db.statement(
      "INSERT INTO accounts(player, name, transfer_key, created, folded, looks) VALUES(?, ?, ?, ?, ?, ?)");
  bindBytes(insert, 1, playerHash(call.db, playerId));
  insert.bind(2, *name);
  insert.bind(3, transferKey);
  insert.bind(4, call.now);
  insert.bind(5, nameKey(*name));
  insert.bind(6, nameLookKey(*name));
  insert.exec();
  const std::int64_t uid = call.db.handle().getLastInsertRowid();
  createRecord(call.db, uid);
  counted(call, perAddress);
  return signedIn(made, call, uid);
}

// A rename, asked with the account's own transfer key so that only its holder renames it. The record then
// says the boutique has been renamed, which ends the offer of the one rename for gold.
Reply nameChange(Call& call) {
  auto& find = call.db.statement("SELECT name, transfer_key FROM accounts WHERE uid = ?");
  find.bind(1, call.uid);
  if (!find.executeStep()) return error("NotFound");
  if (find.getColumn(1).getString() != call.fields.text("ky")) return error("NotMatch");
  // Another spelling of the boutique's own name is its to take; the very same name would change nothing.
  const auto name = boutiqueName(call.fields.text("nm"));
  if (!name || *name == find.getColumn(0).getString() || nameTaken(call.db, *name, call.uid))
    return error("Exist");
  auto& rename = call.db.statement("UPDATE accounts SET name = ?, folded = ?, looks = ? WHERE uid = ?");
  rename.bind(1, *name);
  rename.bind(2, nameKey(*name));
  rename.bind(3, nameLookKey(*name));
  rename.bind(4, call.uid);
  rename.exec();
  writeValue(call.db, call.uid, "isShopNameChangeNum", "1");
  return ok();
}

}  // namespace backend
