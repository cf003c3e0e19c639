/*
 * Keeps the player's progress counters and sells further atelier lines, changing the lists in the
 * game object first and then sending them to the server as joined text. Counter changes end in one
 * save of the whole list, while the count of clothes made changes in memory only. A line purchase
 * runs in a fixed order: spend, prepare the undo, change the staff lists, save them, then raise
 * and save the line count.
 */
#include "rules/achievements.h"

#include <algorithm>
#include <string>

#include "data/limits.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "rules/wallet.h"
#include "server/achieve_save.h"
#include "server/deco_staff_save.h"
#include "server/facility_save.h"
#include "server/holdings_save.h"

namespace rules {

namespace {

// Kinds count from 1, so kind 3 on an empty list grows it to three entries and raises the last.
// Saving is left to the caller, which lets two raises share one save.
void add(game::mainclip& game, int kind, std::int64_t amount) {
  auto& counters = game.achieveProgressNumArray;
  if (kind < 1) return;
  if (counters.size() < static_cast<std::size_t>(kind)) counters.resize(kind, 0);
  counters[kind - 1] = static_cast<int>(counters[kind - 1] + amount);
}

void saveCounters(game::mainclip& game) {
  server::zgQuillaModeAchieveInfoSave(
      game, {{"achieveProgressNumArray", game::joinList(game.achieveProgressNumArray)}});
}

// Unlike a kind, `index` counts from 0; marking an entry twice leaves it 1.
void mark(std::vector<int>& list, std::size_t index) {
  if (list.size() <= index) list.resize(index + 1, 0);
  list[index] = 1;
}

}  // namespace

void researchProgressPlusProc(game::mainclip& game, int kind, std::int64_t amount) {
  add(game, kind, amount);
  saveCounters(game);
}

void researchProgressPlusProc2(game::mainclip& game, int kind1, std::int64_t amount1, int kind2,
                               std::int64_t amount2) {
  add(game, kind1, amount1);
  add(game, kind2, amount2);
  saveCounters(game);
}

// Takes back amounts raised earlier, stopping at 0: a counter of 3 less 5 becomes 0. A kind
// outside the list is skipped and never grows it.
void researchProgressUndoProc(game::mainclip& game, const std::vector<std::pair<int, std::int64_t>>& raised) {
  if (raised.empty()) return;
  auto& counters = game.achieveProgressNumArray;
  for (const auto& [kind, amount] : raised)
    if (kind >= 1 && static_cast<std::size_t>(kind) <= counters.size())
      counters[kind - 1] = static_cast<int>(std::max<std::int64_t>(0, counters[kind - 1] - amount));
  saveCounters(game);
}

void atelierLineAddProc(game::mainclip& game) {
  const int line = game.atelierWorkLineMaxNum + 1;  // 2 or 3
  // With three lines already held, this returns before anything is spent.
  if (line < 2 || line > 3) return;
  if (game.messageMC && game.isMessageNum == 1) game.messageMC->moveTo("atelierlineadding");
  const data::Price price = line == 2 ? data::inGold(data::currentAtelierLineAddGoldNum)
                                      : data::inBrooches(data::currentAtelierLineAddBroochNum);
  purchaseSpendProc(game, static_cast<int>(price.typ), price.amount);
  // A line whose workers the server refuses to keep is taken back, its count saved again as it was (its
  // own save may have been kept), and its price returned.
  game.purchaseRefusedUndo = [line, price, cutting = game.atelierStaffHoldArray1,
                              sewing = game.atelierStaffHoldArray2, decoration = game.atelierStaffHoldArray3,
                              seats = game.atelierStaffEmployArray](game::mainclip& g) {
    // These lists are copies captured before the marks below, so the undo has to be built before
    // the lists change.
    g.atelierStaffHoldArray1 = cutting;
    g.atelierStaffHoldArray2 = sewing;
    g.atelierStaffHoldArray3 = decoration;
    g.atelierStaffEmployArray = seats;
    g.atelierWorkLineMaxNum = line - 1;
    server::zgQuillaModeShopInfoSave(g, {{"atelierWorkLineMaxNum", std::to_string(line - 1)}});
    purchaseRefundProc(g, static_cast<int>(price.typ), price.amount);
  };
  // The new line's number is marked held in each of the three crafts, and its seats take worker 1.
  for (auto* held :
       {&game.atelierStaffHoldArray1, &game.atelierStaffHoldArray2, &game.atelierStaffHoldArray3})
    mark(*held, static_cast<std::size_t>(line - 1));
  for (int seat = 3 * (line - 1); seat < 3 * line; ++seat) mark(game.atelierStaffEmployArray, seat);
  game.atelierStaffLineAddimg = 1;
  server::zgQuillaModeStaffInfoSave(
      game,
      {{"atelierStaffHoldArray1", game::joinList(game.atelierStaffHoldArray1)},
       {"atelierStaffHoldArray2", game::joinList(game.atelierStaffHoldArray2)},
       {"atelierStaffHoldArray3", game::joinList(game.atelierStaffHoldArray3)},
       {"atelierStaffEmployArray", game::joinList(game.atelierStaffEmployArray)}},
      server::purchaseSaveTag);
  game.atelierWorkLineMaxNum = line;
  server::zgQuillaModeShopInfoSave(game, {{"atelierWorkLineMaxNum", std::to_string(line)}});
}

// `made` refers to the list for this type, so the count changes in place. Number 4 on a list of
// two grows it to four and sets the last to 1.
void clothMakeNumPlusProc(game::mainclip& game, int type, int number) {
  auto& made = server::clothHoldList(game, type);
  if (number < 1) return;
  if (made.size() < static_cast<std::size_t>(number)) made.resize(number, 0);
  ++made[number - 1];
}

}  // namespace rules
