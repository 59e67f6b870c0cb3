#pragma once

#include <list>

#include "engine/services/Http.h"
#include "engine/services/Random.h"

/// Carries requests through another transport, but late, and loses some of them or their replies. Delays are counted
/// in polls and an exchange takes none, so the same seed always gives the same game.
class UnsteadyNetwork final : public Engine::HttpTransport {
public:
    UnsteadyNetwork(std::unique_ptr<Engine::HttpTransport> carrier, uint64_t seed);

    void Start(const std::shared_ptr<Engine::HttpRequest>& request) override;
    void Poll(int milliseconds) override;

private:
    struct Flight {
        std::weak_ptr<Engine::HttpRequest> request;
        int pollsToServer = 0;
        int pollsBack = 0;
        /// None until the server has answered.
        std::optional<Engine::HttpRequest> outcome;
    };

    int DrawDelay();
    Engine::HttpRequest Exchange(const Engine::HttpRequest& request);
    /// True once there is nothing more to do for it.
    bool Advance(Flight& flight);

    std::unique_ptr<Engine::HttpTransport> carrier;
    Engine::Random random;
    std::list<Flight> flights;
};
