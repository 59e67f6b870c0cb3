/*
 * Draws particles without storing them: a run is only a start time, a stop time and a seed. Each
 * draw works out which particle numbers can be alive and computes them afresh, while playing,
 * stopping and clearing just change the times.
 */
#include "engine/motion/Particles.h"

#include <limits>

#include "engine/drawing/Canvas.h"
#include "engine/services/Random.h"
#include "engine/templates/Registry.h"

namespace Engine {
namespace {

constexpr float SwaysPerSecond = 1.6f;
constexpr float FullTurn = 6.2832f;

}  // namespace

void Particles::Begin(double time) {
    startTime = time;
    stopTime = loop ? std::numeric_limits<double>::infinity() : time + duration;
    seed = Random::Stream("particles").Bits();
}

void Particles::OnShown() {
    if (autoPlay) {
        // A loop begins one longest life in the past, so its first picture already holds particles
        // of different ages; its delay plays no part here.
        Begin(Time::Now() + (loop ? -life.y : delay));
    }
}

void Particles::Play() {
    for (const Ref<Particles>& emitter : object->GetAllBelow<Particles>()) {
        emitter->Begin(Time::Now() + emitter->delay);
    }
}

void Particles::StopEmitting() {
    for (const Ref<Particles>& emitter : object->GetAllBelow<Particles>()) {
        // The minimum keeps an emitter that has already stopped from being extended. During a
        // delay this puts the stop before the start, and Draw then shows nothing.
        emitter->stopTime = std::min(emitter->stopTime, Time::Now());
    }
}

void Particles::Clear() {
    for (const Ref<Particles>& emitter : object->GetAllBelow<Particles>()) {
        emitter->startTime.reset();
    }
}

bool Particles::IsPlaying() const {
    return startTime && Time::Now() < stopTime;
}

void Particles::Draw(Canvas& canvas, const DrawState& state) const {
    if (!sprite || !startTime || Time::Now() < *startTime || stopTime < *startTime) {
        return;
    }
    const double elapsed = Time::Now() - *startTime;
    // Burst particles are numbered -1, -2 and so on, to share no number with the stream's 0, 1, 2.
    for (int number = 0; number < burst && elapsed < life.y; ++number) {
        DrawParticle(canvas, state, -1 - number, static_cast<float>(elapsed));
    }
    if (rate <= 0) {
        return;
    }
    // With a rate of 10, lives of up to 2 seconds and 5 seconds gone, numbers 30 to 50 are drawn,
    // or 30 to 40 if emission stopped at 4. DrawParticle drops those whose own life was shorter.
    const auto oldest = static_cast<int64_t>(std::max(0.0, (elapsed - life.y) * rate));
    const auto newest = static_cast<int64_t>(std::min(elapsed, stopTime - *startTime) * rate);
    for (int64_t number = oldest; number <= newest; ++number) {
        DrawParticle(canvas, state, number, static_cast<float>(elapsed - static_cast<double>(number) / rate));
    }
}

void Particles::DrawAhead(Canvas& canvas, const DrawState& state) const {
    if (!sprite) {
        return;
    }
    const float factor = (width.x + width.y) / 2 / sprite->size.x;
    canvas.Add(PictureDraw{.sprite = sprite, .additive = additive},
               {{-sprite->size / 2, sprite->size / 2},
                state.transform * Transform::Of(state.rect.Centre(), {factor, factor}),
                state.tint * color,
                state.clip});
}

void Particles::DrawParticle(Canvas& canvas, const DrawState& state, int64_t number, float age) const {
    // Seeding from the run and the number gives a particle the same values at every draw. The
    // picks must keep their order and not depend on age, or particles would jump between frames.
    Random random(seed ^ Random(static_cast<uint64_t>(number)).Bits());
    const auto pick = [&random](Vec2 range) { return random.Range(range.x, range.y); };
    const float t = age / pick(life);
    if (!(t < 1)) {
        return;
    }
    const Vec2 origin = state.rect.At({pick({0, 1}), pick({0, 1})});
    const float heading = pick(direction);
    const float start = pick(radius);
    // The distance at a speed that decays with drag: at speed 100 and drag 2 it nears 50 and never
    // passes it. Without drag the formula would divide by 0.
    const float flown = pick(speed) * (drag > 0 ? (1 - std::exp(-drag * age)) / drag : age);
    const float drift = sway * std::sin(pick({0, FullTurn}) + age * SwaysPerSecond);
    const Vec2 position =
        Transform::Of(origin, {1, 1}, heading) * Vec2{start + flown, 0} + gravity * (age * age / 2) + Vec2{drift, 0};
    const float startAngle = pick(angle) + (aligned ? heading : 0);
    const float turn = startAngle + pick(spin) * age;
    const float factor = pick(width) * Lerp(1, endScale, t) / sprite->size.x;

    Color tint = state.tint * Lerp(color, endColor.value_or(color), t);
    // The lowest factor counts, not the product. With fade 0.1 and 0.4, a particle is at half
    // strength at t = 0.05 and again at t = 0.8.
    tint.a *= std::min({1.0f, fade.x > 0 ? t / fade.x : 1, fade.y > 0 ? (1 - t) / fade.y : 1});
    canvas.Add(PictureDraw{.sprite = sprite, .additive = additive},
               {{-sprite->size / 2, sprite->size / 2},
                state.transform * Transform::Of(position, {factor, factor}, turn),
                tint,
                state.clip});
}

}  // namespace Engine

TEMPLATE_BEHAVIOUR(Engine::Particles, Engine::Behaviour, sprite, burst, rate, duration, loop, delay, autoPlay, life,
                   speed, direction, radius, gravity, drag, sway, width, endScale, angle, spin, aligned, color,
                   endColor, fade, additive, Play, StopEmitting, Clear);
