/*
 * Lists the game servers, keeps the player's choice and logs in to the chosen server. An answer
 * with servers fills the rows and selects one, a click on a row changes the selection, and OK
 * passes the address and identity of the selected server on before the login starts. A mask is up
 * during the login and comes down when it fails. The row for the last used server doubles as the
 * pattern for the others.
 */
#include "ui/entry/login/ServerPanel.h"

#include "engine/core/Utf8.h"
#include "framework/client/GameLocalServer.h"
#include "framework/platform/ZarnPlatform.h"
#include "ui/entry/NetErrorBox.h"
#include "ui/entry/login/LoginManager.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(ServerItem, Behaviour, states, svrName, selected);
TEMPLATE_BEHAVIOUR(ServerPanel, ZarnBehaviour, lastServerItem, svrs, OkButton, MaskObj, OnClickOk);

namespace {

/// The most characters of a server's name that its row shows.
constexpr size_t ServerNameLength = 40;

/// A server that names no address of its own listens beside the account service.
std::string AddressOf(const ClientApi::ServerInfo& server) {
    static constexpr std::string_view AccountPort = ":4444";
    if (!server.ServerUrl.empty()) {
        return server.ServerUrl;
    }
    std::string address = ClientApi::GetEnterUrl();
    // Replaces every ":4444" in the address. The loop ends because ":2222" does not contain the
    // text searched for.
    for (size_t at = address.find(AccountPort); at != std::string::npos; at = address.find(AccountPort)) {
        address.replace(at, AccountPort.size(), ":2222");
    }
    return address;
}

}  // namespace

void ServerItem::UIUpdate(const ClientApi::ServerInfo& svrInfo) {
    SvrInfo = svrInfo;
    // The position of a child is its load level: a load of 1 shows the second child alone, and a
    // load without a child shows none.
    for (int load = 0; load < states->ChildCount(); ++load) {
        states->Child(load)->SetActive(load == SvrInfo.ServerLoad);
    }
    svrName->text = Engine::Utf8::Shorten(SvrInfo.ServerName, ServerNameLength);
}

void ServerPanel::OnCreated() {
    LoginManager* root = LoginManager::Current().Pointer();
    Game::Events()._GetAvatarResult.AddListener(root, &LoginManager::OnGetAvatarResult, true);
    Game::Client().LoginResult.AddListener(root, &LoginManager::OnLoginResult, true);
    Game::Client().NetworkError.AddListener(root, NetErrorBox::OnNetworkError, true);
    // The login result has two listeners: the manager, and this panel, which uses it just to lift
    // the mask after an error.
    Game::Client().LoginResult.AddListener(this, &ServerPanel::OnLoginResult, true);
}

void ServerPanel::GetServerList(Callback gotSvrList) {
    SetActive(true);
    MaskObj->SetActive(false);
    ClientApi::GetServerList(
        this, [this, gotSvrList = std::move(gotSvrList)](const auto& servers, int lastServerIndex) {
            // With no server to choose the player could only wait: the call is offered again.
            if (!servers || servers->empty()) {
                // The callback is copied into the retry, since it has not run yet and the next
                // attempt needs it.
                NetErrorBox::Show(GameText::NetworkError, WhileAlive([this, gotSvrList] { GetServerList(gotSvrList); }),
                                  World::Quit, {});
                return;
            }
            gotSvrList();
            ShowServers(*servers, lastServerIndex);
        });
}

void ServerPanel::ShowServers(const std::vector<ClientApi::ServerInfo>& servers, int lastServerIndex) {
    items.clear();
    svrs->DestroyChildren();
    for (const ClientApi::ServerInfo& server : servers) {
        const Ref<Object> row = lastServerItem->object->Copy(svrs);
        // `items` grows with each row added, so the names run Server0, Server1 and so on.
        row->name = fmt::format("Server{}", items.size());
        AddItem(row->Get<ServerItem>(), server);
    }
    // With three servers, 0 to 2 are valid; -1 or 3 hides the row of the last server. `std::ssize`
    // keeps the comparison signed.
    const bool hasLast = lastServerIndex >= 0 && lastServerIndex < std::ssize(servers);
    lastServerItem->SetActive(hasLast);
    if (hasLast) {
        // The last server now has two entries in `items`: its row in the list and this one.
        AddItem(lastServerItem, servers[lastServerIndex]);
    }
    if (!items.empty()) {
        OnSetItem(hasLast ? lastServerItem : items.front());
    }
}

void ServerPanel::AddItem(const Ref<ServerItem>& item, const ClientApi::ServerInfo& server) {
    items.push_back(item);
    item->UIUpdate(server);
    item->SetActive(true);
    // The lambda holds its own `Ref`, because the parameter is a reference that ends with this
    // call.
    item->Get<Button>()->onClick.Add(this, [this, item] { OnSetItem(item); });
}

void ServerPanel::OnSetItem(const Ref<ServerItem>& item) {
    // A copy, so the choice does not depend on the row afterwards.
    selectedSvr = item->SvrInfo;
    OkButton->interactable = true;
    for (const Ref<ServerItem>& row : items) {
        // Compares rows and not servers, so that just one is marked when the same server appears
        // twice.
        row->selected->SetActive(row == item);
    }
}

void ServerPanel::OnClickOk() {
    if (!selectedSvr) {
        return;
    }
    AnalyticsServerId = std::to_string(selectedSvr->ServerIndex);
    // The address must be set before `Login`, which sends its request through the same client.
    Game::Client().SetHttpUrl(AddressOf(*selectedSvr));
    ZarnPlatform::defaultInstance().SetServerId(AnalyticsServerId);
    ZarnPlatform::defaultInstance().SetServerName(selectedSvr->ServerName);
    // Raised before the login, so that a failure inside `Login` can lower it again.
    MaskObj->SetActive(true);
    Login();
}

void ServerPanel::Login() {
    try {
        Game::Client().Login(ClientApi::UserID(), ZarnPlatform::defaultInstance().GetValue("PlatformInfo"));
    } catch (const std::exception& error) {
        const auto* local = Game::Client().GetComponent<Zarn::GameLocalServer>();
        if (!local) {
            // Without a local server the exception has nothing to do with a save file here, and
            // goes on to the caller unchanged.
            throw;
        }
        Log::Error("{}: {}", local->SaveFile().string(), error.what());
        MaskObj->SetActive(false);
        NetErrorBox::ShowSaveError(local->SaveFile(), LoginManager::Restart, World::Quit);
    }
}

void ServerPanel::OnLoginResult(const Zarn::Text& error) {
    // A null or empty text means success, and the mask then stays up.
    if (error && !error->empty()) {
        MaskObj->SetActive(false);
    }
}
