/*
 * Each call stores a function of progress in a Runner on the object, keyed by kind, and the Runner
 * applies it at each motion step until its frames are used up. Moves, scales and the like write to
 * the object's own fields; a shake writes only an offset that is added when drawing.
 */
#include "engine/motion/Tween.h"

#include <map>

#include "engine/core/Behaviour.h"
#include "engine/drawing/Canvas.h"
#include "engine/services/Random.h"

namespace Engine::Tween {
namespace {

enum class Kind { Move, Scale, Rotate, Depth, Fade, Shake };

/// Runs the tweens of one object, to which the first of them adds it.
class Runner : public Behaviour {
public:
    /// `apply` gets the eased progress, ending on exactly 1.
    static void Begin(const Ref<Object>& object, Kind kind, float seconds, std::function<void(float)> apply,
                      Done done) {
        // Overwrites a running tween of the same kind, whose done is then never called.
        Of(object).tweens[kind] = {Time::FramesFor(seconds), std::move(apply), std::move(done)};
    }

    static Runner& Of(const Ref<Object>& object) {
        const Ref<Runner> runner = object->Get<Runner>();
        return runner ? *runner : *object->Add<Runner>();
    }

    void StopTweens() {
        tweens.clear();
        // With its tween gone, nothing else would take the picture back from its last offset.
        shake = {};
    }

    /// A shake moves only the picture, so it cannot disturb a layout or another tween.
    void Shade(DrawState& state) const override { state.transform.origin += shake; }

    Vec2 shake;

private:
    struct Running {
        int64_t frames = 0;
        std::function<void(float)> apply;
        Done done;
        int64_t elapsed = 0;
    };

    void OnMotion() override {
        std::vector<Done> finished;
        for (auto& [kind, tween] : tweens) {
            // Counting whole frames makes left exactly 0 on the last one. With 10 frames the fifth
            // gives 1 - 0.125 = 0.875. There must be at least 1 frame, as elapsed is already 1
            // when first compared.
            const float left = 1 - static_cast<float>(++tween.elapsed) / static_cast<float>(tween.frames);
            tween.apply(1 - left * left * left);
            if (tween.elapsed == tween.frames && tween.done) {
                finished.push_back(std::move(tween.done));
            }
        }
        // Finished tweens leave the map before any done runs, because a done may begin a tween on
        // this object and so change the map.
        std::erase_if(tweens, [](const auto& entry) { return entry.second.elapsed == entry.second.frames; });
        for (const Done& done : finished) {
            done();
        }
    }

    std::map<Kind, Running> tweens;
};

// `done` is moved on: the check misses that where the same call also converts a lambda in a template.
template <class Value>
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Change(const Ref<Object>& object, Kind kind, Value Object::*member, Value to, float seconds, Done done) {
    // Starts from the value at the time of the call, so a tween that replaces another goes on from
    // where that one got to.
    const auto apply = [object, member, from = *object.*member, to](float t) { *object.*member = Lerp(from, to, t); };
    Runner::Begin(object, kind, seconds, apply, std::move(done));
}

}  // namespace

void MoveTo(const Ref<Object>& object, Vec2 position, float seconds, Done done) {
    // The position is taken into the parent's space, so the object must have a parent.
    MoveLocalTo(object, object->Parent()->WorldTransform().Inverse() * position, seconds, std::move(done));
}

void MoveLocalTo(const Ref<Object>& object, Vec2 position, float seconds, Done done) {
    // Shifts the anchored position by the distance still to go: from local 100 and anchored 20 to
    // local 150, the target is 70.
    MoveAnchoredTo(object, position - object->LocalPosition() + object->anchoredPosition, seconds, std::move(done));
}

void MoveAnchoredTo(const Ref<Object>& object, Vec2 position, float seconds, Done done) {
    Change(object, Kind::Move, &Object::anchoredPosition, position, seconds, std::move(done));
}

void ScaleTo(const Ref<Object>& object, Vec2 scale, float seconds, Done done) {
    Change(object, Kind::Scale, &Object::scale, scale, seconds, std::move(done));
}

void RotateTo(const Ref<Object>& object, float degrees, float seconds, Done done) {
    Change(object, Kind::Rotate, &Object::rotation, degrees, seconds, std::move(done));
}

void DepthTo(const Ref<Object>& object, float depth, float seconds, Done done) {
    Change(object, Kind::Depth, &Object::depth, depth, seconds, std::move(done));
}

void FadeTo(const Ref<Object>& object, float alpha, float seconds, Done done) {
    Change(object, Kind::Fade, &Object::alpha, alpha, seconds, std::move(done));
}

void Shake(const Ref<Object>& object, Vec2 amount, float seconds) {
    const auto apply = [runner = &Runner::Of(object), amount](float t) {
        Random& random = Random::Stream("shake");
        // The cube root undoes the easing: 1 - t is left cubed, so the shake dies down evenly, to
        // half after 5 of 10 frames, and ends at 0.
        runner->shake = amount * Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)} * std::cbrt(1 - t);
    };
    Runner::Begin(object, Kind::Shake, seconds, apply, {});
}

void Stop(const Ref<Object>& object) {
    if (const Ref<Runner> runner = object->Get<Runner>()) {
        runner->StopTweens();
    }
}

}  // namespace Engine::Tween
