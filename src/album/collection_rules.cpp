/*
 * Finds the state of a tab's costume set, tests whether the costumes held complete it, and pays a
 * reward that is a costume. A tab leads to one of four done lists in the main object, which hold
 * one state per set. The completeness test stores nothing, so its caller must record the new state
 * in the list and save it.
 */
#include "album/collection_rules.h"

#include <utility>

#include "data/cloth.h"
#include "data/collection.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "server/holdings_save.h"

namespace album {

namespace {

using game::mainclip;

constexpr int themeTab = 4;

bool held(const mainclip& game, int type, int number) {
  const std::vector<int>& list = server::clothHoldList(game, type);
  // Number 0 wraps to a huge index here, but the test of number below comes before its use.
  const auto i = static_cast<std::size_t>(number - 1);
  return number >= 1 && i < list.size() && list[i] > 0;
}

}  // namespace

// Tab 6 keeps its states in list 5, so a tab number can't pick a list directly; 0 means no list.
int collectionDoneListOf(int tab) {
  switch (tab) {
    case 2:
    case 3:
    case 4:
      return tab;
    case 6:
      return 5;
    default:
      return 0;
  }
}

const std::vector<int>* collectionDoneList(const mainclip& game, int tab) {
  switch (collectionDoneListOf(tab)) {
    case 2:
      return &game.collectionDoneArray2;
    case 3:
      return &game.collectionDoneArray3;
    case 4:
      return &game.collectionDoneArray4;
    case 5:
      return &game.collectionDoneArray5;
    default:
      return nullptr;
  }
}

std::vector<int>* collectionDoneList(mainclip& game, int tab) {
  return const_cast<std::vector<int>*>(collectionDoneList(std::as_const(game), tab));
}

// A stored state is 0 to 2; -1 matches none of them, so the screen shows no mark and pays nothing.
int collectionSetState(const mainclip& game, int tab, int set) {
  const std::vector<int>* list = collectionDoneList(game, tab);
  const int type = data::collectionTabType(tab);
  if (!list || set < 1 || set > data::clothSubGroupCount(type)) return -1;
  const auto i = static_cast<std::size_t>(set - 1);
  if (i >= list->size()) return -1;
  const int state = (*list)[i];
  return state >= 0 && state <= 2 ? state : -1;
}

bool collectionSetComplete(const mainclip& game, int tab, int set) {
  const int type = data::collectionTabType(tab);
  const int size = data::clothSubGroupSize(type, set);
  // A theme set's tenth costume is its reward, which nobody holds before the set is complete.
  const int needed = tab == themeTab ? size - 1 : size;
  // Without the test of needed, an empty set would skip the loop and count as complete.
  if (!collectionDoneList(game, tab) || needed <= 0) return false;
  for (int p = 1; p <= needed; ++p)
    if (!held(game, type, data::clothNumberAt(type, set, p))) return false;
  return true;
}

std::string collectionRewardFrame(int tab, int set) {
  if (tab == themeTab) return "typ4_" + std::to_string(set);
  return tab == 2 ? "typ2" : "typ3";
}

std::string collectionObtainKey(int tab) {
  return "collection.get." + std::to_string(tab);
}

void collectionRewardClothPlusProc(mainclip& game, int number) {
  std::vector<int>& theme = game.clothHoldInfoArray4;
  const auto i = static_cast<std::size_t>(number - 1);
  if (!data::isClothItem(4, number) || i >= theme.size()) return;
  if (theme[i] <= 0) theme[i] = 1;  // a costume already held keeps its made count
  game.dataIsClothHoldTypNum = 5;
  // The save goes out even when the costume was already held, since its reply redraws the set.
  server::zgQuillaModeClothHoldInfoSave(game, {{server::clothHoldKey(4), game::joinList(theme)}});
}

}  // namespace album
