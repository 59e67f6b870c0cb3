/*
 * Drives the shared interface parts in a running game and checks what the player would see, reach
 * or hear. The fixture's constructor starts the game as a veteran, and each test then calls a part
 * directly or uses taps, drags and wheel turns. Frames, Seconds and RunUntil let game time pass
 * between an action and its check. Several checks rest on exact frame counts, so a change in a
 * part's timing fails here even when its end state is the same.
 */
#include "play/SampleScreenTest.h"
#include "ui/toolkit/AsyncLoaderManager.h"
#include "ui/toolkit/ButtonAudio.h"
#include "ui/toolkit/Cells.h"
#include "ui/toolkit/GetAwardsPanel.h"

using testing::ElementsAre;
using testing::HasSubstr;

class ToolkitTest : public SampleScreenTest {
protected:
    ToolkitTest() { StartAsVeteran(); }
};

TEST_F(ToolkitTest, TuningValuesAreWrittenWithoutAFraction) {
    // MatchesRegex has to match the whole text, so a number written as "50.0" would fail: the
    // point is not among the digits allowed.
    EXPECT_THAT(GameText::ResetGemAttr(), testing::MatchesRegex("您是否要花费[0-9]+符，刷新当前琳琅属性？"));
    EXPECT_THAT(GameText::OpenShayiLevel(), testing::MatchesRegex("该刀剑等级必须达到[0-9]+级才可领悟杀意！"));
}

TEST_F(ToolkitTest, DialogTypesByCharacterAndATapFirstCompletesThePage) {
    const Ref<Dialog> dialog = Show("Parts/TalkBox")->Get<Dialog>();
    std::vector<int> started;
    int finished = 0;
    dialog->Names = {"莫邪"};
    // The index is noted at the moment of the call. The expected 0, 1 shows that the callback runs
    // for the first page too, not only when a page is turned.
    dialog->OnNextFun = [&] { started.push_back(dialog->ContentsIndex()); };
    dialog->OnFinishFun = [&] { ++finished; };
    // The content holds a backslash and an n, not a line break; the dialog turns the pair into a
    // real one before it is shown.
    dialog->SetContents({"山色正好，\\n月也正圆。", "走吧"});

    Frames(2);
    // One character appears per frame, counted as characters and not as bytes: two frames give two
    // Chinese characters, which are six bytes in UTF-8.
    EXPECT_EQ(dialog->ContentText->text, "山色");
    Tap("TapArea");
    EXPECT_EQ(dialog->ContentText->text, "山色正好，\n月也正圆。");
    // The first page is complete by now, so this tap turns it. Three frames are then enough to
    // type the two characters of the last page.
    Tap(Vec2{100, 300});
    Frames(3);
    EXPECT_EQ(dialog->ContentText->text, "走吧");
    EXPECT_EQ(dialog->NameText->text, "莫邪");
    EXPECT_THAT(started, ElementsAre(0, 1));
    EXPECT_EQ(finished, 0);

    // On the completed last page each tap calls OnFinishFun again, hence 2 after two taps. An
    // empty list of pages finishes at once, without a tap.
    Tap("TapArea");
    Tap("TapArea");
    EXPECT_EQ(finished, 2);
    dialog->SetContents({});
    EXPECT_EQ(finished, 3);
}

TEST_F(ToolkitTest, FadeReachesBlackAndClearAndBlocksInputBetween) {
    const Ref<FadeMask> fade = Guide()->fadeMask;
    std::vector<std::pair<float, bool>> seen;
    // Notes the mask's opacity and whether a button beneath it can be reached, both at the moment
    // Fade calls back: first at full black, then when clear again.
    const auto note = [&] { seen.emplace_back(fade->fadeMask->color.a, CanReach("FightButton")); };
    fade->Fade(note, note);
    EXPECT_FALSE(CanReach("FightButton"));
    // Pins the length of the fade: black has been reported within 51 frames, and clear is reported
    // in the 52nd. Input is already blocked before the first of them.
    Frames(51);
    EXPECT_THAT(seen, ElementsAre(std::pair(1.f, false)));
    Frames();
    EXPECT_THAT(seen, ElementsAre(std::pair(1.f, false), std::pair(0.f, true)));
}

