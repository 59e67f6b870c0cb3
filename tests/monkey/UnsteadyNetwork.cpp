/*
 * Holds each request back for a drawn number of polls, hands a copy to the carrier, and holds the
 * outcome back again before the caller sees it. Start draws both delays, and Poll moves the
 * flights on through Advance, which drops those that are finished or abandoned.
 */
#include "monkey/UnsteadyNetwork.h"

#include "engine/core/Time.h"

using Engine::HttpRequest;

namespace {

/// Each holds for the way there and for the way back.
constexpr double LossChance = 0.025;
constexpr double LongDelayChance = 0.15;
constexpr int ShortDelay = 8;
constexpr int LongDelay = 5 * Engine::Time::FramesPerSecond;

HttpRequest Lost() {
    return {.done = true, .error = "the connection broke"};
}

}  // namespace

UnsteadyNetwork::UnsteadyNetwork(std::unique_ptr<Engine::HttpTransport> carrier, uint64_t seed)
    : carrier(std::move(carrier)), random(seed) {}

void UnsteadyNetwork::Start(const std::shared_ptr<HttpRequest>& request) {
    flights.push_back({request, DrawDelay(), DrawDelay()});
}

void UnsteadyNetwork::Poll(int /*milliseconds*/) {
    flights.remove_if([this](Flight& flight) { return Advance(flight); });
}

int UnsteadyNetwork::DrawDelay() {
    return random.Range(0, random.Unit() < LongDelayChance ? LongDelay : ShortDelay);
}

HttpRequest UnsteadyNetwork::Exchange(const HttpRequest& request) {
    if (random.Unit() < LossChance) {
        return Lost();
    }
    const auto copy = std::make_shared<HttpRequest>(request);
    carrier->Start(copy);
    while (!copy->done) {
        carrier->Poll(1);
    }
    // A reply lost here leaves the server's work done, though the game sees an error.
    return random.Unit() < LossChance ? Lost() : *copy;
}

bool UnsteadyNetwork::Advance(Flight& flight) {
    const auto request = flight.request.lock();
    if (!request) {
        return true;
    }
    // Delays of 3 and 2 polls end on the sixth: three wait, and the fourth makes the exchange and
    // starts the way back.
    if (flight.pollsToServer-- > 0) {
        return false;
    }
    if (!flight.outcome) {
        flight.outcome = Exchange(*request);
    }
    if (flight.pollsBack-- > 0) {
        return false;
    }
    // A lost outcome carries no url, and the whole request is overwritten next.
    flight.outcome->url = request->url;
    *request = *flight.outcome;
    return true;
}
