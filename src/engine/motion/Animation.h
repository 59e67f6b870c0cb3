#pragma once

#include <list>

#include "engine/core/Object.h"
#include "engine/templates/TemplateNode.h"

namespace Engine {

/// The key frames of one property of one object.
struct AnimationTrack {
    enum class Ease { Linear, In, Out, Smooth, Back, Step };
    /// A number lives in the first channel.
    struct Key {
        float time = 0;
        Color value;
    };

    /// Does nothing when the object has gone.
    void Apply(Object& root, float time) const;

    std::string path;
    void (*set)(Object&, Color) = nullptr;
    Ease ease = Ease::Linear;
    std::vector<Key> keys;
};

struct AnimationState {
    struct Event {
        float time = 0;
        std::string calls;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;
    std::vector<AnimationTrack> tracks;
    std::vector<Event> events;
};

struct AnimationTransition {
    std::string parameter;
    int value = 1;
    bool isTrigger = false;
    /// Empty: any state.
    std::vector<std::string> from;
    std::string to;
};

/// What a template says of an animator. Paths are resolved as it plays, so copies of the animator share it.
struct Animation {
    /// Read a `<State>` and a `<When>`, checking them against the animator's object.
    void ReadState(const TemplateNode& element, Object& root);
    void ReadTransition(const TemplateNode& element);

    /// Throws for an unknown name.
    const AnimationState& State(std::string_view name) const;

    std::list<AnimationState> states;
    std::vector<AnimationTransition> transitions;
};

}  // namespace Engine