TEST_F(ToolkitTest, LoadsCompleteNewestFirstAndOnceEvenIfTheyFail) {
    const auto loader = AsyncLoaderManager::defaultInstance();
    std::string order;
    // Writes "a" only if nothing else is waiting, so "ba" proves both that the later load went
    // first and that the failed one was taken off the list.
    loader->Add({}, [&] { order += loader->IsEmpty() ? "a" : "?"; });
    loader->Add({}, [&] {
        order += "b";
        throw std::runtime_error("broken");
    });
    Frames(4);
    EXPECT_EQ(order, "ba");
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("broken")));
}

TEST_F(ToolkitTest, BackgroundLoadsSkipTargetsThatAreGone) {
    const Ref<Image> kept = Object::Create("Kept")->Add<Image>();
    const Ref<Image> gone = Object::Create("Gone")->Add<Image>();
    Spriter::LoadStoryImage("3", {gone, kept});
    // Its target will be gone, so its callback must not run; if it does, the test fails.
    Spriter::LoadCharTeaSceneImage(1, gone.Pointer(), [](const Sprite&) { ADD_FAILURE(); });
    Spriter::LoadCharTeaSceneBg(1, gone->object);
    Spriter::LoadSwordImageAsync(gone->object, Pose::Stand, "10001");

    // Holding the loader back keeps the four loads waiting until their target is gone. Otherwise
    // some could complete while it still exists, and the test would prove nothing.
    AsyncLoaderManager::defaultInstance()->SetEnabled(false);
    gone->object->Destroy();
    Frames();
    AsyncLoaderManager::defaultInstance()->SetEnabled(true);
    RunUntil([&] { return kept->sprite.Name() == "story3"; }, "the story picture");
    Frames(2);
}

TEST_F(ToolkitTest, SpritesAreFoundAmongIconsAndHeads) {
    // A sprite is found by number or by text, and the folder it comes from depends on the name. An
    // unknown name gives an empty result instead of an exception.
    EXPECT_EQ(Spriter::GetSprite(4001)->path, "Icon/4001");
    EXPECT_EQ(Spriter::GetSprite("20026")->path, "Portrait/20026/head");
    EXPECT_EQ(Spriter::GetSprite("lock")->path, "Kit/lock");
    EXPECT_FALSE(Spriter::GetSprite("nothing"));
}

TEST_F(ToolkitTest, AReplacedPortraitIsNotFoundInPlaceOfTheNewOne) {
    const Ref<Object> holder = Object::Create("Holder");
    Spriter::LoadSwordImage(holder, Pose::Stand, "10001");
    Spriter::LoadSwordImage(holder, Pose::Stand, "10002", Colors::Grey);
    // Checked before a frame has passed, when the first portrait may still be among the children
    // under the same name. The path must already lead to the second; after a frame it is the only
    // child.
    EXPECT_EQ(holder->At<Image>("bigbust_stand/Image")->sprite->path, "Portrait/10002/bigbust_stand");
    Frames();
    EXPECT_EQ(holder->ChildCount(), 1);
}

TEST_F(ToolkitTest, RewardsAreSortedAndMergedAndALongRowStartsAtItsLeft) {
    RewardList rewards = {{4002, 10}, {4001, 5}, {4002, 7}};
    const auto panel = GetAwardsPanel::Open(MainUI()->object);
    // ShowInfo changes the caller's list: it sorts by id and adds up duplicates, so the two
    // entries of 4002 become 10 + 7 = 17 and move to the second place, Award1.
    panel->ShowInfo(rewards);
    EXPECT_EQ(rewards, (RewardList{{4001, 5}, {4002, 17}}));
    EXPECT_EQ(TextAt("Award1/Text"), "17");
    EXPECT_EQ(TextAt("Award1/Name"), "金");
    // The first panel has to be gone before the next one opens, as both name their parts alike and
    // the lookups go by name.
    panel->object->Destroy();
    Frames();

    rewards = {{4001, 1}, {4002, 1}, {4003, 1}, {4004, 1}, {2002, 1}, {10006, 1}};
    GetAwardsPanel::Open(MainUI()->object)->ShowInfo(rewards);
    Frames(20);
    const Rect view = At("AwardViews")->WorldRect();
    EXPECT_TRUE(view.Contains(At("Award0")->WorldPosition()));
    EXPECT_FALSE(view.Contains(At("Award5")->WorldPosition()));
    Drag({1350, 520}, {600, 520});
    EXPECT_TRUE(view.Contains(At("Award5")->WorldPosition()));
}

