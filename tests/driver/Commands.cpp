/*
 * Turns text lines into driver actions and JSON answers. Serve reads and trims the lines, Answer
 * runs one and writes its result, and Run looks the first word up in a table of handlers. A
 * handler takes its arguments one after another from the front of the shared Call, and may add
 * members to its answer. Failures travel as exceptions up to Answer, which turns them into an
 * error member, so a failed command doesn't by itself end the session.
 */
#include "driver/Commands.h"

#include <charconv>
#include <iostream>
#include <map>

#include "driver/GameCalls.h"
#include "driver/Players.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/services/Preferences.h"
#include "framework/core/Error.h"
#include "framework/core/Formats.h"

namespace Commands {
namespace {

using Engine::Vec2;
using Zarn::Value;

constexpr std::string_view Blanks = " \t\r";

// Text of nothing but blanks comes out empty: the first search finds nothing and the prefix is
// capped at the whole size, then the second search gives npos, which plus one is 0.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(Blanks)));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

template <class Number>
std::optional<Number> AsNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text has to be used up, so "12a" is no number and "1.5" is no int. Infinity and
    // NaN, which from_chars accepts for floats, are turned away here.
    return error == std::errc() && end == text.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// One command: what is left of its line, and its answer so far.
struct Call {
    std::string Word() {
        // Rest() throws when nothing is left, so each missing argument is reported from there. For
        // the last word the search gives npos, and substr then takes all of it.
        std::string word = Rest().substr(0, rest.find_first_of(Blanks));
        rest = Trimmed(rest.substr(word.size()));
        return word;
    }
    std::string Rest() const {
        if (rest.empty()) {
            throw Zarn::Error("an argument is missing");
        }
        return std::string(rest);
    }
    template <class Type>
    Type Number() {
        const std::string word = Word();
        if (const auto number = AsNumber<Type>(word)) {
            return *number;
        }
        throw Zarn::Error("\"{}\" is not a suitable number", word);
    }
    // The braces matter: they evaluate from left to right, so x is read before y.
    Vec2 Point() { return {Number<float>(), Number<float>()}; }

