/*
 * Sets up the game that a monkey plays, with everything derived from the seed. The constructor
 * creates a player in the local records, for odd seeds copies those records to a server of its own
 * behind an unsteady network, and then relaunches into the first scene. Export and Import carry
 * records from one context to another, both when going online and across each later relaunch.
 */
#include "monkey/Playground.h"

#include "driver/Players.h"
#include "engine/services/Files.h"
#include "engine/services/Folders.h"
#include "framework/client/GameLocalServer.h"
#include "monkey/Dice.h"
#include "monkey/UnsteadyNetwork.h"
#include "rules/api/TesskGameTypes.h"
#include "rules/records/ItemIds.h"
#include "support/game/GameServices.h"
#include "ui/toolkit/Screen.h"

namespace {

/// Monday 2024-01-15 10:00:00, server time.
constexpr uint64_t StartStamp = 1'705'312'800;

// Works only while the game is connected to its local server; with another connection the cast
// throws std::bad_cast.
Zarn::UserContext& LocalRecords() {
    return dynamic_cast<Zarn::GameLocalServer&>(Game::Connection()).UserContext();
}

/// Wounds, weariness, locks and fondness: what long play leaves behind.
void AddWear(Dice& dice) {
    for (const auto& sword : LocalRecords().GetEnumerable<CARD_DATA>()) {
        // Listing the present value twice leaves half of the swords as they are; the rest get 1 or
        // 100.
        sword->HP = dice.OneOf({sword->HP, sword->HP, 1U, 100U});
        sword->CurExecu = dice.OneOf<uint16_t>({CARD_DATA::FullExecu, CARD_DATA::FullExecu, CARD_DATA::FullExecu, 2});
        sword->CurIntimacy = dice.OneOf<uint16_t>({0, 40, 99});
        sword->IsLocked = dice.Chance(0.1);
    }
}

void AddGifts(Dice& dice) {
    // The number is drawn once, so there are no gifts, three or twelve.
    for (int count = dice.OneOf({0, 3, 12}); count > 0; --count) {
        const auto gift = std::make_shared<GIFT_DATA>();
        gift->Time = Game::Now();
        gift->Title = gift->Content = "薄礼";
        gift->ItemId = dice.OneOf({Players::Starter, ItemIds::Money});
        gift->Count = 1;
        LocalRecords().AddObject(gift);
    }
}

void CreateLatePlayer(Dice& dice) {
    // Rich in everything but, at times, money, and with up to 60 swords. Nothing is drawn for the
    // fields that have a single value.
    Players::CreateVeteran({.level = 60,
                            .money = dice.OneOf({500U, 100'000U, 100'000U}),
                            .resources = 50'000,
                            .tickets = 200,
                            .swords = dice.OneOf({20, 58, 60}),
                            .swordLevel = dice.OneOf<uint16_t>({40, 60}),
                            .skills = 3,
                            .map = dice.OneOf<uint16_t>({4, 5}),
                            .part = 5,
                            .mapLevel = 4,
                            .dialoguesSeen = dice.Chance(0.5),
                            .signedInToday = false});
    Players::Edit([&](LiveDataServer& records) {
        AddWear(dice);
        AddGifts(dice);
        // Either zero or a time decades after the start, so the card's date never falls within
        // reach of an ordinary clock jump.
        records.avatarData()->MonthlyCardExpiredDate = dice.OneOf({uint64_t{0}, StartStamp * 2});
    });
}

void CreateMiddlingPlayer(Dice& dice) {
    // Many of the draws include zero or one, so that screens also meet a player who owns next to
    // nothing.
    Players::CreateVeteran({.level = dice.OneOf<uint16_t>({5, 12}),
                            .money = dice.OneOf({0U, 30U, 3'000U}),
                            .resources = dice.OneOf({0U, 2'000U}),
                            .tickets = dice.OneOf({0U, 5U}),
                            .swords = dice.OneOf({1, 3, 8}),
                            .teamSize = dice.OneOf({1, 3, 5}),
                            .swordLevel = 5,
                            .gems = dice.OneOf({0U, 1U, 12U}),
                            .skills = dice.OneOf({0U, 1U}),
                            .map = 1,
                            .part = 2,
                            .dialoguesSeen = false});
    Players::Edit([&](LiveDataServer& records) {
        AddWear(dice);
        // The reference is bound to the field in the record, not to a copy, so the next line
        // changes the record itself. Setting all flags must come first, or it would undo that one.
        NEWBIEGUIDE_NAME& flags = records.guideData()->NewBieGuide = NEWBIEGUIDE_NAME::All(SelfPlayerPrefs::NotBegun);
        flags.*NewbieGuideFlags[0] = SelfPlayerPrefs::Done;
    });
}

// Turns each record into its stored form, which can outlive the context it came from.
std::vector<Zarn::UserObject> Export(const Zarn::UserContext& context) {
    std::vector<Zarn::UserObject> objects;
    for (const auto& [uuid, record] : context.GetAllLiveObject()) {
        objects.push_back(Zarn::ToUserObject(*record));
    }
    return objects;
}

void Import(Zarn::UserContext& context, const std::vector<Zarn::UserObject>& objects) {
    // LoadData gets the record types by name, to match them with the objects being loaded.
    Zarn::UserContext::TypeMap types;
    for (const Zarn::RecordType* type : TesskGameTypes::GetLiveTypes()) {
        types.emplace(type->name, type);
    }
    context.LoadData(objects, types);
}

}  // namespace

Playground::Playground(uint64_t seed) : Driver({.seed = seed, .clock = StartStamp, .scene = ""}) {
    Dice dice(seed);
    // The lowest bit is left to choose between online and offline, so eight seeds in a row cover
    // every pairing. Seed 5 gives 5 / 2 % 4 = 2 and is odd: a middling player, online. Late
    // players come up twice as often as either other sort, for 1 and 3.
    const uint64_t save = seed / 2 % 4;
    if (save == 0) {
        description = "new";
    } else if (save == 2) {
        description = "middling";
        CreateMiddlingPlayer(dice);
    } else {
        description = "late";
        CreateLatePlayer(dice);
    }
    // Comes after the player is created, because GoOnline copies the records as they stand.
    if (seed % 2 == 1) {
        GoOnline(seed);
    }
    description += IsOnline() ? " player, online" : " player, offline";
    Relaunch();
}

// Defined here, where GameServices is a complete type, as destroying the pointer to it requires.
Playground::~Playground() = default;

void Playground::GoOnline(uint64_t seed) {
    services = std::make_unique<GameServices>();
    Import(services->Player(), Export(LocalRecords()));
    // The configuration is put in place before the constructor relaunches the game, so that the
    // new start can find it.
    Engine::Files::WriteFile(DataDir() / "ClientConfig.json", services->ClientConfig());
    Engine::Folders::SetStreaming(DataDir());
    // Wraps the transport of the services, so that requests still reach them but pass through the
    // unsteady network, which has the same seed.
    Engine::Http::SetTransport(std::make_unique<UnsteadyNetwork>(services->MakeTransport(), seed));
}

void Playground::Relaunch() {
    // The server shares the content tables, which a restart loads anew: it must let go of its running quests.
    if (services) {
        // The records are taken out before the server forgets them and put back before the
        // restart, so the player keeps all progress. Offline there is no such server and this step
        // is skipped.
        const auto records = Export(services->Player());
        services->Forget();
        Import(services->Player(), records);
    }
    Restart();
    LoadScene(Game::FirstScene);
}
