#pragma once

#include "sound/Wave.h"

/// The sounds that no instrument makes: wind, paper, water, thuds and struck metal.
namespace Sound {

/// A sound that swells, dies away, and glides meanwhile from one pitch to another.
struct Gesture {
    double seconds = 0;
    double swellSeconds = 0;
    double fromHertz = 0;
    double toHertz = 0;
};

/// A band of noise; the greater its focus, the narrower. The same seed gives the same noise.
Wave Noise(const Gesture& gesture, double focus, unsigned seed);

Wave Tone(const Gesture& gesture);

/// A tone with the clashing overtones of a blade, an anvil or a gong.
Wave Metal(const Gesture& gesture);

}  // namespace Sound
