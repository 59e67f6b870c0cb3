#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Random.h"

namespace Fuzz {

/// Feeds arbitrary bytes to one of the game's readers. Refusing them with an exception is what a reader should do;
/// the sanitizers and libFuzzer's limits catch what it should not.
class Harness {
public:
    virtual ~Harness() = default;

    /// Valid inputs to start from, written by the game's own code.
    virtual std::vector<std::string> Seeds() = 0;
    /// Whether the reader accepted the input.
    virtual bool Run(std::string_view input) = 0;
    /// A change that knows the format, and so gets further than one of bytes. May throw if the input is malformed.
    virtual std::string Mutate(const std::string& input, Engine::Random& random) = 0;
};

std::unique_ptr<Harness> MakeSaveHarness();
std::unique_ptr<Harness> MakeContentFileHarness();
std::unique_ptr<Harness> MakeRecordStreamHarness();
std::unique_ptr<Harness> MakeGameReplyHarness();
std::unique_ptr<Harness> MakeServiceReplyHarness();

/// The harnesses use process-wide state, so only one may live at a time.
inline const std::map<std::string, std::unique_ptr<Harness> (*)()> Harnesses = {
    {"save", MakeSaveHarness},
    {"content_file", MakeContentFileHarness},
    {"record_stream", MakeRecordStreamHarness},
    {"game_reply", MakeGameReplyHarness},
    {"service_reply", MakeServiceReplyHarness},
};

/// Runs the action, and answers whether it ended without an exception.
template <class Action>
bool Succeeds(const Action& action) {
    try {
        action();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace Fuzz
