/*
 * Checks the server that runs inside the client and keeps its records in a save file. Operate runs
 * a test's lambda as a server operation; the server then writes the save and pushes new, changed
 * and removed records to the client. When the save cannot be written, the pushes wait until a
 * later attempt succeeds. Other tests feed it broken, linked or foreign saves, which must fail the
 * login and stay as they are. The fixture records each push as a name and a number, and context
 * gives direct access to the server's records.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <random>

#include "engine/services/Files.h"
#include "engine/services/WallClock.h"
#include "framework/TestRecords.h"
#include "framework/client/Calls.h"
#include "framework/client/GameClient.h"
#include "framework/client/GameLocalServer.h"
#include "support/ClientFolders.h"
#include "support/ErrorOf.h"
#include "support/ReadOnlyFolder.h"
#include "support/SmallDisk.h"
#include "support/Watchdog.h"

namespace {

using namespace Engine::Files;
using namespace Sample;
using namespace Zarn;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A server interface whose one operation does whatever the test says.
struct IScript {
    // Takes the body out before calling it, so that an operation started from within can set a
    // body of its own without destroying the one that is running. A second Run without a new body
    // would throw.
    void Run() { std::exchange(body, nullptr)(); }
    std::function<void()> body;
};
BOOST_DESCRIBE_STRUCT(IScript, (), (Run))

/// A client interface that only hears.
struct IHear {
    void Hear(Guid) {}
};
BOOST_DESCRIBE_STRUCT(IHear, (), (Hear))

constexpr WriteStep AllSteps[] = {WriteStep::Create, WriteStep::Write, WriteStep::Check, WriteStep::Sync,
                                  WriteStep::Rename};

class LocalServer : public testing::Test {
protected:
    LocalServer() {
        server.SetDataPath(save);
        server.AddType(RecordTypeOf<ITEM>());
        context.RegisterServerApi<IScript>(script);
        client.LiveData().RegisterLiveObject(RecordTypeOf<ITEM>());
        client.RegisterClientApi<IHear>(hear);
        client.InitializeComponents();
        client.LoginResult.AddListener(nullptr, [this](const Text& error) { logins.push_back(error); });
        // A push is logged as its name and the low half of the Guid in its first argument, such as
        // "Sync_New 4" for the record made by Add(4).
        client.CallReceived.AddListener(nullptr, [this](const std::string& name, const Arguments& args) {
            pushes.push_back(name + " " + std::to_string(FromValue<Guid>(args[0]).low));
        });
    }

    static GameLocalServer& Connect(GameClient& client) {
        client.AddComponent(std::make_unique<GameLocalServer>(client));
        return *client.GetComponent<GameLocalServer>();
    }

    // The default body changes nothing, yet the operation still writes the save and sends what
    // earlier ones left behind.
    void Operate(std::function<void()> body = [] {}) {
        script.body = std::move(body);
        server.SendData("Run", {});
    }

    std::shared_ptr<ITEM> Add(uint64_t id) {
        auto item = std::make_shared<ITEM>();
        item->Uuid = {0, id};
        context.AddObject(item);
        return item;
    }

    std::shared_ptr<ITEM> Held(uint64_t id) { return context.GetObject<ITEM>({0, id}); }

    ClientFolders folder;
    // The members build on one another in the order declared: save needs folder, server needs
    // client, and context needs server. Moving one up would use another before it exists.
    const std::filesystem::path save = folder.path / "save.json";
    GameClient client;
    GameLocalServer& server = Connect(client);
    UserContext& context = server.UserContext();
    IScript script;
    IHear hear;
    std::vector<Text> logins;
    std::vector<std::string> pushes;
};

TEST_F(LocalServer, PushesNewThenChangedThenRemovedRecordsOnceEach) {
    Operate([&] { Add(1), Add(2), Add(3); });
    pushes.clear();
    const auto removed = Held(1);
    // Record 1 is dirtied and then removed, so only the removal is told. Record 4 is new and
    // dirty, which makes one Sync_New, and record 6 comes and goes unheard. Record 3 is dirtied
    // twice but sent once, ahead of 2 because it was dirtied first. The unknown ITEM is ignored,
    // and the refused second Add(2) does not spoil the operation.
    Operate([&] {
        context.DirtyObject(*removed);
        context.RemoveObject(removed);
        context.DirtyObject(*Held(3));
        context.DirtyObject(*Held(2));
        context.DirtyObject(*Held(3));
        context.DirtyObject(ITEM());
        context.DirtyObject(*Add(4));
        // Count changes after the record was added, and the client still gets 50, because records
        // are turned into text when the operation ends.
        Add(5)->Count = 50;
        context.RemoveObject(Add(6));
        EXPECT_ANY_THROW(Add(2));
    });
    EXPECT_THAT(pushes, ElementsAre("Sync_New 4", "Sync_New 5", "Sync_Update 3", "Sync_Update 2", "Sync_Remove 1"));
    EXPECT_TRUE(removed->Uuid.IsEmpty());
    const auto copy = client.LiveData().GetObject<ITEM>({0, 5});
    EXPECT_EQ(copy->Count, 50u);
    EXPECT_NE(copy, Held(5));
}

TEST_F(LocalServer, AFailedOperationLeavesItsChangesToTheNext) {
    // The record added before the throw stays in the context. It is neither saved nor pushed until
    // the next operation, which here has no changes of its own.
    EXPECT_ANY_THROW(Operate([&] { Add(1), throw Error("fault"); }));
    EXPECT_THAT(pushes, IsEmpty());
    EXPECT_FALSE(exists(save));
    Operate();
    EXPECT_THAT(pushes, ElementsAre("Sync_New 1"));
}

TEST_F(LocalServer, AListenerThatThrowsOrSendsDoesNotStopLaterSaves) {
    int raised = 0;
    // The push of record 1 throws out of the first operation and leaves 2, 3 and 4 waiting. The
    // push of 2 then starts an operation inside the second one. It removes 3, which the client has
    // never heard of, so 3 is neither announced nor removed there.
    client.LiveData().AddUpdateListener<ITEM>(nullptr, [&] {
        if (++raised == 1) {
            throw Error("a screen's fault");
        }
        if (raised == 2) {
            Operate([&] { context.RemoveObject(Held(3)), context.DirtyObject(*Held(2)); });
        }
    });
    EXPECT_ANY_THROW(Operate([&] { Add(1), Add(2), Add(3), Add(4); }));
    Operate();
    EXPECT_THAT(pushes, ElementsAre("Sync_New 1", "Sync_New 2", "Sync_New 4", "Sync_Update 2"));
    client.Login("", "");
    // The login reads the save again, so the count shows that the file holds records 1, 2 and 4.
    EXPECT_EQ(context.GetAllLiveObject().Size(), 3u);
}

TEST_F(LocalServer, WritesTheSaveByteForByteAndLoadsItSilently) {
    client.Login("", "");
    Operate();
    EXPECT_EQ(ReadFile(save), "[\n]\n");
    Operate([&] { Add(2)->Name = "欧\"冶", Add(1); });
    // Records stand in the order they were added, 2 before 1. Data is a JSON text inside a JSON
    // text, so a quote in a name is escaped twice, and a name that is not set is written as null.
    EXPECT_EQ(ReadFile(save),
              "[\n\t{\n"
              "\t\t\"Uuid\" : \"00000000-0000-0000-0000-000000000002\",\n"
              "\t\t\"Type\" : \"ITEM\",\n"
              "\t\t\"Data\" : "
              R"("{\"Uuid\":\"00000000-0000-0000-0000-000000000002\",\"Count\":7,\"Name\":\"欧\\\"冶\"}")"
              "\n\t},\n\t{\n"
              "\t\t\"Uuid\" : \"00000000-0000-0000-0000-000000000001\",\n"
              "\t\t\"Type\" : \"ITEM\",\n"
              "\t\t\"Data\" : "
              R"("{\"Uuid\":\"00000000-0000-0000-0000-000000000001\",\"Count\":7,\"Name\":null}")"
              "\n\t}\n]\n");

    pushes.clear();
    client.Login("", "");
    Operate();
    EXPECT_THAT(logins, ElementsAre(std::nullopt, std::nullopt));
    // Loading tells the client nothing: its store is empty after the login, while the server's
    // context holds the records.
    EXPECT_THAT(pushes, IsEmpty());
    EXPECT_EQ(client.LiveData().GetObject<ITEM>(), nullptr);
    EXPECT_EQ(context.GetObject<ITEM>()->Name, "欧\"冶");
}

TEST_F(LocalServer, AnUnreadableSaveFailsTheLoginAndIsNeverOverwritten) {
    const std::string one = Guid{0, 1}.ToString();
    const std::string two = Guid{0, 2}.ToString();
    // The outer Guid is fixed at 1 and the inner one is the caller's, so the two can be made to
    // disagree.
    const auto object = [&](const std::string& type, const std::string& inner) {
        return WriteJson(ToValue(UserObject{{0, 1}, type, R"({"Uuid":")" + inner + "\"}"}));
    };
    const std::pair<std::string, std::string> cases[] = {
        {"", "malformed JSON"},
        {"null", "expected Array"},
        {std::string(100'000, '['), "nested deeper"},
        {"[" + object("GEM", one) + "]", "type GEM not found"},
        {"[" + object("ITEM", two) + "]", "live object uuid not match " + one + ", " + two},
        {"[" + object("ITEM", one) + "," + object("ITEM", one) + "]", "live object already exxist " + one},
    };
    for (const auto& [text, error] : cases) {
        WriteFile(save, text);
        EXPECT_THAT(ErrorOf([&] { client.Login("", ""); }), HasSubstr(error));
        // After a failed login operations are refused, since saving the empty context would
        // replace the file that could not be read.
        EXPECT_ANY_THROW(Operate());
        EXPECT_EQ(ReadFile(save), text);
    }
    EXPECT_THAT(logins, IsEmpty());
}

TEST_F(LocalServer, ASaveThatCannotBeFollowedOrIsNotAFileFailsTheLoginAndIsLeftAlone) {
    namespace fs = std::filesystem;
    // Opening a named pipe to read can block until someone opens it to write, and the watchdog is
    // there for a load that hangs on the third case.
    const Watchdog watchdog;
    // A link whose target folder does not exist, a link to itself, and a named pipe. The first
    // must not pass for a save that simply is not there yet.
    const std::function<void()> cases[] = {
        [&] { fs::create_symlink(folder.path / "unmounted" / "save.json", save); },
        [&] { fs::create_symlink(save.filename(), save); },
        [&] { ASSERT_EQ(mkfifo(save.c_str(), 0600), 0); },
    };
    for (const auto& make : cases) {
        fs::remove(save);
        make();
        // Looks at the link itself; status would follow it and fail on the loop.
        const fs::file_type type = fs::symlink_status(save).type();
        EXPECT_THAT(ErrorOf([&] { client.Login("", ""); }), HasSubstr(save.string()));
        EXPECT_ANY_THROW(Operate());
        EXPECT_EQ(fs::symlink_status(save).type(), type);
    }
    EXPECT_THAT(logins, IsEmpty());
    EXPECT_FALSE(exists(folder.path / "unmounted"));
}

TEST_F(LocalServer, ASaveReachedThroughALinkIsLoadedAndWrittenThrough) {
    namespace fs = std::filesystem;
    const fs::path disk = folder.path / "disk";
    const fs::path real = disk / "save.json";
    Operate([&] { Add(1); });
    fs::create_directory(disk);
    // The save moves to another folder and a link takes its place. Writing must replace the file
    // behind the link, because a rename onto save itself would turn the link into a plain file and
    // leave the real save out of date.
    fs::rename(save, real);
    fs::create_symlink(real, save);
    client.Login("", "");
    ASSERT_NE(Held(1), nullptr);
    Operate([&] { Add(2); });
    EXPECT_TRUE(fs::is_symlink(save));
    EXPECT_EQ(ReadFile(real), GameLocalServer::FormatSave(context.GetAllLiveObject()));
    EXPECT_EQ(context.GetAllLiveObject().Size(), 2u);
}

TEST_F(LocalServer, ASaveThatIsNotLoadedIsNeverOverwritten) {
    // The server would write an empty save as "[\n]\n", so even a rewrite without records would
    // show against this text.
    WriteFile(save, "[ ]");
    const auto mustNotRun = [] { ADD_FAILURE() << "the operation ran"; };
    EXPECT_ANY_THROW(Operate(mustNotRun));
    client.Login("", "");
    // The logout inside the operation leaves the context no longer backed by a loaded save, so the
    // operation fails instead of writing, and the next one is refused before its body runs.
    EXPECT_ANY_THROW(Operate([&] { client.Logout(); }));
    EXPECT_ANY_THROW(Operate(mustNotRun));
    EXPECT_EQ(ReadFile(save), "[ ]");
}

TEST_F(LocalServer, AFailureAtAnyStepOfASaveLosesNothingAndShowsNothingUntilASaveIsWritten) {
    int failures = 0;
    server.SaveFailed.AddListener(nullptr, [&] { ++failures; });
    Operate([&] { Add(1); });
    const std::string old = ReadFile(save);
    std::vector<WriteHook> faults;
    for (const WriteStep failing : AllSteps) {
        faults.push_back([failing](WriteStep step, const auto&) {
            if (step == failing) {
                throw Error("the disk is full");
            }
        });
    }
    // The sixth fault throws nothing: it cuts the temporary file to 10 bytes just before the
    // check, which has to notice by itself that the file is not what was written.
    faults.push_back([](WriteStep step, const auto& temporary) {
        if (step == WriteStep::Check) {
            resize_file(temporary, 10);
        }
    });
    pushes.clear();
    // Record 1 is in the old save, so the six faults add records 2 to 7 and queue the Hear calls
    // 102 to 107.
    uint64_t id = 1;
    for (const WriteHook& fault : faults) {
        SetWriteHook(fault);
        Operate([&] {
            Add(++id);
            context.ServerProxy.SendData("Hear", {ToValue(Guid{0, 100 + id})});
        });
        EXPECT_EQ(ReadFile(save), old);
        EXPECT_FALSE(exists(folder.path / "save.json.tmp"));
        EXPECT_THAT(pushes, IsEmpty());
        EXPECT_EQ(server.GetQueueSize(), 1);
        EXPECT_TRUE(server.SaveError());
    }
    EXPECT_EQ(failures, std::ssize(faults));
    // Both ProcessMessage and Retry attempt the save again, and the last fault is still in place,
    // so each adds one failure.
    server.ProcessMessage();
    server.Retry();
    EXPECT_EQ(failures, std::ssize(faults) + 2);
    EXPECT_EQ(ReadFile(save), old);

    SetWriteHook({});
    server.Retry();
    EXPECT_EQ(server.GetQueueSize(), 0);
    EXPECT_FALSE(server.SaveError());
    // Nothing is left to write after the successful retry, so this makes no further attempt and no
    // further notice.
    server.ProcessMessage();
    EXPECT_EQ(failures, std::ssize(faults) + 2);
    EXPECT_EQ(ReadFile(save), GameLocalServer::FormatSave(context.GetAllLiveObject()));
    // Once the save is written, the calls made by the operations come first, in order, followed by
    // one Sync_New for each new record.
    std::vector<std::string> heard;
    for (uint64_t held = 2; held <= id; ++held) {
        heard.push_back("Hear " + std::to_string(100 + held));
    }
    for (uint64_t held = 2; held <= id; ++held) {
        heard.push_back("Sync_New " + std::to_string(held));
    }
    EXPECT_EQ(pushes, heard);
    client.Login("", "");
    EXPECT_EQ(context.GetAllLiveObject().Size(), id);
}

TEST_F(LocalServer, AnOperationAfterAFailedSaveWritesEverythingAndThenSaysEverything) {
    SetWriteHook([](WriteStep, const auto&) { throw Error("the disk is full"); });
    Operate([&] { Add(1); });
    SetWriteHook({});
    // The save covers the whole context and not just this operation's change, so record 1 is
    // stored and announced along with record 2.
    Operate([&] { Add(2); });
    EXPECT_THAT(pushes, ElementsAre("Sync_New 1", "Sync_New 2"));
    EXPECT_FALSE(server.SaveError());
    client.Login("", "");
    EXPECT_EQ(context.GetAllLiveObject().Size(), 2u);
}

TEST_F(LocalServer, TheTextKeptOfEachRecordAlwaysMakesTheSaveOfAWholeSerialisation) {
    // The fixed seed repeats the same steps on each run with the same library, so a step number in
    // a failure can be reached again.
    std::mt19937 random(5);
    const auto draw = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    std::vector<uint64_t> held;
    uint64_t next = 1;
    for (int step = 0; step < 400 && !HasFailure(); ++step) {
        const bool failing = draw(10) == 0;
        if (failing) {
            SetWriteHook([](WriteStep, const auto&) { throw Error("the disk is full"); });
        }
        Operate([&] {
            // Makes one to four changes. With no records held the change is an addition; otherwise
            // a quarter are additions, a quarter removals and half are edits.
            for (int change = draw(4); change >= 0; --change) {
                const int what = held.empty() ? 0 : draw(4);
                const size_t which = held.empty() ? 0 : static_cast<size_t>(draw(static_cast<int>(held.size())));
                if (what == 0) {
                    held.push_back(next);
                    Add(next++)->Count = static_cast<uint32_t>(draw(1000));
                } else if (what == 1) {
                    context.RemoveObject(Held(held[which]));
                    held.erase(held.begin() + static_cast<ptrdiff_t>(which));
                } else {
                    const auto item = Held(held[which]);
                    item->Count = static_cast<uint32_t>(draw(1000));
                    // The quote and the line break need escaping, so the stored text of a record
                    // is tested along with its place in the file.
                    item->Name = draw(2) ? Text("欧\"冶\n" + std::to_string(draw(100))) : std::nullopt;
                    context.DirtyObject(*item);
                }
            }
        });
        if (failing) {
            SetWriteHook({});
            // Half of the failed saves are retried at once. The rest are left to the next
            // operation, whose save then has to cover the changes of both.
            if (draw(2)) {
                server.Retry();
            }
        }
        // While an error is pending the file is older than the context, so the two are compared
        // only after a successful save.
        if (!server.SaveError()) {
            ASSERT_EQ(ReadFile(save), GameLocalServer::FormatSave(context.GetAllLiveObject())) << "step " << step;
        }
    }
    client.Login("", "");
    EXPECT_EQ(context.GetAllLiveObject().Size(), held.size());
}

TEST_F(LocalServer, AFullDiskHoldsTheGameBackUntilASaveIsWritten) {
    const SmallDisk disk(folder.path / "disk");
    if (!disk.mounted) {
        GTEST_SKIP()
            << "only root can mount the small disk that this test fills: run the tests as root to try a full disk";
    }
    server.SetDataPath(disk.path / "save.json");
    Operate([&] { Add(1); });
    pushes.clear();
    const std::string old = ReadFile(server.SaveFile());
    disk.Fill();
    // The record with the long name makes the new save larger than the old one, on a disk that has
    // no room left.
    Operate([&] { Add(2)->Name = std::string(200, 'x'); });
    EXPECT_THAT(server.SaveError().value_or(""), HasSubstr("No space left"));
    server.Retry();
    EXPECT_THAT(pushes, IsEmpty());
    EXPECT_EQ(ReadFile(server.SaveFile()), old);
    // Freeing the space is not enough on its own: the push goes out only after the retry has
    // written the save.
    disk.Empty();
    server.Retry();
    EXPECT_FALSE(server.SaveError());
    EXPECT_THAT(pushes, ElementsAre("Sync_New 2"));
    EXPECT_EQ(ReadFile(server.SaveFile()), GameLocalServer::FormatSave(context.GetAllLiveObject()));
}

TEST_F(LocalServer, AFolderMadeReadOnlyAfterTheLoginHoldsTheGameBackUntilASaveIsWritten) {
    client.Login("", "");
    Operate([&] { Add(1); });
    pushes.clear();
    const std::string old = ReadFile(save);
    {
        // The folder is writable again when this block ends, so the retry after it can succeed.
        const ReadOnlyFolder readOnly(folder.path);
        // Permissions may not bind the user who runs the tests, root for one, and then there is no
        // failure to observe.
        if (!readOnly.Holds()) {
            GTEST_SKIP() << "the folder could not be made read-only";
        }
        Operate([&] { Add(2); });
        EXPECT_THAT(server.SaveError().value_or(""), HasSubstr("cannot create " + save.string()));
        server.Retry();
        EXPECT_THAT(pushes, IsEmpty());
        EXPECT_EQ(ReadFile(save), old);
    }
    server.Retry();
    EXPECT_FALSE(server.SaveError());
    EXPECT_THAT(pushes, ElementsAre("Sync_New 2"));
    EXPECT_EQ(ReadFile(save), GameLocalServer::FormatSave(context.GetAllLiveObject()));
}

TEST_F(LocalServer, ACrashOrARealWriteErrorDuringASaveLosesNothing) {
    Operate([&] { Add(1); });
    const std::string old = ReadFile(save);
    for (const WriteStep fatal : AllSteps) {
        const auto crash = [&] {
            // The hook runs before its step takes effect, so even at Rename the old save is still
            // in place. _exit ends the process without running destructors, much as a crash would,
            // so the child does not clean up the folder that the parent goes on using.
            SetWriteHook([fatal](WriteStep step, const auto&) { step == fatal ? _exit(1) : void(); });
            Operate([&] { Add(2); });
        };
        EXPECT_EXIT(crash(), testing::ExitedWithCode(1), "");
        EXPECT_EQ(ReadFile(save), old);
    }
    const auto runOutOfRoom = [&] {
        // Half the size of the old save is too little for writing the same record again. Ignoring
        // SIGXFSZ turns the overrun into a write error instead of the death of the process. The
        // limit applies only to the child that EXPECT_EXIT starts.
        const rlimit limit{old.size() / 2, old.size() / 2};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        Operate();
        // A failed expectation in the child would not count in the parent, so the result travels
        // in the exit code.
        _exit(server.SaveError().value_or("").starts_with("cannot write") ? 0 : 1);
    };
    EXPECT_EXIT(runOutOfRoom(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFile(save), old);
}

TEST_F(LocalServer, TheSaveIsItsOwnersAloneWhateverFolderHoldsIt) {
    namespace fs = std::filesystem;
    const auto modeOf = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
    // With this mask a new file would normally be readable by everyone, so the owner-only mode
    // must come from the server. The mask belongs to the whole process and is put back at the end.
    const mode_t umaskWas = umask(022);
    fs::permissions(folder.path, fs::perms::all);
    Operate();
    EXPECT_EQ(modeOf(save), fs::perms::owner_read | fs::perms::owner_write);
    // An earlier save and a leftover temporary file are both given wider permissions, and neither
    // may pass them on to the next save.
    for (const fs::path& open : {save, fs::path(save) += ".tmp"}) {
        WriteFile(open, "[]");
        fs::permissions(open, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    }
    Operate();
    EXPECT_EQ(modeOf(save), fs::perms::owner_read | fs::perms::owner_write);
    umask(umaskWas);
}

TEST_F(LocalServer, CallsAndRegistrationsAreChecked) {
    EXPECT_EQ(ErrorOf([&] { server.SendData("Walk", {}); }), "method <Walk> not found");
    EXPECT_EQ(ErrorOf([&] { client.ProcessClientMethod("Walk", {}); }), "method <Walk> not found");
    EXPECT_EQ(ErrorOf([&] { client.ProcessClientMethod("Sync_Update", {ToValue(Guid())}); }),
              "method <Sync_Update> param count not match");
    EXPECT_EQ(ErrorOf([&] { context.RegisterServerApi<IScript>(script); }), "ServerApi <IScript> already exists");
    // Setting up the components has already registered the live data as a client interface, so
    // initializing it again is refused as a duplicate.
    EXPECT_EQ(ErrorOf([&] { client.LiveData().Initialize(); }), "ClientApi <IClientDataSyncApi> already exists");
    EXPECT_EQ(&client.GetClientApi<IClientDataSyncApi>(), &client.LiveData());
    // IScript is registered with the server's context, and the client does not find it among its
    // own.
    EXPECT_ANY_THROW(client.GetServerApi<IScript>());
}

TEST_F(LocalServer, ToleratesAClientClockLessThanThirtySecondsOff) {
    // A clock that stands still keeps the limits exact: 29 seconds off passes in both directions
    // and 30 does not.
    Engine::WallClock::Replace([] { return 1000.0; });
    const uint64_t now = context.GetServerTime();
    EXPECT_TRUE(context.CheckTimeBefore(now + 29));
    EXPECT_FALSE(context.CheckTimeBefore(now + 30));
    EXPECT_TRUE(context.CheckTimeAfter(now - 29));
    EXPECT_FALSE(context.CheckTimeAfter(now - 30));
}

}  // namespace
