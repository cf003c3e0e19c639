// The player's record in the game's state: every key of the record table bound by its state field's name,
// and the new-game value of each.
#pragma once

#include <string>

namespace record {
struct Key;
}

namespace game {

struct mainclip;

// The state field that a record key fills ("uid" fills `myUid`, "Env3" fills `eventNum3`).
std::string stateFieldOf(const record::Key& key);
void bindRecordFields(mainclip& game);
// Every field that the record fills takes its new-game value.
void recordNewGameSet(mainclip& game);

}  // namespace game
