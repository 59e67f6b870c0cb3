/*
 * Creates players in the in-process server and reads back what it has saved. A new player is made
 * by the server's own calls: login, avatar, first sword. A veteran is that same player, whose
 * records are then filled in place inside Edit, which lends out the live records and saves them
 * afterwards. MakeVeteran and the helpers it calls change just the LiveDataServer they are handed,
 * so whoever calls them must see to the saving.
 */
#include "driver/Players.h"

#include <algorithm>

#include "driver/GameCalls.h"
#include "engine/services/Files.h"
#include "framework/client/GameLocalServer.h"
#include "framework/core/Formats.h"
#include "rules/api/TesskGameTypes.h"
#include "ui/toolkit/Screen.h"

namespace Players {
namespace {

constexpr uint16_t BestGemLevel = 2;

void GiveSwords(LiveDataServer& records, const Veteran& veteran) {
    std::vector<uint32_t> kinds;
    for (const auto& row : Game::Content().GetByType<CARD_CONFIG>()) {
        kinds.push_back(row->ItemId);
    }
    // Sorting by id makes the choice of swords independent of the table's order.
    std::ranges::sort(kinds);
    // Places that get no sword keep a default Guid.
    std::vector<Guid> team(AVATAR_DATA::TeamSize);
    for (int i = 0; i < veteran.swords; ++i) {
        // Sword 0 is the starter, which the player has from creation, so it is fetched and not
        // added. The others go round the table: with three kinds, swords 1, 2 and 3 take kinds 0,
        // 1 and 2, and sword 4 takes kind 0 again.
        const auto sword = i == 0 ? records.GetCardData(Starter) : records.AddCard(kinds.at((i - 1) % kinds.size()));
        sword->Level = veteran.swordLevel;
        if (i < veteran.teamSize) {
            team.at(i) = sword->Uuid;
        }
    }
    records.SetTeam(0, team);
}

void GiveGoods(LiveDataServer& records, const Veteran& veteran) {
    AVATAR_DATA& player = *records.avatarData();
    player.Level = veteran.level;
    player.Money = veteran.money;
    player.CurRes = {veteran.resources, veteran.resources, veteran.resources, veteran.resources};
    player.ForgeTicket = player.ForgeAuxMat = veteran.tickets;
    for (const auto& gem : Game::Content().GetByType<GEM_CONFIG>()) {
        if (veteran.gems > 0 && gem->GemLevel <= BestGemLevel) {
            records.AddGem(gem->ItemId, veteran.gems);
        }
    }
    for (const auto& [id, skill] : Game::Content().GetEffectAllConfig()) {
        if (veteran.skills > 0) {
            records.AddEffect(id, veteran.skills);
        }
    }
}

void AdvanceStory(LiveDataServer& records, const Veteran& veteran) {
    BATTLE_DATA& story = *records.battleData();
    story.Last_MapId = story.Max_MapId = veteran.map;
    story.Last_MapPartIndex = story.Max_MapPartIndex = veteran.part;
    story.Last_MapLevelIndex = story.Max_MapLevelIndex = veteran.mapLevel;
    story.IsFirstOpenMap = false;
    for (const auto& node : Game::Content().GetByType<MAP_NODE_CONFIG>()) {
        // Tuples compare map first, then part, then level. With the default 2, 3, 1, a node at 2,
        // 2, 9 is cleared, while those at 2, 3, 1 itself stay open.
        if (std::tie(node->MapIndex, node->MapPartIndex, node->MapLevelIndex) <
            std::tie(veteran.map, veteran.part, veteran.mapLevel)) {
            records.SetLevelNode(node->MapIndex, node->MapPartIndex, node->MapLevelIndex, node->MapNodeIndex);
            // Counts nodes, not levels, on top of what the record already holds.
            ++story.PVEShengNum;
        }
    }
    for (const auto& [id, dialogue] : Game::Content().GetAllDialogCfg()) {
        if (veteran.dialoguesSeen) {
            records.dialogueData()->Dialogues.push_back(id);
        }
    }
}

}  // namespace

void CreateNew() {
    GameCalls::Login();
    Game::Server().CreateAvatar(Name);
    Game::Server().SelectSword(Starter);
    Sound::WriteDefaults();
    GuideStates::Set(GuideStates::Main);
}

void CreateVeteran(const Veteran& veteran) {
    CreateNew();
    // Replaces the stage that CreateNew has just set.
    GuideStates::Set(GuideStates::End);
    Edit([&](LiveDataServer& records) { MakeVeteran(records, veteran); });
}

// Meant to run once on a player: cards, dialogues and the count of cleared nodes are added to what
// is there, not set.
void MakeVeteran(LiveDataServer& records, const Veteran& veteran) {
    records.guideData()->NewBieGuide = NEWBIEGUIDE_NAME::All(SelfPlayerPrefs::Done);
    GiveSwords(records, veteran);
    GiveGoods(records, veteran);
    AdvanceStory(records, veteran);
    if (veteran.signedInToday) {
        records.dailyReward()->CheckInTime = Game::Now();
        // Bit 0 is the first of the month, so on the 15th the value is 1 << 14. The assignment
        // drops the marks of other days.
        records.dailyReward()->MonthFlags = 1u << (LiveDataCommon::FromTimestamp(Game::Now()).Day() - 1);
    }
}

void EnterMainPage(Driver& driver) {
    if (!Game::Data().avatarData()) {
        GameCalls::Login();
    }
    driver.LoadScene("Main");
    driver.Frames(2);
}

void Edit(const std::function<void(LiveDataServer&)>& change) {
    // The cast is to a reference, so a connection that is not the local server throws
    // std::bad_cast here, before anything is changed.
    Zarn::UserContext& context = dynamic_cast<Zarn::GameLocalServer&>(Game::Connection()).UserContext();
    LiveDataServer records(context);
    change(records);
    // What `change` touched is not known, so each live object is marked dirty.
    for (const auto& [uuid, record] : context.GetAllLiveObject()) {
        context.DirtyObject(*record);
    }
    // Any operation ends by pushing and saving.
    Game::Server().Ping();
}

void TapThroughTalks(Driver& driver) {
    driver.RunUntil(
        [&] {
            if (Driver::CanReach("Talk")) {
                driver.Tap("Talk");
            }
            // The fade mask still takes hits between talks, so waiting for it keeps the loop from
            // ending too early.
            return !Guide() || (!Guide()->IsTalking() && !Guide()->fadeMask->fadeMask->hit);
        },
        "the end of the talks");
}

std::vector<std::shared_ptr<Zarn::Record>> ReadSave(const Driver& driver, const std::type_info& type) {
    const Zarn::Value save = Zarn::ParseJson(Engine::Files::ReadFile(driver.DataDir() / "TesskGameData.json"));
    std::vector<std::shared_ptr<Zarn::Record>> records;
    for (const Zarn::RecordType* known : TesskGameTypes::GetLiveTypes()) {
        for (const Zarn::Value& entry : save.Items()) {
            // An entry's Data is itself JSON in a string, hence the second parse. Records come
            // back in the order of the file, and a type without entries gives an empty list.
            if (known->info == type && entry.Find("Type")->AsString() == known->name) {
                records.push_back(known->read(Zarn::ParseJson(entry.Find("Data")->AsString())));
            }
        }
    }
    return records;
}

}  // namespace Players
