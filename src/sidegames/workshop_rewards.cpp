// Every workshop game ends with one reward, by how far the player got: a row of eight, some rows a draw
// among equal chances. It is paid through the wallet before "workshopend" shows it.
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "platform/device.h"
#include "rules/wallet.h"
#include "sidegames/workshop_screen.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"

namespace sidegames {

namespace {

using game::mainclip;

// Both the length of the table below and the highest row the pairs game can reach in
// workshopRewardRow.
constexpr int rewardRowMaxNum = 8;

// The choices of each row, drawn with equal chances: {kind, amount}, kinds 1 gold, 2 passion, 3 luck,
// 4 shop points.
constexpr std::array<std::array<WorkshopReward, 4>, rewardRowMaxNum> rewardRows{{
    {{{1, 1}}},
    {{{1, 30}}},
    {{{1, 50}, {2, 1}, {3, 1}}},
    {{{1, 80}, {2, 2}, {3, 2}}},
    {{{1, 100}, {2, 3}, {3, 3}}},
    {{{1, 200}, {2, 5}, {3, 5}, {4, 5}}},
    {{{4, 10}}},
    {{{4, 30}}},
}};

// Gives null when menu 13's slot is empty or holds another kind of screen, so each caller tests
// the result before using it.
WorkshopScreen* workshopOf(mainclip& game) {
  return dynamic_cast<WorkshopScreen*>(game.menuMC[workshopMenuNum]);
}

// Serves both as the button's action and as the dialog's own close handler. The dialog goes away
// even when there is no workshop screen to return to.
void workshopEndClose(mainclip& game) {
  if (WorkshopScreen* w = workshopOf(game)) {
    w->cardGameTimerRemove();
    // The mode is passed by value, so gameSelectMenuSet can zero gameModeNum and still know which
    // game to reset.
    w->gameSelectMenuSet(w->gameModeNum);
  }
  game::messageMCClose(game);
}

}  // namespace

// The pairs game uses its level as the row, held to 1..8. Any other mode is read as a count of
// memory cards, where 3 or 4 cards give row 1 and 14, reached only by clearing the 13-card level,
// gives row 8.
int workshopRewardRow(int mode, int reached) {
  if (mode == 2) return std::clamp(reached, 1, rewardRowMaxNum);
  if (reached <= 4) return 1;
  if (reached <= 6) return 2;
  if (reached <= 8) return 3;
  // Here each further card is worth a row: 9 cards give row 4, 10 give row 5 and 11 give row 6.
  if (reached <= 11) return reached - 5;
  if (reached <= 13) return 7;
  return 8;
}

// Entries a row leaves out are zero-filled, so kind 0 marks an unused place: row 3 counts 3
// choices, row 6 counts 4 and row 7 only 1.
int workshopRewardChoices(int row) {
  if (row < 1 || row > rewardRowMaxNum) return 0;
  const auto& choices = rewardRows[static_cast<std::size_t>(row - 1)];
  return static_cast<int>(
      std::count_if(choices.begin(), choices.end(), [](const WorkshopReward& r) { return r.kind != 0; }));
}

// The draw counts from 0. A row's used entries must stand first in the table, since any draw below
// their count is taken as an index. A bad row or draw yields kind 0, which pays nothing.
WorkshopReward workshopReward(int row, int draw) {
  const int n = workshopRewardChoices(row);
  if (n == 0 || draw < 0 || draw >= n) return {};
  return rewardRows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(draw)];
}

// The kind and amount are stored on the screen before the dialog opens, because "workshopend"
// reads them from there. Without a screen the reward is still paid.
void pierreWorkshopRewardProc(mainclip& game, int kind, int amount) {
  WorkshopScreen* w = workshopOf(game);
  if (w) {
    w->pierreWorkShopRewardItemTyp = kind;
    w->pierreWorkShopRewardItemNum = amount;
  }
  using Grant = void (*)(mainclip&, std::int64_t);
  // By kind: 1 gold, 2 passion, 3 luck, 4 shop points; any other kind grants nothing.
  constexpr Grant grants[] = {nullptr, rules::goldPlusProc, rules::passionPlusProc, rules::luckPlusProc,
                              rules::shopPointPlusProc};
  // Starting at 1 keeps the null entry at index 0 from being called.
  if (kind >= 1 && kind < static_cast<int>(std::size(grants))) grants[kind](game, amount);
  if (w) w->cardGameTimerRemove();
  game::messageMCOpen(game, "workshopend");
}

void WorkshopScreen::gameRewardProc(int mode) {
  const int row = workshopRewardRow(mode, mode == 1 ? cardViewMaxCount : matchCardGameLevelNum);
  const int choices = workshopRewardChoices(row);
  const int draw = choices > 1 ? static_cast<int>(std::floor(game.device.random01() * choices)) : 0;
  // The cap keeps the draw inside the row even if random01 gave exactly 1: with 4 choices, 4
  // becomes 3.
  const WorkshopReward reward = workshopReward(row, std::min(draw, choices - 1));
  pierreWorkshopRewardProc(game, reward.kind, reward.amount);
}

// The line of "workshopend": the kind's word, the amount and the ending, in the player's language.
std::string workshopRewardLine(const mainclip& game, int kind, std::int64_t amount) {
  // Kind 0, which the dialog passes when there is no screen, gives an empty line.
  if (kind < 1 || kind > 4) return {};
  const std::string lang = game.gameLanguage == "en" ? "en" : "ko";
  const auto& words = game.stage.words();
  return words.get("workshop.reward." + std::to_string(kind), lang) + " " + std::to_string(amount) +
         (lang == "en" ? " " : "") + words.get("workshop.reward.gain", lang);
}

void addWorkshopDialog(mainclip& game) {
  game.messageMC->add({"workshopend",
                       [](mainclip& g, stage::Clip& h) {
                         game::armDialogButton(g, h.child("btn_yes27"), [&g] { workshopEndClose(g); });
                         const WorkshopScreen* w = workshopOf(g);
                         const int kind = w ? w->pierreWorkShopRewardItemTyp : 0;
                         const std::int64_t amount = w ? w->pierreWorkShopRewardItemNum : 0;
                         // Kind 0 would be no frame of the icon, so it falls back to frame 1.
                         h.child("mc_icon27").gotoAndStop(std::clamp(kind, 1, 4));
                         h.child("txt_num27").setText(workshopRewardLine(g, kind, amount));
                         stage::Clip& badge = h.child("mc_sucess27");
                         // The flag is still set at this point because gameSelectMenuSet clears it
                         // only when the dialog closes.
                         if (w && w->isAllClearNum == 1)
                           badge.gotoAndPlay(2);
                         else
                           badge.gotoAndStop(1);
                       },
                       workshopEndClose});
}

}  // namespace sidegames
