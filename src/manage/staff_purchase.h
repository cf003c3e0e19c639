// What the staff screen's hires, line-ups and line purchases do: pay, hold and seat the person, save, and
// after the save has answered, the end step that tries the stories, ends a story's offer, reseats a running
// day's staff and refreshes the screen.
#pragma once

namespace game {
struct mainclip;
}

namespace manage {

void staffEmployProc(game::mainclip& game);
void staffEmployEnd(game::mainclip& game);
void staffInfoSaveProc(game::mainclip& game, int place);  // 1 store, 2 atelier
void atelierLineAddProc(game::mainclip& game);

}  // namespace manage
