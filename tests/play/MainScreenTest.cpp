/*
 * Plays the main page from start to finish: a test brings a player to it, drives it with taps,
 * frames and simulated seconds, then reads back texts, reachable controls or the saved records.
 * Whatever starts the player must come first, because the later steps work on the page's
 * `MainUI()`. Changes to the records go through `Players::Edit`, and the page is then expected to
 * show them. The later tests make the surroundings fail or wait on purpose, with folders that
 * cannot be written, a platform request and a server on loopback that withholds its answer.
 */
#include "engine/services/Files.h"
#include "framework/platform/ZarnPlatform.h"
#include "play/SampleScreenTest.h"
#include "support/ReadOnlyFolder.h"
#include "support/game/GameServices.h"
#include "ui/toolkit/AsyncLoaderManager.h"
#include "ui/toolkit/DialogView.h"

using testing::ElementsAre;

class MainScreenTest : public SampleScreenTest {};

TEST_F(MainScreenTest, TopBarFollowsThePlayerAndIsFullAtTheTopLevel) {
    StartAsVeteran({.level = 60, .money = 7});
    EXPECT_EQ(TextAt("TopBar/NickName"), Players::Name);
    EXPECT_EQ(TextAt("TopBar/Level"), "Lv.60");
    EXPECT_EQ(At<Slider>("TopBar/ExpSlider")->Value(), 1);

    // The money goes from 7 to 12. The experience is half of what level 59 asks for, read from the
    // game's own table, so the slider must stand near 0.5 whatever the table says; the tolerance
    // of 0.01 leaves room for rounding.
    Players::Edit([](LiveDataServer& records) {
        records.AddMoney(5, "");
        records.avatarData()->Level = 59;
        records.avatarData()->CurExp = Game::Content().GetAvatarLevelConfig(59).UpExp / 2;
    });
    EXPECT_EQ(TextAt("Res/R5"), "12");
    EXPECT_NEAR(At<Slider>("TopBar/ExpSlider")->Value(), 0.5, 0.01);
}

TEST_F(MainScreenTest, EntersAFeatureScreenAndComesBackClosingItsWindows) {
    StartAsVeteran();
    EXPECT_TRUE(MainUI()->MainAudio->IsPlaying());
    OpenSample();
    EXPECT_EQ(TextAt("Title/Left") + TextAt("Title/Right"), "样例");
    EXPECT_TRUE(CanReach("Go"));
    // An "or" inside `EXPECT_FALSE` demands that all three are false: the page's buttons are out
    // of the way and its music has stopped.
    EXPECT_FALSE(IsShown("FightButton") || CanReach("SettingButton") || MainUI()->MainAudio->IsPlaying());

    // The window is opened while the feature screen is up, and the reference is kept so that it
    // can still be asked for its state after going back has closed it.
    const Ref<Object> window = Object::Create("Window", MainUI()->dialogView);
    window->Add<DialogView>();
    GoBack();
    EXPECT_EQ(MainUI()->panelContent->ChildCount(), 0);
    EXPECT_FALSE(window->ActiveSelf() || IsShown("MainUI/BackButton"));
    EXPECT_EQ(TextAt("Title/Left") + TextAt("Title/Right"), "首页");
    EXPECT_TRUE(CanReach("FightButton") && CanReach("SettingButton") && MainUI()->MainAudio->IsPlaying());
}

TEST_F(MainScreenTest, ALockedScreenChangesNothing) {
    // Level 9 is one short of the 10 in the third field of the first request, which is refused.
    // The second request asks for 9 and opens, so the required level itself is enough.
    StartAsVeteran({.level = 9});
    OpenSample("Sample:样例:10");
    EXPECT_EQ(Question(), "当前功能需10级解锁，请前往出阵提升等级");
    EXPECT_FALSE(CanReach("ConfirmPanel/Cancel"));
    Confirm();
    EXPECT_TRUE(CanReach("FightButton") && CanReach("SettingButton") && MainUI()->MainAudio->IsPlaying());

    OpenSample("Sample:样例:9");
    EXPECT_TRUE(CanReach("Go"));
}

