#include "game/mainclip.h"
#include "game/popup.h"
#include "sidegames/workshop_screen.h"

namespace sidegames {

int workshopRewardRow(int, int) {
  return 1;
}
WorkshopReward workshopReward(int, int) {
  return {1, 1};
}
void pierreWorkshopRewardProc(game::mainclip&, int, int) {}
void WorkshopScreen::gameRewardProc(int) {}
void addWorkshopDialog(game::mainclip&) {}

}  // namespace sidegames
