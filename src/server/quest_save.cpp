#include "server/quest_save.h"

#include "game/mainclip.h"

namespace server {

void zgQuillaModeQuestRegistrationSave(game::mainclip& game, int kind, int goal, int reward, int progress) {
  (void)game, (void)kind, (void)goal, (void)reward, (void)progress;
}

void zgQuillaModeQuestProgressNumSave(game::mainclip& game, int kind, int goal, int progress) {
  (void)game, (void)kind, (void)goal, (void)progress;
}

void zgQuillaModeQuestDoneSave(game::mainclip& game, int sn) {
  (void)game, (void)sn;
}

}  // namespace server
