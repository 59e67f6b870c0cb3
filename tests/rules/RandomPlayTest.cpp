/*
 * Plays random operations with random arguments and checks after every step that client, server
 * and save file hold the same records. Hostile draws the arguments, CallWith makes them fit an
 * operation's signature, and AllOperations lists the operations from the interface's description.
 * PlayOne performs one step with its checks, and PlaySession repeats it and reloads the save at
 * the end. The test runs this without a character, with one that has no sword, and with a complete
 * one. The seed is the test parameter, so a failing run can be repeated.
 */
#include <algorithm>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdlib>
#include <set>

#include "engine/services/Files.h"
#include "engine/services/Random.h"
#include "framework/client/GameLocalServer.h"
#include "framework/core/Codec.h"

#include "rules/RulesTest.h"

namespace {

/// Arguments of every type: mostly such as lead somewhere, often such as no screen would send.
class Hostile {
public:
    // The context is kept by reference and read whenever a Guid is drawn, so it has to outlive
    // this object, logins included.
    Hostile(uint64_t seed, const Zarn::UserContext& context) : random(seed), player(context) {}

    // Entries are equally likely, so a value is made more frequent by listing it more than once.
    // The list must not be empty, as there would be no element to return.
    template <class T>
    T Pick(const std::vector<T>& choices) {
        return choices[random.Range(0, static_cast<int>(choices.size()))];
    }

    template <class T>
    T Make() {
        T value{};
        Fill(value);
        return value;
    }

private:
    void Fill(bool& value) { value = Pick<int>({0, 1}); }
    // 1 appears five times in thirteen because low indices and ids lead to operations that
    // succeed. UINT16_MAX tests the bounds.
    void Fill(uint16_t& value) { value = Pick<uint16_t>({0, 0, 0, 1, 1, 1, 1, 1, 2, 3, 4, 5, UINT16_MAX}); }
    void Fill(uint32_t& value) { value = Pick<uint32_t>({0, 1, 2, 4, Iron, Star, 1000, 3600, 1u << 31, UINT32_MAX}); }
    void Fill(BATTLE_RANK& value) { value = static_cast<BATTLE_RANK>(Pick<int>({0, 1, 2, 4, 5, 6, -1, INT32_MAX})); }
    void Fill(Zarn::Text& value) {
        // Null and empty are separate cases. The quote, backslash and line break have to survive
        // JSON, and the length 3 is needed because a plain literal would end at the zero byte.
        value = Pick<Zarn::Text>({std::nullopt, "", "欧冶子", "4001;x", "\"}\\\n", std::string("a\0b", 3)});
    }
    void Fill(NEWBIEGUIDE_NAME& value) {
        for (const auto flag : NewbieGuideFlags) {
            Fill(value.*flag);
        }
    }
    void Fill(AVATAR_RESOURCE& value) {
        for (size_t kind = 0; kind < AVATAR_RESOURCE::Kinds; ++kind) {
            // Amounts are drawn per resource, so one forge request can mix ordinary ones with 49
            // or the maximum.
            value[kind] = Pick<uint32_t>({49, 50, 50, 100, 100, 300, 300, 900, 900, UINT32_MAX});
        }
    }
    void Fill(Guid& value) {
        // All lists are built before one is picked. Swords are listed twice to come up more often,
        // and the last list holds an id that no record has. The id can thus belong to the wrong
        // kind of record, which operations must refuse.
        const auto held = Pick<std::vector<Guid>>({Held<CARD_DATA>(),
                                                   Held<CARD_DATA>(),
                                                   Held<GEM_DATA>(),
                                                   Held<EFFECT_DATA>(),
                                                   Held<GIFT_DATA>(),
                                                   Held<Zarn::LIVE_OBJECT>(),
                                                   {Guid::NewGuid()}});
        // With no record of the chosen kind there is nothing to pick from, so the default Guid is
        // sent instead.
        value = held.empty() ? Guid() : Pick(held);
    }
    template <class T>
    void Fill(std::vector<T>& values) {
        values.resize(Pick<size_t>({0, 2, 5, 5, 5, 9}));
        for (T& value : values) {
            // About half of the elements stay at their default, which mixes empty places with real
            // ids in teams and lists.
            value = Make<bool>() ? Make<T>() : T();
        }
    }

    template <class Record>
    std::vector<Guid> Held() const {
        std::vector<Guid> uuids;
        for (const auto record : player.GetEnumerable<Record>()) {
            uuids.push_back(record->Uuid);
        }
        return uuids;
    }

    Engine::Random random;
    const Zarn::UserContext& player;
};

// The arguments are stored as values even where the operation takes references, so they live until
// the call ends. The interface goes first in the tuple because std::apply uses it as the object
// for the member pointer. A fixed order of draws keeps a seed's run the same across compilers.
template <class... Parameters>
void CallWith(Hostile& hostile, ITesskGameNetworkServerApi& api,
              void (ITesskGameNetworkServerApi::*operation)(Parameters...)) {
    // Braces fix the order of the draws.
    const std::tuple<ITesskGameNetworkServerApi&, std::decay_t<Parameters>...> arguments{
        api, hostile.Make<std::decay_t<Parameters>>()...};
    std::apply(operation, arguments);
}

class RandomPlayTest : public ServerTest, public testing::WithParamInterface<int> {
protected:
    using Operation = std::pair<std::string, std::function<void()>>;

    // The list is taken from the interface's Boost.Describe data, so an operation added there is
    // played without a change here. The arguments are drawn when an entry is called, not when the
    // list is built.
    std::vector<Operation> AllOperations() {
        using namespace boost::describe;
        std::vector<Operation> operations;
        boost::mp11::mp_for_each<describe_members<ITesskGameNetworkServerApi, mod_public | mod_function>>(
            [&](auto member) {
                operations.emplace_back(member.name, [this, member] { CallWith(hostile, Api(), member.pointer); });
            });
        return operations;
    }

