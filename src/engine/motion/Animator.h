#pragma once

#include <map>

#include "engine/core/Behaviour.h"

namespace Engine {

struct Animation;
struct AnimationState;

/// Plays key-frame states on its object and the objects below it. States and transitions are written in the template.
/// Whenever it is shown it begins again with `start`, unless a state was asked for while it was hidden.
class Animator : public Behaviour {
public:
    /// Empty: nothing plays until asked.
    std::string start;
    float speed = 1;

    /// From its beginning. Throws for an unknown state.
    void Play(const std::string& state);
    /// Often enough that what an animation poses changes little from one rehearsed pose to the next.
    static constexpr float RehearsalStep = 0.05f;

    /// Poses the objects as the state shows them, from its beginning to its end at every `step` seconds, shown or
    /// hidden, and calls `look` at each; then leaves them as it begins. Its events do not happen. Throws for a step
    /// that is not above 0.
    void Rehearse(const std::string& state, const std::function<void()>& look, float step = RehearsalStep);
    /// Empty when there is none.
    std::string_view CurrentState() const;
    /// A state is running that has not reached its end.
    bool IsPlaying() const;

    void SetBool(const std::string& parameter, bool value) { parameters[parameter] = value; }
    bool GetBool(const std::string& parameter) const { return GetInteger(parameter) != 0; }
    void SetInteger(const std::string& parameter, int value) { parameters[parameter] = value; }
    int GetInteger(const std::string& parameter) const;
    /// Holds until a transition takes it.
    void SetTrigger(const std::string& parameter) { parameters[parameter] = 1; }

    void ReadElement(const TemplateNode& element, const Binder& binder) override;
    void CopyElements(const Behaviour& original) override;

private:
    void OnShown() override;
    void OnHidden() override;
    void OnMotion() override;
    void TakeTransition();
    void Pose();
    void Advance();

    std::shared_ptr<Animation> animation;
    std::map<std::string, int> parameters;
    const AnimationState* current = nullptr;
    float time = 0;
    bool finished = false;
    /// Counts the calls of `Play`, to notice one made by an event.
    int run = 0;
};

}  // namespace Engine