TEST_F(ToolkitTest, ClicksSoundOnlyOnUsableControlsWithEffectsOn) {
    OpenSample();
    Seconds(2);
    const Ref<AudioSource> player = ButtonAudioManager::Current()->Get<AudioSource>();
    // Taps a fixed place and tells whether the click player is sounding. The silent cases come
    // first, because a sound left over from an audible click would be taken for a new one.
    const auto clicks = [&] {
        Tap(Vec2{640, 850});
        return player->IsPlaying();
    };
    Sound::SetOn(Sound::Kind::Effect, false);
    EXPECT_FALSE(clicks());
    Sound::SetOn(Sound::Kind::Effect, true);
    At<Button>("Go")->interactable = false;
    EXPECT_FALSE(clicks());
    At<Button>("Go")->interactable = true;
    EXPECT_TRUE(clicks());
    EXPECT_EQ(player->Volume(), 0.5f);
}

TEST_F(ToolkitTest, TheSharedPartsWork) {
    OpenSample();
    Tap("Sort");
    Frames();
    TapText("等级排序");
    EXPECT_EQ(At<Dropdown>("Sort")->Value(), 2);
    Tap("Tab1");
    EXPECT_FALSE(At<Toggle>("Tab0")->IsOn());
    // Row8 starts outside the visible part of the list, so it can only be reached once the wheel
    // has scrolled.
    EXPECT_FALSE(CanReach("Row8"));
    Wheel({1400, 600}, -20);
    Wait("Row8");

    At<CardFace>("Card")->Show(Game::Content().RequireCardConfig(10006));
    At<ItemCell>("Gem")->Show(2003, 12);
    Expect("莫邪");
    EXPECT_TRUE(IsShown("Card/Stars/Star3"));
    EXPECT_FALSE(IsShown("Card/Stars/Star4"));
    EXPECT_EQ(At<Image>("Gem/Icon")->sprite.Name(), "2003");
}

TEST_F(ToolkitTest, TheSortChoiceMarksTheOptionInUseAlone) {
    OpenSample();
    // Gathers the rows that carry a mark instead of looking at one, so a mark left behind on the
    // former choice fails as well.
    const auto marked = [] {
        std::vector<int> rows;
        for (int row = 0; row < std::ssize(At<Dropdown>("Sort")->options); ++row) {
            if (IsShown(fmt::format("Sort/List/Rows/Item{}/Mark", row))) {
                rows.push_back(row);
            }
        }
        return rows;
    };
    Tap("Sort");
    Frames();
    EXPECT_THAT(marked(), ElementsAre(0));
    TapText("等级排序");
    Tap("Sort");
    Frames();
    EXPECT_THAT(marked(), ElementsAre(2));
}

TEST_F(ToolkitTest, ATeaSceneLoadsOnceAndReplacesTheLast) {
    const Ref<Object> holder = Object::Create("Holder");
    Spriter::LoadCharTeaSceneBg(91, holder);
    // Asked for before the first scene had a frame to load; only the later of the two may remain.
    Spriter::LoadCharTeaSceneBg(92, holder);
    Frames(2);
    const Ref<Object> later = holder->At("Scene92");
    EXPECT_THAT(holder->Children(), ElementsAre(later));

    Spriter::LoadCharTeaSceneBg(92, holder);
    Frames(2);
    // Compared with the object found earlier: asking for the scene already shown must keep it, not
    // build an equal one.
    EXPECT_THAT(holder->Children(), ElementsAre(later));

    Spriter::LoadCharTeaSceneBg(91, holder);
    Frames(2);
    EXPECT_THAT(holder->Children(), ElementsAre(holder->At("Scene91")));
}

TEST_F(ToolkitTest, ADelayedObjectIsHeldBackOnlyOnce) {
    const Ref<Object> late = Object::Create("Late");
    late->Add<Delaytime>();
    // The delay ends between 0.9 and 1.1 seconds, and the object wakes by itself although it is
    // inactive. Switching it off and on afterwards must not start the delay again.
    Seconds(0.9);
    EXPECT_FALSE(late->ActiveSelf());
    Seconds(0.2);
    EXPECT_TRUE(late->ActiveSelf());
    late->SetActive(false);
    late->SetActive(true);
    Frames(2);
    EXPECT_TRUE(late->ActiveSelf());
}