    /// What no operation brings: money, gifts and a month card.
    void Patronise() {
        // The avatar must exist before this is called, since its data is used without a check.
        server.AddItem(4001, hostile.Pick<uint32_t>({0, 3000, 3000, UINT32_MAX}), "test");
        server.avatarData()->MonthlyCardExpiredDate = now + GameTime::Week;
        const auto gift = std::make_shared<GIFT_DATA>();
        gift->Time = now;
        gift->ItemId = hostile.Pick<uint32_t>({Star, 2001, 3001, 4003});
        // A sword comes as a single gift, while other items may have any drawn count, including 0
        // and the maximum.
        gift->Count = gift->ItemId == Star ? 1 : hostile.Make<uint32_t>();
        Context().AddObject(gift);
        Push();
    }

    void StartOver() {
        // The file has to go before the login, which would otherwise load the former player again.
        std::filesystem::remove(save);
        Relogin();
    }

    /// The save file holds the server's records as they are now.
    void ExpectTheSaveToBeCurrent() {
        std::map<Guid, std::string> saved;
        // After a step that threw, the exact bytes are not compared; the records further down
        // still are.
        if (exists(save) && !threwLast) {
            EXPECT_EQ(Engine::Files::ReadFile(save), Zarn::GameLocalServer::FormatSave(Context().GetAllLiveObject()))
                << "the save is not byte for byte what a whole serialisation writes";
        }
        if (exists(save)) {
            const auto objects =
                Zarn::FromValue<std::vector<Zarn::UserObject>>(Zarn::ParseJson(Engine::Files::ReadFile(save)));
            for (const Zarn::UserObject& object : objects) {
                saved[object.Uuid] = object.Data;
            }
        }
        // A missing file counts as an empty save, so the server must then have no records either.
        // The map is keyed by Guid, which makes this comparison independent of the order in the
        // file.
        EXPECT_EQ(saved, Records(Context()));
    }

    // Logging in again replaces the server's records with those from the file, and they must equal
    // the ones held before. GetAvatar then gives the client a new snapshot, so that the next
    // comparison starts from equal sides.
    void ExpectTheSaveToLoad() {
        const auto saved = Records(Context());
        Client().Login("player", "");
        EXPECT_EQ(Records(Context()), saved);
        Api().GetAvatar();
    }

    void PlayOne() {
        // Most steps are short, some pass a minute or seven hours, and one sets the clock back by
        // an hour.
        now += hostile.Pick<int64_t>({0, 1, 1, 61, 61, 1000, 7 * 3600, -3600});
        const auto [name, send] = hostile.Pick(operations);
        SCOPED_TRACE(name);
        const auto before = Records(Context());
        Heard();
        const bool threw = !ErrorOf(send).empty();
        // Has to be set before the save is checked, because that check depends on how this step
        // ended.
        threwLast = threw;
        if (name == "CheckIn" && !threw && Heard().empty()) {
            Push();  // The refusal may have cleared the month.
        }

        ++played;
        const auto after = Records(Context());
        EXPECT_EQ(Records(Client().LiveData()), after);
        ExpectTheSaveToBeCurrent();
        if (threw) {
            // An operation that throws must leave no partial change. Reloading afterwards shows
            // that the file did not keep one either.
            EXPECT_EQ(after, before);
            ExpectTheSaveToLoad();
        } else if (after != before) {
            // An operation counts as effective once it has changed a record without throwing, so
            // mere refusals do not add to the total.
            effective.insert(name);
        }
    }

    void PlaySession() {
        // Stops at the first failure, since records that have drifted apart would make the
        // following steps fail too.
        for (int step = 0; step < 60 && !HasFailure(); ++step) {
            PlayOne();
        }
        ExpectTheSaveToLoad();
    }

    // These initialisers run in the constructor, before SetUp. The folder and the context must
    // therefore be ready when the ServerTest constructor ends.
    const std::filesystem::path save = folder / "TesskGameData.json";
    Hostile hostile{static_cast<uint64_t>(GetParam()), Context()};
    const std::vector<Operation> operations = AllOperations();
    std::set<std::string> effective;
    int played = 0;
    bool threwLast = false;
};

TEST_P(RandomPlayTest, TheClientAndTheSaveAlwaysFollowTheServer) {
    PlaySession();

    // The first session may have created a character by chance, and CreateAvatar below would then
    // be refused.
    StartOver();
    Api().CreateAvatar("无剑客");
    PlaySession();

    StartOver();
    Api().CreateAvatar("complete");
    Api().SelectSword(Iron);
    for (int session = 0; session < 25; ++session) {
        // Money is renewed before every session because the random purchases use it up.
        Patronise();
        PlaySession();
    }
    // Without this limit the run could pass with nearly all operations refused, as records that do
    // not change agree anyway.
    EXPECT_GE(effective.size(), 25u) << "the run hardly got past the refusals";
    RecordProperty("operations", played);
}

/// Seeds 1 and 2, or 1 to TESSK_PLAY_SEEDS for a longer run.
int SeedCount() {
    constexpr int Usual = 2;
    const char* wanted = std::getenv("TESSK_PLAY_SEEDS");
    // Text that is not a number reads as 0 and is raised to 1, so at least one seed is played.
    return wanted ? std::max(1, std::atoi(wanted)) : Usual;
}

// Range leaves out its end, so a count of 2 gives seeds 1 and 2. The count is read when the tests
// are registered, so the variable must be set before the program starts.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(1, 1 + SeedCount()));

}  // namespace
