// The gift mail: one mail written into another player's mailbox. The delivery boards send one to every
// participant entry when a board is complete; the mailbox of a later step reuses it.
// A gift is owed as a grant is (owed_calls.h): kept on the device from its sending and sent again with its
// request id until the server answers it, so that each player who brought a unit gets it once whatever the
// network loses.
#pragma once

#include <cstdint>
#include <string>

namespace game {
struct mainclip;
}

namespace server {

// The mail of a completed delivery board: the delivery package, which the mailbox turns into its rewards.
inline constexpr const char* deliveryGiftTyp = "100";
inline constexpr const char* deliveryGiftSubTyp = "1";
inline constexpr const char* deliveryGiftAmount = "1";

// zgQuillaModeGiftboxRegistrationSave (func_No40): the recipient's user number and the mail's type, sub
// type, amount and title. The sender's own number is not sent. A lost request goes again under the retry
// rule, and after a kill at the next start. An "ok" lets the map ask for the player's own mailbox once more.
void zgQuillaModeGiftboxRegistrationSave(game::mainclip& game, const std::string& recipient,
                                         const std::string& typ, const std::string& subTyp,
                                         const std::string& amount, const std::string& title);

}  // namespace server
