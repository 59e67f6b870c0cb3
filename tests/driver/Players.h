#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

#include "driver/Driver.h"
#include "rules/livedata/LiveDataServer.h"

/// A player past every tutorial.
struct Veteran {
    uint16_t level = 30;
    uint32_t money = 10'000;
    /// Of each of the four resources; and forge tickets and auxiliary materials.
    uint32_t resources = 5'000;
    uint32_t tickets = 20;
    /// The starter, then every sword of the table by its id (10001, 10002, …), round and round. The first `teamSize`
    /// form team 1.
    int swords = 12;
    int teamSize = 5;
    uint16_t swordLevel = 20;
    /// Of each gem up to level 2, and of each skill.
    uint32_t gems = 12;
    uint32_t skills = 1;
    /// The furthest level open; all before it are cleared.
    uint16_t map = 2;
    uint16_t part = 3;
    uint16_t mapLevel = 1;
    bool dialoguesSeen = true;
    /// Otherwise the sign-in dialog opens over the main page.
    bool signedInToday = true;
};

/// Ready-made players of the in-process server, so that a test or a screenshot can begin at the main page.
namespace Players {

inline constexpr auto Name = "青崖客";
inline constexpr uint32_t Starter = 10037;

/// These make the player in an empty data folder; `EnterMainPage` then shows the game.
void CreateNew();
void CreateVeteran(const Veteran& veteran = {});
/// Makes a created player, on any server, into a veteran; the tutorial stage of the preferences is left alone.
void MakeVeteran(LiveDataServer& records, const Veteran& veteran);
/// Loads the "Main" scene and runs its first frames, logging in first after a restart.
void EnterMainPage(Driver& driver);

/// Lets `change` do anything to the server's records, then pushes and saves them all.
void Edit(const std::function<void(LiveDataServer& records)>& change);

/// Taps until no tutorial talk is shown or on its way.
void TapThroughTalks(Driver& driver);

/// The records of that type in the save file.
std::vector<std::shared_ptr<Zarn::Record>> ReadSave(const Driver& driver, const std::type_info& type);

}  // namespace Players
