// Music and effects as the game asks for them: two looped tracks, the hub's (1) and that of
// business days and visits (2), and numbered effects, each under the player's switch and volume.
#pragma once

#include <string>

namespace game {

struct mainclip;

// The launch step: the volumes in effect from the stored ones, no track playing, and every
// track and effect synthesised and handed to the sound player.
void soundInitSet(mainclip& game);

// Starts a track when music is on and no track plays; a request for the other track is ignored too.
void gameBgSoundPlay(mainclip& game, int track);
// Stops a track that has been started, and from then on no track counts as playing.
void gameBgSoundStop(mainclip& game, int track);
// Plays an effect once, when effects are on and the app is active.
void gameEffectSound(mainclip& game, int effectSoundNum);

void soundVolumeSet(mainclip& game, double volume);        // 0..1, for the next start of a track
void soundEffectVolumeSet(mainclip& game, double volume);  // 0..1, for the next effect

// The sound an effect number plays: 0 the title's, 1..60 their own, 191 and 351 the variants
// of 19 and 35; empty for a number without a sound.
std::string effectSoundName(int effectSoundNum);

}  // namespace game
