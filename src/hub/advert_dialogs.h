// The player's advert on the shared board: "adver" (the text and its length), the confirmation
// "adverpopup", the wait "advering" and "adverend"; and the registration call whose reply leads on.
#pragma once

#include <string>

namespace game {
struct mainclip;
}

namespace hub {

// The rows of the check mark of "adver", one for each length of advert.
inline constexpr double adverCheckY[] = {219, 279, 339};

// True when `text` is no advert: nothing typed, blanks only, or one of the two prompts the field may be left holding.
bool adverTextMissing(const game::mainclip& game, const std::string& text);

void addAdvertDialogs(game::mainclip& game);

// The registration: the player's number, the length as its number and the text. Its "ok" charges the price
// held in adverUseBroochNum, shows "adverend" and loads the board again; any refusal returns to "adver"
// with its reason and charges nothing.
void zgQuillaModeAdRegistrationSave(game::mainclip& game, int length, const std::string& text);

}  // namespace hub
