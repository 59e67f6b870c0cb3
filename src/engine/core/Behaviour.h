#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"

namespace Engine {

class Binder;
class Canvas;
struct DrawState;
struct TemplateNode;

/// What `TEMPLATE_BEHAVIOUR` specialises. A behaviour befriends it to let templates reach private members.
template <class T>
struct TemplateAccess;

/// Code attached to an object: a widget, an effect or a whole screen. It lives by the hooks that it overrides.
class Behaviour : public Referable {
public:
    /// The object that carries this behaviour.
    Ref<Object> object;

    /// A disabled behaviour is not drawn, not hit and not stepped, as if its object were hidden.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the scene.
    bool Shown() const { return shown; }
    /// Takes the behaviour off its object at the end of the frame.
    void Remove();

    /// Shorthands for the object's own.
    void SetActive(bool active) const { object->SetActive(active); }
    Ref<Object> Find(std::string_view path) const { return object->Find(path); }
    Ref<Object> At(std::string_view path) const { return object->At(path); }
    template <class T>
    Ref<T> At(std::string_view path) const {
        return object->At<T>(path);
    }
    template <class T>
    Ref<T> Get() const {
        return object->Get<T>();
    }

    /// Runs a sequence at once up to its first wait. It ends when the object is hidden, and does not start while it is.
    SequenceId Start(Sequence sequence);
    /// A sequence that waits and then calls.
    SequenceId After(double seconds, std::function<void()> action);
    void Stop(SequenceId sequence);
    void StopAllSequences();
    /// Like `After`, but only destruction cancels it.
    void Schedule(double seconds, std::function<void()> action);

    /// Wraps a callback for something that may outlive this behaviour: it does nothing once this is destroyed.
    template <class Callback>
    auto WhileAlive(Callback callback) {
        return [self = Ref<Behaviour>(this), callback = std::move(callback)](auto&&... args) {
            if (self) {
                callback(std::forward<decltype(args)>(args)...);
            }
        };
    }

    /// For widgets: changes how the object and its subtree are drawn, and draws the object itself.
    virtual void Shade(DrawState&) const {}
    virtual void Draw(Canvas&, const DrawState&) const {}
    /// Draws what the object will show once it is shown, for its art to be painted ahead.
    virtual void DrawAhead(Canvas& canvas, const DrawState& state) const { Draw(canvas, state); }
    /// Whether the object's rectangle stops the pointer.
    virtual bool TakesHits() const { return false; }
    /// For a behaviour with more to say than fields: reads one element inside its `<Behaviour>`, and copies the same.
    virtual void ReadElement(const TemplateNode& element, const Binder& binder);
    virtual void CopyElements(const Behaviour&) {}

protected:
    /// Once, inside the call that first makes the object active in the scene; template fields are set by then.
    virtual void OnCreated() {}
    virtual void OnShown() {}
    /// Once, before the first `OnFrame`.
    virtual void OnFirstFrame() {}
    virtual void OnHidden() {}
    /// Only if `OnCreated` ran.
    virtual void OnDestroyed() {}
    virtual void OnPaused(bool /*paused*/) {}

    /// Stops the calls of `OnLayout` for good.
    void LeaveLayout() { wanted[LayoutStep] = false; }

private:
    friend class Object;
    friend class Stage;

    enum Step { FixedStep, FrameStep, MotionStep, LateStep, LayoutStep, StepCount };

    /// The hooks of every frame, in their order. Each default takes the behaviour off that hook's list.
    virtual void OnFixedStep() { wanted[FixedStep] = false; }
    virtual void OnFrame() { wanted[FrameStep] = false; }
    virtual void OnMotion() { wanted[MotionStep] = false; }
    virtual void OnLateStep() { wanted[LateStep] = false; }
    virtual void OnLayout() { LeaveLayout(); }

    void RefreshActivity();

    bool enabled = true;
    bool created = false;
    bool shown = false;
    bool started = false;
    bool ended = false;
    bool hasSequences = false;
    bool wanted[StepCount] = {true, true, true, true, true};
    bool listed[StepCount] = {};
};

/// Runs one hook or handler. An exception ends only that, and is logged as a fault with the object's path.
void RunGuarded(const Ref<Object>& where, const std::function<void()>& code);

}  // namespace Engine