TEST_F(MainScreenTest, StaysDarkOnlyUntilPendingLoadsFinishAndTakesAnyTitle) {
    StartAsVeteran();
    const auto loader = AsyncLoaderManager::defaultInstance();
    // With the loader off, the empty job added next stays pending for as long as the test likes.
    // Three seconds later the mask must still be opaque, which shows that the page waits for the
    // job and not for a fixed time.
    loader->SetEnabled(false);
    loader->Add({}, [] {});
    MainUI()->SwitchPrefabTo("Sample");
    Seconds(3);
    EXPECT_EQ(At<Image>("MainUI/FadeMask")->color.a, 1);
    EXPECT_FALSE(IsShown("Sample"));

    loader->SetEnabled(true);
    Wait("Go");
    EXPECT_EQ(TextAt("Title/Left") + TextAt("Title/Right"), "");
}

TEST_F(MainScreenTest, PanelsSlideAndTheBackButtonUnwindsThem) {
    StartAsVeteran();
    OpenSample();
    SlideToSecond();
    // Ten frames in, the slide is still under way. Where each panel stands depends on the frame,
    // so only the distance between them is checked: 1920 means that they move as one.
    Frames(10);
    EXPECT_FALSE(CanReach("MainUI/BackButton"));
    EXPECT_NEAR(At("Second")->anchoredPosition.x - At("First")->anchoredPosition.x, 1920, 0.01);
    WaitForSwitch();
    EXPECT_EQ(At("Second")->anchoredPosition.x, 0);
    EXPECT_FALSE(IsShown("First"));

    GoBack();
    EXPECT_TRUE(CanReach("Go"));
    EXPECT_FALSE(IsShown("Second"));
    GoBack();
    EXPECT_TRUE(CanReach("FightButton"));
}

TEST_F(MainScreenTest, AnAnswerMayAskAgain) {
    StartAsVeteran();
    std::vector<bool> answers;
    // The callback captures its own variable by reference, so that variable must outlive every
    // question. Traced: Cancel stores false (size 1, asks again), Confirm stores true (size 2,
    // asks again), Cancel stores false (size 3, stops). A question asked from inside an answer
    // must survive the closing of the one just answered.
    ConfirmAction askAgain = [&](bool confirmed) {
        answers.push_back(confirmed);
        if (answers.size() < 3) {
            MainUI()->ShowConfirm("当真？", askAgain);
        }
    };
    MainUI()->ShowConfirm("如何？", askAgain);
    Cancel();
    EXPECT_EQ(Question(), "当真？");
    Confirm();
    Cancel();
    EXPECT_THAT(answers, ElementsAre(false, true, false));
    EXPECT_EQ(Question(), "");
}

TEST_F(MainScreenTest, APriceThatCannotBePaidLeadsBackToTheMainPage) {
    StartAsVeteran({.money = 50});
    OpenSample();
    // The callback only counts and takes no money, so the player still has 50 for the second
    // offer. A price of 50 is paid exactly; 51 turns the question into an offer to go elsewhere,
    // and confirming that must leave the count at 1.
    int paid = 0;
    MainUI()->AskToPay(PriceText(GameText::BuyShayi, 50), 50, [&] { ++paid; });
    Confirm();
    EXPECT_EQ(paid, 1);

    MainUI()->AskToPay(PriceText(GameText::BuyShayi, 51), 51, [&] { ++paid; });
    EXPECT_EQ(Question(), "购买该杀意需花费51符。\n当前符不足！是否前往充值页面？");
    Enter("ConfirmPanel/Confirm");
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(IsShown("FightButton"));
}

