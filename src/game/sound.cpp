#include "game/sound.h"

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "assets/assets.h"
#include "game/mainclip.h"
#include "platform/audio.h"
#include "platform/synth.h"

namespace game {

namespace {

// A track is heard this many times in a row from its start.
constexpr int kTrackPlays = 99'999;

std::string trackName(int track) {
  return fmt::format("bgs_{}", track);
}

bool isTrack(int track) {
  return track == 1 || track == 2;
}

std::string_view scoreOf(const std::string& path) {
  const auto score = assets::find(path);
  if (score.empty()) throw std::runtime_error(path + ": no such score");
  return score;
}

}  // namespace

std::string effectSoundName(int n) {
  if (n == 0) return "efs_intro";
  if (n >= 1 && n <= 60) return fmt::format("efs_{}", n);
  if (n == 191 || n == 351) return fmt::format("efs_{}_1", n / 10);
  return {};
}

void soundInitSet(mainclip& game) {
  game.soundTrans = game.qmGameSoundVolumeNum;
  game.soundEffectTrans = game.qmGameEffectSoundVolumeNum;
  game.isBgSoundNum = 0;
  game.prevSoundNum = 0;
  std::vector<std::string> names = {trackName(1), trackName(2)};
  for (int n = 0; n <= 60; ++n) names.push_back(effectSoundName(n));
  for (int n : {191, 351}) names.push_back(effectSoundName(n));
  // One that nobody hears is only looked up. An effect is made whole; a track is only read and
  // weighed, and every play of it is made while it is heard.
  for (const auto& name : names) {
    const std::string path = fmt::format("sound/{}.score", name);
    const auto score = scoreOf(path);
    if (!game.audio.hears())
      game.audio.add(name, platform::Pcm{});
    else if (name.starts_with("bgs_"))
      game.audio.addStreamed(name, [path, score] { return platform::Performance(path, score); });
    else
      game.audio.addMade(name, [path, score] { return platform::synthesise(path, score); });
  }
}

void gameBgSoundPlay(mainclip& game, int track) {
  if (game.qmGameBgSoundNum != 1 || game.isBgSoundNum != 0 || !isTrack(track)) return;
  game.isBgSoundNum = track;
  game.bgSoundChannel[track] = game.audio.play(trackName(track), game.soundTrans, kTrackPlays - 1);
}

void gameBgSoundStop(mainclip& game, int track) {
  if (game.qmGameBgSoundNum != 1 || !isTrack(track) || !game.bgSoundChannel[track]) return;
  game.audio.stopChannel(*game.bgSoundChannel[track]);
  game.isBgSoundNum = 0;
}

void gameEffectSound(mainclip& game, int effectSoundNum) {
  if (game.qmGameSoundNum != 1 || game.isActiveNum != 1) return;
  const std::string name = effectSoundName(effectSoundNum);  // short enough to need no allocation
  if (!name.empty()) game.audio.play(name, game.soundEffectTrans, 0);
}

void soundVolumeSet(mainclip& game, double volume) {
  game.soundTrans = volume;
}

void soundEffectVolumeSet(mainclip& game, double volume) {
  game.soundEffectTrans = volume;
}

}  // namespace game
