// Mails that reach a mailbox from the server's side (rewards the operator gives, and the play scripts' own).
#pragma once

#include <cstdint>
#include <string>

#include "backend/database.h"

namespace backend {

struct Mail {
  std::int64_t uid = 0;  // whose mailbox
  int typ = 0, subtyp = 0;
  std::int64_t reward = 0;
  std::string title;
};

// Puts the mail into its mailbox and gives its serial.
std::int64_t postMail(Database& db, const Mail& mail, const std::string& now);

}  // namespace backend
