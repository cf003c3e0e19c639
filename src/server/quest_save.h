// The quest calls: the registration of an accepted quest (its reply brings the serial), the progress save
// at every counted step, and the done save when a quest is completed or given up. Each keeps the values it
// sent for its own retries.
#pragma once

namespace game {
struct mainclip;
}

namespace server {

void zgQuillaModeQuestRegistrationSave(game::mainclip& game, int kind, int goal, int reward, int progress);
void zgQuillaModeQuestProgressNumSave(game::mainclip& game, int kind, int goal, int progress);
void zgQuillaModeQuestDoneSave(game::mainclip& game, int sn);

}  // namespace server
