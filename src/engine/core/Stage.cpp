/*
 * Advances the scene tree by one frame: rounds of hooks, sequences that are due, destruction, and
 * then a requested scene. Behaviours enter through Enlist, get OnFirstFrame before the next round
 * of hooks, and leave a hook's list once they are hidden, gone or no longer want it. Hooks and
 * sequences may call back into the stage at any point. So Destroy, Remove, Stop and scene loads
 * just leave a mark or an entry, which a later part of the frame carries out.
 */
#include "engine/core/Stage.h"

#include "engine/input/Input.h"
#include "engine/services/Assets.h"
#include "engine/templates/Template.h"

namespace Engine {
namespace {

/// Screens use a time stamp of 0 for "never", so the clock starts at one second.
constexpr int64_t FirstFrame = Time::FramesPerSecond;
constexpr float HeldProgress = 0.9f;
constexpr float ProgressPerFrame = 0.15f;

}  // namespace

Stage& Stage::Get() {
    static Stage& stage = *new Stage;  // Never destroyed: hooks must not run while the process exits.
    return stage;
}

Stage::Stage() : frame(FirstFrame) {
    root.sizeDelta = CanvasSize;
    root.activeInScene = true;
}

void Stage::Step() {
    Input::BeginFrame();
    RunHook(Behaviour::FixedStep, &Behaviour::OnFixedStep);
    RunHook(Behaviour::FrameStep, &Behaviour::OnFrame);
    ResumeDue(false);
    RunHook(Behaviour::MotionStep, &Behaviour::OnMotion);
    RunHook(Behaviour::LateStep, &Behaviour::OnLateStep);
    RunHook(Behaviour::LayoutStep, &Behaviour::OnLayout);

    endingFrame = true;
    ResumeDue(true);
    DestroyDue();
    AdvanceBackgroundLoad();
    LoadNextScene();
    // What the end of the frame made or took away is in its place before it is drawn.
    RunHook(Behaviour::LayoutStep, &Behaviour::OnLayout);
    endingFrame = false;

    Input::EndFrame();
    // The count moves last, so every comparison with `frame` during a step, for waits and for
    // doomed objects alike, sees the same number.
    ++frame;
}

void Stage::Reset() {
    // The teardown comes first: a hook that runs in it may still ask for a scene or for quitting,
    // and the lines below wipe that out.
    ClearScene();
    Input::Reset();
    scene.clear();
    nextScene.reset();
    backgroundLoad.reset();
    quitRequested = false;
    frame = FirstFrame;
}

void Stage::SetPaused(bool paused) {
    for (Behaviour* behaviour : root.BehavioursBelow(false)) {
        // Checked right before the call, as the hook of an earlier behaviour may have hidden this
        // one.
        if (behaviour->shown) {
            RunGuarded(behaviour->object, [&] { behaviour->OnPaused(paused); });
        }
    }
}

void Stage::Enlist(Behaviour& behaviour) {
    if (!behaviour.started) {
        awaitingFirstFrame.emplace_back(&behaviour);
    }
    for (int step = 0; step < Behaviour::StepCount; ++step) {
        // A behaviour hidden and shown again between two rounds is still on the list; `listed`
        // keeps it from being entered, and run, twice.
        if (behaviour.wanted[step] && !std::exchange(behaviour.listed[step], true)) {
            stepped[step].emplace_back(&behaviour);
        }
    }
}

void Stage::RunFirstFrames() {
    // A first frame may show further behaviours, which land in the fresh list, so this repeats
    // until none are left. One that is hidden by now is skipped but not marked as started, and
    // Enlist queues it again when it is next shown.
    while (!awaitingFirstFrame.empty()) {
        for (const Ref<Behaviour>& behaviour : std::exchange(awaitingFirstFrame, {})) {
            if (behaviour && behaviour->shown && !std::exchange(behaviour->started, true)) {
                RunGuarded(behaviour->object, [&] { behaviour->OnFirstFrame(); });
            }
        }
    }
}

void Stage::RunHook(Behaviour::Step step, void (Behaviour::*hook)()) {
    RunFirstFrames();
    std::vector<Ref<Behaviour>>& list = stepped[step];
    // Hooks may enlist more behaviours while this runs, which can move the list: hence the index.
    // The fixed count leaves the newcomers for the next round, and keeps the reversed layout order
    // steady: with 3 entries it visits 2, 1, 0.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // A parent is shown before its children, and is laid out after them.
        Behaviour* behaviour = list[step == Behaviour::LayoutStep ? count - 1 - i : i].Pointer();
        if (behaviour && behaviour->shown && behaviour->started) {
            RunGuarded(behaviour->object, [&] { (behaviour->*hook)(); });
        }
    }
    // The test also writes `listed`. An entry dropped with its flag still set could never be
    // enlisted again.
    std::erase_if(list, [step](const Ref<Behaviour>& behaviour) {
        return !behaviour || !(behaviour->listed[step] = behaviour->shown && behaviour->wanted[step]);
    });
}

