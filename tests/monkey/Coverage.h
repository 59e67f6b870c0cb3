#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "engine/services/Log.h"

/// Watches one run for the screens that are shown and the operations that the server carries out, and writes a line to
/// the journal the first time for each.
class Coverage {
public:
    Coverage();

    /// Takes in the scene as it stands, and the operations since the last look.
    void Look();

private:
    void LookBelow(const Engine::Object& parent);
    void Reach(const std::string& goal);

    Engine::Log::Capture log;
    std::set<std::string> unreached;
};

/// Adds up the journals of several runs.
class CoverageReport {
public:
    void Read(const std::string& journalLine);
    /// What was reached, with the number of runs that did, and what was not.
    void Print() const;

private:
    std::map<std::string, int> runsByGoal;
};
