// The coupon ("coupon", "couponsaving", "couponreceivedone") and the daily keyword ("dailykeyword",
// "dailykeywording", "dailykeywordreceivedone"): a code typed in, checked by the server, and its reward.
#pragma once

namespace game {
struct mainclip;
}

namespace hub {

void addCouponDialogs(game::mainclip& game);

}  // namespace hub
