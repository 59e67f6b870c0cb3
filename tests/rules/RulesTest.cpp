/*
 * Builds the world the rules tests run in: content tables from JSON, fixed draws, a settable
 * clock, and a client logged in to a server in the same process. The fixtures stack, each
 * constructor relying on the one below: content and clock, then login, then a character. Tests
 * edit the server's records directly and call Push to bring the client level, while Hear turns the
 * calls that come back into one string to compare. Destructors run the other way, so the two
 * stores are compared before the game is reset.
 */
#include "rules/RulesTest.h"

#include "engine/services/Files.h"
#include "engine/services/Folders.h"
#include "engine/services/Random.h"
#include "engine/services/WallClock.h"
#include "framework/client/GameLocalServer.h"
#include "framework/core/Error.h"
#include "framework/core/Formats.h"
#include "framework/core/Utils.h"

namespace {

void ImportRows(ContentManager& manager, const std::string& json) {
    const Zarn::Value tables = Zarn::ParseJson(json);
    for (const std::string& type : tables.Names()) {
        for (const Zarn::Value& row : tables.Find(type)->Items()) {
            manager.Import({std::static_pointer_cast<Zarn::CONTENT_OBJECT>(manager.GetObjectType(type)->read(row))});
        }
    }
}

/// The value's words, each after a space.
std::string Words(const Zarn::Value& value) {
    using Kind = Zarn::Value::Kind;
    if (value.Is(Kind::Object)) {
        return " " + value.Find("Key")->AsString() + "*" + value.Find("Value")->AsString();
    }
    // Six significant digits hide the error of a widened float: 30.9f is about 30.8999996 as a
    // double and prints as 30.9.
    if (value.Is(Kind::Double)) {
        return fmt::format(" {:.6g}", value.AsDouble());
    }
    if (!value.Is(Kind::Array)) {
        return " " + value.AsString();
    }
    std::string words;
    // An empty array adds no words, so a fight without drops reads as its name and grade alone,
    // such as "BattleFightResult 5".
    for (const Zarn::Value& item : value.Items()) {
        words += Words(item);
    }
    return words;
}

}  // namespace

uint64_t Stamp(int year, int month, int day, int hour, int minute, int second) {
    return Zarn::Utils::ToTimestamp({year, month, day, hour, minute, second});
}

std::unique_ptr<ContentManager> Tables(const std::string& json) {
    auto manager = std::make_unique<ContentManager>();
    ImportRows(*manager, json);
    return manager;
}

std::unique_ptr<ContentManager> FixtureWith(const std::string& moreRows) {
    auto manager = Tables(Engine::Files::ReadFile(Engine::Folders::Data() / "fixtures" / "rules" / "content.json"));
    ImportRows(*manager, moreRows);
    manager->BuildIndex();
    return manager;
}

RulesTest::RulesTest() {
    Engine::Random::SeedAll(1);
    // `now` is read at each call, so a test moves time by assigning to it. This must follow the
    // construction of `folders`, which clears any replaced clock.
    Engine::WallClock::Replace([this] { return static_cast<double>(now - Zarn::Utils::ServerZoneSeconds); });
    AddContent("{}");
}

RulesTest::~RulesTest() {
    TesskGameClient::ResetGame();
    ContentManager::SetBuiltInFile({});
}

void RulesTest::SetValue(const std::string& name, const std::string& value) {
    // The tables start from the fixture file again, so rows from an earlier AddContent or SetValue
    // are not carried over. Doubled braces are fmt's escape for single ones.
    AddContent(fmt::format(R"({{"VALUE_CONFIG": [{{"Name": "{}", "Value": "{}"}}]}})", name, value));
}

void RulesTest::FixDraws(double draw) {
    for (const char* stream : {"rules", "battle.sword", "battle.rival"}) {
        Engine::Random::Stream(stream).Replace([draw] { return draw; });
    }
}

ServerTest::ServerTest() {
    Client().CallReceived.AddListener(
        nullptr, [this](const std::string& name, const Zarn::Arguments& arguments) { Hear(name, arguments); });
    Client().Login("player", "");
}

ServerTest::~ServerTest() {
    EXPECT_EQ(Records(Client().LiveData()), Records(Context()));
}

Zarn::UserContext& ServerTest::Context() {
    return Client().GetComponent<Zarn::GameLocalServer>()->UserContext();
}

std::map<Guid, std::string> ServerTest::Records(const Zarn::ILiveDataQuery& store) {
    std::map<Guid, std::string> records;
    for (const auto record : store.GetEnumerable<Zarn::LIVE_OBJECT>()) {
        records[record->Uuid] = Zarn::ToJson(*record);
    }
    return records;
}

void ServerTest::Hear(const std::string& name, const Zarn::Arguments& arguments) {
    const bool isPush = name.starts_with("Sync_");
    // Two Sync_ calls in a row give one "push"; with a named call between them the result is
    // "push; Name; push".
    if (isPush && heard.ends_with("push")) {
        return;
    }
    heard += heard.empty() ? "" : "; ";
    if (isPush) {
        heard += "push";
    } else if (name == "GetAvatarResult") {
        heard += fmt::format("{} of {}", name, arguments[0].Items().size());
    } else {
        heard += name + Words(Zarn::Value::Array(arguments));
    }
}

void ServerTest::Push() {
    // Each record is marked, whichever the test wrote to. Clearing comes after the Ping, so that
    // the pushes it brings are forgotten too.
    for (const auto record : Context().GetEnumerable<Zarn::LIVE_OBJECT>()) {
        Context().DirtyObject(*record);
    }
    Api().Ping();
    heard.clear();
}

void ServerTest::Relogin() {
    heard.clear();
    Client().Login("player", "");
    Api().GetAvatar();
}

void ServerTest::ExpectFault(const std::string& message, const std::function<void()>& operation) {
    const auto before = Records(Context());
    EXPECT_EQ(ErrorOf(operation), message);
    EXPECT_EQ(Records(Context()), before);
}

PlayerTest::PlayerTest() {
    Api().CreateAvatar("欧冶子");
    Api().SelectSword(Iron);
    leader = Avatar().Team1[0];
    Heard();
}

Guid PlayerTest::GiveSword(uint32_t itemId, uint16_t level) {
    const auto card = server.AddCard(itemId);
    card->Level = level;
    Push();
    return card->Uuid;
}

void PlayerTest::SetMoney(uint32_t money) {
    server.avatarData()->Money = money;
    Push();
}

void PlayerTest::SetPlayerLevel(uint16_t level) {
    server.avatarData()->Level = level;
    Push();
}

void PlayerTest::FillCollection() {
    // A new character holds one sword, so 59 are added to reach 60.
    server.AddItem(Jade, 60 - server.GetSwordCardAmount(), "test");
    Push();
}

void PlayerTest::ReachPlayLimit() {
    SetValue("BanPlayThisGame", "1");
    server.avatarData()->LeiJiTime = 3 * GameTime::Hour;
    server.avatarData()->LastOnLineTime = now;
    Push();
}
