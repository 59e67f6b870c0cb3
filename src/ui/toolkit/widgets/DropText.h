#pragma once

#include <map>

#include "engine/widgets/Button.h"

/// A developer's drop test: draws from one drop group many times and logs the shares. It changes no game state.
class DropText : public Engine::Behaviour {
public:
    /// The draws of one run.
    int TextNumber = 0;
    uint32_t DropId = 0;
    Engine::Ref<Engine::Button> _TextButton;
    /// The last run's draws, by item id.
    std::map<uint32_t, int> ShowDropCount;

    void Run();

private:
    void OnFirstFrame() override { _TextButton->onClick.Add(this, &DropText::Run); }
};
