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
  addMysteryDialogs(game);
}

}  // namespace sidegames
