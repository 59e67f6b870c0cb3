/*
 * Runs one state at a time: a motion step first looks for a transition to take, then moves the
 * time on, poses the objects, fires the events passed and handles the state's end. Setters and
 * events can call back into the animator or hide its object in the middle of this, so Play and
 * OnHidden raise a counter, and Pose and Advance stop when it has changed. Hiding forgets the
 * current state, but one played while hidden is kept for OnShown to pose.
 */
#include "engine/motion/Animator.h"

#include <fmt/format.h>

#include "engine/motion/Animation.h"
#include "engine/templates/Registry.h"

namespace Engine {

void Animator::Play(const std::string& state) {
    if (!animation) {
        ThrowBadValue(state, "a state of the animator");
    }
    current = &animation->State(state);
    time = 0;
    finished = false;
    ++run;
    if (Shown()) {
        Pose();
    }
}

void Animator::Rehearse(const std::string& name, const std::function<void()>& look, float step) {
    if (!animation) {
        ThrowBadValue(name, "a state of the animator");
    }
    // A step that does not move time on would never reach the end.
    if (!(step > 0)) {
        throw std::invalid_argument(fmt::format("A rehearsal of {} needs a step above 0, not {}", name, step));
    }
    const AnimationState& state = animation->State(name);
    const auto poseAt = [&](float time) {
        for (const AnimationTrack& track : state.tracks) {
            track.Apply(*object, time);
        }
    };
    // With length 0.12 and step 0.05 the poses are at 0, 0.05, 0.1 and 0.12, as the clamp puts the
    // last one on the end. This time is a local one, so a state that is playing keeps its place.
    for (float time = 0;; time = std::min(time + step, state.length)) {
        poseAt(time);
        look();
        if (time >= state.length) {
            break;
        }
    }
    poseAt(0);
}

std::string_view Animator::CurrentState() const {
    return current ? std::string_view(current->name) : std::string_view();
}

bool Animator::IsPlaying() const {
    return current && !finished;
}

int Animator::GetInteger(const std::string& parameter) const {
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::ReadElement(const TemplateNode& element, const Binder& binder) {
    if (!animation) {
        animation = std::make_shared<Animation>();
    }
    if (element.tag == "State") {
        animation->ReadState(element, *object);
    } else if (element.tag == "When") {
        animation->ReadTransition(element);
    } else if (element.tag == "Parameter") {
        element.AllowOnly({"name", "value"});
        parameters[element.Required("name")] = ReadValue<int>(element.Required("value"));
    } else {
        Behaviour::ReadElement(element, binder);
    }
}

void Animator::CopyElements(const Behaviour& original) {
    // The states are shared but the parameters copied, so each copy takes its transitions by
    // itself.
    animation = static_cast<const Animator&>(original).animation;
    parameters = static_cast<const Animator&>(original).parameters;
}

void Animator::OnShown() {
    if (current) {
        Pose();
    } else if (!start.empty()) {
        Play(start);
    }
}

void Animator::OnHidden() {
    current = nullptr;
    ++run;
}

void Animator::OnMotion() {
    if (!animation) {
        return;
    }
    TakeTransition();
    if (IsPlaying() && speed > 0) {
        Advance();
    }
}

void Animator::TakeTransition() {
    for (const AnimationTransition& transition : animation->transitions) {
        // Without a list of states to come from, a parameter must not lead to the state already
        // current, or it would restart at every step while the value holds. A trigger may, as it
        // is used up when taken.
        const bool applies = transition.from.empty() ? transition.isTrigger || CurrentState() != transition.to
                                                     : std::ranges::count(transition.from, CurrentState()) > 0;
        if (applies && GetInteger(transition.parameter) == transition.value) {
            if (transition.isTrigger) {
                parameters.erase(transition.parameter);
            }
            Play(transition.to);
            return;
        }
    }
}

void Animator::Pose() {
    const int thisRun = run;
    const AnimationState& state = *current;
    for (size_t i = 0; i < state.tracks.size() && run == thisRun; ++i) {
        state.tracks[i].Apply(*object, std::min(time, state.length));
    }
}

void Animator::Advance() {
    const int thisRun = run;
    const AnimationState& state = *current;
    const float before = std::exchange(time, time + Time::Delta * speed);
    Pose();
    for (const AnimationState::Event& event : state.events) {
        // The span is half open, so an event on the border of two steps fires once: in a step from
        // 0.5 to 0.75, one at 0.5 fires now and one at 0.75 in the next.
        if (run == thisRun && event.time >= before && event.time < time) {
            Signal<> signal;
            signal.Bindings() = Binder(object, object).Bind(event.calls);
            signal();
        }
    }
    // Time must go past the length, not just reach it, so that an event placed exactly at the end
    // still fires.
    if (run != thisRun || time <= state.length) {
        return;
    }
    if (state.loop) {
        time = 0;
    } else if (!state.next.empty()) {
        Play(state.next);
    } else {
        finished = true;
    }
}

}  // namespace Engine

TEMPLATE_BEHAVIOUR(Engine::Animator, Engine::Behaviour, start, speed, Play, SetTrigger);
