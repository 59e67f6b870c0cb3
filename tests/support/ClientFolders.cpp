/*
 * Points the engine's shared folders at a test's temporary folder and later back to nothing,
 * clearing the write hook, clock and services both times.
 */
#include "support/ClientFolders.h"

#include "engine/services/Files.h"
#include "engine/services/Folders.h"
#include "engine/services/WallClock.h"
#include "framework/platform/ClientApi.h"
#include "framework/platform/Services.h"

namespace {

void UseFolder(const std::filesystem::path& folder) {
    Engine::Folders::SetPersistent(folder);
    Engine::Folders::SetStreaming(folder);
    Engine::Files::SetWriteHook({});
    // Drops a clock set earlier, so a test must install its own after construction.
    Engine::WallClock::Replace({});
    Zarn::ResetServices();
}

}  // namespace

ClientFolders::ClientFolders() {
    UseFolder(path);
    Configure("{}");
}

ClientFolders::~ClientFolders() {
    UseFolder({});
}

void ClientFolders::Configure(std::string_view json) const {
    Engine::Files::WriteFile(path / "ClientConfig.json", json);
    ClientApi::Reset();
}
