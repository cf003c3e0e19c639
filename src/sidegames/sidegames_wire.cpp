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
  // The magazine: the item save's answer to a buy redraws its page, the shop point reply its total.
  game.fashionMagazineMenuSet = [&magazine](game::mainclip&) { magazine.fashionMagazineMenuSet(); };
  game.shopPointSet = [&magazine, next = game.shopPointSet](game::mainclip& g, int menu) {
    if (menu == magazineMenuNum)
      magazine.shopPointSet();
    else if (next)
      next(g, menu);
  };
  addMysteryDialogs(game);

  // The mystery house: its prize dialogs after their saves, and its own shop-point display.
  game.fields->bind("mysteryHouseReceiveClothNum", game.mysteryHouseReceiveClothNum);
  game.fields->bind("mysteryHouseReceiveMagazineTyp", game.mysteryHouseReceiveMagazineTyp);
  game.fields->bind("mysteryHouseReceiveMagazineNum", game.mysteryHouseReceiveMagazineNum);
  game.fields->bind("mysteryHouseReceiveItemTyp", game.mysteryHouseReceiveItemTyp);
  game.fields->bind("mysteryHouseReceiveItemNum", game.mysteryHouseReceiveItemNum);
  game.fields->bind("mysteryHouseReceiveSpecialClothNum", game.mysteryHouseReceiveSpecialClothNum);
  game.fields->bind("isMysteryHouseRewardWaiting", game.isMysteryHouseRewardWaiting);
  for (auto [name, field] : {std::pair{"currentModeNum", &mystery.currentModeNum},
                             {"isGameMode", &mystery.isGameMode},
                             {"selectModeNum", &mystery.selectModeNum},
                             {"tryChanceNum", &mystery.tryChanceNum},
                             {"foundDiamondNum", &mystery.foundDiamondNum},
                             {"isTouchModeNum", &mystery.isTouchModeNum},
                             {"isBroochTryNum", &mystery.isBroochTryNum}})
    game.fields->bind(std::string("menuMC16.") + name, *field);
  game.itemReceivePopUp = [&mystery](game::mainclip&) { mystery.itemReceivePopUp(); };
  game.specialClothReceivePopUp = [&mystery](game::mainclip&) { mystery.specialClothReceivePopUp(); };
  auto otherShopPoints = game.shopPointSet;
  game.shopPointSet = [&mystery, otherShopPoints](game::mainclip& g, int menu) {
    if (menu == mysteryMenuNum)
      mystery.shopPointSet();
    else if (otherShopPoints)
      otherShopPoints(g, menu);
  };
}

}  // namespace sidegames
