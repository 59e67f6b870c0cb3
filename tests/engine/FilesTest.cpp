/*
 * Checks that reading and writing a file deal properly with whatever else may stand at its path:
 * pipes, folders, links and leftovers. Each test puts such a thing at the save's path or at its
 * temporary name, calls ReadFile or WriteFile, then checks the error and what is left on the disk.
 * The fixture gives each test its own folder under a watchdog.
 */
#include "engine/services/Files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <set>

#include "support/ErrorOf.h"
#include "support/TemporaryFolder.h"
#include "support/Watchdog.h"

namespace {

namespace fs = std::filesystem;
using namespace Engine::Files;
using testing::AllOf;
using testing::HasSubstr;

using Maker = std::function<void(const fs::path&)>;

void MakePipe(const fs::path& path) {
    // Opening a pipe to read normally blocks until someone opens it to write, which is the wait
    // these tests are about.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
}

void MakeFolder(const fs::path& path) {
    fs::create_directory(path);
}

// Does not follow a link, and keeps just the read, write and execute bits.
fs::perms ModeOf(const fs::path& path) {
    return fs::symlink_status(path).permissions() & fs::perms::all;
}

/// A pipe in a file's place would stop the game for good: the watchdog fails such a test rather than let it wait.
class FilesTest : public testing::Test {
protected:
    // The hook is set for the whole process and would otherwise run in later tests, with
    // references to locals that are gone.
    ~FilesTest() override { SetWriteHook({}); }

    /// What is at the path, so that a test can see it was left as it was.
    static fs::file_type TypeOf(const fs::path& path) { return fs::symlink_status(path).type(); }

    // Declared first and so destroyed last: it still watches while the folder is taken away.
    const Watchdog watchdog;
    TemporaryFolder folder;
    const fs::path file = folder.path / "save.json";
    // Must be the name that WriteFile itself uses, or the tests would put their obstacles where
    // nothing looks.
    const fs::path temporary = folder.path / "save.json.tmp";
};

TEST_F(FilesTest, OnlyARegularFileIsReadAndNothingElseIsWaitedOn) {
    const std::pair<Maker, std::string> cases[] = {
        {MakePipe, "is not a regular file"},
        {MakeFolder, "is not a regular file"},
        {[](const fs::path& path) { fs::create_symlink("/dev/zero", path); }, "is not a regular file"},
        {[&](const fs::path& path) { fs::create_symlink(folder.path / "unmounted" / "save.json", path); },
         "which is not there"},
    };
    for (const auto& [make, error] : cases) {
        // Takes away the link itself and not what it leads to, so /dev/zero and the like stay
        // untouched.
        fs::remove_all(file);
        make(file);
        EXPECT_THAT(ErrorOf([&] { ReadFile(file); }), AllOf(HasSubstr(file.string()), HasSubstr(error)));
    }
}

TEST_F(FilesTest, WhatHasTheTemporaryNameIsNeitherWrittenThroughNorWaitedOn) {
    const fs::path victim = folder.path / "victim";
    WriteFile(victim, "victim");
    // This mode differs from the one that a written save gets, so a change made through the link
    // would show.
    fs::permissions(victim, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    const Maker cases[] = {
        MakePipe,
        [&](const fs::path& path) { fs::create_symlink(victim, path); },
        [](const fs::path& path) {
            WriteFile(path, "left by a write that was cut short");
            // A reused leftover would pass on its execute and others-read bits; the mode check
            // below expects a new file without them.
            fs::permissions(path, fs::perms::owner_all | fs::perms::others_read);
        },
    };
    for (const Maker& make : cases) {
        // Without this, a write that did nothing could pass on the file of the case before.
        fs::remove(file);
        make(temporary);
        WriteFile(file, "new");
        EXPECT_EQ(ReadFile(file), "new");
        EXPECT_EQ(TypeOf(file), fs::file_type::regular);
        EXPECT_EQ(ModeOf(file), fs::perms::owner_read | fs::perms::owner_write);
        // The status of the link itself is asked for, since plain exists() would follow it.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    }
    EXPECT_EQ(ReadFile(victim), "victim");
    EXPECT_EQ(ModeOf(victim), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);

    // A folder of that name cannot be taken away: the write fails, and leaves everything as it was.
    MakeFolder(temporary);
    EXPECT_THAT(ErrorOf([&] { WriteFile(file, "newer"); }), HasSubstr("cannot create " + temporary.string()));
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_EQ(TypeOf(temporary), fs::file_type::directory);
}

TEST_F(FilesTest, ALinkIsWrittenThroughInItsTargetsFolderAndStaysALink) {
    const fs::path disk = folder.path / "disk";
    const fs::path target = disk / "real.json";
    WriteFile(target, "old");
    // A relative link counts from its own folder, so save.json leads to hop and hop to
    // disk/real.json.
    fs::create_symlink("disk/real.json", folder.path / "hop");
    fs::create_symlink("hop", file);
    std::set<fs::path> temporaries;
    SetWriteHook([&](WriteStep, const fs::path& written) { temporaries.insert(written); });
    WriteFile(file, "new");
    // The hook may run at several steps, but the set keeps each path once. The temporary file has
    // to be beside the target, because a rename cannot cross from one file system to another.
    EXPECT_THAT(temporaries, testing::ElementsAre(target.string() + ".tmp"));
    EXPECT_EQ(TypeOf(file), fs::file_type::symlink);
    EXPECT_EQ(ReadFile(target), "new");
    // Just real.json is left, so the temporary file is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(disk), {}), 1);
}

TEST_F(FilesTest, ALinkThatLeadsNowhereAndWhatIsNotARegularFileAreNeverReplaced) {
    // The third link names itself and can never be resolved. For the folder, the message need only
    // contain the name of the file.
    const std::tuple<Maker, fs::file_type, std::string> cases[] = {
        {[&](const fs::path& path) { fs::create_symlink(folder.path / "unmounted" / "save.json", path); },
         fs::file_type::symlink, "which is not there"},
        {[&](const fs::path& path) { fs::create_symlink(folder.path / "missing.json", path); }, fs::file_type::symlink,
         "which is not there"},
        {[&](const fs::path& path) { fs::create_symlink(path.filename(), path); }, fs::file_type::symlink,
         "too many links"},
        {MakePipe, fs::file_type::fifo, "is not a regular file"},
        {MakeFolder, fs::file_type::directory, "save.json"},
    };
    for (const auto& [make, type, error] : cases) {
        fs::remove_all(file);
        make(file);
        EXPECT_THAT(ErrorOf([&] { WriteFile(file, "new"); }), HasSubstr(error)) << error;
        EXPECT_EQ(TypeOf(file), type);
        // A write through a dangling link must not create what the link names, nor the folder it
        // would be in.
        EXPECT_FALSE(fs::exists(folder.path / "missing.json"));
        EXPECT_FALSE(fs::exists(folder.path / "unmounted"));
    }
}

TEST_F(FilesTest, AMissingFolderIsMadeForItsOwnerOnly) {
    // Under this mask a folder made with the usual mode 0777 would come out as 0755, so a result
    // of 0700 shows that the code narrows it by itself. The mask belongs to the whole process and
    // is put back right after the write.
    const mode_t umaskWas = umask(022);
    WriteFile(folder.path / "new" / "save.json", "new");
    umask(umaskWas);
    EXPECT_EQ(ModeOf(folder.path / "new"), fs::perms::owner_all);
}

}  // namespace
