/*
 * Answers questions about sizes and lengths from the files and text themselves, and passes movies
 * and pages on to their openers. A picture that raises a runtime error is logged and gets a
 * default size, so the caller goes on without it.
 */
#include "engine/desktop/HeadlessBackend.h"

#include "engine/desktop/MovieFile.h"
#include "engine/desktop/Pictures.h"
#include "engine/desktop/Samples.h"
#include "engine/desktop/Typesetter.h"
#include "engine/desktop/WebPage.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"

namespace Engine::Desktop {

Vec2 HeadlessBackend::MeasureText(const TextBlock& block) {
    return Typesetter::Instance().Measure(block);
}

Vec2 HeadlessBackend::PictureSize(const std::string& file) {
    try {
        return Pictures::SizeOf(Files::ReadFile(file));
    } catch (const std::runtime_error& error) {
        Log::Warning("The picture {} cannot be read: {}", file, error.what());
        return {};
    }
}

float HeadlessBackend::SoundLength(const std::string& file) {
    // Only the first request for a file measures it. A length of 0 is remembered like any other.
    const auto [entry, added] = soundLengths.try_emplace(file, 0.f);
    if (added) {
        entry->second = static_cast<float>(SoundSeconds(file));
    }
    return entry->second;
}

std::shared_ptr<MovieSurface> HeadlessBackend::OpenMovie(const std::string& file) {
    return OpenMovieFile(file);
}

std::shared_ptr<PageSurface> HeadlessBackend::OpenPage(const std::string& html, const std::string& address) {
    return OpenWebPage(html, address);
}

}  // namespace Engine::Desktop
