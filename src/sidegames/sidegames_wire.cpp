#include "sidegames/sidegames_wire.h"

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
}

}  // namespace sidegames
