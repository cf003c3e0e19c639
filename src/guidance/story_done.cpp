// The end of a story event, and the done marks saved on the server.
#include <array>

#include "game/fields.h"
#include "game/local_store.h"
#include "game/mainclip.h"
#include "guidance/story.h"
#include "record/record.h"
#include "server/facility_save.h"
#include "server/level_save.h"

namespace guidance {

namespace {

using game::mainclip;

constexpr std::array<std::string_view, 5> doneListKeys{"", "storyEventDoneArray", "storyEventDoneArray2",
                                                       "storyEventDoneArray3", "storyEventDoneArray4"};

// Marks entry `slot` (from 1) of a category's list; false when the list has no such entry.
bool mark(mainclip& game, int category, int slot) {
  auto& marks = game.storyEventDoneArray[static_cast<std::size_t>(category)];
  const auto i = static_cast<std::size_t>(slot - 1);
  if (slot < 1 || i >= marks.size()) return false;
  marks[i] = 1;
  return true;
}

// A hire offer that ends takes its trial with it; the store's offer is looked at first.
void endTrial(mainclip& game) {
  if (game.storyEventStoreStaffEmployNum > 0) {
    game.storyEventStoreStaffEmployNum = 0;
    game.storyEventStoreStaffTryNum = 0;
    game.storyEventStoreStaffTrySubNum = 0;
  } else {
    game.storyEventAtelierStaffEmployNum = 0;
    game.storyEventAtelierStaffTryNum = 0;
    game.storyEventAtelierStaffTrySubNum = 0;
  }
}

bool shopOfferStands(const mainclip& g) {
  for (int flag : {g.storyEventDiscountTypNum9, g.storyEventDiscountTypNum10, g.storyEventDiscountTypNum11,
                   g.storyEventDiscountTypNum12, g.storyEventDiscountTypNum13, g.storyEventDiscountTypNum14,
                   g.storyEventDiscountTypNum15, g.storyEventDiscountTypNum16})
    if (flag == 1) return true;
  return false;
}

}  // namespace

void storyEventDoneProc(mainclip& game, int category) {
  if (category == 1 && game.storyEventTyp > 0) {
    storyEventTyp1DataSaveProc(game, game.storyEventTyp);
  } else if (category >= 2 && category <= 4) {
    const int slot = game.storyEventSaveNum[static_cast<std::size_t>(category)];
    if (slot > 0) storyEventDataSaveProc(game, category, slot);
  }
  if (category == 3 && storyHireOffer(game)) endTrial(game);

  game.storyEventCategory = 0;
  game.storyEventTyp = 0;
  game.storyEventSubTyp = 0;
  game.storyEventScreenNum = 0;
  game.storyEventRewardTyp = 0;
  game.storyEventCharTyp.clear();
  for (auto& s : game.storyEventCharDialogTyp) s.clear();
  for (auto& s : game.storyEventScript) s.clear();
  game.storyEventConduct.clear();
  // A shop offer keeps its mode (half price or double) for as long as it stands.
  if (!shopOfferStands(game)) game.storyEventRewardNum = 0;

  game.storyEventSaveNum = {};
  game.storyEventScreenCheckCount = 1;
  game.storyEventIsMoveDone = 0;
  game.storyEventGetClothCount = 0;
  game.storyEventGetClothFailCount = 0;
}

void storyEventTyp1DataSaveProc(mainclip& game, int id) {
  if (!mark(game, 1, id)) return;
  server::zgQuillaModeStoryEventLevelExpSave(game, "", "", game::joinList(game.storyEventDoneArray[1]));
}

void storyEventDataSaveProc(mainclip& game, int category, int slot) {
  if (category < 2 || category > 4 || !mark(game, category, slot)) return;
  const auto c = static_cast<std::size_t>(category);
  game::saveLocalFlags(game);  // while the device's copy is still the list in use
  const std::string_view key = doneListKeys[c];
  server::zgQuillaModeShopInfoSave(
      game, {{record::find(key)->formName(), game::joinList(game.storyEventDoneArray[c])}});
}

}  // namespace guidance
