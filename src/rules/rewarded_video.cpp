#include "rules/rewarded_video.h"

#include "game/mainclip.h"
#include "platform/advert.h"
#include "rules/daily.h"
#include "rules/wallet.h"

namespace rules {

namespace {

constexpr int rewardAmount = 2;  // brooches a video, and the reward its service must report

bool belowDailyLimit(const game::mainclip& game) {
  return game.adverCountNum < game.eventNum[9];
}

}  // namespace

void rewardedVideoSetup(game::mainclip& game) {
  if (!game.advert) return;
  platform::Advert::Listener l;
  l.loaded = [&game] { rewarded_eventHandler(game); };
  l.reward = [&game](int amount) { rewarded_rewardHandler(game, amount); };
  l.error = [](const std::string&) {};  // a video that fails to load is let be until the next set-up
  game.advert->listen(std::move(l));
  game.advert->load(game.rewardedVideoUnitId);
}

void rewardedVideo_show(game::mainclip& game) {
  if (game.advert && game.advert->isLoaded()) game.advert->show();
}

void rewarded_eventHandler(game::mainclip& game) {
  game.isRewardAdverLoadedNum = 1;
  // A video that loads while the map shows offers itself only as the map's own opening would.
  if (game.mapStoreMenuNum == 1 && rewardButtonCheck(game) != RewardButton::Hidden && game.mcRewardclipShow)
    game.mcRewardclipShow(game);
}

void rewarded_rewardHandler(game::mainclip& game, int amount) {
  if (amount != rewardAmount) return;
  dailyCountPlusProc(game, 1);
  broochPlusProc(game, rewardAmount, "광고");
  if (belowDailyLimit(game)) rewardedVideoSetup(game);
}

RewardButton rewardButtonCheck(const game::mainclip& game) {
  // The first run's intro is the first tutorial: a video loaded under it would stay on the map through the
  // first day's walkthrough.
  if (!belowDailyLimit(game) || game.isTutorialModeNum != 0 || game.isIntroMcNum != 0)
    return RewardButton::Hidden;
  return game.isRewardAdverLoadedNum == 1 ? RewardButton::Shown : RewardButton::LoadFirst;
}

}  // namespace rules
