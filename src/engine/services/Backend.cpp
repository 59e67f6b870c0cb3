/*
 * Holds the one installed `Backend` and supplies a default text measure that needs no font.
 */
#include "engine/services/Backend.h"

#include "engine/core/Utf8.h"

namespace Engine {
namespace {

std::unique_ptr<Backend>& Installed() {
    static auto backend = std::make_unique<Backend>();
    return backend;
}

}  // namespace

Backend& Backend::Current() {
    return *Installed();
}

void Backend::Install(std::unique_ptr<Backend> backend) {
    // The old back end is destroyed here, so references from `Current` must not be kept across it.
    Installed() = backend ? std::move(backend) : std::make_unique<Backend>();
}

Vec2 Backend::MeasureText(const TextBlock& block) {
    float widest = 0;
    float width = 0;
    float lines = 1;
    for (const char32_t code : Utf8::Decode(block.text)) {
        const float advance = code == '\n' ? 0 : block.fontSize * (code < 0x80 ? 0.5f : 1) + block.letterSpacing;
        // Breaks between any two characters: at size 20 without spacing, "abc" in width 25 takes
        // two lines, 20 wide.
        if (code == '\n' || (block.wrapWidth > 0 && width + advance > block.wrapWidth)) {
            width = 0;
            ++lines;
        }
        width += advance;
        widest = std::max(widest, width);
    }
    return {widest, lines * block.fontSize * block.lineHeight};
}

}  // namespace Engine
