// Area moves: the map's dialogs of the next area (its requirements and the move), of an area further ahead
// and of a branch left behind; the move itself, charged only once the server has saved it.
#pragma once

#include <cstdint>

namespace game {
struct mainclip;
}

namespace hub {

class MapScreen;

// What the move into the area after the current one asks: the level, the price (a gold price halved while
// a story's offer stands) and, when leaving areas 10 to 17, 100 made of each of their local designs.
struct AreaMoveCheck {
  int level = 0;
  int priceTyp = 0;  // 1 brooches, 2 gold
  std::int64_t price = 0;
  bool levelMet = false;
  bool moneyMet = false;
  bool clothAsked = false;
  bool clothMet = true;
  bool met() const { return levelMet && moneyMet && clothMet; }
};
AreaMoveCheck areaMoveCheck(const game::mainclip& game);

// The confirmed move: the area up, achievement 4 by the area reached, the area's local designs; its four
// saves are counted by the server room, which calls areaMoveCheckDoneProc.
void areaMovingProc(game::mainclip& game);
// The move's saves are in: the price is charged and the end dialog shows.
void areaMoveCheckDoneProc(game::mainclip& game);

// Registers "areamove", "areainfo", "branch", "areamovepopup", "areamoving" and "areamoveend" with the host.
void addAreaDialogs(game::mainclip& game, MapScreen& map);

}  // namespace hub
