#pragma once

#include "ui/toolkit/ZarnBehaviour.h"

class ServerPanel;

/// The first half of the login road: version check, content download, platform login and account authentication.
class ServerList : public ZarnBehaviour {
public:
    /// Indexes `GameText::ServerState`.
    enum class State { CheckingVersion, AcquiringUser, CheckingUser, AcquiringServerList, None };

private:
    friend Engine::TemplateAccess<ServerList>;

    void OnFirstFrame() override;
    void OnFrame() override;

    void SetState(State state);
    void CheckVersion();
    void OnCheckVersion(const std::string& result, const std::string& ErrorMsg, const std::string& Url,
                        const std::string& Options);
    void OnLoginResult(const std::string& errorMsg, const std::string& type, const std::string& data,
                       const std::string& authId);
    void AuthUser();
    void OnAuthUser(const std::string& result, const std::string& ErrorMsg, const std::string& token);
    /// OK runs the step again, and Cancel quits.
    void AskToRetry(const std::string& error, void (ServerList::*step)());
    /// For a reply that the road does not know: the network error box, whose Retry runs the step again.
    void OfferRetry(void (ServerList::*step)());

    static inline bool AnalyticsStarted = false;

    Ref<ServerPanel> serverPanel;
    Ref<Text> checkCaption;
    Ref<Text> versionText;
    std::string authType;
    std::string authData;
    std::string stateContent;
    size_t dotCount = 0;
    double lastUpdate = 0;
};
