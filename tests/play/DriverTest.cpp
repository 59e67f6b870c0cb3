/*
 * Drives the game by text commands and checks their answers, their failures and what outlasts a
 * restart or a kill. The fixture writes a small page into the data folder, lays that folder over
 * the assets and shows the page. Do runs one command and throws when it fails, while Serve runs a
 * whole script and leaves the JSON answers in `output`.
 */
#include <sstream>

#include "engine/core/World.h"
#include "engine/services/Assets.h"
#include "engine/services/Files.h"
#include "engine/services/Preferences.h"
#include "framework/core/Formats.h"
#include "framework/core/Utils.h"
#include "play/PlayTest.h"
#include "rules/records/ItemIds.h"
#include "ui/toolkit/Game.h"

class DriverTest : public PlayTest {
protected:
    DriverTest() {
        // Each element is one case of being seen or reached. Cover spans x from -490 to -170
        // around the centre, so it hides Covered (-450 to -350) wholly and Peeping (-250 to -150)
        // up to its last 20 units. That strip has its middle at -160, which is the 800 expected on
        // the screen: 960 - 160.
        Engine::Files::WriteFile(DataDir() / "Sample.xml", R"(<Template><Object name="Page" inset="0">
            <Button name="Covered" size="100 100" pos="-400 0"/>
            <Toggle name="Peeping" size="100 100" pos="-200 0"><Text text="开"/></Toggle>
            <Image name="Cover" size="320 200" pos="-330 0" hit="true"/>
            <Button name="Disabled" size="100 100" interactable="false"/>
            <Object size="10 10" clip="true"><Button name="Clipped" size="50 50" pos="300 0"><Text text="外"/></Button></Object>
            <Text text="隐" alpha="0"/>
            <Text text="底" pos="300 -300"/>
            <Image name="Veil" solid="true" color="black/0.6" hit="true" size="200 100" pos="300 -300"/>
            <InputField name="Name" size="200 50" pos="0 300" label="Label"><Text name="Label" inset="0"/></InputField>
        </Object></Template>)");
        Engine::Assets::SetOverlay(DataDir());
        Show("Sample");
    }
    ~DriverTest() override { Engine::Assets::SetOverlay({}); }

    bool Serve(const std::string& script, bool stopAtFailure) {
        std::istringstream input(script);
        // Drops the answers of the script before, so that a check sees its own alone.
        output.str({});
        return Commands::Serve(*this, input, output, stopAtFailure);
    }

    std::ostringstream output;
};

TEST_F(DriverTest, TheScreenListsOnlyWhatAPlayerSeesAndReaches) {
    EXPECT_EQ(Zarn::WriteJson(Do("screen")),
              R"({"scene":"","texts":[{"path":"Page/Peeping/Text","text":"开"}],"controls":[)"
              R"({"path":"Page/Peeping","kind":"toggle","text":"开","x":800,"y":540},)"
              R"({"path":"Page/Name","kind":"input","text":"","x":960,"y":240}]})");
    // A name must match as a whole, so "eeping" does not find Peeping.
    for (const char* line : {"tap Covered", "tap eeping", "wait Disabled", "type x", "expect 外", "frames x", "jump"}) {
        EXPECT_ANY_THROW(Do(line)) << line;
    }
}

TEST_F(DriverTest, AScriptIsAnsweredLineByLineUpToItsFirstFailure) {
    EXPECT_TRUE(Serve("# a comment\n\ntap 960 240\ntype 欧 冶\nexpect 欧 冶\n", true));
    // One answer is expected for two lines: the failure ends the script before `frames 1`.
    EXPECT_FALSE(Serve("expect 无\nframes 1\n", true));
    EXPECT_EQ(output.str(), R"({"ok":false,"faults":[],"error":"no visible text contains \"无\""})"
                            "\n");

    // Both happen between scripts and are reported with the next answer. The quit ends the script
    // after its first line, although it was not told to stop at failures.
    Engine::Log::Fault("oops");
    Engine::World::Quit();
    EXPECT_FALSE(Serve("frames 1\nframes 1\n", false));
    EXPECT_EQ(output.str(), R"({"ok":true,"faults":["oops"],"quit":true})"
                            "\n");
}

TEST_F(DriverTest, TheClockGoesByFramesAndARestartKeepsTheData) {
    Do("clock 1800000000");
    Do("pref Step 4");
    Do("frames 180");
    Do("restart");
    // 180 frames at 60 a second are the 3 seconds added, and the restart keeps them.
    EXPECT_EQ(Zarn::Utils::CurrentTimestamp(), 1800000003u);
    EXPECT_EQ(Engine::Preferences::GetInt("Step"), 4);
    EXPECT_FALSE(CanReach("Name"));
}

TEST_F(DriverTest, AKillKeepsOnlyWhatHadBeenWritten) {
    Do("pref Written 1");
    Do("frames 60");
    // No frame runs between this and the kill, so the value is not yet written.
    Do("pref Lost 2");
    Do("kill");
    EXPECT_EQ(Engine::Preferences::GetInt("Written"), 1);
    EXPECT_EQ(Engine::Preferences::GetInt("Lost", -1), -1);
}

TEST_F(DriverTest, GivesMoneyAndSwordsButNoUnknownItem) {
    constexpr uint32_t Sword = 10005;
    Do("newplayer");
    const uint32_t money = Game::Player()->Money;
    Do("give " + std::to_string(ItemIds::Money) + " 250");
    Do("give " + std::to_string(Sword) + " 1");
    EXPECT_EQ(Game::Player()->Money, money + 250);
    EXPECT_TRUE(Game::Data().GetCardData(Sword));
    EXPECT_ANY_THROW(Do("give 1 1"));
}