TEST_F(MainScreenTest, OnlyRefusalsAreToastedAndANewToastStartsOver) {
    StartAsVeteran();
    MainUIManager::NotifyMessage(0, "平安");
    EXPECT_FALSE(Sees("平安"));
    MainUIManager::NotifyMessage(-1, "不可");
    Seconds(2);
    Expect("不可");
    // The second toast replaces the first two seconds into its life. It must still be seen two
    // seconds later, four after the first began, and be gone after one more, so each toast has its
    // own full time.
    MainUI()->ShowMessage("再议");
    Seconds(2);
    Expect("再议");
    Seconds(1);
    EXPECT_FALSE(Sees("再议"));
}

TEST_F(MainScreenTest, RedDotsShowWhatWaits) {
    StartAsVeteran();
    // Refreshes the reminders, then returns the names of the lit dots in the order of this list,
    // each followed by a space. The expected strings therefore end in a space.
    const auto lit = [] {
        MainUI()->UpdateAllReminder();
        std::string names;
        for (const std::string name : {"Recharge", "Gift", "Forge", "ExpeditionBtn"}) {
            names += IsShown(name + "/DianImage") ? name + " " : "";
        }
        return names;
    };
    // The forge and the expedition end at the same second, which brings out their different
    // limits: at `due` the expedition already counts as finished, while the forge does so only at
    // `due + 1`. The monthly card set in the last step runs out far in the future and lights the
    // recharge dot.
    const uint64_t due = Game::Now() + 100;
    Players::Edit([due](LiveDataServer& records) {
        records.forgeStageData()->Slot4 = {.EndTime = due, .ItemId = 10001};
        records.expeditionData()->Items[3] = {.ExpedID = 1, .EndTime = due};
    });
    EXPECT_EQ(lit(), "");
    SetClock(due);
    EXPECT_EQ(lit(), "ExpeditionBtn ");
    SetClock(due + 1);
    Players::Edit([due](LiveDataServer& records) { records.avatarData()->MonthlyCardExpiredDate = due * 2; });
    EXPECT_EQ(lit(), "Recharge Forge ExpeditionBtn ");
}

TEST_F(MainScreenTest, AFinishedQuestLightsItsDot) {
    StartAsVeteran();
    EXPECT_FALSE(IsShown("Quest/DianImage"));
    Players::Edit([](LiveDataServer& records) {
        constexpr uint32_t DailyWins = 101;
        // Raises the progress to the last target value of the quest, taken from its configuration,
        // so that the quest counts as finished whatever number the table holds.
        records.questData()->Inprogress.Find(DailyWins)->Data[0] =
            Game::Content().GetQuestConfig(DailyWins)->Target01_Value.back();
    });
    // The dot is looked at only after a trip to another screen and back; the test does not claim
    // that the edit alone lights it.
    OpenSample();
    GoBack();
    EXPECT_TRUE(IsShown("Quest/DianImage"));
}

TEST_F(MainScreenTest, AQuestionLeavesWithTheScreenThatAskedIt) {
    StartAsVeteran();
    OpenSample();
    // Any call of the answer fails the test: leaving the screen must drop the question without
    // answering it.
    MainUI()->Ask("如何？", [] { ADD_FAILURE(); });
    MainUI()->ReturnMain();
    WaitForSwitch();
    EXPECT_EQ(Question(), "");
}

TEST_F(MainScreenTest, TheLanternClearsTheControlsAwayAndBack) {
    StartAsVeteran();
    const size_t controls = Survey::Controls().size();
    Tap("DengLong");
    Seconds(1);
    // The one control left has to be the lantern, since the next tap needs it to bring the others
    // back.
    EXPECT_EQ(Survey::Controls().size(), 1);
    Tap("DengLong");
    Seconds(1);
    EXPECT_EQ(Survey::Controls().size(), controls);
    EXPECT_EQ(At("TopBar")->LocalPosition().y, 540);
}

