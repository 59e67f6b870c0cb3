/*
 * Opens the player's panel from the main page and checks that its profile, slogan and sound
 * options agree with the records and preferences behind them. Results are read from the panel,
 * from the saved records or from the music source itself.
 */
#include "framework/platform/ZarnPlatform.h"
#include "play/ScreenTest.h"

class PlayerPanelTest : public ScreenTest {};

TEST_F(PlayerPanelTest, TheProfileFollowsTheRecords) {
    StartAsVeteran({.level = 60});
    Tap("SettingButton");
    EXPECT_EQ(TextAt("PlayerLevel"), "Lv60");
    EXPECT_EQ(At<Slider>("PlayerInfo/ExpSlider")->Value(), 1);
    EXPECT_EQ(TextAt("TimeText"), "2024-01-15");
    EXPECT_FALSE(IsShown("QieHuanButton"));

    // The share of wins is cut, not rounded: 2 of 3 is 66.67 and shows as 66%. No battles at all
    // give 0%.
    const std::tuple<uint32_t, uint32_t, std::string> cases[] = {{3, 1, "75%"}, {2, 1, "66%"}, {0, 0, "0%"}};
    for (const auto& record : cases) {
        Players::Edit([&](LiveDataServer& records) {
            records.battleData()->PVEShengNum = std::get<0>(record);
            records.battleData()->PVEFuNum = std::get<1>(record);
        });
        EXPECT_EQ(TextAt("PVE/ShengLv/ShengLvText"), std::get<2>(record));
    }
}

TEST_F(PlayerPanelTest, OnePlatformOffersToSwitchTheAccount) {
    StartAsVeteran();
    ZarnPlatform::defaultInstance().SetValue("PlatformName", "YSDK");
    Tap("Avatar");
    EXPECT_TRUE(CanReach("QieHuanButton"));
}

TEST_F(PlayerPanelTest, ASloganIsSavedUnlessItIsEmpty) {
    StartAsVeteran();
    Tap("SettingButton");
    Tap("OkButton");
    EXPECT_EQ(Saved<BATTLE_DATA>().FightSlogen, std::nullopt);
    Tap("InputField");
    Type("十年磨一剑");
    Tap("OkButton");
    EXPECT_EQ(Saved<BATTLE_DATA>().FightSlogen, "十年磨一剑");
}

TEST_F(PlayerPanelTest, MusicObeysItsSwitchAndSliderAtOnce) {
    // Music is switched off before the main page is entered, so it is silent from the start.
    // Moving the slider must store the volume without starting it.
    Players::CreateVeteran();
    Sound::SetOn(Sound::Kind::Music, false);
    Players::EnterMainPage(*this);
    const Ref<AudioSource> music = MainUI()->MainAudio;
    Tap("SettingButton");
    Tap("OptionsButton");
    Tap("YinYue/Slider");
    const float volume = Preferences::GetFloat("YinYueVaule");
    EXPECT_NEAR(volume, 0.5, 0.01);
    EXPECT_FALSE(music->IsPlaying());

    Tap("YinYueButton");
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Volume(), volume);
    Tap("YinYueButton");
    EXPECT_EQ(music->Volume(), 0);
    Tap("ShengYouButton");
    EXPECT_EQ(Preferences::GetString("IsPlayShengYou"), "false");
    EXPECT_EQ(Preferences::GetString("IsPlayYinXiao"), "true");

    // Opened again, the panel begins at the profile and not at the options left last.
    Tap("PlayerInfoAndSetPanel/BackButton");
    Tap("SettingButton");
    EXPECT_TRUE(IsShown("PlayerInfo"));
}
