/*
 * Pins down the order in which the engine runs hooks, destroys objects, changes scenes and
 * advances sequences, and what a copy keeps. Probes note their hooks in a shared diary, which the
 * tests compare after stepping frames. Reading the diary also empties it, so each expectation
 * covers just what happened since the last reading.
 */
#include "engine/EngineTest.h"
#include "engine/Probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Lifecycle : public EngineTest {
protected:
    // Drops what an earlier test left in the diary.
    Lifecycle() { Probe::Diary(); }
};

TEST_F(Lifecycle, HooksWaitForTheSceneAndRunInOrder) {
    const auto root = Make(R"(<Object name="R" active="false"><Probe name="A"><Probe name="B"/></Probe></Object>)");
    Frames();
    EXPECT_EQ(Probe::Diary(), "");
    root->SetActive(true);
    // Activation runs these two hooks at once, parent before child, while "first" waits for the
    // next frame.
    EXPECT_EQ(Probe::Diary(), "A.created A.shown B.created B.shown ");
    Frames();
    EXPECT_EQ(Probe::Diary(), "A.first B.first A.frame B.frame ");
    root->At("A/B")->SetActive(false);
    root->At("A/B")->SetActive(true);
    Frames();
    // Hiding and showing again repeats neither "created" nor "first".
    EXPECT_EQ(Probe::Diary(), "B.hidden B.shown A.frame B.frame ");
}

TEST_F(Lifecycle, ADoomedObjectCountsUntilTheFrameEnds) {
    const auto root =
        Make(R"(<Object><Probe name="A"/><Probe name="Never" active="false"/><Object name="Late"/></Object>)");
    const auto probe = root->At<Probe>("A");
    bool called = false;
    // The wrapped callback does nothing once its probe is gone, as the check after the frame
    // shows.
    const auto callback = probe->WhileAlive([&] { called = true; });
    probe->object->Destroy();
    root->At("Never")->Destroy();
    root->At("Late")->Destroy(0.5f);
    EXPECT_EQ(root->ChildCount(), 3);
    Frames();
    // "Never" was not active at any time, so it has no hooks to report, not even "destroyed".
    EXPECT_EQ(Probe::Diary(), "A.created A.shown A.first A.frame A.hidden A.destroyed ");
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Note("x"), std::runtime_error);
    callback();
    EXPECT_FALSE(called);
    // Half a second is 30 frames of a sixtieth. With the frame above that makes 30, after which
    // "Late" is still there; the next frame removes it.
    Frames(29);
    EXPECT_EQ(root->ChildCount(), 1);
    Frames();
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(Lifecycle, AnExceptionEndsOnlyItsHook) {
    const auto root = Make(R"(<Object name="R"><Probe name="A"/><Probe name="B"/></Object>)");
    root->At<Probe>("A")->on["first"] = [] { throw std::runtime_error("broken"); };
    Frames();
    EXPECT_THAT(Probe::Diary(), HasSubstr("A.first B.first A.frame B.frame"));
    // Taking the faults also clears them, without which the fixture's destructor would fail the
    // test.
    EXPECT_THAT(Log::TakeFaults(), ElementsAre("R/A: broken"));
}

TEST_F(Lifecycle, ABackgroundLoadHoldsAndTheOldSceneGoesFirst) {
    WriteAsset("Scenes/Next.xml", R"(<Template><Probe name="New"/></Template>)");
    Make(R"(<Probe name="Old"/>)");
    const auto load = Scenes::LoadInBackground("Next");
    load->allowActivation = false;
    Frames(30);
    // Progress stops here while activation is held back, however many frames pass.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    Probe::Diary();
    load->allowActivation = true;
    Frames();
    EXPECT_THAT(Probe::Diary(), testing::StartsWith("Old.frame Old.hidden Old.destroyed New.created New.shown "));
    EXPECT_EQ(Scenes::Current(), "Next");
}

// The name is taken by value because the coroutine outlives the call, and a reference to a
// temporary would dangle after the first wait.
Sequence Steps(Probe* probe, std::string name) {
    probe->Note(name + "0");
    co_await EndOfFrame();
    probe->Note(name + "1");
    co_await EndOfFrame();
    probe->Note(name + "2");
    co_await Seconds(0.1f);
    probe->Note(name + "3");
}

