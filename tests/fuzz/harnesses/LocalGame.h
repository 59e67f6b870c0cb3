#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "binding/TesskGameClient.h"
#include "framework/livedata/UserContext.h"
#include "support/ClientFolders.h"

namespace Fuzz {

/// The game without its screens: the real tables, the in-process server, a folder of its own and a clock that stands
/// still between operations.
class LocalGame {
public:
    using Operation = std::function<void()>;

    LocalGame();
    ~LocalGame();

    /// Puts the clock and the generators back, so that an input behaves the same each time, and loads the save.
    void Login();
    /// Logs in as a new player who can afford everything, and whose save is small.
    void CreatePlayer();
    /// One of nearly every operation, in an order that suits a new player, each an hour after the last. They run
    /// straight on the server; the next `Flush` pushes and saves what they change.
    std::vector<Operation> Tour();
    static void Flush();
    static const std::filesystem::path& SaveFile();

private:
    ClientFolders folders;
    double now = 0;
};

}  // namespace Fuzz
