// The device's events: the app going to the background and coming back, and its keys.
#pragma once

namespace game {

struct mainclip;

enum class Key { Back, Menu, Search, Enter, Other };

void onActivate(mainclip& game);
void onDeactivate(mainclip& game);
// Returns true when the key's default action is suppressed.
bool _onKeyDown(mainclip& game, Key key);

}  // namespace game
