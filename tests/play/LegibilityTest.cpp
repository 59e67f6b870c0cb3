/*
 * Visits the screens of the main scene, and the steps from login to the first talk, and expects
 * Legibility::Faults() to find no text that is too small or cut off. A road is a list of taps from
 * the main page, and the parameters pair its index with a number of swords. Faults() looks at what
 * is drawn at that moment, so the tests let a screen settle first.
 */
#include "play/Legibility.h"
#include "play/ScreenTest.h"

namespace {

/// A screen of the main scene, reached by taps from the main page.
struct Road {
    const char* name;
    std::vector<const char*> taps;
};

// The tests pick a road by its place in this list, so the range given at INSTANTIATE_TEST_SUITE_P
// has to grow with it: a nineteenth road would not be visited while that range ends at 18.
const std::vector<Road> Roads{
    {"main page", {}},
    {"profile", {"TopBar/Avatar"}},
    {"settings", {"TopBar/Avatar", "OptionsButton"}},
    {"announcements", {"RT_Buttons/Announcement"}},
    {"teams", {"LB_Buttons/Team"}},
    {"sword picker", {"LB_Buttons/Team", "Slot4/ClickArea"}},
    {"sword card", {"LB_Buttons/Team", "Slot0/SlotInfo/DetailBtn"}},
    {"gem picker", {"LB_Buttons/Team", "Slot0/SlotInfo/DetailBtn", "Gems/Gem0"}},
    {"skill picker", {"LB_Buttons/Team", "Slot0/SlotInfo/DetailBtn", "Panel/Shayi"}},
    {"gem combining", {"LB_Buttons/GemCombine"}},
    {"gem combining's picker", {"LB_Buttons/GemCombine", "Left/RefinerySlot"}},
    {"forge", {"Main/Forge"}},
    {"forge materials", {"Main/Forge", "Slot0/Start"}},
    {"refinery", {"LB_Buttons/Refinery"}},
    {"refinery's picker", {"LB_Buttons/Refinery", "Swords/Protagonist"}},
    {"book", {"LB_Buttons/Illustration"}},
    {"memories", {"LB_Buttons/Illustration", "MemoryTab"}},
    {"portrait viewer", {"LB_Buttons/Illustration", "Entries/10006"}},
};

/// With one sword or sixty, the screen of one road.
class LegibilityTest : public ScreenTest, public testing::WithParamInterface<std::tuple<int, size_t>> {};

TEST_P(LegibilityTest, TheScreenIsReadable) {
    const auto [swords, road] = GetParam();
    StartAsVeteran({.swords = swords});
    for (const char* tap : Roads.at(road).taps) {
        Press(tap);
        Seconds(1);
    }
    Seconds(1);
    EXPECT_THAT(Legibility::Faults(), testing::IsEmpty()) << Roads.at(road).name;
}

// Two sword counts times 18 roads make 36 cases.
INSTANTIATE_TEST_SUITE_P(Screens, LegibilityTest,
                         testing::Combine(testing::Values(1, 60), testing::Range<size_t>(0, 18)));

// A plain TEST_F on a fixture that takes parameters: GetParam() must not be called here, as there
// is no parameter to give.
TEST_F(LegibilityTest, TheLoginRoadAndTheFirstTalkAreReadable) {
    Preferences::SetString(PrefKeys::PlayStartMp4, "false");
    LoadScene("Login");
    Wait("ServerPanel/OkButton");
    EXPECT_THAT(Legibility::Faults(), testing::IsEmpty()) << "server list";
    Tap("ServerPanel/OkButton");
    Wait("QueDingButton");
    Seconds(1);
    EXPECT_THAT(Legibility::Faults(), testing::IsEmpty()) << "name";
    Press("RandomButton");
    Tap("QueDingButton");
    Press("RightButton");
    Seconds(1);
    EXPECT_THAT(Legibility::Faults(), testing::IsEmpty()) << "choice of a sword";
    Press("CreatPlayerPanel/OkButton");
    // MainUI() is null until the main scene is up, so it is tested before the talk is looked for.
    RunUntil([] { return MainUI() != nullptr && CanReach("Talk"); }, "the first talk");
    Seconds(2);
    EXPECT_THAT(Legibility::Faults(), testing::IsEmpty()) << "first talk";
}

}  // namespace
