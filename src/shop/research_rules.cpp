/*
 * Decides how much passion or luck may go into a research item, and grants its costume once the
 * needs are met. researchInputAmount and the granting method read the selection record in the game
 * object, so researchItemTyp and researchItemNo must be filled before they are called. An input is
 * paid, added to the progress list and then saved. A grant marks the holding before saving it, and
 * the confirmed receipt empties the record.
 */
#include "shop/research_rules.h"

#include <algorithm>

#include "data/research.h"
#include "data/unlocks.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "rules/achievements.h"
#include "rules/wallet.h"
#include "server/holdings_save.h"
#include "server/item_save.h"

namespace shop {

namespace {

using game::mainclip;
using server::ResearchInput;

constexpr int clothType = 3;
constexpr std::int64_t tenInput = 10;
// The story offer on research: while it stands an input counts twice, for this many inputs.
constexpr int offerInputs = 10;
constexpr int storyResearchInput = 64, storyResearchCloth = 65;
constexpr int achieveDesigns = 5, achieveResearched = 8;
constexpr int questPassion = 11, questLuck = 12;

// Items count from 1. A list too short to reach the item reads as 0, so nothing has to be resized
// just to look.
std::int64_t entry(const std::vector<int>& list, int item) {
  return item >= 1 && item <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(item - 1)] : 0;
}

}  // namespace

// A row the tab lacks gives all zeros, and ready() is true for those, so callers that pay or grant
// test the row themselves first.
ResearchProgress researchProgress(const mainclip& game, int tab, int item) {
  const auto row = data::researchRow(tab, item);
  if (!row) return {};
  return {entry(server::researchProgressList(game, tab, ResearchInput::Passion), item),
          entry(server::researchProgressList(game, tab, ResearchInput::Luck), item), row->needPassion,
          row->needLuck};
}

// An item without needs counts as full, which also keeps the division from a zero divisor. With 30
// and 15 put in against needs of 60 and 40, the result is 45.
int researchPercent(const ResearchProgress& p) {
  const std::int64_t need = p.needPassion + p.needLuck;
  if (need <= 0) return 100;
  return static_cast<int>(std::min<std::int64_t>((p.passion + p.luck) * 100 / need, 100));
}

bool researchClothHeld(const mainclip& game, int tab, int item) {
  const auto row = data::researchRow(tab, item);
  return row && entry(server::clothHoldList(game, clothType), row->clothNumber) > 0;
}

std::int64_t researchInputAmount(const mainclip& game, ResearchInput which, bool all) {
  const int tab = game.researchItemTyp, item = game.researchItemNo;
  if (!data::researchRow(tab, item) || researchClothHeld(game, tab, item)) return 0;
  if (game.qmGameLevelNum < data::researchCategoryUnlockLevel(tab)) return 0;
  const ResearchProgress p = researchProgress(game, tab, item);
  // Readiness compares the two sums, while the check on missing further down looks at this
  // currency alone: one side can be full while the item still waits for the other.
  if (p.ready()) return 0;
  const bool passion = which == ResearchInput::Passion;
  const std::int64_t missing = passion ? p.needPassion - p.passion : p.needLuck - p.luck;
  const std::int64_t held = passion ? game.qmPassionNum : game.qmLuckNum;
  if (missing <= 0) return 0;
  // The ten-input is offered from 10 held; with less than 10 missing it fills what is missing.
  if (!all && held < tenInput) return 0;
  // With 7 missing and 8 held, the ten-input gives 0 because fewer than 10 are held, but the
  // all-input gives 7. With 40 missing and 30 held the all-input gives 0: it does not put in a
  // part.
  const std::int64_t amount = all ? missing : std::min(tenInput, missing);
  return held >= amount ? amount : 0;
}

