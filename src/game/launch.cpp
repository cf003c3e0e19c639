/*
 * Carries start-up from launch to the map, with stageNum telling how far it has come. The launch
 * stage prepares the state, stored settings, screens, sound and services, then leaves the title
 * showing. enterGame moves on from there: while isAppStartNum is 0 it runs the table and
 * game-start stages through advanceStage, and afterwards it takes the shorter later entry.
 */
#include "game/launch.h"

#include <fmt/format.h>

#include "game/fields.h"
#include "game/local_store.h"
#include "game/mainclip.h"
#include "game/screen.h"
#include "game/shell.h"
#include "game/sound.h"
#include "platform/device.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace game {

std::optional<std::int64_t> versionNumber(std::string_view version) {
  std::string joined;
  int count = 0;
  std::size_t pos = 0;
  for (;;) {
    auto dot = version.find('.', pos);
    auto part = version.substr(pos, dot == std::string_view::npos ? std::string_view::npos : dot - pos);
    auto n = toInt(part);
    if (!n || *n < 0) return std::nullopt;
    joined += std::to_string(*n);
    ++count;
    if (dot == std::string_view::npos) break;
    pos = dot + 1;
  }
  if (count != 3) return std::nullopt;
  return toInt(joined);
}

std::string dateTimeText(const platform::DateTime& t) {
  return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

void dateInfoSet(mainclip& game) {
  game.currentTimeNum = dateTimeText(game.device.now());
}

void connectionErrorProc(mainclip& game) {
  messageMCOpen(game, "connectionerror");
}

void titleMCOpen(mainclip& game) {
  stage::Clip& t = game.titleMC->clip();
  game.mc_menuloadclip->addChild(t.ptr());
  t.gotoAndPlay(2);
  gameEffectSound(game, 0);
}

void titleMCRemove(mainclip& game) {
  stage::Clip& t = game.titleMC->clip();
  t.gotoAndStop(1);
  t.removeFromParent();
}

void gameLaunchInitSet(mainclip& game) {
  game.stageNum = 1;
  game.device.keepAwake();
  game.localGameVersionInfo = "1.1.12";
  game.tempTotalLocalGameVersionNumber = versionNumber(game.localGameVersionInfo).value_or(0);
  // New-game values come with the state; the language is the device's.
  game.gameLanguage = game.device.languageCode();
  game.serverMaintenanceLink = game.gameLanguage == "ko"   ? game.links.communityKo
                               : game.gameLanguage == "en" ? game.links.communityEn
                                                           : std::string{};
  // Must come before titleMCOpen below, which dereferences titleMC; that pointer is null until a
  // screen is put there.
  if (game.buildScreens) game.buildScreens(game);
  game.isActiveNum = 1;
  dateInfoSet(game);
  zgQuillaModeDataAllLoad(game);
  // Follows the load, which may have replaced the device's language with the stored one. A code
  // other than "ko", such as "ja", shows the English captions.
  game.stage.setLanguage(game.gameLanguage == "ko" ? "ko" : "en");
  soundInitSet(game);
  if (game.setUpServices) game.setUpServices(game);
  titleMCOpen(game);
  for (int i = 0; i < 2; ++i)
    game.timers.push_back(std::make_unique<stage::Timer>(game.stage, 1000, 9999999));
  // These pointers aim at the Timer objects, not at the vector's slots, so they stay valid when
  // game.timers, the owner, grows.
  game.foreignDeliveryTimer = game.timers[game.timers.size() - 2].get();
  game.expressDeliveryTimer = game.timers.back().get();
}

void advanceStage(mainclip& game) {
  if (game.stageNum != 1) return;
  // Set before the tables run, so a nested call meanwhile stops at the check above.
  game.stageNum = 2;
  if (game.gameDataTableSet) game.gameDataTableSet(game);
  game.stageNum = 3;
  game.isAppStartNum = 1;  // before the game-start stage's own steps, which read it
  if (game.gameStartInitSet) game.gameStartInitSet(game);
}

void enterGame(mainclip& game) {
  if (game.isAppStartNum == 0) {
    advanceStage(game);
    return;
  }
  if (game.laterEntry) game.laterEntry(game);
}

}  // namespace game