TEST_F(MainScreenTest, AFoldArrowPointsTheWayItsButtonsWillGo) {
    StartAsVeteran();
    // Up is a positive height: the bottom arrow points down to fold, the top one up.
    for (const auto& [fold, button, foldsDown] :
         {std::tuple{"FoldLB", "LB_Buttons/Team", true}, std::tuple{"FoldRT", "RT_Buttons/SignIn", false}}) {
        const Ref<Object> arrow = At(std::string(fold) + "/Image");
        // The sign of the vertical scale is the arrow's direction, so folding must negate it
        // exactly and unfolding must restore it.
        const float pointing = arrow->scale.y;
        Tap(fold);
        Seconds(1);
        EXPECT_FALSE(CanReach(button));
        EXPECT_EQ(arrow->scale.y, -pointing) << fold;
        Tap(fold);
        Seconds(1);
        EXPECT_TRUE(CanReach(button));
        EXPECT_EQ(arrow->scale.y, pointing) << fold;
        EXPECT_EQ(pointing > 0, foldsDown) << fold;
    }
}

TEST_F(MainScreenTest, TheHeartbeatBeatsOnceAMinute) {
    StartAsVeteran({.resources = 0});
    const uint64_t first = Saved<AVATAR_DATA>().LastOnLineTime;
    EXPECT_EQ(first, StartStamp);
    // The beat falls between the two looks: after 60 seconds the saved time is unchanged, and
    // after 61.5 it is `first + 61`, in whole seconds. Resources began at 0, so any other number
    // shows that the beat brought some in.
    Seconds(60);
    EXPECT_EQ(Saved<AVATAR_DATA>().LastOnLineTime, first);
    Seconds(1.5);
    EXPECT_EQ(Saved<AVATAR_DATA>().LastOnLineTime, first + 61);
    EXPECT_NE(TextAt("Res/R1"), "0");
}

TEST_F(MainScreenTest, ASaveThatCannotBeWrittenIsToldOverEveryScreenUntilItIsWritten) {
    StartAsVeteran({.resources = 0});
    const std::filesystem::path save = DataDir() / "TesskGameData.json";
    // Kept to show later that failed attempts leave the file exactly as it was.
    const std::string saved = Engine::Files::ReadFile(save);
    {
        // The folder is read-only for this block alone. Its end lifts the restriction, so the
        // retry that follows can succeed.
        const ReadOnlyFolder readOnly(DataDir());
        if (!readOnly.Holds()) {
            GTEST_SKIP() << "the data folder could not be made read-only";
        }
        Seconds(62);  // The heartbeat's operation.
        Until(save.string());
        Expect("存档无法读取或写入");
        EXPECT_FALSE(CanReach("FightButton"));
        EXPECT_EQ(TextAt("Res/R1"), "0") << "what was not saved is shown";
        // Retrying while the folder is still read-only brings the message back, and so does
        // loading the scene anew.
        Press("Buttons/Retry");
        Until(save.string());
        LoadScene("Main");
        Until(save.string());
        EXPECT_FALSE(CanReach("FightButton"));
        EXPECT_TRUE(CanReach("Buttons/Cancel"));
        EXPECT_EQ(Engine::Files::ReadFile(save), saved);
    }
    Press("Buttons/Retry");
    RunUntil([] { return CanReach("FightButton"); });
    EXPECT_FALSE(Sees("存档无法读取或写入"));
    EXPECT_NE(TextAt("Res/R1"), "0");
    // The time saved is later than the start, so what the heartbeat did was written in the end and
    // not lost with the failed attempts.
    EXPECT_GT(Saved<AVATAR_DATA>().LastOnLineTime, StartStamp);
}

