/*
 * Runs the whole game client, offline against its saved file and online against a loopback server.
 * The fixture starts a fresh client for each test, and Restart does the same in the middle of one.
 * Online, a call waits in the connection's queue until RunUntil or Drain pumps the services and
 * the messages, so results are looked at after that. The clock is replaced where a test depends on
 * time.
 */
#include <gmock/gmock.h>

#include "binding/TesskGameClient.h"
#include "engine/services/WallClock.h"
#include "framework/core/Formats.h"
#include "framework/core/Utils.h"
#include "framework/platform/ClientApi.h"
#include "framework/platform/Services.h"
#include "rules/quests/QuestManager.h"
#include "support/ClientFolders.h"
#include "support/game/GameServices.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint32_t DailyQuest = 1;
constexpr uint32_t LaterQuest = 2;

// The least content that the tests need: a daily quest open from the start, one that asks for
// level 2, and a single row of levels. The second must stay out of what the quest tick sends.
void InstallQuests() {
    auto daily = std::make_shared<QUEST_CONFIG>();
    daily->QuestID = DailyQuest;
    daily->ResetType = QUESTRESET_TYPE::DAILY;
    auto later = std::make_shared<QUEST_CONFIG>();
    later->QuestID = LaterQuest;
    later->LevelRequire = 2;
    auto level = std::make_shared<AVATAR_LEVEL_CONFIG>();
    level->Level = 1;
    auto content = std::make_unique<ContentManager>();
    content->Import({daily, later, level});
    content->BuildIndex();
    ContentManager::Install(std::move(content));
}

class GameBinding : public testing::Test {
protected:
    GameBinding() { Restart(); }
    ~GameBinding() override { TesskGameClient::ResetGame(); }

    // Acts as ending the program and starting it again. The client goes and the content is put in
    // anew, but `folder` is left alone, so a game saved before is found afterwards.
    static void Restart() {
        TesskGameClient::ResetGame();
        InstallQuests();
    }
    static TesskGameClient& Client() { return TesskGameClient::Default(); }
    static ITesskGameNetworkServerApi& Server() { return Client().TesskGameNetworkServerApi(); }
    static void SetStamp(uint64_t stamp) {
        // The zone is taken off here because the client's server time includes it: after
        // SetStamp(1000), GetServerTime gives 1000.
        Engine::WallClock::Replace([stamp] { return static_cast<double>(stamp) - Zarn::Utils::ServerZoneSeconds; });
    }
    static void RunUntil(const std::function<bool()>& done) {
        // A failed ASSERT leaves just this helper, and the test that called it goes on to its own
        // checks.
        ASSERT_TRUE(LoopbackServer::RunUntil(done, [] {
            Zarn::PollServices();
            Client().Connection().ProcessMessage();
        }));
    }
    static void Drain() {
        RunUntil([] { return Client().Connection().GetQueueSize() == 0; });
    }

    // The folder is configured before Client() is called, because the first use of the client
    // reads the configuration.
    void LogInTo(GameServices& services) {
        folder.Configure(services.ClientConfig());
        Client().SetHttpUrl(services.Url());
        Client().Login(GameServices::Token, "");
    }

    ClientFolders folder;
};

TEST_F(GameBinding, OfflineAResultComesBeforeItsRecordsAndARestartFindsThem) {
    std::vector<bool> hadAvatar;
    // Notes whether the avatar record was already in the store at the moment a result arrived.
    const auto look = [&](const auto&...) { hadAvatar.push_back(Client().DataManager().avatarData() != nullptr); };
    Client().SetHttpUrl("ignored");
    Client().TesskGameNetworkClientApi()._CreatAvatarCompleted.AddListener(nullptr, look);
    Client().Login("", "");
    Server().CreateAvatar("欧冶子");
    EXPECT_TRUE(exists(folder.path / "TesskGameData.json"));

    Restart();
    // The restarted client has none of the earlier listeners, so `look` is added again.
    Client().TesskGameNetworkClientApi()._GetAvatarResult.AddListener(nullptr, look);
    Client().LoginResult.AddListener(nullptr, [](const Zarn::Text&) { Server().GetAvatar(); });
    Client().Login("", "");
    // The first entry is from creating the avatar, whose result came ahead of the record. The
    // second is from after the restart, when the saved record was there before the result. Nothing
    // is pumped, as offline calls finish before they return.
    EXPECT_THAT(hadAvatar, ElementsAre(false, true));
    EXPECT_EQ(Require(Client().DataManager().avatarData()).Name, "欧冶子");
}

TEST_F(GameBinding, AFailedFirstUseIsTriedAgain) {
    folder.Configure("not JSON");
    // A failed start must not leave a broken client behind, or the next use could not succeed with
    // the mended configuration.
    EXPECT_ANY_THROW(Client());
    folder.Configure("{}");
    EXPECT_NO_THROW(Client().QuestTick(true));
}

