/*
 * Lets a scripted player loose on the shipped tables and checks that the game stays as hard as
 * intended. Whole campaigns are played for the chosen seeds and judged by their reports. Two
 * narrower tests put the starter swords, alone and on new accounts, through the first level and
 * the first expedition.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "content/ShippedContent.h"
#include "content/bot/Campaign.h"
#include "content/bot/Chores.h"
#include "content/bot/Sortie.h"
#include "packer/Parsing.h"
#include "packer/checks/Common.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

using Balance = ShippedContent;

/// Seed 1, or those listed in TESSK_BOT_SEEDS, such as "1,2,3,4,5".
std::vector<uint32_t> Seeds() {
    const char* listed = std::getenv("TESSK_BOT_SEEDS");
    return Packer::SplitNumbers(listed ? listed : "1", ',').value();
}

TEST_F(Balance, TheBotFinishesTheGameAtTheIntendedPace) {
    constexpr int FewestDays = 14;
    constexpr int MostDays = 45;
    for (const uint32_t seed : Seeds()) {
        SCOPED_TRACE(seed);
        // The day limit is MostDays, so a slower run stops unfinished and fails on Finished.
        const Bot::Report report = Bot::PlayCampaign(seed, Tables().layouts, MostDays);
        fmt::print("seed {}: {}\n", seed, report.Describe());
        EXPECT_TRUE(report.Finished());
        EXPECT_GE(report.storyDay, FewestDays);
        EXPECT_THAT(report.WinRate(), AllOf(Ge(0.70), Le(0.95)));
        EXPECT_LE(report.longestStallDays, 2);
        // LevelCount is the number of levels in one part, so the first sitting must clear at least
        // that many.
        EXPECT_GE(report.firstSittingLevels, BATTLE_FIELD_DATA::LevelCount);
        EXPECT_THAT(report.refusals, testing::IsEmpty());
    }
}

TEST_F(Balance, EveryStarterWinsTheFirstLevelAloneUnderAnySigns) {
    const auto nodes = Tables().Stages().at(Packer::FirstStage);
    for (const uint32_t starter : Packer::StarterSwords) {
        for (const auto& first : Tables().signs) {
            for (const auto& second : Tables().signs) {
                // A new account for each pair of signs, so that gains from one run cannot help the
                // next.
                Bot::Account account(starter);
                Bot::Sortie sortie(account, Packer::FirstStage);
                ASSERT_TRUE(sortie.Fight(nodes[0], first) && sortie.Fight(nodes[1], second))
                    << starter << " under " << first.SignName << " and " << second.SignName;
            }
        }
    }
}

TEST_F(Balance, EveryStarterFinishesTheFirstExpeditionAlone) {
    for (const uint32_t starter : Packer::StarterSwords) {
        Bot::Account account(starter);
        Bot::StartExpedition(account);
        // WhichPoint counts nodes from 0: with 5 nodes, the last is 4.
        const size_t nodeCount = ContentManager::Instance().GetExpeditionNodeConfig(1).size();
        EXPECT_EQ(account.Data().expeditionData()->Items.front().WhichPoint, nodeCount - 1) << starter;
    }
}

}  // namespace
