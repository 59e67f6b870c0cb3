#pragma once

#include <map>

#include "engine/services/Backend.h"

namespace Engine::Desktop {

/// Real text, pictures, movies and pages, with no window, no sound and no browser.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(Vec2 screenSize = CanvasSize) : screenSize(screenSize) {}

    Vec2 MeasureText(const TextBlock& block) override;
    Vec2 PictureSize(const std::string& file) override;
    Vec2 ScreenSize() override { return screenSize; }
    float SoundLength(const std::string& file) override;
    std::shared_ptr<MovieSurface> OpenMovie(const std::string& file) override;
    std::shared_ptr<PageSurface> OpenPage(const std::string& html, const std::string& address) override;

private:
    Vec2 screenSize;
    std::map<std::string, float> soundLengths;
};

}  // namespace Engine::Desktop
