// The boutique's rename, bought on the options screen for brooches or, once, for gold: the two prices,
// the request and what its answer does. Nothing is charged before the server has taken the new name.
#pragma once

#include <cstdint>
#include <string>

namespace game {
struct mainclip;
}

namespace hub {

inline constexpr std::int64_t renameBroochPrice = 30;
inline constexpr std::int64_t renameGoldPrice = 30000;
inline constexpr int renameByBrooch = 1;  // boutiqueNameChangePriceTyp
inline constexpr int renameByGold = 2;

// The host waits on "namechanging" while the server takes `name` for the signed-in account.
void boutiqueNameChangeProc(game::mainclip& game, const std::string& name);
// The request: the account's transfer key and the new name. Its "ok" charges the price chosen, names the
// boutique and shows "namechangedone"; a refusal returns to "namechange" with its reason.
void zgQuillaModeNameCheangeSave(game::mainclip& game, const std::string& key, const std::string& name);
// After a full load: a rename whose answer never came is charged when the record carries its name.
void renameOwedSettle(game::mainclip& game);

}  // namespace hub
