/*
 * Drives a sword's portrait viewer on its own, laid over the main page's dialog view: turning
 * through poses, the full view, the purchase of the casual pose and the tea tutorial. Each test
 * calls OpenViewer first, since it sets the viewer and config that the rest relies on. UIUpdate
 * then tells the viewer what to show, and the checks read the name, tint and alpha of the
 * resulting picture.
 */
#include "engine/services/Folders.h"
#include "play/TeamScreenTest.h"
#include "ui/swords/team/SwordSel.h"

namespace {

class PortraitViewerTest : public TeamScreenTest {
protected:
    // The overlay is set through a static call and outlives the test object, so the destructor
    // must clear it or later tests would load these fixtures.
    PortraitViewerTest() { Assets::SetOverlay(Engine::Folders::Data() / "fixtures" / "screens"); }
    ~PortraitViewerTest() override { Assets::SetOverlay({}); }

    void OpenViewer(uint32_t money = Purse) {
        StartAsVeteran({.money = money});
        viewer = Instantiate("Prefab/UI/Viewer", MainUI()->dialogView)->At<SwordSel>("SwordSel");
        config = &Game::Content().RequireCardConfig(Players::Starter);
    }
    void ShowHost() { viewer->UIUpdate(Game::Data().GetCardData(Players::Starter), config, SwordSel::CasualPose); }
    static Ref<Object> Portrait() { return Spriter::PortraitIn(At("SwordSel/Portrait")); }
    static Color Tint() { return Portrait()->At<Image>("Image")->color; }

    Ref<SwordSel> viewer;
    const CARD_CONFIG* config = nullptr;
};

TEST_F(PortraitViewerTest, PosesWrapRoundAndAreSilhouettesUntilOpen) {
    OpenViewer();
    // The null pointer is typed to pick the overload that takes a record. Without a record the
    // first pose is in colour, and the two checked below are black with nothing to buy.
    viewer->UIUpdate(std::shared_ptr<ILLUCARD_DATA>(), config, 0);
    EXPECT_EQ(Tint(), Colors::White);
    // Left from pose 0 wraps to the last pose, Ultimate, and then goes on to Casual.
    for (const auto* pose : {Pose::Ultimate, Pose::Casual}) {
        Press("Upright/Left");
        EXPECT_EQ(Portrait()->name, pose);
        EXPECT_EQ(Tint(), Colors::Black);
        EXPECT_FALSE(IsShown("UnlockBtn"));
    }

    const auto entry = std::make_shared<ILLUCARD_DATA>();
    entry->IsOpenEx = true;
    viewer->UIUpdate(entry, config, SwordSel::CasualPose);
    EXPECT_EQ(Tint(), Colors::Black);
    Press("Upright/Right");
    EXPECT_EQ(Tint(), Colors::White);
    Press("Upright/Right");
    EXPECT_EQ(Portrait()->name, Pose::Stand);
    EXPECT_LT(Portrait()->alpha, 0.2f);
    Seconds(0.5);
    EXPECT_EQ(Portrait()->alpha, 1);
}

TEST_F(PortraitViewerTest, AClickOpensTheFullViewAndBackLeavesIt) {
    OpenViewer();
    std::vector<bool> heard;
    viewer->enableFull = true;
    viewer->turnsInFullView = true;
    viewer->OnClickFun = [&] { heard.push_back(viewer->IsFull()); };
    viewer->UIUpdate(config, 0);
    Press("SwordSel/Portrait");
    Seconds(0.4);
    EXPECT_EQ(At("SwordSel/Portrait")->rotation, 90);
    Press("SwordSel/Portrait");
    Press("Full/Back");
    // The callback hears the state after the change: the first click has opened the full view, the
    // second leaves it open, and Back has closed it.
    EXPECT_THAT(heard, testing::ElementsAre(true, true, false));
    EXPECT_TRUE(CanReach("Upright/Left"));
}

TEST_F(PortraitViewerTest, TheCasualPoseIsBought) {
    OpenViewer();
    ShowHost();
    EXPECT_EQ(Tint(), Colors::Grey);
    Press("UnlockBtn");
    EXPECT_EQ(Question(), TextAt("UnlockBtn/Price/Text"));
    ConfirmAndPay(config->LoungewarePrice);
    EXPECT_TRUE(SavedSword().IsOpenTeaParty);

    ShowHost();
    EXPECT_EQ(Tint(), Colors::White);
    EXPECT_FALSE(IsShown("UnlockBtn"));
}

TEST_F(PortraitViewerTest, UnlockingUnaskedStillNeedsTheMoney) {
    OpenViewer(0);
    ShowHost();
    // False skips the question, not the price: with no money the refusal appears, and with enough
    // the sale goes through with no box at all.
    viewer->Unlock(false);
    EXPECT_THAT(Question(), testing::HasSubstr(GameText::InsufficientMoney));
    Cancel();

    Players::Edit([](LiveDataServer& records) { records.avatarData()->Money = Purse; });
    ShowHost();
    viewer->Unlock(false);
    EXPECT_EQ(Question(), "");
    EXPECT_TRUE(SavedSword().IsOpenTeaParty);
}

TEST_F(PortraitViewerTest, TheTeaTutorialLeadsThroughThePurchaseOrEndsWithoutMoney) {
    OpenViewer(0);
    // Sets the tutorial back to its second step, because the first run below ends it and stores
    // Done.
    const auto askToUnlock = [this] {
        SelfPlayerPrefs::SetString(SelfPlayerPrefs::IsFirstTeaParty, SelfPlayerPrefs::SecondStep);
        ShowHost();
        Guide()->ShowObj(viewer->unlockBtn, true);
        Press("UnlockBtn");
    };
    askToUnlock();
    EXPECT_EQ(Saved<NEWBIEGUIDE_DATA>().NewBieGuide.IsFirstTeaParty, SelfPlayerPrefs::Done);
    EXPECT_FALSE(Guide()->Bg->ActiveSelf());
    Cancel();

    Players::Edit([](LiveDataServer& records) { records.avatarData()->Money = Purse; });
    askToUnlock();
    EXPECT_TRUE(Guide()->IsTalking());
    TapThroughTalks();
    ConfirmAndPay(config->LoungewarePrice);
    FollowGuide({"BeginBtn"});
}

}  // namespace
