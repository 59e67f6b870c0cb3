#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "binding/TesskGameClient.h"
#include "rules/livedata/GameTime.h"
#include "rules/livedata/LiveDataServer.h"
#include "support/ClientFolders.h"
#include "support/ErrorOf.h"

/// The swords of fixtures/rules/content.json, of one, three and five stars.
inline constexpr uint32_t Iron = 101;
inline constexpr uint32_t Jade = 102;
inline constexpr uint32_t Star = 103;

inline const std::string NoMoney = "NotifyMessage -1 符不够";
inline const std::string InvalidValue = "NotifyMessage -1 invalid value";

uint64_t Stamp(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
/// Tables, not yet indexed, from JSON of the form {"TYPE": [rows]}.
std::unique_ptr<ContentManager> Tables(const std::string& json);
/// The fixture's tables and further rows, indexed.
std::unique_ptr<ContentManager> FixtureWith(const std::string& moreRows);

/// The fixture's content in use, seeded generators, a folder of its own and a clock that stands at 10:00 on
/// 10 March 2024 until a test moves `now`.
class RulesTest : public testing::Test {
protected:
    RulesTest();
    ~RulesTest() override;

    static void AddContent(const std::string& moreRows) { ContentManager::Install(FixtureWith(moreRows)); }
    static void SetValue(const std::string& name, const std::string& value);
    /// Makes every draw of every generator of the rules that number, in [0, 1).
    static void FixDraws(double draw);

    uint64_t now = Stamp(2024, 3, 10, 10);
    ClientFolders folders;
    const std::filesystem::path& folder = folders.path;
};

/// A game client logged in to the in-process server, with no character yet. A test ends by checking that the client's
/// store equals the server's records.
class ServerTest : public RulesTest {
protected:
    ServerTest();
    ~ServerTest() override;

    static TesskGameClient& Client() { return TesskGameClient::Default(); }
    static ITesskGameNetworkServerApi& Api() { return Client().TesskGameNetworkServerApi(); }
    /// What the client knows.
    static LiveDataCommon& Data() { return Client().DataManager(); }
    static AVATAR_DATA Avatar() { return Require(Data().avatarData()); }
    static CARD_DATA Card(Guid uuid) { return Require(Data().GetCardData(uuid)); }
    static Zarn::UserContext& Context();
    static std::map<Guid, std::string> Records(const Zarn::ILiveDataQuery& store);

    /// The calls received since the last time, as "Name argument ...; Name ...". A run of record pushes is "push",
    /// and a reward is "id*count".
    std::string Heard() { return std::exchange(heard, {}); }
    /// Pushes what the test has changed on the server, and forgets what was heard.
    void Push();
    /// Loads the save again.
    void Relogin();
    /// Expects the operation to throw with every record as it was.
    void ExpectFault(const std::string& message, const std::function<void()>& operation);

    /// For arranging the server's records; follow with `Push`.
    LiveDataServer server{Context()};

private:
    void Hear(const std::string& name, const Zarn::Arguments& arguments);

    std::string heard;
};

/// A new character: 1000 符, and the sword `Iron` as `leader` of the first team.
class PlayerTest : public ServerTest {
protected:
    PlayerTest();

    Guid GiveSword(uint32_t itemId, uint16_t level = 1);
    void SetMoney(uint32_t money);
    void SetPlayerLevel(uint16_t level);
    void FillCollection();
    void ReachPlayLimit();

    Guid leader;
};
