/*
 * Plays the panel that presents a new sword, for several item ids on one loaded panel. Reveal
 * starts it with a callback that closes it; a tap then either moves the show along or ends it,
 * depending on how far it has come.
 */
#include "play/ScreenTest.h"
#include "ui/entry/main/GetNewCard.h"

class RevealTest : public ScreenTest {
protected:
    RevealTest() {
        StartAsVeteran();
        reveal = PrefabResource::Load<GetNewCard>("GetNewCardPanle", MainUI()->object);
    }

    void Reveal(uint32_t itemId) {
        const auto close = [this] { reveal->Close(true); };
        reveal->Show(itemId, close, true);
    }
    /// Anywhere but on the talk box.
    void TapOverlay() { Tap(Vec2{200, 300}); }

    Ref<GetNewCard> reveal;
};

TEST_F(RevealTest, PlaysToItsEndBeforeATapClosesIt) {
    // Silences effects alone: the panel's own source must stay quiet, while the voice below still
    // plays.
    Sound::SetOn(Sound::Kind::Effect, false);
    Reveal(10006);
    EXPECT_FALSE(IsShown("TopBar") || reveal->Get<AudioSource>()->IsPlaying());
    Seconds(2);
    EXPECT_FALSE(IsShown("CardImage") || IsShown("NamePanel"));
    Seconds(2);
    // At four seconds a tap does not close the panel yet; after the dialogue has appeared, the
    // next one does.
    TapOverlay();
    EXPECT_TRUE(IsShown("CardImage/bigbust_stand") && At<AudioSource>("Voice")->IsPlaying());

    Until(Game::Content().RequireCardConfig(10006).Dialogue);
    Seconds(0.3);
    TapOverlay();
    EXPECT_FALSE(reveal->Shown());
    EXPECT_TRUE(IsShown("TopBar"));
}

TEST_F(RevealTest, RarityChoosesStarsAndBackground) {
    const std::tuple<uint32_t, size_t, std::string> cases[] = {
        {10009, 1, "Common"}, {10015, 2, "Common"}, {10005, 3, "Rare"}, {10002, 4, "Rare"}, {10001, 5, "Legendary"}};
    for (const auto& [itemId, stars, background] : cases) {
        Reveal(itemId);
        Seconds(4);
        EXPECT_EQ(At("NamePanel/Stars")->GetAllBelow<Image>().size(), stars);
        const auto backgrounds = reveal->At("Bg")->GetAllBelow<Image>();
        // The panel is reused from case to case, so a second picture here would be a background
        // left from the one before.
        ASSERT_EQ(backgrounds.size(), 1);
        EXPECT_EQ(backgrounds[0]->object->name, background);
    }
}

TEST_F(RevealTest, AnUnknownSwordCanStillBeClosed) {
    Reveal(99);
    TapOverlay();
    EXPECT_FALSE(reveal->Shown());
}
