#pragma once

#include <list>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace Engine {

/// The engine's own state behind `World`: the scene tree and everything that is due in a later frame.
/// Objects and behaviours are freed only at the end of a frame, so plain pointers hold while any hook runs.
class Stage {
public:
    static Stage& Get();

    Object& Root() { return root; }
    int64_t Frame() const { return frame; }
    bool EndingFrame() const { return endingFrame; }

    void Step();
    void Reset();
    void SetPaused(bool paused);

    /// Puts a behaviour that has just been shown on the lists of the hooks that it wants.
    void Enlist(Behaviour& behaviour);

    /// A sequence that `survivesHiding` ends only with its owner.
    SequenceId Start(Behaviour& owner, Sequence sequence, bool survivesHiding);
    void Stop(SequenceId id);
    void StopAll(Behaviour& owner);

    void Destroy(Object& object, int64_t dueFrame) { doomed.push_back({&object, dueFrame}); }
    void Remove(Behaviour& behaviour) { removed.emplace_back(&behaviour); }

    std::string scene;
    std::optional<std::string> nextScene;
    std::shared_ptr<Scenes::BackgroundLoad> backgroundLoad;
    Vec2 viewOffset;
    bool quitRequested = false;

private:
    struct Running {
        SequenceId id;
        Ref<Behaviour> owner;
        Sequence sequence;
        bool survivesHiding = false;
        Wait wait{0, false};
        bool stopped = false;
    };
    struct Doomed {
        Ref<Object> object;
        int64_t dueFrame = 0;
    };

    Stage();

    void RunFirstFrames();
    void RunHook(Behaviour::Step step, void (Behaviour::*hook)());
    void ResumeDue(bool endOfFrame);
    static void Resume(Running& running);
    void DestroyDue();
    void DestroyNow(Object& object);
    static void End(Behaviour& behaviour);
    void DropEndedSequences();
    void AdvanceBackgroundLoad();
    void ClearScene();
    void LoadNextScene();

    Object root{""};
    int64_t frame;
    bool endingFrame = false;
    std::vector<Ref<Behaviour>> awaitingFirstFrame;
    std::vector<Ref<Behaviour>> stepped[Behaviour::StepCount];
    std::list<Running> sequences;
    uint64_t sequencesStarted = 0;
    std::vector<Doomed> doomed;
    std::vector<Ref<Behaviour>> removed;
};

}  // namespace Engine
