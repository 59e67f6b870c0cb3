#pragma once

#include "framework/core/Text.h"
#include "framework/platform/ClientApi.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// One game server's row.
class ServerItem : public Behaviour {
public:
    void UIUpdate(const ClientApi::ServerInfo& svrInfo);

    /// One indicator for each level of load.
    Ref<Object> states;
    Ref<Text> svrName;
    Ref<Object> selected;
    ClientApi::ServerInfo SvrInfo;
};

/// The choice of a game server, and the login to it.
class ServerPanel : public ZarnBehaviour {
public:
    /// Shows the panel and asks for the list.
    void GetServerList(Callback gotSvrList);

    /// The server just logged in to, until the main screen has reported it.
    static inline std::string AnalyticsServerId;

private:
    friend Engine::TemplateAccess<ServerPanel>;

    void OnCreated() override;
    void ShowServers(const std::vector<ClientApi::ServerInfo>& servers, int lastServerIndex);
    void AddItem(const Ref<ServerItem>& item, const ClientApi::ServerInfo& server);
    void OnSetItem(const Ref<ServerItem>& item);
    void OnClickOk();
    void Login();
    void OnLoginResult(const Zarn::Text& error);

    /// The row of the server used last, from which the rows of the list are copied too.
    Ref<ServerItem> lastServerItem;
    Ref<Object> svrs;
    Ref<Button> OkButton;
    /// Covers the screen during the login.
    Ref<Object> MaskObj;
    std::optional<ClientApi::ServerInfo> selectedSvr;
    std::vector<Ref<ServerItem>> items;
};
