// The gift mail: one mail written into another player's mailbox. The delivery boards send one to every
// participant entry when a board is complete; the mailbox of a later step reuses it.
// It goes once: a gift whose request was lost is never sent again (the connection error opens instead).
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
// type, amount and title. The sender's own number is not sent. A lost request is not sent again: the
// connection error opens at once. An "ok" lets the map ask for the player's own mailbox once more.
void zgQuillaModeGiftboxRegistrationSave(game::mainclip& game, const std::string& recipient,
                                         const std::string& typ, const std::string& subTyp,
                                         const std::string& amount, const std::string& title);

}  // namespace server
