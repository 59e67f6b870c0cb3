#pragma once

#include <memory>
#include <string>

#include "engine/drawing/Surfaces.h"

namespace Engine {

/// What the engine asks of the machine. The defaults are a machine with no screen and no sound, for tests.
class Backend {
public:
    static Backend& Current();
    /// None brings the default back.
    static void Install(std::unique_ptr<Backend> backend);

    virtual ~Backend() = default;

    /// In canvas units, whatever the window's size.
    virtual Vec2 MeasureText(const TextBlock& block);
    /// The size of a PNG or JPEG file.
    virtual Vec2 PictureSize(const std::string& /*file*/) { return {}; }
    /// The pixels of the letterboxed canvas.
    virtual Vec2 ScreenSize() { return CanvasSize; }
    /// A hint that these pictures will soon be drawn as the list places them: their art is made ready, and nothing is
    /// drawn.
    virtual void Prefetch(DrawList) {}

    /// In seconds, with or without a sound device.
    virtual float SoundLength(const std::string& /*file*/) { return 1; }
    /// Returns the number by which the playing sound is known; using it after the sound has ended is harmless.
    virtual int PlaySound(const std::string& /*file*/, float /*volume*/, bool /*loop*/) { return 0; }
    virtual void SetSoundVolume(int /*sound*/, float /*volume*/) {}
    virtual void StopSound(int /*sound*/) {}

    /// None when the file cannot be played. `PlaySound` plays its sound.
    virtual std::shared_ptr<MovieSurface> OpenMovie(const std::string& /*file*/) { return {}; }
    /// `address` is what the page's relative links start from.
    virtual std::shared_ptr<PageSurface> OpenPage(const std::string& /*html*/, const std::string& /*address*/) {
        return {};
    }
    /// For `Address::Open`, which has checked the address.
    virtual bool OpenBrowser(const std::string& /*address*/) { return false; }
};

}  // namespace Engine
