/*
 * Checks that a data folder belongs to one running copy of the game, even after it is deleted from
 * under that copy. OtherCopy forks a real second process, and a pipe tells the test whether that
 * process got the folder. The tests remove the folder, write through Files and then look who holds
 * it.
 */
#include "app/DataFolder.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/services/Files.h"
#include "support/ErrorOf.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr const char* AlreadyRunning = "another copy of the game is already running";

/// Another copy of the game, in a process of its own, that holds the folder until it is ended.
class OtherCopy {
public:
    // The child writes one byte once it has the folder. If DataFolder throws, the child exits
    // without writing, and the read below meets the end of the pipe and gives 0.
    explicit OtherCopy(const fs::path& folder) {
        int ready[2];
        if (pipe(ready) != 0) {
            throw std::runtime_error("no pipe");
        }
        process = fork();
        if (process == 0) {
            close(ready[0]);
            try {
                const DataFolder held(folder);
                const char said = 'y';
                [[maybe_unused]] const ssize_t written = write(ready[1], &said, 1);
                // Keeps `held` alive, and the folder with it, until the parent kills the process.
                pause();
            } catch (...) {
            }
            // The child must not return into the test run that it was forked from, nor run its
            // exit handlers.
            _exit(1);
        }
        // With the parent's writing end left open, the read would wait for ever on a child that
        // died silently.
        close(ready[1]);
        char said = 0;
        holds = read(ready[0], &said, 1) == 1;
        close(ready[0]);
    }
    ~OtherCopy() {
        kill(process, SIGKILL);
        // Waits until the process is really gone, so that the folder is free for what the test
        // does next.
        waitpid(process, nullptr, 0);
    }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    /// Whether it started on the folder: false when this copy holds it.
    bool holds = false;

private:
    pid_t process = -1;
};

class DataFolderTest : public testing::Test {
protected:
    TemporaryFolder home;
    const fs::path folder = home.path / "tessk";
    const fs::path save = folder / "TesskGameData.json";
};

TEST_F(DataFolderTest, AFolderTakenAwayIsMadeAgainForItsOwnerAndHeldBeforeTheNextWrite) {
    const DataFolder held(folder);
    // The temporary is destroyed at the end of the statement, so this copy is gone before the
    // folder is removed.
    EXPECT_FALSE(OtherCopy(folder).holds);
    fs::remove_all(folder);
    // This write has to make the folder again and take hold of it; the next two checks see its
    // permissions and that a newcomer is still turned away.
    Engine::Files::WriteFile(save, "[]");
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_FALSE(OtherCopy(folder).holds);
    // A second holder is refused within the same process as well.
    EXPECT_THAT(ErrorOf([&] { DataFolder again(folder); }), HasSubstr(AlreadyRunning));
}

TEST_F(DataFolderTest, AFolderThatAnotherCopyMadeMeanwhileIsNotWrittenInto) {
    const DataFolder held(folder);
    Engine::Files::WriteFile(save, "[1]");
    fs::remove_all(folder);
    {
        // The other copy starts while the folder is missing, so it makes and holds the new one.
        const OtherCopy other(folder);
        ASSERT_TRUE(other.holds);
        EXPECT_THAT(ErrorOf([&] { Engine::Files::WriteFile(save, "[1, 2]"); }), HasSubstr(AlreadyRunning));
        EXPECT_FALSE(fs::exists(save));
    }
    // The other copy has ended with the block, so the same write now succeeds and takes the folder
    // back, as the next line shows.
    Engine::Files::WriteFile(save, "[1, 2]");
    EXPECT_FALSE(OtherCopy(folder).holds);
}

}  // namespace
