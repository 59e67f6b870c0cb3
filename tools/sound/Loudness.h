#pragma once

#include "sound/Wave.h"

namespace Sound {

/// In dB below full scale: the mean power of the stretches that sound, deep bass counting for little.
double Loudness(const Wave& wave);

/// Scales a wave to a loudness. Throws when it is silent.
void SetLoudness(Wave& wave, double target);

/// Brings a finished clip to its loudness and rounds off the peaks that would clip.
void Master(Wave& wave, double target);

/// Throws when a clip is off its loudness or clips.
void CheckLevels(const Wave& wave, double target);

/// Throws when a repeat would be heard as a gap or a click.
void CheckSeam(const Wave& loop);

}  // namespace Sound
