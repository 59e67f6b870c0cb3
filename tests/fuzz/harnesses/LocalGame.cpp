/*
 * Runs a real player on the in-process server for the fuzzers. Login resets time and chance,
 * CreatePlayer builds a stocked player on top of it, and Tour wraps server calls so that each
 * moves the clock. The helpers reach the server through the process-wide client, so they act on
 * whichever player is logged in when they run.
 */
#include "fuzz/harnesses/LocalGame.h"

#include "engine/services/Random.h"
#include "engine/services/WallClock.h"
#include "framework/client/GameLocalServer.h"
#include "rules/livedata/GameTime.h"
#include "rules/livedata/LiveDataServer.h"

namespace Fuzz {
namespace {

constexpr double StartTime = 1'710'000'000;
constexpr uint32_t FirstSword = 10001;
constexpr uint32_t FirstGem = 2001;
constexpr uint32_t Plenty = 100'000;
constexpr uint16_t HighLevel = 40;

Zarn::GameLocalServer& Server() {
    return *TesskGameClient::Default().GetComponent<Zarn::GameLocalServer>();
}

ITesskGameNetworkServerApi& Api() {
    return Server().UserContext().GetServerApi<ITesskGameNetworkServerApi>();
}

/// The Guid of the player's record of that type and rank, or the empty one.
template <class Record>
Guid Held(size_t rank = 0) {
    // The rank is a position in the context's own order and says nothing of quality. With three
    // records, rank 2 is the last and rank 3 gives the empty Guid.
    const auto records = Server().UserContext().GetEnumerable<Record>().ToVector();
    return rank < records.size() ? records[rank]->Uuid : Guid();
}

Guid Sword(size_t rank = 0) {
    return Held<CARD_DATA>(rank);
}

// Needs a player who already has a sword and an effect: the first sword is levelled, and the
// effect's ItemId is used to add another.
void Enrich(Zarn::UserContext& context) {
    LiveDataServer records(context);
    records.AddMoney(Plenty, "fuzzing");
    records.avatarData()->Level = HighLevel;
    // The tour claims the card's rewards last, 30 hours after the start, so a week is ample.
    records.avatarData()->MonthlyCardExpiredDate = context.GetServerTime() + GameTime::Week;
    records.GetCardData(Sword())->Level = HighLevel;
    records.AddCard(FirstSword + 1);
    // With the selected sword, these fill ranks 0 to 2, which the team and the combining operation
    // ask for.
    records.AddCard(FirstSword + 2);
    records.AddGem(FirstGem, Plenty);
    records.AddEffect(Require(context.GetObject<EFFECT_DATA>()).ItemId, 1);

    const auto gift = std::make_shared<GIFT_DATA>();
    gift->Time = context.GetServerTime();
    gift->ItemId = FirstGem;
    gift->Count = 1;
    context.AddObject(gift);
}

// Guids are looked up when an operation runs, not when the list is made, so they reflect what
// earlier operations changed. Order matters: a battle begins before its fight, and a slot is
// opened before a gem goes in.
std::vector<LocalGame::Operation> Operations() {
    return {
        [] { Api().Tick(); },
        [] { Api().QuestUpdate({}, {ContentManager::Instance().GetAllQuests().begin()->first}); },
        [] {
            Api().TeamBuild(0, {Sword(0), Sword(1), {}, {}, {}});
        },
        [] { Api().BeginBattle(1, 1, 1, 0); },
        [] { Api().BattleSee(1); },
        [] { Api().BattleFight(2, BATTLE_RANK::RANK_S); },
        [] { Api().BattleGoods(1, 1, 1, 1); },
        [] { Api().EndBattle(); },
        [] { Api().QuestComplete(ContentManager::Instance().GetAllQuests().begin()->first); },
        [] {
            Api().Forge(0, {100, 100, 100, 100}, false);
        },
        [] { Api().ForgeComplete(0, 0); },
        [] { Api().ExtendForgeStage(); },
        [] { Api().RubyCombine(Held<GEM_DATA>()); },
        [] { Api().PluginOpenSlot(Sword()); },
        [] { Api().PluginInstall(Sword(), 0, Held<GEM_DATA>()); },
        [] { Api().PluginRandom(Sword(), 0); },
        [] { Api().ShayiInstall(Sword(), Held<EFFECT_DATA>()); },
        [] { Api().SwordCombine(Sword(), {Sword(2)}); },
        [] { Api().FullUpExecu(Sword()); },
        [] { Api().UpdateTeaParty(); },
        [] { Api().EnableTeaParty(Sword()); },
        [] { Api().TakeTeaParty(Sword()); },
        [] { Api().FullUpTeaPartyCount(1); },
        [] { Api().UnlockTeam(); },
        [] { Api().ExpeditionStart(1, 0); },
        [] { Api().ExpeditionCompleted(1, 0, 0); },
        [] { Api().ExpeditionRewards(1, 0); },
        [] { Api().CheckIn(0); },
        [] { Api().TakeGift({Held<GIFT_DATA>()}); },
        [] { Api().GetRewardsByMonthlyCard(); },
    };
}

}  // namespace

LocalGame::LocalGame() : now(StartTime) {
    // The clock reads the member at each call, so assigning to it moves the game's time at once.
    Engine::WallClock::Replace([this] { return now; });
}

LocalGame::~LocalGame() {
    // This runs before the folders member is destroyed, so the game is reset while its folder
    // still exists.
    TesskGameClient::ResetGame();
}

void LocalGame::Login() {
    // Time and seeds are set before the login, so that it already sees the same values in each
    // run.
    now = StartTime;
    Engine::Random::SeedAll(1);
    TesskGameClient::Default().Login("player", "");
}

void LocalGame::CreatePlayer() {
    // Without the old save the login starts afresh; remove does nothing if there is no file.
    std::filesystem::remove(SaveFile());
    Login();
    Api().CreateAvatar("欧冶子");
    Api().SelectSword(FirstSword);
    Zarn::UserContext& context = Server().UserContext();
    // The book has a record for every sword, and makes one again when it is needed.
    for (const auto& entry : context.GetEnumerable<ILLUCARD_DATA>().ToVector()) {
        context.RemoveObject(entry);
    }
    // Comes after SelectSword, because it needs a sword to level.
    Enrich(context);
    Flush();
}

std::vector<LocalGame::Operation> LocalGame::Tour() {
    std::vector<Operation> tour;
    for (const Operation& operation : Operations()) {
        // The operation is copied, as the list it comes from is temporary. The object itself is
        // captured by pointer, so a tour must not outlive its LocalGame.
        tour.emplace_back([this, operation] {
            // The clock moves first: the first operation runs one hour after StartTime, the second
            // two hours after.
            now += GameTime::Hour;
            operation();
        });
    }
    return tour;
}

void LocalGame::Flush() {
    TesskGameClient::Default().TesskGameNetworkServerApi().Ping();
}

const std::filesystem::path& LocalGame::SaveFile() {
    return Server().SaveFile();
}

}  // namespace Fuzz
