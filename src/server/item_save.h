// The item and research saves: the consumables held and the magazine items owned, and the passion and luck
// put into each research item. The item save's "ok" moves on by shopItemSaveTypNum, which its sender sets.
#pragma once

#include <cstdint>
#include <vector>

#include "server/block_save.h"

namespace game {
struct mainclip;
}  // namespace game

namespace server {

// func_No22 and func_No23 with the fields the sender changed ("" elsewhere).
void zgQuillaModeItemInfoSave(game::mainclip& game, const SaveValues& values);
void zgQuillaModeResearchInfoSave(game::mainclip& game, const SaveValues& values);

// The item save of the consumables alone, or of one magazine page (1..8) alone.
void shopItemHoldSave(game::mainclip& game);
void fashionMagazinePageSave(game::mainclip& game, int page);

// A research input of one item: the eight tabs' passion lists, or their luck lists, and "" for the others.
enum class ResearchInput : std::uint8_t { Passion, Luck };
// What one research input put into its item (tab 0: nothing to take back) and paid for it.
struct ResearchInputTaken {
  int tab = 0, item = 0, added = 0;
  bool luck = false;
  std::int64_t paid = 0;
};
// `taken`: a save that the server refuses takes that input back and returns its currency, so that the
// device holds what the server holds.
void researchInputSave(game::mainclip& game, ResearchInput input, int item,
                       const ResearchInputTaken& taken = {});
// The passion (or luck) list of a research tab 1..8: what has been put into each of its items.
std::vector<int>& researchProgressList(game::mainclip& game, int tab, ResearchInput input);
const std::vector<int>& researchProgressList(const game::mainclip& game, int tab, ResearchInput input);

}  // namespace server
