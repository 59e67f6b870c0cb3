#pragma once

#include "engine/services/Http.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// Fetches a newer content file (WenBen, "text"), which is named after its MD5 digest.
class CheckWenBen : public Behaviour {
public:
    /// Takes the file into use and goes on to the platform login, or asks whether to try again.
    Sequence DownloadAsyn(std::string url, Ref<Text> Prog);

private:
    void OnFrame() override;
    void AskToRetry(const std::string& url);

    std::shared_ptr<Engine::HttpRequest> request;
    Ref<Text> ProgText;
};
