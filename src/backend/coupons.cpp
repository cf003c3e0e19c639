// Coupons and the day's keyword, both as the settings file has them: a code it does not list, or a keyword
// on a day it offers none, is refused. Each redemption is written down so that it is given only once (once a
// player, or once a player a day).
#include "backend/daily.h"
#include "backend/handlers.h"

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

}  // namespace

Reply couponUse(Call& call) {
  const std::string_view typed = trimmed(call.fields.text("cp"));
  if (typed.empty()) return error("NotInputParameter");
  const Coupon* coupon = call.settings.coupon(typed);
  if (!coupon) return error("NotFoundCoupon");
  if (!coupon->enabled) return error("UnableCoupon");
  if (couponUsed(call, *coupon)) return error(coupon->once ? "ExistUsecoupon" : "ExistUseDailycoupon");

  auto& use = call.db.statement("INSERT INTO coupon_uses(code, uid, day, at, note) VALUES(?, ?, ?, ?, ?)");
  use.bind(1, coupon->code);
  use.bind(2, call.uid);
  use.bind(3, serverDay(call.now));
  use.bind(4, call.now);
  use.bind(5, call.fields.text("lg"));
  use.exec();
  Reply reply = ok();
  reply.body["cType"] = coupon->kind;
  return reply;
}

Reply keywordUse(Call& call) {
  const std::string_view typed = trimmed(call.fields.text("kw"));
  if (typed.empty()) return error("NotInputParameter");
  if (!call.settings.keywordOffered()) return error("NotOpen");
  auto& given = call.db.statement("SELECT 1 FROM keyword_uses WHERE uid = ? AND day = ?");
  given.bind(1, call.uid);
  given.bind(2, serverDay(call.now));
  if (given.executeStep()) return error("Exist");
  if (!sameCode(typed, call.settings.keyword)) return error("NotSame");

  auto& use = call.db.statement("INSERT INTO keyword_uses(uid, day, at) VALUES(?, ?, ?)");
  use.bind(1, call.uid);
  use.bind(2, serverDay(call.now));
  use.bind(3, call.now);
  use.exec();
  return ok();
}

}  // namespace backend
