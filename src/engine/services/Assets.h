#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's files by path, such as "Kit/panel": no extension, and the same whether written by hand or baked.
namespace Engine::Assets {

/// The file of the first extension that exists; none too for a path that would leave the asset folders.
std::optional<std::filesystem::path> Find(std::string_view path, std::initializer_list<std::string_view> extensions);
/// The paths of all assets with that extension in a folder and below it, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);
/// The text of `path` + ".txt". Throws when there is none.
std::string LoadText(std::string_view path);
/// Forgets the pictures that nothing refers to.
void ReleaseUnused();

/// For tests: a folder that is searched before the game's own; the empty path takes it away.
void SetOverlay(std::filesystem::path folder);

/// A load in the background: started by its maker, and done from the next frame on.
class Request {
public:
    Request();
    bool Done() const;

private:
    int64_t startFrame;
};

}  // namespace Engine::Assets
