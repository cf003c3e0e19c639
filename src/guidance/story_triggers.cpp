// The four story hooks: each event's rule, the common guard, the hand-over.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "data/areas.h"
#include "data/cloth.h"
#include "data/stories.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "guidance/story.h"
#include "guidance/story_rules.h"
#include "guidance/tutorial.h"
#include "platform/device.h"

namespace guidance {

namespace {

using game::mainclip;

// The once-only events of categories 2..4, in the order of their slots (slot 1 first).
constexpr int onceOnly2[] = {3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15, 21,  24,  25, 26,
                             37, 38, 39, 40, 42, 43, 44, 45, 59, 62, 63, 66, 111, 112, 113};
constexpr int onceOnly3[] = {1, 2, 77, 78};
constexpr int onceOnly4[] = {1};

std::span<const int> onceOnly(int category) {
  switch (category) {
    case 2:
      return onceOnly2;
    case 3:
      return onceOnly3;
    case 4:
      return onceOnly4;
    default:
      return {};
  }
}

bool inRange(int category, int id) {
  return category >= 1 && category <= 4 && id >= 1 &&
         id <= data::storyEventTypMaxNum[static_cast<std::size_t>(category)];
}

bool oneIn(const StoryRoll& roll, int n) {
  return roll(n) == 1;
}

// The area a move goes to next, and what it asks; none past the last area.
std::optional<data::AreaRow> nextArea(const mainclip& g) {
  return data::areaRow(g.mapAreaNum + 1);
}

// The first person (from 1) of a kind with `persons` people whom the list does not hold; 0 when all are.
int firstNotHeld(const std::vector<int>& holds, int persons) {
  for (int p = 1; p <= persons; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    if (i >= holds.size() || holds[i] == 0) return p;
  }
  return 0;
}

// The store's and the atelier's staff trials: where the kind on trial and the proposal are kept, the
// persons of each kind 1..5 and the level from which a kind may be tried.
struct TrialPlace {
  int mainclip::*employ;
  int mainclip::*tryNum;
  int mainclip::*trySub;
  std::array<std::vector<int> mainclip::*, 5> holds;
  std::array<int, 5> persons;
  std::array<int, 5> level;
};
const TrialPlace storeTrial{
    &mainclip::storyEventStoreStaffEmployNum,
    &mainclip::storyEventStoreStaffTryNum,
    &mainclip::storyEventStoreStaffTrySubNum,
    {&mainclip::storeStaffHoldArray1, &mainclip::storeStaffHoldArray2, &mainclip::storeStaffHoldArray3,
     &mainclip::storeStaffHoldArray4, &mainclip::storeStaffHoldArray5},
    {1, 1, 5, 4, 1},
    {0, 6, 4, 5, 3}};
const TrialPlace atelierTrial{
    &mainclip::storyEventAtelierStaffEmployNum,
    &mainclip::storyEventAtelierStaffTryNum,
    &mainclip::storyEventAtelierStaffTrySubNum,
    {&mainclip::atelierStaffHoldArray1, &mainclip::atelierStaffHoldArray2, &mainclip::atelierStaffHoldArray3,
     &mainclip::atelierStaffHoldArray4, &mainclip::atelierStaffHoldArray5},
    {2, 2, 2, 5, 2},
    {8, 11, 14, 2, 3}};

// A trial of a staff kind is proposed when no trial of that place runs and the level allows it: the first
// person of the kind not yet hired. The event itself is not told.
void proposeTrial(mainclip& g, const TrialPlace& place, int kind) {
  const auto k = static_cast<std::size_t>(kind - 1);
  if (g.*place.employ != 0 || g.qmGameLevelNum < place.level.at(k)) return;
  if (const int person = firstNotHeld(g.*place.holds.at(k), place.persons.at(k))) {
    g.*place.tryNum = kind;
    g.*place.trySub = person;
  }
}

// What research asks of passion and luck for a trend outfit, by the level band.
std::int64_t researchThreshold(int level) {
  if (level < 6) return 500;
  if (level < 12) return 800;
  if (level < 18) return 1000;
  if (level < 24) return 1300;
  return 2100;
}

bool someTrendMissing(const mainclip& g) {
  const auto& held = g.clothHoldInfoArray3;
  for (int n = 1; n <= data::clothTypeSize(3); ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    if (i >= held.size() || held[i] == 0) return true;
  }
  return false;
}

bool rule1(const mainclip& g, int id, const StoryRoll& roll) {
  const data::StoryEvent& e = *data::storyEvent(1, id);
  const bool firstDayOver = tutorialDone(g, 3);
  const bool boardLearned = g.warehouseHoldNum > 0 && tutorialDone(g, 10);
  if (id <= 8) return e.checkNo > 0 && e.checkTyp == 3 && g.mapAreaNum == e.checkNum;
  // The staff's first days after a move to area id - 7: nothing notes a move yet, so none is told.
  if (id <= 16) return g.storyEventIsMoveDone == id - 7 && g.mapAreaNum == id - 7;
  switch (id) {
    case 17:
      return game::messageMCShows(g, "gameready") && firstDayOver;
    case 18:
      return g.mapStoreMenuNum == 21 && firstDayOver;
    case 19:
      return game::messageMCShows(g, "gameresult") && firstDayOver;
    case 20:
    case 21:
    case 22:
    case 23:
      return g.mapStoreMenuNum == 22 && firstDayOver;
    case 24:
      return g.warehouseHoldNum > 0;
    case 25:
      return boardLearned;
    case 26:
      return g.warehouseHoldNum > 0 && storyDone(g, 1, 25) && tutorialDone(g, 10);
    case 27:
      return g.warehouseHoldNum > 0 && g.foreignDelivery.isTimer == 1 && tutorialDone(g, 10);
    case 28:
      return true;
    default:  // 29..32
      return g.gameMenuNum == 1 && oneIn(roll, 10);
  }
}

bool rule2(const mainclip& g, int id, const StoryRoll& roll) {
  if (storySlot(2, id) > 0) return !storyDone(g, 2, id);
  switch (id) {
    case 2:
      return oneIn(roll, 10);
    case 16:
    case 22:
    case 60:
    case 61:
      return oneIn(roll, 15);
    case 20:
    case 50:
      return oneIn(roll, 50);
    case 47:
    case 48:
    case 49:
      return oneIn(roll, 30);
    case 10:  // short of materials
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:  // the half-price purchase offers
    case 64:  // research under way
      return false;
    default:
      return true;
  }
}

bool rule3(mainclip& g, int id, const StoryRoll& roll) {
  if (id == 1 || id == 2) {
    const auto next = nextArea(g);
    if (storyDone(g, 3, id) || g.mapAreaNum < 1 || g.mapAreaNum > 8 || !next ||
        g.qmGameLevelNum < next->moveableLevel)
      return false;
    const std::int64_t cost = next->movingCost.amount;
    return id == 1 ? g.qmGoldNum >= cost : g.qmGoldNum >= cost / 2 && g.qmGoldNum < cost;
  }
  if (id <= 29) return g.mapAreaNum == id / 3 && oneIn(roll, 25);
  if (id == 31) return g.qmGameLevelNum >= 2 && oneIn(roll, 25);
  if (id == 32) {
    const auto& lineUp = g.storeStaffEmployArray;
    const auto seated =
        std::count_if(lineUp.begin(), lineUp.begin() + std::min<std::size_t>(5, lineUp.size()),
                      [](int person) { return person > 0; });
    return seated < 3 && oneIn(roll, 25);
  }
  if (id >= 36 && id <= 45) {
    if (id % 2 == 0) {
      proposeTrial(g, storeTrial, (id - 34) / 2);
      return false;
    }
    return g.storyEventStoreStaffEmployNum == (id - 35) / 2;
  }
  if (id >= 46 && id <= 55) {
    if (id % 2 == 0) {
      proposeTrial(g, atelierTrial, (id - 44) / 2);
      return false;
    }
    return g.storyEventAtelierStaffEmployNum == (id - 45) / 2;
  }
  switch (id) {
    case 73:
      return (g.qmPassionNum >= 10 || g.qmLuckNum >= 10) && oneIn(roll, 20);
    case 74: {
      const std::int64_t need = researchThreshold(g.qmGameLevelNum);
      return someTrendMissing(g) && g.qmPassionNum >= need && g.qmLuckNum >= need;
    }
    case 76:
      return g.qmGameLevelNum >= 2 && oneIn(roll, 15);
    case 77:
      return !storyDone(g, 3, 77) && g.storyEventVisitUserNum > 0;
    case 78:
      return !storyDone(g, 3, 78) && g.storyEventVisitUserNum > 10;
    default:  // 30, 33..35, 56..72, 75: the offers that are never made
      return false;
  }
}

bool rule4(const mainclip& g, int id, const StoryRoll& roll) {
  return id == 1 && !storyDone(g, 4, 1) && oneIn(roll, 15);
}

// floor(random x n) + 1, from the stories' own stream.
int storyRoll(mainclip& g, int n) {
  if (!g.storyRandomSeeded) {
    const platform::DateTime t = g.device.now();
    const std::uint64_t seconds =
        ((((static_cast<std::uint64_t>(t.year) * 13 + t.month) * 32 + t.day) * 24 + t.hour) * 60 + t.minute) *
            60 +
        t.second;
    g.storyRandom.seed(static_cast<std::uint32_t>(seconds % 2147483647u));
    g.storyRandomSeeded = true;
  }
  const double r = std::generate_canonical<double, 32>(g.storyRandom);
  return std::min(n, static_cast<int>(std::floor(r * n)) + 1);
}

void hook(mainclip& game, int category, int id) {
  storyEventProc(
      game, category, id, [&game](int n) { return storyRoll(game, n); }, storyEventAppearProc);
}

}  // namespace

bool storyEventRule(mainclip& game, int category, int id, const StoryRoll& roll) {
  if (!inRange(category, id)) return false;
  switch (category) {
    case 1:
      return rule1(game, id, roll);
    case 2:
      return rule2(game, id, roll);
    case 3:
      return rule3(game, id, roll);
    default:
      return rule4(game, id, roll);
  }
}

bool storyEventGuard(const mainclip& game, int category, int id) {
  return game.isStoryModeNum == 0 && game.isTutorialModeNum == 0 &&
         (category != 1 || !storyDone(game, 1, id));
}

void storyEventProc(mainclip& game, int category, int id, const StoryRoll& roll, const StoryAppear& appear) {
  if (category < 1 || category > 4) return;
  if (id == 0 && category != 2) id = roll(data::storyEventTypMaxNum[static_cast<std::size_t>(category)]);
  if (!inRange(category, id) || !storyEventRule(game, category, id, roll) ||
      !storyEventGuard(game, category, id))
    return;
  appear(game, category, id);
  // Only an event that is on show now is noted: one that could not open leaves nothing for a later end.
  const bool opened =
      game.isStoryModeNum == 1 && game.storyEventCategory == category && game.storyEventTyp == id;
  if (opened && category >= 2)
    game.storyEventSaveNum[static_cast<std::size_t>(category)] = storySlot(category, id);
}

void storyEventTyp1Proc(mainclip& game, int id) {
  hook(game, 1, id);
}
void storyEventTyp2Proc(mainclip& game, int id) {
  hook(game, 2, id);
}
void storyEventTyp3Proc(mainclip& game, int id) {
  hook(game, 3, id);
}
void storyEventTyp4Proc(mainclip& game, int id) {
  hook(game, 4, id);
}

int storySlot(int category, int id) {
  const std::span<const int> ids = onceOnly(category);
  const auto it = std::find(ids.begin(), ids.end(), id);
  return it == ids.end() ? 0 : static_cast<int>(it - ids.begin()) + 1;
}

bool storyDone(const mainclip& game, int category, int id) {
  if (category < 1 || category > 4) return true;
  const int slot = category == 1 ? id : storySlot(category, id);
  if (slot < 1) return false;  // a repeating event is never done
  const auto& marks = game.storyEventDoneArray[static_cast<std::size_t>(category)];
  const auto i = static_cast<std::size_t>(slot - 1);
  return i >= marks.size() || marks[i] != 0;
}

}  // namespace guidance
