/*
 * Builds and keeps the one game client, and joins its connection, live records, server operations
 * and quests. The connection is chosen once, in the constructor: an HTTP client in online mode,
 * otherwise an in-process server that saves in the persistent folder. That folder must therefore
 * be set before the first call of Default. QuestTick reads the stored quest records, sends the
 * server what has expired or can be accepted, and then updates the quests.
 */
#include "binding/TesskGameClient.h"

#include "binding/TesskGameLocalServer.h"
#include "engine/services/Folders.h"
#include "framework/client/Calls.h"
#include "framework/client/HTTPClient.h"
#include "framework/platform/ClientApi.h"
#include "framework/platform/Services.h"
#include "rules/api/TesskGameNetworkServerApi.h"
#include "rules/api/TesskGameTypes.h"
#include "rules/content/ContentManager.h"
#include "rules/quests/QuestManager.h"

namespace {

constexpr const char* SaveFileName = "TesskGameData.json";
/// Never used: the login road sets the chosen server's address first.
constexpr const char* InitialServerUrl = "http://127.0.0.1:2222";

std::unique_ptr<TesskGameClient> instance;

std::unique_ptr<Zarn::GameConnection> MakeConnection(Zarn::GameClient& client) {
    if (ClientApi::OnlineMode()) {
        auto remote = std::make_unique<Zarn::HTTPClient>(client);
        remote->SetUrl(InitialServerUrl);
        return remote;
    }
    auto local = std::make_unique<TesskGameLocalServer>(client);
    local->SetDataPath(Engine::Folders::Persistent() / SaveFileName);
    return local;
}

// A reset time of 0 never expires, and the comparison is strict: with a reset time of 100, the
// quest is left out at 100 and collected at 101.
std::vector<uint32_t> ExpiredQuests(const QUEST_DATA& taken, uint64_t now) {
    std::vector<uint32_t> expired;
    const auto collect = [&](uint32_t questId, uint64_t resetTime) {
        if (resetTime != 0 && resetTime < now) {
            expired.push_back(questId);
        }
    };
    for (const auto& [questId, resetTime] : taken.Completed) {
        collect(questId, resetTime);
    }
    for (const auto& [questId, item] : taken.Inprogress) {
        collect(questId, item.ResetTime);
    }
    return expired;
}

}  // namespace

TesskGameClient& TesskGameClient::Default() {
    if (!instance) {
        ClientApi::GetAppInfo();
        ContentManager::Instance();
        // The pointer is set before the components are initialised, so a call to Default from
        // within that step gets this client instead of building another.
        instance.reset(new TesskGameClient());
        instance->InitializeComponents();
    }
    return *instance;
}

void TesskGameClient::ResetGame() {
    Zarn::ResetServices();
    // The client goes before the content, the reverse of the order in Default.
    instance.reset();
    ContentManager::ResetInstance();
}

TesskGameClient::TesskGameClient()
    : clientApi(*this), dataManager(LiveData()), quests(std::make_unique<QuestManager>(LiveData())) {
    for (const Zarn::RecordType* type : TesskGameTypes::GetLiveTypes()) {
        LiveData().RegisterLiveObject(*type);
    }
    // The server API below is built on Connection(), so the connection has to be added first.
    AddComponent(MakeConnection(*this));
    serverApi = std::make_unique<::TesskGameNetworkServerApi>(Connection());
    quests->AddAssembly();
    RegisterClientApi<ITesskGameNetworkClientApi>(clientApi);
}

// Defined here, where QuestManager is a complete type; the header only declares it, and unique_ptr
// cannot delete it there.
TesskGameClient::~TesskGameClient() = default;

void TesskGameClient::SetHttpUrl(const std::string& Url) {
    if (auto* remote = GetComponent<Zarn::HTTPClient>()) {
        remote->SetUrl(Url);
    }
}

void TesskGameClient::FlashAllData(const std::vector<Guid>& UUIDs, const std::vector<std::string>& Types,
                                   const std::vector<std::string>& Datas) {
    LiveData().ReplaceAll(UUIDs, Types, Datas);
}

void TesskGameClient::QuestTick(bool CheckAcceptable) {
    const auto taken = dataManager.questData();
    if (!taken) {
        return;
    }
    // Both lists are made before anything is sent, so they rest on the same records.
    const auto reset = ExpiredQuests(*taken, GetServerTime());
    const auto accept = CheckAcceptable ? AcceptableQuests(*taken) : std::vector<uint32_t>();
    if (!reset.empty() || !accept.empty()) {
        serverApi->QuestUpdate(reset, accept);
    }
    quests->UpdateQuests();
}

std::vector<uint32_t> TesskGameClient::AcceptableQuests(const QUEST_DATA& taken) {
    const uint16_t level = Require(dataManager.avatarData()).Level;
    std::vector<uint32_t> acceptable;
    for (const auto& [questId, config] : ContentManager::Instance().GetAllQuests()) {
        // A taken quest is skipped even if its reset time has passed, so no quest is in both lists
        // of one tick. An expired one can be accepted only after its record is gone.
        const bool isTaken = taken.Completed.Contains(questId) || taken.Inprogress.Contains(questId);
        if (!isTaken && quests->CheckAcceptable(*config, level)) {
            acceptable.push_back(questId);
        }
    }
    return acceptable;
}
