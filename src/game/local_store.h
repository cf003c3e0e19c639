// The settings and mirrors this device keeps between runs: the language, the sound switches and
// volumes, the event notice, the costume draw's free changes, the daily counters, the account
// transfer key and the story, quest and tutorial flags. Every setter writes the store at once.
#pragma once

#include <string>
#include <string_view>

#include "game/mainclip.h"

namespace game {

// Fills the 19 fields from the store, once at launch. On a first run (an empty store) they take
// their new-game values and nothing is written; otherwise a key that is missing, or holds what
// its field cannot, gets its new-game value, which the store then keeps.
void zgQuillaModeDataAllLoad(mainclip& game);

void saveQuillaModeKeyInfo(mainclip& game, std::string key);
void saveQuillaModeClothChangeNum(mainclip& game, int changesLeft);
void saveQuillaModeBgSoundNum(mainclip& game, int on);
void saveQuillaModeSoundNum(mainclip& game, int on);
void saveQuillaModeSoundVolumeNum(mainclip& game, double volume);
void saveQuillaModeEffectSoundVolumeNum(mainclip& game, double volume);
void saveQuillaModeEventNum(mainclip& game, int show);
void saveIsGameLanguage(mainclip& game, std::string language);

// After a new account is made: every field but the language, which the player has just chosen,
// goes back to its new-game value, and the store keeps them. A failed write is not an error.
void zgQuillaModeInitSaveData(mainclip& game);

// The five flag lists (storyEventDoneArray[2..4], questDoneArray, tutorialDataInfoArray) are the
// store's own from the load or the reset until the server's record replaces them. A feature that
// sets a flag in one calls saveLocalFlags, which writes those the store still shares.
void saveLocalFlags(mainclip& game);
// The record load has put the server's list in this field: the store keeps its last copy.
void flagListFromServer(mainclip& game, std::string_view key);

}  // namespace game