SequenceId Stage::Start(Behaviour& owner, Sequence sequence, bool survivesHiding) {
    const auto id = static_cast<SequenceId>(++sequencesStarted);
    owner.hasSequences = true;
    sequences.push_back({id, &owner, std::move(sequence), survivesHiding});
    // The first stretch runs before the caller has the id. The sequence may start others
    // meanwhile; a std::list keeps this reference valid when it grows.
    Resume(sequences.back());
    return id;
}

void Stage::Stop(SequenceId id) {
    for (Running& running : sequences) {
        // Marked, not erased: the sequence may be stopping itself, or another one, while ResumeDue
        // is walking the list.
        running.stopped |= running.id == id;
    }
}

void Stage::StopAll(Behaviour& owner) {
    // The flag spares a walk through all sequences. It may be cleared although some survive
    // hiding, since this method would pass over those anyway.
    if (!std::exchange(owner.hasSequences, false)) {
        return;
    }
    for (Running& running : sequences) {
        running.stopped |= running.owner.Pointer() == &owner && !running.survivesHiding;
    }
}

void Stage::Resume(Running& running) {
    // Stays null unless the sequence hands back a further wait, so one that has run out is marked
    // as stopped.
    const Wait* wait = nullptr;
    RunGuarded(running.owner->object, [&] { wait = running.sequence.Resume(); });
    if (wait) {
        running.wait = *wait;
    } else {
        running.stopped = true;
    }
}

void Stage::ResumeDue(bool endOfFrame) {
    // A sequence started by one that is resumed here joins the end of the list, so this same loop
    // reaches it too and resumes it again if its wait is already due.
    for (Running& running : sequences) {
        if (!running.stopped && running.owner && running.wait.endOfFrame == endOfFrame && running.wait.frame <= frame) {
            Resume(running);
        }
    }
    DropEndedSequences();
}

void Stage::DropEndedSequences() {
    sequences.remove_if([](const Running& running) { return running.stopped || !running.owner; });
}

void Stage::DestroyDue() {
    // A hook that runs here may doom more, which can move the list: hence the index.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].object && doomed[i].dueFrame <= frame) {
            DestroyNow(*doomed[i].object);
        }
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });

    // The list is taken out first, so a removal requested by a hook in this loop waits for the
    // next frame.
    for (const Ref<Behaviour>& behaviour : std::exchange(removed, {})) {
        if (Behaviour* gone = behaviour.Pointer()) {
            gone->SetEnabled(false);
            End(*gone);
            std::erase_if(gone->object->behaviours, [gone](const auto& owned) { return owned.get() == gone; });
        }
    }
    DropEndedSequences();
}

void Stage::DestroyNow(Object& object) {
    // Hidden first, then told of its end, and detached last, so OnDestroyed runs while the object
    // is still in the tree.
    object.SetActive(false);
    for (Behaviour* behaviour : object.BehavioursBelow(true)) {
        End(*behaviour);
    }
    object.Detach();
}

void Stage::End(Behaviour& behaviour) {
    // `ended` is set even for a behaviour that was never created, which gets no OnDestroyed; the
    // flag keeps a second call from running the hook again.
    if (!std::exchange(behaviour.ended, true) && behaviour.created) {
        RunGuarded(behaviour.object, [&] { behaviour.OnDestroyed(); });
    }
}

void Stage::AdvanceBackgroundLoad() {
    if (!backgroundLoad) {
        return;
    }
    if (backgroundLoad->progress < HeldProgress) {
        // Capping at the constant itself makes the test above turn false exactly, whatever
        // rounding the steps have gathered. Activation is considered from the next frame on, and
        // waits while another scene is requested.
        backgroundLoad->progress = std::min(backgroundLoad->progress + ProgressPerFrame, HeldProgress);
    } else if (backgroundLoad->allowActivation && !nextScene) {
        backgroundLoad->progress = 1;
        nextScene = backgroundLoad->scene;
    }
}

void Stage::ClearScene() {
    // Hooks may add or take away children, so the front is looked up anew each time.
    while (!root.children.empty()) {
        DestroyNow(*root.children.front());
    }
    DropEndedSequences();
    viewOffset = {};
}

void Stage::LoadNextScene() {
    if (!nextScene) {
        return;
    }
    // Taken out before the teardown, so that a load requested by a hook in ClearScene or by the
    // new scene is kept for the next frame.
    const std::string name = *std::exchange(nextScene, std::nullopt);
    backgroundLoad.reset();
    ClearScene();
    scene = name;
    RunGuarded(&root, [&] { Instantiate("Scenes/" + name); });
    Assets::ReleaseUnused();
}

}  // namespace Engine
