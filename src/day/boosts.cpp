#include "day/boosts.h"

#include <cstddef>
#include <cstdint>

#include "game/mainclip.h"
#include "stage/clip.h"
#include "widgets/day_scene.h"

namespace day {

using game::mainclip;

namespace {

constexpr int kItemKinds = 8;
constexpr int kExtraHours = 120;

std::int64_t held(const mainclip& game, int kind) {
  const auto& list = game.shopItemHoldInfoArray;
  return static_cast<std::size_t>(kind) <= list.size() ? list[static_cast<std::size_t>(kind - 1)] : 0;
}

// The preparation unticks what is not held; a day opened without it spends nothing it does not hold.
bool chosen(const mainclip& game, int kind) {
  return game.salesShopItemSelect[static_cast<std::size_t>(kind)] == 1 && held(game, kind) > 0;
}

// The floor's effect clip of a boost: shown and played from frame 2, or hidden.
void effectShow(mainclip& game, const char* name, bool on) {
  widgets::DayScene* floor = widgets::dayScene(game, 21);
  stage::Clip* effect = floor ? floor->clip().findAt(name) : nullptr;
  if (!effect) return;
  effect->setVisible(on);
  if (on) effect->gotoAndPlay(2);
}

}  // namespace

void salesShopItemSet(mainclip& game) {
  for (int k = 1; k <= kItemKinds; ++k) {
    const auto i = static_cast<std::size_t>(k);
    game.salesShopItemNum[i] = held(game, k);
    game.salesShopItemTakenNum[i] = held(game, k);
  }
  if (chosen(game, 4)) game.salesShopItemNum[4] -= 1;
  if (chosen(game, 5)) {
    game.salesShopItemUsed[5] = 1;
    game.salesShopItemNum[5] -= 1;
    game.currentSalesStoreTimerMaxCount += kExtraHours;
  }
  game.tempRotatePlus = 360.0 / game.currentSalesStoreTimerMaxCount;
  effectShow(game, "mc_item5effectclip", chosen(game, 5));
  if (chosen(game, 6)) {
    game.salesShopItemNum[6] -= 1;
    game.salesShopItemUsed[6] = 1;
  }
  effectShow(game, "mc_item6effectclip", chosen(game, 6));
  if (chosen(game, 7)) {
    game.salesShopItemNum[7] -= 1;
    game.salesShopItemUsed[7] = 1;
  }
}

void salesShopItemRefresh(mainclip& game) {
  for (int k = 1; k <= kItemKinds; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const std::int64_t now = held(game, k);
    // Holdings only change during a day by gains; a lower count (a reload) is simply taken as the new base.
    if (now > game.salesShopItemTakenNum[i]) game.salesShopItemNum[i] += now - game.salesShopItemTakenNum[i];
    game.salesShopItemTakenNum[i] = now;
  }
}

int salesShopItemBuyPer(const mainclip& game) {
  return game.salesShopItemUsed[6] == 1 ? 100 : 30;
}

}  // namespace day
