// What research pays and grants: passion or luck put into an item, and the trend costume received once
// its needs are met; with what the research screen decides from: the progress of an item, its percent and
// the amount an input may put in.
#pragma once

#include <cstdint>

namespace game {
struct mainclip;
}
namespace server {
enum class ResearchInput : std::uint8_t;  // passion or luck
}

namespace shop {

// What an item of a tab holds and needs: P and L put in, NP and NL needed (0 for a row the tab lacks).
struct ResearchProgress {
  std::int64_t passion = 0, luck = 0, needPassion = 0, needLuck = 0;
  bool ready() const { return passion + luck >= needPassion + needLuck; }
};
ResearchProgress researchProgress(const game::mainclip& game, int tab, int item);

// The whole percent put in: (P + L) x 100 / (NP + NL), rounded down.
int researchPercent(const ResearchProgress& progress);

// The type-3 costume that item `item` of tab `tab` researches is held (its holding is above 0).
bool researchClothHeld(const game::mainclip& game, int tab, int item);

// What an input of one currency may put into the item of the selection record now: 10 (never past the
// need) or all that is still missing; 0 when nothing may go in: the item is held or ready, its tab is
// locked, nothing of that currency is missing, or the player holds less than the amount.
std::int64_t researchInputAmount(const game::mainclip& game, server::ResearchInput which, bool all);

// Pays the amount, adds it to the item's progress, saves the currency's eight lists and counts it for the
// active quest and the research offer.
void researchPassionLuckInputProc(game::mainclip& game, server::ResearchInput which, int tab, int item,
                                  std::int64_t amount);
// Grants the costume of the selection record: the wait dialog, the holding, its save, the counters.
void researchClothGetProc(game::mainclip& game);
// The receipt confirmed: the selection record empties and the screen redraws the item taken.
void researchClothGetEnd(game::mainclip& game);

}  // namespace shop
