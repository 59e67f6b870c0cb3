#include "play/ScreenTest.h"

using testing::ElementsAre;

namespace {

/// What a player picks where the tutorial leaves a choice: a sign, past a find, yes, and on or back after a fight.
constexpr std::array Choices{"Pai2", "NextBtn", "ConfirmPanel/Confirm", "GoButton", "ReturnButton"};

class FirstLoginTest : public ScreenTest {
protected:
    /// Reads each talk to its end, taps the one control within reach or else one of the choices, and notes each stage
    /// of the tutorial as it is reached, until the tutorial is over.
    std::vector<std::string> FollowTheGuide() {
        constexpr int MostSteps = 1500;
        constexpr int FramesPerStep = 30;
        std::vector<std::string> stages;
        for (int step = 0; step < MostSteps; ++step) {
            const std::string stage = Preferences::GetString(PrefKeys::GuideStates);
            if (stage == GuideStates::End) {
                return stages;
            }
            if (stages.empty() || stages.back() != stage) {
                stages.push_back(stage);
            }
            Frames(FramesPerStep);
            TapTheWay();
        }
        ADD_FAILURE() << "the tutorial is stuck at " << stages.back();
        return stages;
    }

private:
    void TapTheWay() {
        std::vector<Survey::Control> controls = Survey::Controls();
        std::erase_if(controls, [](const Survey::Control& control) { return control.path.ends_with("AddMoney"); });
        for (const Survey::Control& control : controls) {
            if (control.path.ends_with("/Talk")) {
                return Tap(control.path);
            }
        }
        if (controls.size() == 1) {
            return Tap(controls.front().path);
        }
        for (const std::string_view choice : Choices) {
            for (const Survey::Control& control : controls) {
                if (control.path.ends_with(choice)) {
                    return Tap(control.path);
                }
            }
        }
        ASSERT_THAT(controls, testing::IsEmpty()) << "the tutorial leaves more than one way";
    }
};

TEST_F(FirstLoginTest, TheTutorialLeadsByTapsFromCreationThroughFightAndForgeToTheTeam) {
    Preferences::SetString(PrefKeys::PlayStartMp4, "false");
    LoadScene("Login");
    Press("ServerPanel/OkButton");
    Press("RandomButton");
    Tap("QueDingButton");
    Press("CreatPlayerPanel/OkButton");
    RunUntil([] { return MainUI() != nullptr; }, "the main page");

    EXPECT_THAT(FollowTheGuide(),
                ElementsAre(GuideStates::Main, GuideStates::Fight, GuideStates::Forge, GuideStates::Forge1,
                            GuideStates::Team, GuideStates::Team1, GuideStates::Team2));
    TapThroughTalks();
    EXPECT_FALSE(Guide()->Bg->ActiveSelf());
    EXPECT_EQ(Saved<NEWBIEGUIDE_DATA>().NewBieGuide.IsFirstLogin, SelfPlayerPrefs::Done);
    const AVATAR_DATA avatar = Saved<AVATAR_DATA>();
    EXPECT_EQ(std::ranges::count_if(avatar.Team1, [](const auto& guid) { return !guid.IsEmpty(); }), 3);
    EXPECT_GE(AllSaved<CARD_DATA>().size(), 3U) << "the sword chosen, the one found and the one forged";
}

}  // namespace
