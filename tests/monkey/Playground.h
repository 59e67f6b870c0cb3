#pragma once

#include "driver/Driver.h"

class GameServices;

/// The game of one monkey run, at the start of the login road. The seed decides everything: odd seeds play online, and
/// the save is in turn new, late, middling with some tutorials still to come, and late again.
class Playground : public Driver {
public:
    explicit Playground(uint64_t seed);
    ~Playground();

    bool IsOnline() const { return services != nullptr; }
    const std::string& Description() const { return description; }
    /// Quits, and starts again from the logo.
    void Relaunch();

private:
    void GoOnline(uint64_t seed);

    std::unique_ptr<GameServices> services;
    std::string description;
};
