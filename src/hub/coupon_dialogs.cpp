#include "hub/coupon_dialogs.h"

#include "game/mainclip.h"
#include "game/popup.h"
#include "server/link.h"

namespace hub {

void addCouponDialogs(game::mainclip&) {}

}  // namespace hub
