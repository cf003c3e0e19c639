// The steps that start several saves and go on when enough have answered: the day close counts the "ok"
// replies of the saves it started itself (not those a level-up sends meanwhile); an area move completes on
// the third "ok" of its four saves, whoever sent them, once the facility save and the cloth save are among
// them: a move whose new area or local designs the server never took is not charged.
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
// The kinds of save that an area move counts.
enum class AreaMoveSave { ShopInfo, Cloth, Achieve };

// While the day close is being saved a counted save's "ok" only counts for it (when it is one of the close's
// own): true then, and the reply runs none of its other follow-ups.
bool dayCloseSaving(game::mainclip& game, const Request& sent);
// An "ok" reply of a call kind that the area move counts.
void countForAreaMove(game::mainclip& game, AreaMoveSave save);
// A reply of such a kind that cannot be used. The move may still complete on the two achievement saves' one
// answer; a failed facility or cloth save, or a second failed achievement save, leaves it short for ever,
// and the connection error opens.
void areaMoveSaveFailed(game::mainclip& game, AreaMoveSave save);

}  // namespace server
