// The shell's operations: the screen router, the overlay layers and the small helpers that
// every feature uses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stage {
class Clip;
}

namespace game {

struct mainclip;

// Screen router. n is a menu number: 1 map, 3..17; a screen whose feature is not built yet opens nothing.
void menuProc(mainclip& game, int n);
void menuMCOpen(mainclip& game, int n);
void menuMCClose(mainclip& game, int n);

// Overlays: open attaches on top of the layer, shows the opening frame and sets the flag;
// close returns to frame 1, detaches and clears the flag.
void messageMCOpen(mainclip& game, const std::string& name);
void messageMCClose(mainclip& game);
void gameendMCOpen(mainclip& game);
// The first-run intro over the title. Removing it is the overlay's half of its close; the intro's
// own close (hub/intro.h) adds the tutorial's start.
void introMCOpen(mainclip& game);
void introMCRemove(mainclip& game);
void gameendMCClose(mainclip& game);
// The daily bonus over everything but the quit dialog, on its frame "dailybonus".
void dailybonusMCOpen(mainclip& game);
void dailybonusMCClose(mainclip& game);

// A business day's scene is the base (the sales floor, the atelier or a warehouse).
bool dayScene(const mainclip& game);

// Moves the keyboard focus away from any text field, back to the game.
void focus0(mainclip& game);
std::string arrayToStringProc(const std::vector<std::string>& list);
// Removes runs of white space and "|" from the start and the end of every line.
std::string trim(std::string_view text);

// Puts a text clip on its language frame: 1 Korean, 2 English. A device language that is
// neither shows English.
void languageFrame(mainclip& game, stage::Clip& textClip);

}  // namespace game
