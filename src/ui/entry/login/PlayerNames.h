#pragma once

#include <string>
#include <vector>

/// The rules for a player's name, and the lists from which a random one is drawn.
class PlayerNames {
public:
    /// Why the name cannot be used; none if it can.
    const char* Objection(const std::string& name) const;
    std::string Random() const;

private:
    /// The lines of a text asset, without the empty ones.
    static std::vector<std::string> ReaderFile(const std::string& Name);

    /// Family names, given names, and blocked words.
    std::vector<std::string> XingsList = ReaderFile("xing");
    std::vector<std::string> MingsList = ReaderFile("ming");
    std::vector<std::string> PingBiList = ReaderFile("PingBi");
};
