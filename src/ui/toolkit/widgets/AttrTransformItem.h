#pragma once

#include "engine/widgets/Text.h"

/// A marquee: a light runs along the object's children.
class TrotLamp : public Engine::Behaviour {
public:
    float trotIntervalSec = 0.1f;
    /// The alpha of the lamp farthest from the light, and of every lamp at rest.
    float targetAlpha = 0;
    float normalAlpha = 0.3f;

    bool enableTrot() const { return _enableTrot; }
    void SetEnableTrot(bool value);

private:
    Engine::Sequence Trot();

    std::vector<Engine::Ref<Engine::Graphic>> lamps;
    int trotIndex = 0;
    bool _enableTrot = true;
};

/// A row that shows an attribute before and after a change, with a marquee between the two.
class AttrTransformItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> SplitBg;
    Engine::Ref<Engine::Text> Caption;
    Engine::Ref<Engine::Text> Before;
    Engine::Ref<Engine::Text> After;
    Engine::Ref<::TrotLamp> TrotLamp;

    int BeforeValue() const { return _beforeValue; }
    int AfterValue() const { return _afterValue; }
    /// 0 shows as dashes and stops the marquee.
    void SetBeforeValue(int value);
    void SetAfterValue(int value);
    /// Counts from the old value to this one in about a second.
    void FloatBeforeValue(int value);

private:
    Engine::Sequence Count(int from, int to);

    int _beforeValue = 0;
    int _afterValue = 0;
};
