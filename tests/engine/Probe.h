#pragma once

#include <map>

#include "engine/Engine.h"

/// Writes its hooks into a shared diary, and runs what a test hangs on them.
class Probe : public Engine::Behaviour {
public:
    /// The diary since the last call.
    static std::string Diary() { return std::exchange(diary, {}); }
    void Note(const std::string& what);

    std::map<std::string, std::function<void()>> on;
    Engine::Ref<Engine::Object> target;
    std::vector<Engine::Ref<Engine::Text>> labels;
    int number = 0;

private:
    void OnCreated() override { Note("created"); }
    void OnShown() override { Note("shown"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnHidden() override { Note("hidden"); }
    void OnDestroyed() override { Note("destroyed"); }

    static inline std::string diary;
};
