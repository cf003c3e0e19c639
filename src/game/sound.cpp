#include "game/sound.h"

#include <fmt/format.h>

#include <future>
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

// A sound made from its score; made on a thread of its own, as the scores do not depend on each other. One
// that nobody hears is only looked up.
std::future<platform::Pcm> soundOf(const std::string& name, bool heard) {
  return std::async(heard ? std::launch::async : std::launch::deferred,
                    [path = fmt::format("sound/{}.score", name), heard] {
                      const auto score = assets::find(path);
                      if (score.empty()) throw std::runtime_error(path + ": no such score");
                      return heard ? platform::synthesise(path, score) : platform::Pcm{};
                    });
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
  std::vector<std::future<platform::Pcm>> sounds;
  for (const auto& name : names) sounds.push_back(soundOf(name, game.audio.hears()));
  for (std::size_t i = 0; i < names.size(); ++i) game.audio.add(names[i], sounds[i].get());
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