TEST_F(GameBinding, ASnapshotReplacesTheStoreOrWithAMissingElementLeavesItAsItWas) {
    const QUEST_DATA quests;
    const AVATAR_DATA avatar;
    TesskGameClient& client = Client();
    client.FlashAllData({quests.Uuid}, {"QUEST_DATA"}, {ToJson(quests)});
    // Two ids and two types come with a single element. The avatar's element is there, so a client
    // that stored as it read would have the avatar by the time it missed the second; the checks
    // below show that nothing was changed.
    EXPECT_ANY_THROW(client.FlashAllData({avatar.Uuid, quests.Uuid}, {"AVATAR_DATA", "QUEST_DATA"}, {ToJson(avatar)}));
    EXPECT_EQ(client.DataManager().avatarData(), nullptr);
    EXPECT_NE(client.DataManager().questData(), nullptr);
}

TEST_F(GameBinding, OnlineTheWholeRoadLeadsToTheRules) {
    GameServices services;
    folder.Configure(services.ClientConfig());
    // The callbacks are written from the last step to the first, since each one names the next.
    // They run as version check, sign-in, server list, login and then CreateAvatar. They hold
    // references to locals, which stay alive while RunUntil pumps.
    Client().LoginResult.AddListener(nullptr, [](const Zarn::Text&) { Server().CreateAvatar("干将"); });
    const auto chooseServer = [](const auto& servers, int last) {
        Client().SetHttpUrl(servers.value().at(last).ServerUrl);
        Client().Login(ClientApi::UserID(), "");
    };
    const auto listServers = [&](const auto&, const auto&, const std::string& token) {
        ClientApi::SetUserID(token);
        ClientApi::GetServerList(nullptr, chooseServer);
    };
    ClientApi::CheckVersion(nullptr, [&](const auto&...) { ClientApi::AuthUser(nullptr, "", "", listServers); });
    RunUntil([] { return Client().DataManager().avatarData() != nullptr; });

    // Compared as JSON, so a field that was lost or changed on the way from the server shows up.
    EXPECT_EQ(ToJson(Require(Client().DataManager().avatarData())),
              ToJson(Require(services.Player().GetObject<AVATAR_DATA>())));
    // Online, the client must not save a game of its own.
    EXPECT_FALSE(exists(folder.path / "TesskGameData.json"));
}

TEST_F(GameBinding, TheServerSetsTheClockUntilTheGameIsReset) {
    GameServices services;
    SetStamp(1000);
    LogInTo(services);
    services.Push("TimeSyncEnd", Zarn::ParseJson("[1000,1060]").Items());
    // The ping gives the connection an exchange in which the pushed message can arrive.
    Server().Ping();
    Drain();
    // The pair 1000 and 1060 puts the server 60 seconds ahead, so a clock at 1000 reads 1060.
    // After the restart that difference is gone and the clock alone counts.
    EXPECT_EQ(Client().GetServerTime(), 1060u);
    Restart();
    EXPECT_EQ(Client().GetServerTime(), 1000u);
}

TEST_F(GameBinding, AQuestTickSendsOnlyWhatHasExpiredOrBecomeAcceptable) {
    GameServices services;
    services.Player().AddObject(std::make_shared<AVATAR_DATA>());
    services.Player().AddObject(std::make_shared<QUEST_DATA>());
    LogInTo(services);
    Server().Ping();
    Drain();
    // Gives the parameters that the tick sent, or nothing if it queued no call. This relies on the
    // queue being empty beforehand, hence the Drain above and the one at the end.
    const auto tick = [&](uint64_t stamp, bool checkAcceptable) -> std::string {
        SetStamp(stamp);
        Client().QuestTick(checkAcceptable);
        if (Client().Connection().GetQueueSize() == 0) {
            return "";
        }
        Drain();
        return services.Requests(GameServices::ActionPath).back().Field("params");
    };

    const uint64_t noon = Zarn::Utils::ToTimestamp(Zarn::DateTime(2024, 5, 1, 12));
    // The daily quest can be accepted already, but without `checkAcceptable` the tick does not
    // look for it.
    EXPECT_THAT(tick(noon, false), IsEmpty());
    // The first list holds the expired quests and the second those to accept. Quest 2 is absent,
    // as it asks for level 2.
    EXPECT_EQ(tick(noon, true), "[[],[1]]");
    const uint64_t reset = Require(Client().DataManager().questData()).Inprogress.At(DailyQuest).ResetTime;
    // At the reset time itself the quest still runs; one second later it has expired. That is sent
    // even without `checkAcceptable`.
    EXPECT_THAT(tick(reset, true), IsEmpty());
    EXPECT_NE(Client().questManager().GetQuest(DailyQuest), nullptr);
    EXPECT_EQ(tick(reset + 1, false), "[[1],[]]");
}

}  // namespace
