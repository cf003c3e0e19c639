// The tables that gain rows from a player's own calls keep at most so many rows a player (the settings'
// `limits`), the oldest going as new ones come, so that no account, however busy, grows the database without
// end. The ledger keeps so many of each currency call. No trim removes a row that a rule still reads to grant
// or refuse: the brooch spends that may yet pay a board's skip stay, however old; every other rule reads
// rows that are among a player's newest (of today and yesterday, the active quest, the open and the away
// board), which the trim, never taking more than a sixteenth of the bound, does not reach. A new row costs
// nothing more than its own writing until the rows the server has seen added could pass the bound: then the
// player's rows are counted by their index, and past the bound the oldest go, a batch at once, so that the
// count and the trim come once every so many rows. Rows that a database written before the bound holds are
// counted at the player's first new row and trimmed down to the bound, no further.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "backend/call.h"

namespace backend {

// Each table, where its rows are written, and which of them a rule reads.
enum class Kept : std::uint8_t {
  Ledger,     // currency changes, by currency call (currency.cpp); a board's skip reads unused spends
  Quests,     // quests registered (quests.cpp); the done save reads the active one, the newest
  MailTaken,  // mails taken out of the mailbox (mailbox.cpp); a delete sent again reads its own
  Pickups,    // pick-ups of a boutique and day (visits.cpp); today's and yesterday's are read
  VisitLog,   // visits logged (visits.cpp); today's and yesterday's are read
  Daily,      // the daily counters, a row a kind and day (daily.cpp); today's are read
  Keywords,   // days the keyword was given (coupons.cpp); today's is read
  Adverts,    // adverts placed (boards.cpp); the board reads those running, at most a week's
  Boards,     // delivery boards registered, with their orders and units (deliveries.cpp); the open and the
              // away board are read, and a gift mail takes its recipient's oldest unit owed one, so that
              // the units owed are their newest
  Mail,       // the delivery gifts waiting in a mailbox (deliveries.cpp); taking one out reads it
};

// Tells that `owner` has one row more in `table` (of the ledger: of the currency call `endpoint`); past the
// bound, the oldest of theirs go.
void keptRowAdded(Call& call, Kept table, std::int64_t owner, std::string_view endpoint = {});

// A call's or a transaction's rows undone take back what was reckoned of them (a trim undone leaves the rows
// it dropped): the tables it touched are counted afresh at their next row. `keptMark` is taken as a call
// begins; `keptUndone` forgets what was reckoned since a mark (0: since the transaction began) and
// `keptCommitted` keeps it.
std::size_t keptMark(Database& db);
void keptUndone(Database& db, std::size_t mark);
void keptCommitted(Database& db);

}  // namespace backend
