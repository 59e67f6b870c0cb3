#include <gtest/gtest.h>

#include "engine/services/Log.h"
#include "fuzz/harnesses/Harness.h"

namespace {

// A harness whose seeds are refused, or whose changes all are, would fuzz nothing but the first check of its reader.
TEST(Fuzzing, EveryHarnessGetsPastItsReadersFirstChecks) {
    Engine::Random random(1);
    for (const auto& [name, make] : Fuzz::Harnesses) {
        SCOPED_TRACE(name);
        const auto harness = make();
        int acceptedChanges = 0;
        for (std::string input : harness->Seeds()) {
            EXPECT_TRUE(harness->Run(input));
            Fuzz::Succeeds([&] {
                input = harness->Mutate(input, random);
                acceptedChanges += harness->Run(input) ? 1 : 0;
            });
        }
        EXPECT_GT(acceptedChanges, 0);
        EXPECT_FALSE(harness->Run("nonsense"));
        Engine::Log::TakeFaults();
    }
}

}  // namespace