void researchPassionLuckInputProc(mainclip& game, ResearchInput which, int tab, int item,
                                  std::int64_t amount) {
  if (!data::researchRow(tab, item) || amount <= 0) return;
  const bool passion = which == ResearchInput::Passion;
  if (passion)
    rules::passionMinusProc(game, amount);
  else
    rules::luckMinusProc(game, amount);
  std::vector<int>& list = server::researchProgressList(game, tab, which);
  if (static_cast<int>(list.size()) < item) list.resize(static_cast<std::size_t>(item), 0);
  // Taken after the resize, which could move the entries and leave an earlier reference dangling.
  int& put = list[static_cast<std::size_t>(item - 1)];
  std::int64_t added = amount;
  if (game.storyEventDiscountTypNum17 == 1) {
    // The offer doubles what goes in, never past the currency's need, for its ten inputs.
    const ResearchProgress p = researchProgress(game, tab, item);
    const std::int64_t need = passion ? p.needPassion : p.needLuck;
    // With 85 of 100 put in, paying 10 adds 15: double would be 20, but only 15 is missing. The
    // outer max keeps the addition from falling below what was paid.
    added = std::max(amount, std::min(2 * amount, need - put));
    // Each input under the offer uses one of its turns, even when the need left no room to double.
    // The tenth ends the offer and clears the counter.
    if (++game.storyEventDiscountTypNum17_1 >= offerInputs) {
      game.storyEventDiscountTypNum17 = 0;
      game.storyEventDiscountTypNum17_1 = 0;
    }
  }
  put = static_cast<int>(put + added);
  // added and paid differ under the offer: the first is what the progress gained, the second what
  // the player spent.
  server::researchInputSave(
      game, which, item,
      {.tab = tab, .item = item, .added = static_cast<int>(added), .luck = !passion, .paid = amount});
  const int quest = passion ? questPassion : questLuck;
  // The quest is credited with the amount paid, not the doubled one.
  if (game.questTypNum == quest && game.questProgressNumPlus) game.questProgressNumPlus(game, quest, amount);
  if (game.storyEventTyp2Proc) game.storyEventTyp2Proc(game, storyResearchInput);
}

void researchClothGetProc(mainclip& game) {
  const auto row = data::researchRow(game.researchItemTyp, game.researchItemNo);
  // Only a costume whose needs are met, and only once.
  if (!row || researchClothHeld(game, game.researchItemTyp, game.researchItemNo) ||
      !researchProgress(game, game.researchItemTyp, game.researchItemNo).ready())
    return;
  // The wait stands at once: a reply that came during its opening motion would find no wait to end.
  game::messageMCOpen(game, "researchclothgetting");
  game.messageMC->moveTo("researchclothgetting");
  std::vector<int>& held = server::clothHoldList(game, clothType);
  if (static_cast<int>(held.size()) < row->clothNumber)
    held.resize(static_cast<std::size_t>(row->clothNumber), 0);
  // Set before the save, which sends this list, and it makes researchClothHeld true, so another
  // call for the same costume returns at the check above.
  held[static_cast<std::size_t>(row->clothNumber - 1)] = 1;
  game.dataIsClothHoldTypNum = 3;
  server::zgQuillaModeClothHoldInfoSave(game, {{server::clothHoldKey(clothType), game::joinList(held)}});
  // A costume taken again after the server refused it was counted the first time.
  if (game.researchClothCountedNo == row->clothNumber) return;
  game.researchClothCountedNo = row->clothNumber;
  rules::researchProgressPlusProc(game, achieveDesigns, 1);
  rules::researchProgressPlusProc(game, achieveResearched, 1);
  if (game.storyEventTyp2Proc) game.storyEventTyp2Proc(game, storyResearchCloth);
}

void researchClothGetEnd(mainclip& game) {
  // Kept aside because the record is cleared below, while the redraw at the end still needs the
  // item's number.
  const int item = game.researchItemNo;
  // Received: the next costume counts afresh. Refused: it stays counted for the next try.
  if (researchClothHeld(game, game.researchItemTyp, item)) game.researchClothCountedNo = 0;
  game.researchItemTyp = 0;
  game.researchItemNo = 0;
  game.researchItemNeedPassionNum = 0;
  game.researchItemNeedLuckNum = 0;
  game.researchItemActionNum = 0;
  game.researchItemName.clear();
  if (game.researchItemInfoViewProc) game.researchItemInfoViewProc(game, item);
}

}  // namespace shop