    Driver& driver;
    // A view into the caller's line, which has to outlive the call. It is kept trimmed, so it
    // starts at the next argument or is empty.
    std::string_view rest;
    Value answer = Value::Object();
};

Value String(std::string_view text) {
    return Value::String(Engine::Utf8::Encode(Engine::Utf8::Decode(text)));
}

Value Strings(const std::vector<std::string>& texts) {
    Value list = Value::Array();
    for (const std::string& text : texts) {
        list.Append(String(text));
    }
    return list;
}

Value Members(std::initializer_list<std::pair<std::string, Value>> members) {
    Value object = Value::Object();
    for (const auto& [name, value] : members) {
        object.Append(name, value);
    }
    return object;
}

void Screen(Call& call) {
    Value texts = Value::Array();
    for (const auto& [path, text] : Survey::Texts()) {
        texts.Append(Members({{"path", String(path)}, {"text", String(text)}}));
    }
    Value controls = Value::Array();
    for (const auto& [path, kind, text, position] : Survey::Controls()) {
        controls.Append(Members({{"path", String(path)},
                                 {"kind", String(kind)},
                                 {"text", String(text)},
                                 {"x", Value::Int32(std::lround(position.x))},
                                 {"y", Value::Int32(std::lround(position.y))}}));
    }
    call.answer = Members({{"scene", String(Engine::Scenes::Current())}, {"texts", texts}, {"controls", controls}});
}

// Two forms share this command: "tap 100 200" is a position, as its first word is a number with
// something after it, while "tap 100" or "tap Menu/Start" is a path.
void Tap(Call& call) {
    const size_t gap = call.rest.find_first_of(Blanks);
    if (gap != std::string::npos && AsNumber<float>(call.rest.substr(0, gap))) {
        call.driver.Tap(call.Point());
    } else {
        call.driver.Tap(call.Rest());
    }
}

void Press(Call& call) {
    const std::string path = call.Rest();
    call.driver.Wait(path);
    call.driver.Tap(path);
}

void Drag(Call& call) {
    // Read in a statement of its own, because the order in which function arguments are evaluated
    // is not fixed and the points could be swapped.
    const Vec2 from = call.Point();
    call.driver.Drag(from, call.Point());
}

void Wheel(Call& call) {
    const Vec2 position = call.Point();
    call.driver.Wheel(position, call.Number<float>());
}

void Tree(Call& call) {
    const auto root = call.rest.empty() ? Engine::World::Root() : Survey::Find(call.rest);
    if (!root) {
        throw Zarn::Error("there is no object \"{}\"", call.rest);
    }
    call.answer.Append("tree", Strings(Survey::Tree(*root)));
}

void SetPreference(Call& call) {
    const std::string key = call.Word();
    const std::string value = call.Rest();
    // The narrowest reading wins: 12 is stored as an int, 1.5 as a float, and so is a whole number
    // too large for an int. Quotes force a string, so "12" with its quotes is stored as the text
    // 12.
    if (const auto whole = AsNumber<int>(value)) {
        Engine::Preferences::SetInt(key, *whole);
    } else if (const auto real = AsNumber<float>(value)) {
        Engine::Preferences::SetFloat(key, *real);
    } else {
        Engine::Preferences::SetString(key, value.starts_with('"') ? Zarn::ParseJson(value).AsString() : value);
    }
}

void SendOperation(Call& call) {
    const std::string name = call.Word();
    // Without arguments an empty JSON array is sent, as Send accepts nothing but an array.
    call.answer.Append("calls", GameCalls::Send(name, call.rest.empty() ? "[]" : call.rest));
}

void StartAsNewPlayer(Call& call) {
    Players::CreateNew();
    Players::EnterMainPage(call.driver);
}

void StartAsVeteran(Call& call) {
    Veteran veteran;
    if (!call.rest.empty()) {
        // Without a number the count keeps the default that Veteran gives it.
        veteran.swords = call.Number<int>();
    }
    Players::CreateVeteran(veteran);
    Players::EnterMainPage(call.driver);
}

/// What the host's item log says of an item given by `give`.
constexpr auto GivenItems = "后台发放";

void Give(Call& call) {
    const auto itemId = call.Number<uint32_t>();
    const auto count = call.Number<uint32_t>();
    Players::Edit([=](LiveDataServer& records) { records.AddItems({{itemId, count}}, GivenItems); });
}

const std::map<std::string, void (*)(Call&)> Table = {
    {"frames", [](Call& call) { call.driver.Frames(call.Number<int>()); }},
    {"clock", [](Call& call) { call.driver.SetClock(call.Number<uint64_t>()); }},
    {"screen", Screen},
    {"tree", Tree},
    {"tap", Tap},
    {"taptext", [](Call& call) { call.driver.TapText(call.Rest()); }},
    {"drag", Drag},
    {"wheel", Wheel},
    {"type", [](Call& call) { call.driver.Type(call.Rest()); }},
    {"compose",
     [](Call& call) {
         // The caret comes first on the line, since the text takes everything that remains, blanks
         // included.
         const int caret = call.Number<int>();
         call.driver.Compose(call.Rest(), caret);
     }},
    {"wait", [](Call& call) { call.driver.Wait(call.Rest()); }},
    {"press", Press},
    {"until", [](Call& call) { call.driver.Until(call.Rest()); }},
    {"expect", [](Call& call) { Driver::Expect(call.Rest()); }},
    {"shot", [](Call& call) { call.driver.Shot(call.Rest()); }},
    {"show", [](Call& call) { call.driver.Show(call.Rest()); }},
    {"scene", [](Call& call) { call.driver.LoadScene(call.Rest()); }},
    {"pref", SetPreference},
    {"restart", [](Call& call) { call.driver.Restart(); }},
    {"kill", [](Call& call) { call.driver.Kill(); }},
    {"login", [](Call& call) { call.answer.Append("calls", GameCalls::Login()); }},
    {"call", SendOperation},
    {"newplayer", StartAsNewPlayer},
    {"veteran", StartAsVeteran},
    {"give", Give},
    {"talks", [](Call& call) { Players::TapThroughTalks(call.driver); }},
};

/// Writes the answer, and tells whether the command was ok and free of faults.
bool Answer(Driver& driver, std::string_view line, std::ostream& output) {
    Value members;
    bool ok = true;
    try {
        members = Run(driver, line);
    } catch (const std::exception& error) {
        // Whatever the handler had put into its answer is lost with its Call, so a failed command
        // answers with the error alone.
        members = Members({{"error", String(error.what())}});
        ok = false;
    }
    // Taken after the run whether it threw or not, so that the faults are listed with the command
    // that led to them. They leave "ok" true but still make the return value false.
    const std::vector<std::string> faults = Engine::Log::TakeFaults();
    Value answer = Members({{"ok", Value::Bool(ok)}, {"faults", Strings(faults)}});
    for (size_t i = 0; i < members.Names().size(); ++i) {
        answer.Append(members.Names()[i], members.Items()[i]);
    }
    if (Engine::World::QuitRequested()) {
        answer.Append("quit", Value::Bool(true));
    }
    // std::endl also flushes, so a program that waits for this answer before sending its next line
    // isn't kept waiting.
    output << Zarn::WriteJson(answer) << std::endl;
    return ok && faults.empty();
}

}  // namespace

Value Run(Driver& driver, std::string_view line) {
    Call call{driver, Trimmed(line)};
    const std::string name = call.Word();
    const auto command = Table.find(name);
    if (command == Table.end()) {
        throw Zarn::Error("there is no command \"{}\"", name);
    }
    command->second(call);
    // Still an empty object for commands that have nothing to report.
    return call.answer;
}

bool Serve(Driver& driver, std::istream& input, std::ostream& output, bool stopAtFailure) {
    bool clean = true;
    for (std::string line; std::getline(input, line);) {
        const std::string_view command = Trimmed(line);
        // Blank lines and comments get no answer, so a caller must not wait for one.
        if (command.empty() || command.starts_with('#')) {
            continue;
        }
        // Once false it stays false. Without stopAtFailure the later lines still run, but the
        // final result remembers the failure.
        clean &= Answer(driver, command, output);
        if (Engine::World::QuitRequested() || (stopAtFailure && !clean)) {
            break;
        }
    }
    return clean;
}

}  // namespace Commands
