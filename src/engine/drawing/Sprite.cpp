/*
 * Turns asset paths and file names into sprites that share one description per file. The first
 * request for a file describes it, an SVG from its opening tag and other formats through the back
 * end; later ones reuse that until ReleaseUnused drops it.
 */
#include "engine/drawing/Sprite.h"

#include <fstream>
#include <map>

#include "engine/services/Assets.h"
#include "engine/services/Backend.h"
#include "engine/services/Log.h"
#include "engine/templates/Fields.h"

namespace Engine {
namespace {

/// The opening tag of an SVG lies within this many bytes.
constexpr size_t HeadBytes = 2048;

// Holds one reference of its own to each description, which ReleaseUnused counts on.
std::map<std::string, std::shared_ptr<const Sprite::Info>> byFile;

// A file that cannot be read, or has no tag in its head, gives an empty string, so each attribute
// takes its fallback.
std::string OpeningTag(const std::string& file) {
    std::string head(HeadBytes, ' ');
    std::ifstream(file).read(head.data(), HeadBytes);
    // Attribute looks for a space before the name, so one that starts a new line must have it too.
    std::ranges::replace(head, '\n', ' ');
    head.erase(0, head.find("<svg"));
    return head.substr(0, head.find('>'));
}

// The leading space keeps "width" from matching inside "stroke-width". The value runs to the next
// quote of the kind that opens it, so single and double quotes both work.
std::string_view Attribute(std::string_view tag, const std::string& name, std::string_view fallback) {
    const std::string opening = " " + name + "=";
    const size_t start = tag.find(opening);
    if (start == std::string_view::npos) {
        return fallback;
    }
    tag.remove_prefix(start + opening.size());
    return tag.substr(1, tag.find(tag.front(), 1) - 1);
}

Sprite::Info Describe(std::string_view path, const std::string& file) {
    Sprite::Info info{.path = std::string(path), .file = file};
    if (!file.ends_with(".svg")) {
        info.size = Backend::Current().PictureSize(file);
        return info;
    }
    const std::string tag = OpeningTag(file);
    info.size = {ReadValue<float>(Attribute(tag, "width", "no width in " + file)),
                 ReadValue<float>(Attribute(tag, "height", "no height in " + file))};
    info.slice = ReadValue<Insets>(Attribute(tag, "data-slice", "0"));
    info.tile = ReadValue<bool>(Attribute(tag, "data-tile", "false"));
    return info;
}

std::shared_ptr<const Sprite::Info> SharedInfo(std::string_view path, const std::string& file) {
    // The key is the file alone: whichever path asked first stays in the description, and sprites
    // of one file compare equal.
    auto& info = byFile[file];
    if (!info) {
        info = std::make_shared<Sprite::Info>(Describe(path, file));
    }
    return info;
}

}  // namespace

Sprite Sprite::Find(std::string_view path) {
    Sprite sprite;
    if (const auto file = Assets::Find(path, {".svg", ".png", ".jpg"})) {
        sprite.info = SharedInfo(path, *file);
    }
    return sprite;
}

Sprite Sprite::Load(std::string_view path) {
    Sprite sprite = Find(path);
    if (!sprite) {
        Log::Fault(fmt::format("there is no picture \"{}\"", path));
    }
    return sprite;
}

Sprite Sprite::FromFile(const std::string& file) {
    Sprite sprite;
    if (std::error_code error; std::filesystem::is_regular_file(file, error)) {
        sprite.info = SharedInfo(std::filesystem::path(file).stem().string(), file);
    }
    return sprite;
}

void Sprite::ReleaseUnused() {
    // A count of 1 is the map's own reference, so no sprite uses the entry.
    std::erase_if(byFile, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

std::string Sprite::Name() const {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole path is the name.
    return info ? info->path.substr(info->path.rfind('/') + 1) : std::string();
}

}  // namespace Engine
