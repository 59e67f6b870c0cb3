#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The rules for a player's name, and the lists from which a random one is drawn.
class PlayerNames {
public:
    /// Why the name cannot be used; none if it can.
    const char* Objection(const std::string& name) const;
    std::string Random() const;
    /// The text without the marks that are not drawn but may turn, join or hide the characters around them (the
    /// controls, the direction marks and overrides, the zero-width marks); blanks other than the plain space go too.
    static std::string WithoutUnseenMarks(std::string_view text);

private:
    /// The lines of a text asset, without the empty ones.
    static std::vector<std::string> ReaderFile(const std::string& Name);

    /// Family names, given names, and blocked words.
    std::vector<std::string> XingsList = ReaderFile("xing");
    std::vector<std::string> MingsList = ReaderFile("ming");
    std::vector<std::string> PingBiList = ReaderFile("PingBi");
};
