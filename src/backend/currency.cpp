// The currency calls: a signed amount added to a balance, answered with the new total. A spend may leave the
// total below 0; the game then sends the missing amount back as a gain. Every change goes into the ledger.
#include <algorithm>
#include <limits>

#include "backend/handlers.h"
#include "backend/player_record.h"
#include "record/currencies.h"

namespace backend {

namespace {

// No rule of the game moves more than this in one call; a larger amount is refused as out of range.
constexpr std::int64_t largestAmount = 1'000'000'000'000;

const record::Currency& currencyOf(std::string_view endpoint) {
  return *std::find_if(std::begin(record::currencies), std::end(record::currencies),
                       [&](const record::Currency& c) { return c.gain == endpoint || c.spend == endpoint; });
}

}  // namespace

Reply currencyChange(Call& call) {
  const record::Currency& currency = currencyOf(call.endpoint);
  const std::int64_t amount = call.fields.number(currency.amount);
  const std::int64_t balance = readNumber(call.db, call.uid, currency.balance);
  if (amount > largestAmount || amount < -largestAmount) return error("NotValueScope");
  if ((amount > 0 && balance > std::numeric_limits<std::int64_t>::max() - amount) ||
      (amount < 0 && balance < std::numeric_limits<std::int64_t>::min() - amount))
    return error("NotValueScope");
  const std::int64_t total = balance + amount;
  writeValue(call.db, call.uid, currency.balance, std::to_string(total));

  const bool hasReason = call.endpoint == currency.gain && !currency.reason.empty();
  auto& ledger =
      call.db.statement("INSERT INTO ledger(uid, at, call, amount, total, reason) VALUES(?, ?, ?, ?, ?, ?)");
  ledger.bind(1, call.uid);
  ledger.bind(2, call.now);
  ledger.bind(3, std::string(call.endpoint));
  ledger.bind(4, amount);
  ledger.bind(5, total);
  ledger.bind(6, hasReason ? call.fields.text(currency.reason) : std::string());
  ledger.exec();

  Reply reply = ok();
  reply.body[std::string(currency.total)] = total;
  return reply;
}

}  // namespace backend
