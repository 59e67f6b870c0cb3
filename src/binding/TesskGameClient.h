#pragma once

#include <memory>
#include <string>
#include <vector>

#include "binding/TesskGameNetworkClientApiImpl.h"
#include "framework/client/GameClient.h"
#include "rules/api/ITesskGameNetworkServerApi.h"
#include "rules/livedata/LiveDataCommon.h"

class QuestManager;

/// The game's client, through which every screen sends operations, hears their results and reads the player's state.
class TesskGameClient final : public Zarn::GameClient {
public:
    /// Built on first use, with the connection that the client configuration chooses.
    static TesskGameClient& Default();
    /// Drops the client, the content in use, the platform and the client configuration, so that their next use starts
    /// as in a new process. No screen may be left that refers to any of them.
    static void ResetGame();

    ~TesskGameClient() override;

    /// The operations.
    ITesskGameNetworkServerApi& TesskGameNetworkServerApi() { return *serverApi; }
    /// The events of their results.
    TesskGameNetworkClientApiImpl& TesskGameNetworkClientApi() { return clientApi; }
    LiveDataCommon& DataManager() { return dataManager; }
    /// Reads the progress that the server pushed, and changes nothing.
    QuestManager& questManager() { return *quests; }

    /// The remote game server's address; offline it changes nothing.
    void SetHttpUrl(const std::string& Url);
    /// Replaces the whole store by a snapshot of three parallel lists.
    void FlashAllData(const std::vector<Guid>& UUIDs, const std::vector<std::string>& Types,
                      const std::vector<std::string>& Datas);
    /// Asks the server to reset the expired quests and, if told to, to accept those now acceptable; then refreshes
    /// `questManager`.
    void QuestTick(bool CheckAcceptable);

private:
    TesskGameClient();

    std::vector<uint32_t> AcceptableQuests(const QUEST_DATA& taken);

    std::unique_ptr<ITesskGameNetworkServerApi> serverApi;
    TesskGameNetworkClientApiImpl clientApi;
    LiveDataCommon dataManager;
    std::unique_ptr<QuestManager> quests;
};
