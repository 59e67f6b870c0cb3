#pragma once

#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"

/// An endless roller: its items wrap round as they are dragged, run on after a flick, and glide onto the show position.
/// A tap on an item brings it there too, and the wheel turns one item a notch.
class RollerRect : public Engine::Behaviour,
                   public Engine::ClickHandler,
                   public Engine::DragHandler,
                   public Engine::WheelHandler {
public:
    /// `Vecrtical`: vertical.
    enum class MovementDirect { Unrestricted, Vecrtical, Horizontal };
    enum class ShowType { ShowInBound, ShowSingle, ShowAll, Custom };

    /// The parent of the items, and the window through which they show.
    Engine::Ref<Engine::Object> viewRect;
    bool enableRoller = true;
    float dragVelocityRate = 1;
    Engine::Vec2 dragVelocityLimit{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    /// The seconds that the glide takes.
    float elasticity = 0.3f;
    Engine::Vec2 shownInViewRect_Pos;
    float initInertiaVelocityRate = 100;
    float inertiaVelocityDampRate = 0.9f;
    Engine::Vec2 maxInertiaVelocity{6000, 6000};
    /// The path of a sound for each item that the player turns past; empty for none.
    std::string turnSound;

    MovementDirect movementType() const { return _movementType; }
    void SetMovementType(MovementDirect axis);
    ShowType showType() const { return _showType; }
    void SetShowType(ShowType mode);
    /// Refused while the roller is shown.
    void SetItems(std::vector<Engine::Ref<Engine::Object>> items);

    /// The shown item's place in the present order.
    virtual int number() const;
    virtual void SetNumber(int value);

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void GlideTo(Engine::Ref<Engine::Object> item);

    /// From the top, or from the left.
    std::vector<Engine::Ref<Engine::Object>> rollerItems;
    Engine::Ref<Engine::Object> showingTrans;

private:
    friend Engine::TemplateAccess<RollerRect>;

    void OnShown() override;
    void OnLateStep() override;

    void Reposition();
    void ApplyShowType();
    void ChooseShownItem();
    void SoundTurnFrom(const Engine::Ref<Engine::Object>& item) const;
    void Move(Engine::Vec2 step);
    void Glide();
    void RunOn();

    Engine::Vec2 Restricted(Engine::Vec2 vector) const;
    /// The unit vector from the first item towards the last, and an item's place and length along it.
    Engine::Vec2 Forward() const;
    float Along(Engine::Vec2 position) const;
    float Extent(const Engine::Object& item) const;
    /// Puts `item` against `neighbour`: after it for `side` 1, before it for -1.
    void PlaceBeside(Engine::Object& item, const Engine::Object& neighbour, float side) const;

    MovementDirect _movementType = MovementDirect::Vecrtical;
    ShowType _showType = ShowType::Custom;
    /// Along the axis: an item that passes one of these wraps to the other end.
    float frontLimit = 0;
    float backLimit = 0;
    Engine::Vec2 dragVelocity;
    double lastDragTime = 0;
    Engine::Vec2 InertiaVelocity;
    Engine::Vec2 currentSmoothMovVelocity;
    bool needToInertialMov = false;
    bool needToShowSelectedIndex = false;
    float wheelTurned = 0;
};

/// A roller whose items are named by numbers; its value is the shown item's name.
class NumericRoller : public RollerRect {
public:
    int number() const override;
    void SetNumber(int value) override;
};
