// What the staff screen's hires, line-ups and line purchases do: pay, hold and seat the person, save, and
// after the save has answered, the end step that tries the stories, ends a story's offer, reseats a running
// day's staff and refreshes the screen.
#pragma once

#include <vector>

namespace game {
struct mainclip;
}

namespace manage {

void staffEmployProc(game::mainclip& game);
void staffEmployEnd(game::mainclip& game);
void staffInfoSaveProc(game::mainclip& game, int place);  // 1 store, 2 atelier
void atelierLineAddProc(game::mainclip& game);

// Who of a kind 1..5 is hired ("1" at person - 1) in the store (place 1) or the atelier (2); nullptr for
// anything else.
std::vector<int>* staffHoldArray(game::mainclip& game, int place, int kind);
const std::vector<int>* staffHoldArray(const game::mainclip& game, int place, int kind);

}  // namespace manage
