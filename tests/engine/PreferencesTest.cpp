#include "engine/services/Preferences.h"

#include <gmock/gmock.h>

#include "engine/services/Files.h"
#include "engine/services/Folders.h"
#include "support/TemporaryFolder.h"

using namespace Engine;

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() {
        Folders::SetPersistent(folder.path);
        Preferences::Reset();
    }
    ~PreferencesTest() override {
        Files::SetWriteHook({});
        Folders::SetPersistent({});
        Preferences::Reset();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Preferences::SaveIfDue();
        }
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder.path / "Preferences.xml";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart) {
    const std::string awkward = " 欧冶子 <\"&>\n\t";
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetString("text", awkward);
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    Preferences::Save();
    Preferences::Reset();

    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetString("text"), awkward);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Preferences::GetInt("gone"), 0);
    EXPECT_EQ(Preferences::GetString("int"), "");
}

TEST_F(PreferencesTest, AChangeIsOnDiskWithinItsFrameButABurstIsWrittenSparingly) {
    int writes = 0;
    Files::SetWriteHook([&](Files::WriteStep step, const auto&) { writes += step == Files::WriteStep::Rename; });
    for (int frame = 1; frame <= 20; ++frame) {
        Preferences::SetInt("volume", frame);
        Frames(1);
        EXPECT_EQ(writes, 1);
    }
    Frames(100);
    EXPECT_EQ(writes, 2);
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("volume"), 20);
}

TEST_F(PreferencesTest, AFailedWriteIsTriedAgain) {
    Files::SetWriteHook([](auto, const auto&) { throw std::runtime_error("disk full"); });
    Preferences::SetInt("step", 3);
    Frames(1);
    Files::SetWriteHook({});
    Frames(1000);
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("step"), 3);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    for (const std::string damaged :
         {"", R"(<Preferences><Int key="a" value="1"/>)",
          R"(<Preferences><Int key="a" value="1"/><Int key="b" value="x"/></Preferences>)"}) {
        Files::WriteFile(file, damaged);
        Preferences::Reset();
        EXPECT_FALSE(Preferences::HasKey("a"));
        EXPECT_EQ(Files::ReadFile(file.string() + ".damaged"), damaged);
    }
}
