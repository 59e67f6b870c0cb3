/*
 * Turns asset paths without extension into files on disk by trying a list of root folders in
 * order. `Find` remembers its answers, and `LoadText` builds on it, while `List` walks the folders
 * afresh on each call. `SetOverlay` changes the roots, so it also drops what was remembered under
 * the old ones.
 */
#include "engine/services/Assets.h"

#include <map>
#include <set>

#include "engine/core/Time.h"
#include "engine/drawing/Sprite.h"
#include "engine/services/Files.h"
#include "engine/services/Folders.h"
#include "engine/templates/TemplateNode.h"

namespace Engine::Assets {
namespace {

namespace fs = std::filesystem;

fs::path overlay;
/// By path with extension. The folders do not change while the game runs.
std::map<std::string, std::optional<fs::path>> lookedUp;

std::vector<fs::path> Roots() {
    std::vector<fs::path> roots{Folders::Data() / "assets", Folders::Data() / "baked"};
    if (!overlay.empty()) {
        // First in the list wins: an overlay file hides the game's own, and one in "assets" hides
        // its namesake in "baked".
        roots.insert(roots.begin(), overlay);
    }
    return roots;
}

std::optional<fs::path> Search(const std::string& name) {
    // An absolute name would replace the root when joined to it with `/`.
    if (name.starts_with('/') || name.find("..") != std::string::npos) {
        return std::nullopt;
    }
    for (const fs::path& root : Roots()) {
        if (std::error_code error; fs::is_regular_file(root / name, error)) {
            return root / name;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
    for (const std::string_view extension : extensions) {
        // A miss is remembered too, as an empty entry. Extensions outrank roots: for {".png",
        // ".jpg"}, a baked .png beats an overlay's .jpg.
        const auto [entry, isNew] = lookedUp.try_emplace(std::string(path).append(extension));
        if (isNew) {
            entry->second = Search(entry->first);
        }
        if (entry->second) {
            return entry->second;
        }
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    // The set sorts, and merges a path found under several roots.
    std::set<std::string> paths;
    for (const fs::path& root : Roots()) {
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.path().extension() == extension) {
                paths.insert(entry.path().lexically_relative(root).replace_extension().string());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

std::string LoadText(std::string_view path) {
    const auto file = Find(path, {".txt"});
    if (!file) {
        throw std::runtime_error("there is no text \"" + std::string(path) + "\"");
    }
    return Files::ReadFile(*file);
}

void ReleaseUnused() {
    Sprite::ReleaseUnused();
}

void SetOverlay(fs::path folder) {
    overlay = std::move(folder);
    lookedUp.clear();
    TemplateNode::ClearCache();
}

Request::Request() : startFrame(Time::Frame()) {}

bool Request::Done() const {
    return Time::Frame() > startFrame;
}

}  // namespace Engine::Assets
