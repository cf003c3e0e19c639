// The mailbox's own calls and rules: a mail's reward line and grant by its type and sub type, and the
// delete of a received mail. The list load is the server room's (it serves the map too).
#pragma once

#include <cstdint>
#include <string>

namespace game {
struct mainclip;
}

namespace social {

// The reward line of a mail in the player's language; "" for a type and sub type that have none.
std::string mailRewardText(const game::mainclip& game, const std::string& typ, const std::string& subTyp,
                           const std::string& amount);
// Grants mail i of the cache (the brooch reason names the way it was received) and sends its delete.
void mailGrantProc(game::mainclip& game, std::size_t i, const char* broochReason);
// zgQuillaModeGiftboxDeleteSave (func_No41).
void zgQuillaModeGiftboxDeleteSave(game::mainclip& game, const std::string& serial);

}  // namespace social