TEST_F(MainScreenTest, PreferencesThatCannotBeWrittenAreToldOnceForEachTroubleAndTheGameGoesOn) {
    namespace fs = std::filesystem;
    StartAsVeteran();
    const std::string told = "设置和新手引导的进度无法保存";
    // A folder in the way of the temporary file, as a read-only folder or a full disk would be.
    const fs::path preferences = DataDir() / "Preferences.xml";
    const fs::path blocked = preferences.string() + ".tmp";
    fs::create_directory(blocked);
    Sound::SetOn(Sound::Kind::Voice, false);
    Until(told);
    Expect(preferences.string());
    EXPECT_FALSE(CanReach("Buttons/Cancel"));
    LoadScene("Main");
    Until(told);
    // A retry that fails tells the player again, while Ok lets the game go on. The attempts made
    // by themselves during the next 30 seconds stay silent.
    Press("Buttons/Retry");
    Until(told);
    Press("Buttons/Ok");
    EXPECT_TRUE(CanReach("FightButton"));
    Seconds(30);  // It is tried again meanwhile, and fails.
    EXPECT_FALSE(Sees(told));

    fs::remove(blocked);
    RunUntil([] { return !Preferences::SaveError(); }, "the preferences written");
    EXPECT_THAT(Engine::Files::ReadFile(preferences), testing::HasSubstr(R"(key="IsPlayShengYou" value="false")"));
    // The successful write ended the first trouble, so blocking the file once more is a new one
    // and must be told again.
    fs::create_directory(blocked);
    Sound::SetOn(Sound::Kind::Voice, true);
    Until(told);
    EXPECT_TRUE(CanReach("Buttons/Ok"));
}

TEST_F(MainScreenTest, ThePlatformCanSendThePlayerBackToTheLogin) {
    StartAsVeteran();
    ZarnPlatform::defaultInstance().SetValue("ReturnToLoginUI", "true");
    Frames(10);
    EXPECT_EQ(Scenes::Current(), "Login");
    EXPECT_FALSE(MainUI());
    // The request is emptied once it has been followed, so it does not send the player back a
    // second time.
    EXPECT_EQ(ZarnPlatform::defaultInstance().GetValue("ReturnToLoginUI"), "");
}

TEST_F(MainScreenTest, OnlineTheWaitMaskBlocksUntilTheAnswerComes) {
    GameServices services;
    // The configuration must be in place, and the streaming folder point to it, before the
    // restart.
    Engine::Files::WriteFile(DataDir() / "ClientConfig.json", services.ClientConfig());
    Engine::Folders::SetStreaming(DataDir());
    Restart();
    // Each round handles the messages of the connection and plays a frame, until the condition
    // holds.
    const auto runUntil = [this](const std::function<bool()>& done) {
        ASSERT_TRUE(LoopbackServer::RunUntil(done, [this] {
            Game::Connection().ProcessMessage();
            Frames();
        }));
    };
    Game::Client().SetHttpUrl(services.Url());
    Game::Client().Login(GameServices::Token, "");
    bool loggedIn = false;
    Game::Client().LoginResult.AddListener(nullptr, [&](const Zarn::Text&) { loggedIn = true; });
    runUntil([&] { return loggedIn; });
    Game::Server().CreateAvatar(Players::Name);
    Game::Server().SelectSword(Players::Starter);
    runUntil([] { return Game::Connection().GetQueueSize() == 0; });
    Players::EnterMainPage(*this);
    runUntil([] { return !IsShown("WaitNetMessage"); });

    // Withholding the answer keeps the wait going, so its stages can be seen: the mask blocks the
    // page at once, yet the `TaiJi` sign appears only after a tap on the mask. Releasing the
    // answer must clear both.
    services.Hold(GameServices::ActionPath);
    Game::Server().Ping();
    MainUI()->BeginWaitSendMessage();
    Frames(5);
    EXPECT_FALSE(CanReach("FightButton") || IsShown("TaiJi"));
    Tap("WaitNetMessage/Button");
    EXPECT_TRUE(IsShown("TaiJi"));
    services.Release(GameServices::ActionPath);
    runUntil([] { return CanReach("FightButton"); });
    EXPECT_FALSE(At("TaiJi")->ActiveSelf());
}
