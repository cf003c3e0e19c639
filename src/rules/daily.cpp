/*
 * Counts what the player did today and renews the daily allowances when the server date is no
 * longer that of the last bonus save. Both dates are cut from their texts by the same helper, so
 * they compare as plain digits.
 */
#include "rules/daily.h"

#include <string>
#include <string_view>

#include "game/local_store.h"
#include "game/mainclip.h"
#include "server/daily_count.h"

namespace rules {

namespace {

// Characters [pos, pos + n) of a date and time text; what there is of them in a short one.
std::string part(std::string_view text, std::size_t pos, std::size_t n) {
  // substr throws when pos lies past the end, so a short text gives "" here instead.
  return pos < text.size() ? std::string(text.substr(pos, n)) : std::string();
}

}  // namespace

std::string dayOf(std::string_view dateTime) {
  return part(dateTime, 0, 4) + part(dateTime, 5, 2) + part(dateTime, 8, 2);
}

void dailyCountPlusProc(game::mainclip& game, int kind) {
  if (kind == 1) ++game.adverCountNum;
  if (kind == 2) ++game.eventCountNum;
  if (kind == 3) ++game.questCountNum;
  server::zgQuillaModeDailyCountSave(game, kind);
}

void currentDateCheck(game::mainclip& game) {
  const std::string_view now = game.currentDBTime;
  game.currentYear = part(now, 0, 4);
  game.currentMonth = part(now, 5, 2);
  game.currentDay = part(now, 8, 2);
  // The date fields are filled before this return, so they are current on an unchanged day too. An
  // empty save date gives "", which differs from a full date.
  if (game.currentYear + game.currentMonth + game.currentDay == dayOf(game.isSaveDateString)) return;
  game::saveQuillaModeClothChangeNum(game, 10);
  if (game.isEventNum == 1) game::saveQuillaModeEventNum(game, 1);
}

}  // namespace rules
