// Coupons and the day's keyword, both as the settings file has them: a code it does not list, or a keyword
// on a day it offers none, is refused. Each redemption is written down so that it is given only once (once a
// player, or once a player a day). Wrong codes and keywords are counted by account and by address: past the
// limit of the settings, every try is refused, a right one too, until the window of the first one closes.
#include "backend/daily.h"
#include "backend/handlers.h"
#include "backend/kept.h"
#include "backend/limits.h"

namespace backend {

namespace {

bool couponUsed(Call& call, const Coupon& coupon) {
  auto& used =
      call.db.statement(coupon.once ? "SELECT 1 FROM coupon_uses WHERE uid = ? AND code = ?"
                                    : "SELECT 1 FROM coupon_uses WHERE uid = ? AND code = ? AND day = ?");
  used.bind(1, call.uid);
  used.bind(2, coupon.code);
  if (!coupon.once) used.bind(3, serverDay(call.now));
  return used.executeStep();
}

struct Failures {
  Limit byAccount, byAddress;
};

Failures failures(const Call& call, std::string_view what, std::int64_t perAccount, std::int64_t perAddress) {
  const std::int64_t seconds = call.settings.limits.failureMinutes * 60;
  return {{what, By::Account, perAccount, seconds}, {what, By::Address, perAddress, seconds}};
}

bool lockedOut(Call& call, const Failures& f) {
  return reached(call, f.byAccount) || reached(call, f.byAddress);
}

void failed(Call& call, const Failures& f) {
  counted(call, f.byAccount);
  counted(call, f.byAddress);
}

}  // namespace

Reply couponUse(Call& call) {
  const std::string_view typed = trimmed(call.fields.text("cp"));
  if (typed.empty()) return error("NotInputParameter");
  const Limits& limits = call.settings.limits;
  const Failures tries =
      failures(call, "wrong coupon", limits.couponFailuresPerAccount, limits.couponFailuresPerAddress);
  if (lockedOut(call, tries)) return error("MaxUseDailycoupon");
  const Coupon* coupon = call.settings.coupon(typed);
  // A code that is listed but switched off tells a guesser as much as a right one: it counts as wrong.
  if (!coupon || !coupon->enabled) {
    failed(call, tries);
    return error(coupon ? "UnableCoupon" : "NotFoundCoupon");
  }
  if (couponUsed(call, *coupon)) return error(coupon->once ? "ExistUsecoupon" : "ExistUseDailycoupon");

  auto& use = call.db.statement("INSERT INTO coupon_uses(code, uid, day, at, note) VALUES(?, ?, ?, ?, ?)");
  use.bind(1, coupon->code);
  use.bind(2, call.uid);
  use.bind(3, serverDay(call.now));
  use.bind(4, call.now);
  use.bind(5, call.fields.text("lg"));
  use.exec();
  // Only a coupon's latest use is ever read (once a player, or once a player a day): the earlier days' go,
  // so that a player keeps a row a coupon of the settings.
  auto& earlier = call.db.statement("DELETE FROM coupon_uses WHERE uid = ? AND code = ? AND day < ?");
  earlier.bind(1, call.uid);
  earlier.bind(2, coupon->code);
  earlier.bind(3, serverDay(call.now));
  earlier.exec();
  Reply reply = ok();
  reply.body["cType"] = coupon->kind;
  return reply;
}

Reply keywordUse(Call& call) {
  const std::string_view typed = trimmed(call.fields.text("kw"));
  if (typed.empty()) return error("NotInputParameter");
  if (!call.settings.keywordOffered()) return error("NotOpen");
  const Limits& limits = call.settings.limits;
  const Failures tries =
      failures(call, "wrong keyword", limits.keywordFailuresPerAccount, limits.keywordFailuresPerAddress);
  if (lockedOut(call, tries)) return error("TryLater");
  auto& given = call.db.statement("SELECT 1 FROM keyword_uses WHERE uid = ? AND day = ?");
  given.bind(1, call.uid);
  given.bind(2, serverDay(call.now));
  if (given.executeStep()) return error("Exist");
  if (!sameCode(typed, call.settings.keyword)) {
    failed(call, tries);
    return error("NotSame");
  }

  auto& use = call.db.statement("INSERT INTO keyword_uses(uid, day, at) VALUES(?, ?, ?)");
  use.bind(1, call.uid);
  use.bind(2, serverDay(call.now));
  use.bind(3, call.now);
  use.exec();
  keptRowAdded(call, Kept::Keywords, call.uid);
  return ok();
}

}  // namespace backend
