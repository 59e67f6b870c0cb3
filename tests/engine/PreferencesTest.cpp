/*
 * Checks that stored preferences survive a restart, a damaged file and a disk that refuses writes.
 * Each test works in its own temporary folder. Preferences is static and outlives a test, so the
 * fixture resets it before and after. Within a test, Reset stands for a restart: what is read
 * after it must come from disk. Frames stands for the game loop by calling SaveIfDue, which spaces
 * its writes, while Save writes at once.
 */
#include "engine/services/Preferences.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>
#include <optional>

#include "engine/services/Files.h"
#include "engine/services/Folders.h"
#include "support/ReadOnlyFolder.h"
#include "support/SmallDisk.h"
#include "support/TemporaryFolder.h"
#include "support/Watchdog.h"

using namespace Engine;

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() {
        Folders::SetPersistent(folder.path);
        Preferences::Reset();
    }
    // The hook goes first because it may hold references to locals of a test body that has already
    // ended. The folder itself is deleted after this body has run.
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
    // Built from folder, so it must stay declared after it.
    std::filesystem::path file = folder.path / "Preferences.xml";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart) {
    // Holds what XML treats specially: quotes and brackets need escaping, and a bare newline or
    // tab in an attribute would be read back as a space.
    const std::string awkward = " 欧冶子 <\"&>\n\t";
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetString("text", awkward);
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    Preferences::Save();
    Preferences::Reset();

    EXPECT_EQ(Preferences::GetInt("int"), -7);
    // Exact equality: the decimal text on disk must carry enough digits to give back the same
    // float.
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetString("text"), awkward);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Preferences::GetInt("gone"), 0);
    // A key held under another type reads as the default, not as converted text.
    EXPECT_EQ(Preferences::GetString("int"), "");
}

TEST_F(PreferencesTest, AChangeIsOnDiskWithinItsFrameButABurstIsWrittenSparingly) {
    int writes = 0;
    // One write passes through several steps; counting the rename alone adds one for each
    // completed write.
    Files::SetWriteHook([&](Files::WriteStep step, const auto&) { writes += step == Files::WriteStep::Rename; });
    for (int frame = 1; frame <= 20; ++frame) {
        Preferences::SetInt("volume", frame);
        Frames(1);
        // The first change is written in its own frame, and the 19 that follow it must wait.
        EXPECT_EQ(writes, 1);
    }
    Frames(100);
    // One more write covers the whole burst: it falls somewhere in calls 21 to 120 and carries the
    // last value, 20.
    EXPECT_EQ(writes, 2);
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("volume"), 20);
}

TEST_F(PreferencesTest, AFailedWriteIsTriedAgain) {
    Files::SetWriteHook([](auto, const auto&) { throw std::runtime_error("disk full"); });
    Preferences::SetInt("step", 3);
    // The exception must stay inside SaveIfDue, and the change must remain pending, since nothing
    // sets it again.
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
        // The three contents are empty, cut off before the closing tag, and well formed with a
        // value that is no number.
        Files::WriteFile(file, damaged);
        Preferences::Reset();
        // In the last content "a" is readable, yet it is dropped with the rest: a file is taken
        // whole or not at all.
        EXPECT_FALSE(Preferences::HasKey("a"));
        EXPECT_EQ(Files::ReadFile(file.string() + ".damaged"), damaged);
    }
}

TEST_F(PreferencesTest, APipeAtEitherNameIsNotWaitedOn) {
    const Watchdog watchdog;
    const std::filesystem::path temporary = file.string() + ".tmp";
    // Opening a pipe blocks while nobody holds its other end, so neither loading from the first
    // name nor saving through the second may simply open what it finds.
    for (const std::filesystem::path& pipe : {file, temporary}) {
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        Preferences::Reset();
        Preferences::SetInt("step", 3);
        Preferences::Save();
        Preferences::Reset();
        EXPECT_EQ(Preferences::GetInt("step"), 3);
        // Both rounds store 3; without this the second could pass on the file left by the first.
        std::filesystem::remove(file);
    }
    // The pipe found in place of the file was moved aside unopened; symlink_status looks at its
    // type without opening it either.
    EXPECT_EQ(std::filesystem::symlink_status(file.string() + ".damaged").type(), std::filesystem::file_type::fifo);
}

TEST_F(PreferencesTest, AWriteTheDiskRefusesIsNamedUntilOneSucceeds) {
    const SmallDisk disk(folder.path / "disk");
    const std::filesystem::path temporary = file.string() + ".tmp";
    struct Case {
        std::function<bool()> fault;
        std::function<void()> mend;
        std::string error;
    };
    std::optional<ReadOnlyFolder> readOnly;
    // A fault returns whether it took hold, and error is a part of the message expected. The disk
    // case comes last because it moves the persistent folder, out of reach of the other two
    // faults.
    const Case cases[] = {
        {[&] { return readOnly.emplace(folder.path).Holds(); }, [&] { readOnly.reset(); }, "cannot create"},
        {[&] { return std::filesystem::create_directory(temporary); }, [&] { std::filesystem::remove(temporary); },
         "cannot create"},
        {[&] {
             Folders::SetPersistent(disk.path);
             Preferences::Reset();
             disk.Fill();
             return disk.mounted;
         },
         [&] { disk.Empty(); }, "No space left"},
    };
    int value = 0;
    for (const Case& test : cases) {
        if (!test.fault()) {
            continue;  // Only root mounts the small disk; root may be refused the read-only folder.
        }
        // A new number each round, so a value left by an earlier round cannot satisfy the final
        // check.
        Preferences::SetInt("step", ++value);
        Preferences::SetString("long", std::string(1000, 'x'));
        Frames(1);
        EXPECT_THAT(Preferences::SaveError().value_or(""), testing::HasSubstr(test.error));
        test.mend();
        Frames(1);
        // Mending alone clears nothing: SaveIfDue still holds back after the failure, whereas the
        // Save below tries at once and drops the error.
        EXPECT_TRUE(Preferences::SaveError()) << "the next try waits";
        Preferences::Save();
        EXPECT_FALSE(Preferences::SaveError());
        Preferences::Reset();
        EXPECT_EQ(Preferences::GetInt("step"), value);
    }
}