Sequence Outer(Probe* probe) {
    Sequence inner = Steps(probe, "in");
    co_await inner;
    probe->Note("out");
}

class Sequences : public Lifecycle {
protected:
    Sequences() {
        // A disabled probe gets no frame hooks, so the diary holds just the notes of the
        // sequences, which run all the same.
        probe->SetEnabled(false);
        Probe::Diary();
    }

    Probe* probe = Make(R"(<Probe name="P"/>)")->Get<Probe>().Pointer();
};

TEST_F(Sequences, RunAtOnceAndThenSideBySide) {
    probe->Start(Steps(probe, "a"));
    probe->Start(Outer(probe));
    EXPECT_EQ(Probe::Diary(), "P.a0 P.in0 ");
    Frames();
    EXPECT_EQ(Probe::Diary(), "P.a1 P.in1 ");
    // Step 2 comes in the first of these frames. The wait of 0.1 seconds then takes six more, so
    // step 3 falls in the frame after them, and Outer goes on in that same frame.
    Frames(6);
    EXPECT_EQ(Probe::Diary(), "P.a2 P.in2 ");
    Frames();
    EXPECT_EQ(Probe::Diary(), "P.a3 P.in3 P.out ");
}

TEST_F(Sequences, StopFromInsideAndWithHiding) {
    SequenceId first{};
    // `first` is captured by reference and assigned when Start returns. Step 0 has run by then,
    // but step 1 comes a frame later and finds the id set.
    probe->on["a1"] = [&] { probe->Stop(first); };
    probe->on["b2"] = [&] {
        // Hiding ends sequence b for good, although the probe is shown again at once, so there is
        // no b3. The scheduled call is not tied to that and still comes.
        probe->SetActive(false);
        probe->SetActive(true);
    };
    first = probe->Start(Steps(probe, "a"));
    probe->Start(Steps(probe, "b"));
    probe->Schedule(0.2, [&] { probe->Note("scheduled"); });
    Frames(30);
    EXPECT_EQ(Probe::Diary(), "P.a0 P.b0 P.a1 P.b1 P.b2 P.scheduled ");
}

TEST_F(Sequences, AFaultInASubSequenceEndsBoth) {
    probe->on["in1"] = [] { throw std::runtime_error("broken"); };
    probe->Start(Outer(probe));
    Frames(30);
    // No "out": the fault also ends the sequence that was waiting, and is logged once.
    EXPECT_EQ(Probe::Diary(), "P.in0 P.in1 ");
    EXPECT_THAT(Log::TakeFaults(), ElementsAre("P: broken"));
}

TEST_F(Lifecycle, ACopyRemapsInsideAndKeepsOutside) {
    const auto root = Make(R"x(<Probe name="R"><Text name="Out"/>
        <Probe name="Row" number="7" target="In" labels="In /Out"><Text name="In" text="甲"/>
          <Button name="Go" onClick="Probe.Note(own); /:Probe.Note(outer)"/></Probe></Probe>)x");
    // A listener added in code is not copied; if it were, the click on the copy would fail the
    // test.
    root->At<Button>("Row/Go")->onClick.Add(root->Get<Probe>().Pointer(), [] { FAIL() << "added in code"; });
    const auto copy = root->At("Row")->Copy(root);
    // The diary uses this name, which tells the copy's notes from those of the row it was made
    // from.
    copy->name = "Copy";
    const auto probe = copy->Get<Probe>();
    EXPECT_EQ(probe->number, 7);
    EXPECT_TRUE(probe->target == copy->At("In"));
    // "In" lies inside the row and becomes the copy's own child, while "/Out" lies outside and
    // stays the same object.
    EXPECT_TRUE(probe->labels == (std::vector{copy->At<Text>("In"), root->At<Text>("Out")}));
    EXPECT_EQ(probe->labels[0]->text, "甲");
    Probe::Diary();
    copy->At<Button>("Go")->onClick();
    EXPECT_EQ(Probe::Diary(), "Copy.own R.outer ");
}

}  // namespace
}  // namespace Engine
