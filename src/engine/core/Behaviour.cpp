/*
 * Decides when a behaviour's hooks run and passes its sequences to the stage. Changes to the
 * enabled flag or to the object's activity end in `RefreshActivity`, which compares the wanted
 * state with `shown` and goes on only if they differ. Hooks called here go through `RunGuarded`,
 * so one that throws is logged and the caller carries on.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Stage.h"
#include "engine/services/Log.h"
#include "engine/templates/TemplateNode.h"

namespace Engine {
namespace {

Sequence CallAfter(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void ThrowEmptyRef() {
    throw std::runtime_error("used an object that was never set or has been destroyed");
}

void RunGuarded(const Ref<Object>& where, const std::function<void()>& code) {
    // `code` may destroy whatever holds `where`, so the message relies on a copy and falls back to
    // "?" once the object is gone.
    const Ref<Object> object = where;
    try {
        code();
    } catch (const std::exception& error) {
        Log::Fault(fmt::format("{}: {}", object ? object->Path() : "?", error.what()));
    }
}

void Behaviour::SetEnabled(bool value) {
    enabled = value;
    RefreshActivity();
}

void Behaviour::Remove() {
    Stage::Get().Remove(*this);
}

void Behaviour::RefreshActivity() {
    if (!object->ActiveInScene()) {
        StopAllSequences();
    } else if (!ended && !std::exchange(created, true)) {
        // `created` is set before the hook runs, so a hook that changes activity re-enters here
        // without a second `OnCreated`.
        RunGuarded(object, [this] { OnCreated(); });
    }
    // Read after the hook, which may have hidden the object again.
    const bool show = object->ActiveInScene() && enabled && !ended;
    if (show == shown) {
        return;
    }
    shown = show;
    if (show) {
        Stage::Get().Enlist(*this);
    }
    RunGuarded(object, [this, show] { show ? OnShown() : OnHidden(); });
}

SequenceId Behaviour::Start(Sequence sequence) {
    if (!object->ActiveInScene()) {
        Log::Debug("{}: hidden, so a sequence did not start", object->Path());
        return {};
    }
    return Stage::Get().Start(*this, std::move(sequence), false);
}

SequenceId Behaviour::After(double seconds, std::function<void()> action) {
    return Start(CallAfter(seconds, std::move(action)));
}

void Behaviour::Stop(SequenceId sequence) {
    Stage::Get().Stop(sequence);
}

void Behaviour::StopAllSequences() {
    Stage::Get().StopAll(*this);
}

void Behaviour::Schedule(double seconds, std::function<void()> action) {
    // Skips the activity check in `Start`, so a hidden object can schedule too.
    Stage::Get().Start(*this, CallAfter(seconds, std::move(action)), true);
}

void Behaviour::ReadElement(const TemplateNode& element, const Binder&) {
    element.Fail("this behaviour takes no <" + element.tag + ">");
}

}  // namespace Engine
