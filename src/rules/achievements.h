// What other features count: the achievement counters (saved whole at once), the atelier's second and
// third production lines, and the made count of a design, which sets its price tier.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace game {
struct mainclip;
}

namespace rules {

// Adds to the counter of an achievement kind (1..20) and sends the whole counter list.
void researchProgressPlusProc(game::mainclip& game, int kind, std::int64_t amount);
// The same for two kinds with one save.
void researchProgressPlusProc2(game::mainclip& game, int kind1, std::int64_t amount1, int kind2,
                               std::int64_t amount2);
// Lowers the counters that a refused purchase raised (kind and amount each), never below 0, with one save;
// nothing when it raised none.
void researchProgressUndoProc(game::mainclip& game, const std::vector<std::pair<int, std::int64_t>>& raised);
// Buys the next atelier line: line 2 for gold, line 3 for brooches, each with its three workers; the dialog
// waits on "atelierlineadding" for the staff save. The dialog has checked the price and the lines owned.
void atelierLineAddProc(game::mainclip& game);
// One more piece made of a design; saved with the day close's holdings.
void clothMakeNumPlusProc(game::mainclip& game, int type, int number);

}  // namespace rules
