// The server day: the three counters of what the player did today, which the server keeps per day and the
// full load brings back, and the date change at the start of play.
#pragma once

#include <string>
#include <string_view>

namespace game {
struct mainclip;
}

namespace rules {

// Kind 1 a rewarded video watched, 2 a map event object taken, 3 a quest finished. The save goes out for
// any kind; another kind counts nothing.
void dailyCountPlusProc(game::mainclip& game, int kind);

// Takes today's server date from the full load's time. On a day other than that of the last daily bonus
// save (or when there never was one), the costume draw's free changes are 10 again and, while an event
// runs, its notice is shown again.
void currentDateCheck(game::mainclip& game);

// Year, month and day of a date and time text ("2027-03-05 09:05:07"), as eight digits ("20270305"); what
// there is of them in a shorter text, "" for "".
std::string dayOf(std::string_view dateTime);

}  // namespace rules
