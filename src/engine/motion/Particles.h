#pragma once

#include "engine/core/Behaviour.h"
#include "engine/drawing/Sprite.h"

namespace Engine {

/// Emits sprites from its object's rectangle. Each particle is a function of its number and its age, so an emitter
/// costs nothing until it is drawn. Pairs are ranges from which each particle draws; presets are styles.
class Particles : public Behaviour {
public:
    /// None: the emitter only starts and stops those below it.
    Sprite sprite;
    /// Emitted at the start, and each second for `duration` seconds or, with `loop`, until stopped.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    /// Seconds from `Play` to the start.
    float delay = 0;
    /// Plays whenever it is shown; a loop is then in full flow at once.
    bool autoPlay = false;

    Vec2 life{1, 1};
    Vec2 speed{100, 100};
    /// Degrees anticlockwise from the right.
    Vec2 direction{0, 360};
    /// Starts this far out along the direction; with a negative speed, particles gather.
    Vec2 radius;
    Vec2 gravity;
    /// How quickly the starting speed dies away, a second.
    float drag = 0;
    /// Drifts from side to side by this much.
    float sway = 0;
    /// The width at birth, and the factor on it at death.
    Vec2 width{32, 32};
    float endScale = 1;
    /// Degrees at birth, and degrees a second. With `aligned`, counted from the direction.
    Vec2 angle;
    Vec2 spin;
    bool aligned = false;
    Color color;
    std::optional<Color> endColor;
    /// The fractions of the life spent fading in and fading out.
    Vec2 fade{0.1f, 0.4f};
    bool additive = true;

    /// These act on the emitters below too. After `StopEmitting`, living particles fly on.
    void Play();
    void StopEmitting();
    void Clear();
    bool IsPlaying() const;

    void Draw(Canvas& canvas, const DrawState& state) const override;
    /// One particle at its birth, in the middle: an emitter that has not played yet has its sprite painted.
    void DrawAhead(Canvas& canvas, const DrawState& state) const override;

private:
    void OnShown() override;
    void OnHidden() override { startTime.reset(); }
    void Begin(double time);
    void DrawParticle(Canvas& canvas, const DrawState& state, int64_t number, float age) const;

    std::optional<double> startTime;
    double stopTime = 0;
    uint64_t seed = 0;
};

}  // namespace Engine
