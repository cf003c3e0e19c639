// Taking a mail out of the mailbox: only the player's own, and a second delete of the same mail (a retry
// whose first answer was lost) is answered as the first was.
#include "backend/mailbox.h"

#include "backend/handlers.h"
#include "backend/kept.h"

namespace backend {

std::int64_t postMail(Database& db, const Mail& mail, const std::string& now) {
  auto& insert =
      db.statement("INSERT INTO mail(uid, typ, subtyp, reward, title, created) VALUES(?, ?, ?, ?, ?, ?)");
  insert.bind(1, mail.uid);
  insert.bind(2, mail.typ);
  insert.bind(3, mail.subtyp);
  insert.bind(4, mail.reward);
  insert.bind(5, mail.title);
  insert.bind(6, now);
  insert.exec();
  return db.handle().getLastInsertRowid();
}

Reply mailDelete(Call& call) {
  const std::int64_t serial = call.fields.number("mn");
  auto& remove = call.db.statement("DELETE FROM mail WHERE sn = ? AND uid = ?");
  remove.bind(1, serial);
  remove.bind(2, call.uid);
  if (remove.exec() == 1) {
    auto& taken = call.db.statement("INSERT OR REPLACE INTO mail_taken(sn, uid, at) VALUES(?, ?, ?)");
    taken.bind(1, serial);
    taken.bind(2, call.uid);
    taken.bind(3, call.now);
    taken.exec();
    keptRowAdded(call, Kept::MailTaken, call.uid);
    return ok();
  }
  auto& before = call.db.statement("SELECT 1 FROM mail_taken WHERE sn = ? AND uid = ?");
  before.bind(1, serial);
  before.bind(2, call.uid);
  return before.executeStep() ? ok() : error("NotFound");
}

}  // namespace backend
