#pragma once

#include <filesystem>

#include "engine/core/Behaviour.h"
#include "engine/drawing/Surfaces.h"
#include "engine/input/Input.h"

namespace Engine {

/// A movie on black, in front of the whole scene. It goes by the running clock, and a tap skips it.
class Movie : public Behaviour, public ClickHandler {
public:
    struct Playback {
        bool done = false;
        /// Played to its end, or skipped by the player.
        bool succeeded = false;
    };

    /// Makes the object "Movie", which lasts until the playback is done. A sequence waits frame by frame for that.
    static std::shared_ptr<const Playback> Play(const std::filesystem::path& file, float volume = 1);

    void Draw(Canvas& canvas, const DrawState& state) const override;
    bool TakesHits() const override { return true; }
    void OnPointerClick(const PointerEvent&) override { Finish(true); }

private:
    void OnFrame() override;
    void OnHidden() override { Finish(false); }
    void Finish(bool succeeded);

    std::shared_ptr<Playback> playback;
    std::shared_ptr<MovieSurface> surface;
    int sound = 0;
};

}  // namespace Engine
