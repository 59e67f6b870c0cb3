#pragma once

#include "engine/input/Input.h"
#include "engine/motion/Particles.h"

/// Pans a large picture by dragging and zooms it with the wheel. Left no nearer than it began, it glides back.
class DragStretch : public Engine::Behaviour, public Engine::DragHandler, public Engine::WheelHandler {
public:
    /// The element that is moved.
    Engine::Ref<Engine::Object> rt;

    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent&) override { Settle(); }
    void OnWheel(float notches) override;

private:
    struct Place {
        Engine::Vec2 position;
        float depth = 0;
    };

    void OnHidden() override { StopAllSequences(); }
    void Grab();
    void Settle();

    /// Where the element was when it was first touched.
    std::optional<Place> tweenPos;
};

/// A particle effect that follows the pointer while it is pressed.
class DragParticle : public Engine::Behaviour {
public:
    /// The element that carries the effect.
    Engine::Ref<Engine::Object> rt;
    Engine::Ref<Engine::Particles> particle;

private:
    void OnFirstFrame() override { particle->Clear(); }
    void OnFrame() override;

    bool isDraging = false;
};

/// A swipe detector ("drop" for drag) that a screen polls to turn its pages.
class TeamDrop : public Engine::Behaviour, public Engine::DragHandler {
public:
    /// A drag is under way.
    bool IsDrop = false;
    /// Its last step did not go left.
    bool IsRightOrLeft = false;

    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent&) override { IsDrop = false; }

private:
    void OnHidden() override { IsDrop = false; }
};
