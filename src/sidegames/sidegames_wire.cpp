/*
 * Connects the three side games to the main object in one pass. The screens go into menuMC under
 * their menu numbers, hooks on game are filled with lambdas that call back into them, and their
 * members are bound under names in game.fields. The menu entries and hooks hold addresses or
 * references, so the screens must stay alive and in place for as long as game uses them.
 */
#include "sidegames/sidegames_wire.h"

#include <string>
#include <utility>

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
  // The magazine: the item save's answer to a buy redraws its page.
  game.fashionMagazineMenuSet = [&magazine](game::mainclip&) { magazine.fashionMagazineMenuSet(); };
  // The magazine and the mystery house show their own shop points.
  game.shopPointSet = [&magazine, &mystery, next = game.shopPointSet](game::mainclip& g, int menu) {
    // next holds the hook that stood here before, copied into the lambda before the assignment
    // replaces it, so other menus still reach it. It may be empty, and calling an empty
    // std::function throws, hence the test below.
    if (menu == magazineMenuNum)
      magazine.shopPointSet();
    else if (menu == mysteryMenuNum)
      mystery.shopPointSet();
    else if (next)
      next(g, menu);
  };
  addMysteryDialogs(game);
  // The workshop: the top bar refuses its "+" while a card game runs; plays read the games' numbers and the
  // tap lock that they wait on.
  game.workshopGameModeNum = [&workshop](const game::mainclip&) { return workshop.gameModeNum; };
  // Spelling out std::pair in the first entry fixes the type for the braced ones, so the members
  // listed must share one type. The prefix gives names such as menuMC13.isGameNum.
  for (auto [name, field] : {std::pair{"gameModeNum", &workshop.gameModeNum},
                             {"isGameNum", &workshop.isGameNum},
                             {"isAllClearNum", &workshop.isAllClearNum},
                             {"isClickNum", &workshop.isClickNum},
                             {"cardViewMaxCount", &workshop.cardViewMaxCount},
                             {"cardSelectCountNum", &workshop.cardSelectCountNum},
                             {"cardGameTimerCountNum", &workshop.cardGameTimerCountNum},
                             {"pierreWorkShopRewardItemTyp", &workshop.pierreWorkShopRewardItemTyp},
                             {"matchCardGameLevelNum", &workshop.matchCardGameLevelNum},
                             {"matchCardSetViewMaxNum", &workshop.matchCardSetViewMaxNum},
                             {"matchCardTouchNum", &workshop.matchCardTouchNum},
                             {"matchCardClipNum1", &workshop.matchCardClipNum1},
                             {"matchCardClipNum2", &workshop.matchCardClipNum2},
                             {"matchCardSelectNum1", &workshop.matchCardSelectNum1},
                             {"matchCardSelectNum2", &workshop.matchCardSelectNum2},
                             {"matchCardAnswerNum", &workshop.matchCardAnswerNum}})
    game.fields->bind(std::string("menuMC13.") + name, *field);
  game.fields->bind("menuMC13.pierreWorkShopRewardItemNum", workshop.pierreWorkShopRewardItemNum);
  game.fields->bind("menuMC13.cardViewMemoryNumArray", workshop.cardViewMemoryNumArray);
  // The two deals are vectors, which do not fit the loop's pairs, so they are bound one by one.
  game.fields->bind("menuMC13.matchGameArray", workshop.matchGameArray);
  game.fields->bind("menuMC13.matchGameArray_1", workshop.matchGameArray_1);

  // The mystery house: its prize dialogs after their saves.
  game.fields->bind("mysteryHouseReceiveClothNum", game.mysteryHouseReceiveClothNum);
  // The prize numbers live on game rather than on the screen, so their names carry no menuMC16
  // prefix.
  game.fields->bind("mysteryHouseReceiveMagazineTyp", game.mysteryHouseReceiveMagazineTyp);
  game.fields->bind("mysteryHouseReceiveMagazineNum", game.mysteryHouseReceiveMagazineNum);
  game.fields->bind("mysteryHouseReceiveItemTyp", game.mysteryHouseReceiveItemTyp);
  game.fields->bind("mysteryHouseReceiveItemNum", game.mysteryHouseReceiveItemNum);
  game.fields->bind("mysteryHouseReceiveSpecialClothNum", game.mysteryHouseReceiveSpecialClothNum);
  // While this is not 0, misteryHouseStartPopUp refuses to start another game.
  game.fields->bind("isMysteryHouseRewardWaiting", game.isMysteryHouseRewardWaiting);
  // These are the screen's own members, bound under names such as menuMC16.tryChanceNum.
  for (auto [name, field] : {std::pair{"currentModeNum", &mystery.currentModeNum},
                             {"isGameMode", &mystery.isGameMode},
                             {"selectModeNum", &mystery.selectModeNum},
                             {"tryChanceNum", &mystery.tryChanceNum},
                             {"foundDiamondNum", &mystery.foundDiamondNum},
                             {"isTouchModeNum", &mystery.isTouchModeNum},
                             {"isBroochTryNum", &mystery.isBroochTryNum}})
    game.fields->bind(std::string("menuMC16.") + name, *field);
  // The main object passed in is ignored, as the screen keeps its own reference to it.
  game.itemReceivePopUp = [&mystery](game::mainclip&) { mystery.itemReceivePopUp(); };
  game.specialClothReceivePopUp = [&mystery](game::mainclip&) { mystery.specialClothReceivePopUp(); };
}

}  // namespace sidegames
