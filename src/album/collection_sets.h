// What the collection shows of a tab and a set (the tab's cloth type is data::collectionTabType): the strip
// frame that names its sets, how many sets it has, where a set begins and how many of its costumes show.
#pragma once

namespace game {
struct mainclip;
}

namespace album {

// The strip frame that names the tab's sets (0 for tab 5).
int collectionStripFrame(int tab);
// The sets of a tab (0 for tab 5).
int collectionSetCount(int tab);
// The catalogue number at position 1 of set `set` of a tab, or 0 for no such set.
int collectionSetFirstNumber(int tab, int set);
// The costumes that set `set` of a tab shows: its size, less the theme set's reward costume (its tenth)
// until the reward has been received; 0 for no such set.
int collectionSetShownCount(const game::mainclip& game, int tab, int set);
// Every costume of types 2, 3 and 4 is held, the theme sets' reward costumes too.
bool collectionWholeHeld(const game::mainclip& game);

}  // namespace album
