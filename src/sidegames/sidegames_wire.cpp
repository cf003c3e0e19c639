#include "sidegames/sidegames_wire.h"

#include "game/fields.h"
#include "game/mainclip.h"
#include "sidegames/magazine_screen.h"
#include "sidegames/mystery_screen.h"
#include "sidegames/workshop_screen.h"

namespace sidegames {

void sidegamesWire(game::mainclip& game, WorkshopScreen& workshop, MagazineScreen& magazine,
                   MysteryScreen& mystery) {
  game.menuMC[workshopMenuNum] = &workshop;
  game.menuMC[magazineMenuNum] = &magazine;
  game.menuMC[mysteryMenuNum] = &mystery;
  addWorkshopDialog(game);
  addMagazineDialogs(game);
  // The magazine: the item save's answer to a buy redraws its page, the shop point reply its total.
  game.fashionMagazineMenuSet = [&magazine](game::mainclip&) { magazine.fashionMagazineMenuSet(); };
  game.shopPointSet = [&magazine, next = game.shopPointSet](game::mainclip& g, int menu) {
    if (menu == magazineMenuNum)
      magazine.shopPointSet();
    else if (next)
      next(g, menu);
  };
  addMysteryDialogs(game);
  // The workshop: the top bar refuses its "+" while a card game runs; plays read the games' numbers.
  game.workshopGameModeNum = [&workshop](const game::mainclip&) { return workshop.gameModeNum; };
  for (auto [name, field] : {std::pair{"gameModeNum", &workshop.gameModeNum},
                             {"isGameNum", &workshop.isGameNum},
                             {"isAllClearNum", &workshop.isAllClearNum},
                             {"cardViewMaxCount", &workshop.cardViewMaxCount},
                             {"cardSelectCountNum", &workshop.cardSelectCountNum},
                             {"cardGameTimerCountNum", &workshop.cardGameTimerCountNum},
                             {"pierreWorkShopRewardItemTyp", &workshop.pierreWorkShopRewardItemTyp}})
    game.fields->bind(std::string("menuMC13.") + name, *field);
  game.fields->bind("menuMC13.pierreWorkShopRewardItemNum", workshop.pierreWorkShopRewardItemNum);
  game.fields->bind("menuMC13.cardViewMemoryNumArray", workshop.cardViewMemoryNumArray);
  // The pairs game: its level, pairs, picks and deals, and the tap lock that a play waits on.
  for (auto [name, field] : {std::pair{"matchCardGameLevelNum", &workshop.matchCardGameLevelNum},
                             {"matchCardSetViewMaxNum", &workshop.matchCardSetViewMaxNum},
                             {"matchCardTouchNum", &workshop.matchCardTouchNum},
                             {"matchCardClipNum1", &workshop.matchCardClipNum1},
                             {"matchCardClipNum2", &workshop.matchCardClipNum2},
                             {"matchCardSelectNum1", &workshop.matchCardSelectNum1},
                             {"matchCardSelectNum2", &workshop.matchCardSelectNum2},
                             {"matchCardAnswerNum", &workshop.matchCardAnswerNum},
                             {"isClickNum", &workshop.isClickNum}})
    game.fields->bind(std::string("menuMC13.") + name, *field);
  game.fields->bind("menuMC13.matchGameArray", workshop.matchGameArray);
  game.fields->bind("menuMC13.matchGameArray_1", workshop.matchGameArray_1);
}

}  // namespace sidegames
