/*
 * Tests the loading of save files. Seeds plays through the tour and keeps the save after each
 * operation; Run writes an input over the save file, logs in and, if that succeeds, plays the same
 * tour on the loaded records. Only the login decides whether an input is accepted.
 */
#include <fstream>

#include "engine/services/Files.h"
#include "fuzz/harnesses/Harness.h"
#include "fuzz/harnesses/LocalGame.h"
#include "fuzz/harnesses/Mutation.h"
#include "rules/quests/QuestManager.h"

namespace Fuzz {
namespace {

/// Logs in with the input as the save file, and plays on from one that loads.
class SaveHarness final : public Harness {
public:
    std::vector<std::string> Seeds() override {
        game.CreatePlayer();
        std::vector<std::string> saves{"[]", Engine::Files::ReadFile(LocalGame::SaveFile())};
        for (const auto& operation : tour) {
            Succeeds(operation);
            // The save must be written out before it is read. Operations build on one another, so
            // later seeds hold the effects of the earlier ones.
            LocalGame::Flush();
            saves.push_back(Engine::Files::ReadFile(LocalGame::SaveFile()));
        }
        return saves;
    }

    bool Run(std::string_view input) override {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the login reads it.
        std::ofstream(LocalGame::SaveFile(), std::ios::binary) << input;
        if (!Succeeds([&] { game.Login(); })) {
            return false;
        }
        Succeeds([] { TesskGameClient::Default().TesskGameNetworkServerApi().GetAvatar(); });
        Succeeds([] { TesskGameClient::Default().questManager().UpdateQuests(); });
        for (const auto& operation : tour) {
            Succeeds(operation);
        }
        return true;
    }

    std::string Mutate(const std::string& input, Engine::Random& random) override { return MutateJson(input, random); }

private:
    LocalGame game;
    // Must stay below the game, from which it is initialized.
    const std::vector<LocalGame::Operation> tour = game.Tour();
};

}  // namespace

std::unique_ptr<Harness> MakeSaveHarness() {
    return std::make_unique<SaveHarness>();
}

}  // namespace Fuzz
