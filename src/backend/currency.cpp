// The currency calls: a gain adds an amount of 0 or more to a balance and a spend one of 0 or less, answered
// with the new total. A spend the balance cannot pay, or a gain past the bound on totals, is refused with the
// total as it stays, so that the game shows what the server holds. Every change goes into the ledger.
#include <algorithm>

#include "backend/handlers.h"
#include "backend/kept.h"
#include "backend/player_record.h"
#include "record/currencies.h"
#include "record/totals.h"

namespace backend {

namespace {

// No rule of the game moves more than this in one call; a larger amount is refused as out of range.
constexpr std::int64_t largestAmount = 1'000'000'000'000;

const record::Currency& currencyOf(std::string_view endpoint) {
  return *std::find_if(std::begin(record::currencies), std::end(record::currencies),
                       [&](const record::Currency& c) { return c.gain == endpoint || c.spend == endpoint; });
}

Reply refused(const record::Currency& currency, std::int64_t balance) {
  Reply reply = error("NotValueScope");
  reply.body[std::string(currency.total)] = balance;
  return reply;
}

}  // namespace

Reply currencyChange(Call& call) {
  const record::Currency& currency = currencyOf(call.endpoint);
  const bool gain = call.endpoint == currency.gain;
  const std::int64_t amount = call.fields.number(currency.amount);
  // A balance stored below 0 or past the bound before both were kept counts as its nearest end.
  const std::int64_t balance = readNumber(call.db, call.uid, currency.balance);
  if ((gain ? amount < 0 : amount > 0) || amount > largestAmount || amount < -largestAmount)
    return refused(currency, balance);
  // Nothing moves: the balance is told as it is, and the ledger, which a stranger's free calls would
  // otherwise grow, is left alone.
  if (amount == 0) {
    Reply reply = ok();
    reply.body[std::string(currency.total)] = balance;
    return reply;
  }
  const std::int64_t total = balance + amount;  // both within the bound: no overflow
  if (!record::counted.holds(total)) return refused(currency, balance);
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
  keptRowAdded(call, Kept::Ledger, call.uid, call.endpoint);

  Reply reply = ok();
  reply.body[std::string(currency.total)] = total;
  return reply;
}

}  // namespace backend
