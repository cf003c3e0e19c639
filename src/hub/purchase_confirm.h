// What the confirm button of every purchase dialog does with its price: covered, the host moves to the
// dialog's wait frame, the purchase runs and effect 2 plays; short, the screen that asked is noted for the
// shortage dialogs, the host moves to the shortage dialog of the price's currency, nothing is paid and
// effect 1 plays.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/types.h"

namespace game {
struct mainclip;
}
namespace stage {
class Clip;
}

namespace hub {

// `shopPrev`: what `shopPrevNum` becomes on a shortage (3 decoration, 4 staff, 5 shop), none to keep it.
// Returns whether the purchase ran.
bool purchaseConfirm(game::mainclip& game, data::RewardKind currency, std::int64_t price,
                     std::optional<int> shopPrev, const std::string& waitFrame,
                     const std::function<void()>& buy);

// Arms a purchase dialog's yes: shown on arrival, it hides on a press that `confirm` takes (true), so a
// second tap pays nothing more; a press it does not take (false) leaves it shown.
void armPurchaseYes(game::mainclip& game, stage::Clip& yes, std::function<bool()> confirm);

// A wait whose save the server refused or answered broken shows its notice `mc_fail<n>` over its card,
// whose OK (`btn_yes<n>`) runs `done`. False, showing nothing, while the pop-up stands on another frame; a
// second failure leaves the notice as it is.
bool purchaseWaitFail(game::mainclip& game, const std::string& wait, const std::string& n,
                      std::function<void(game::mainclip&)> done);

}  // namespace hub
