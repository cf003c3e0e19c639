// The steps that start several saves and go on when enough have answered: the day close counts the "ok"
// replies of the saves it started itself (not those a level-up sends meanwhile); an area move completes on
// the third "ok" of its four saves, whoever sent them.
#pragma once

namespace game {
struct mainclip;
}

namespace server {

struct Request;

// The day close starts a save that it waits for: the target rises by one and the next request sent is
// marked as the close's own.
void countDayCloseSave(game::mainclip& game);
// An "ok" reply of a call kind that the day close counts. True when the close took it: it is one of its own
// saves and the close is still waiting.
bool countForDayClose(game::mainclip& game, const Request& sent);
// An "ok" reply of a call kind that the area move counts.
void countForAreaMove(game::mainclip& game);
// A reply of such a kind that cannot be used. The move still completes on three answers of four; a second
// failure leaves it short for ever, and the connection error opens.
void areaMoveSaveFailed(game::mainclip& game);

}  // namespace server
