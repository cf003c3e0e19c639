// The coupon ("coupon", "couponsaving", "couponreceivedone") and the daily keyword ("dailykeyword",
// "dailykeywording", "dailykeywordreceivedone"): a code typed in, checked by the server, and its reward.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {
struct mainclip;
}

namespace hub {

// What a coupon of one kind gives; brooches carry the reason the wallet records with them.
struct CouponBundle {
  std::int64_t brooch = 0;
  std::string_view reason;
  std::int64_t passion = 0, luck = 0, gold = 0, shopPoint = 0;
};
// The bundle of coupon kind 1..17; nothing for any other kind.
CouponBundle couponBundle(int kind);

// The words of a refusal of the coupon or the keyword, by the server's message; "" leaves the error line
// empty. A message the game does not know, or no message, has the general words.
std::string_view couponRefusalKey(std::string_view message);
std::string_view keywordRefusalKey(std::string_view message);

void addCouponDialogs(game::mainclip& game);

// The checks, sent from the dialogs' wait frames: the coupon with its fixed log text, and the keyword.
void zgQuillaModeCouponCheck(game::mainclip& game, const std::string& code);
void zgQuillaModeEventCodeCheck(game::mainclip& game, const std::string& keyword);

}  // namespace hub
