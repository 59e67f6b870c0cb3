#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "packer/Layout.h"

namespace Bot {

/// Days count from 1; 0 means never.
struct Report {
    int storyDay = 0;
    int expeditionsDay = 0;
    int awakeningDay = 0;
    int firstSittingLevels = 0;
    int longestStallDays = 0;  ///< From the day a level is reached to the day it is cleared.
    uint32_t wins = 0;
    uint32_t losses = 0;
    std::vector<int> levelsByDay;  ///< Story levels cleared by the end of each day.
    int captainLevel = 0;
    int playerLevel = 0;
    uint32_t money = 0;
    std::vector<std::string> refusals;

    bool Finished() const { return storyDay != 0 && expeditionsDay != 0 && awakeningDay != 0; }
    double WinRate() const { return static_cast<double>(wins) / (wins + losses); }
    std::string Describe() const;
};

/// Plays a new character on a virtual clock, morning and evening, with one team, until the story and the expeditions
/// are cleared and a sword is awakened, or for `dayLimit` days. The seed picks the starter and seeds every generator.
Report PlayCampaign(uint64_t seed, const Packer::Layouts& layouts, int dayLimit);

}  // namespace Bot
