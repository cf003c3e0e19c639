// Rewarded video adverts: one video is kept loaded; the map's reward button shows it; each video watched to
// its reward pays 2 brooches, up to the server's daily number of videos (`eventNum[9]`).
#pragma once

namespace game {
struct mainclip;
}

namespace rules {

// Loads a new video on the advert service (the service's "set-up"); nothing without a service.
void rewardedVideoSetup(game::mainclip& game);
// Shows the loaded video; nothing when none is loaded.
void rewardedVideo_show(game::mainclip& game);
// A video has loaded.
void rewarded_eventHandler(game::mainclip& game);
// A video has been watched to its reward: only a reward of 2 pays and counts.
void rewarded_rewardHandler(game::mainclip& game, int amount);

// What the map's reward button does when the map opens: below the daily limit and outside the tutorials it
// shows, or first has a video loaded; otherwise it stays hidden.
enum class RewardButton { Hidden, Shown, LoadFirst };
RewardButton rewardButtonCheck(const game::mainclip& game);

}  // namespace rules
