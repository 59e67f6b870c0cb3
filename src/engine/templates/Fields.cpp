/*
 * Turns the text of template attributes into typed values and bound calls, and throws through
 * `ThrowBadValue` when the text doesn't fit. The readers build on each other: those for points,
 * insets and colours split their text and pass the parts to the number readers. `Binder` deals
 * with text that names objects and handlers, starting from the attribute's own object or the
 * file's root.
 */
#include "engine/templates/Fields.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/templates/Registry.h"
#include "engine/templates/Styles.h"
#include "engine/widgets/Text.h"

namespace Engine {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

// For blank text both searches give `npos`: the first is cut to the size, and the second becomes 0
// when 1 is added, so the result is empty.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

// Drops empty entries, so "a; ;b;" gives "a" and "b". The entries are views into `text` and last
// no longer than its characters do.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> entries;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of(separators), text.size());
        if (const std::string_view entry = Trimmed(text.substr(0, end)); !entry.empty()) {
            entries.push_back(entry);
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return entries;
}

template <class Number>
Number ReadNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12px" is refused, and so is "1.5" as a whole number, since
    // reading stops at the point.
    if (error != std::errc() || end != text.data() + text.size()) {
        ThrowBadValue(text, std::is_integral_v<Number> ? "a whole number" : "a number");
    }
    return number;
}

/// The pieces of "path:Type.Method(argument)".
struct Call {
    explicit Call(std::string_view text) {
        // For "Box:Forge.Start(2)" this leaves the argument "2", the path "Box", the type "Forge"
        // and the handler "Start". The argument comes off first, so that a colon or dot inside it
        // isn't taken for a separator. Empty brackets give an empty argument, which differs from
        // none.
        if (const size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
            argument = text.substr(open + 1, text.size() - open - 2);
            text = text.substr(0, open);
        }
        if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
            path = text.substr(0, colon);
            text.remove_prefix(colon + 1);
        }
        const size_t dot = text.find('.');
        type = BehaviourType::Named(text.substr(0, dot));
        handler = type && dot != std::string_view::npos ? type->FindHandler(text.substr(dot + 1)) : nullptr;
        if (!handler) {
            ThrowBadValue(text, "a registered handler");
        }
    }

    std::optional<std::string_view> path;
    const BehaviourType* type = nullptr;
    const BehaviourType::Handler* handler = nullptr;
    std::optional<std::string> argument;
};

}  // namespace

Ref<Object> Binder::Resolve(std::string_view path) const {
    return path.starts_with('/') ? root->At(path.substr(1)) : self->At(path);
}

std::vector<Binding> Binder::Bind(std::string_view calls) const {
    std::vector<Binding> bindings;
    for (const std::string_view text : Split(calls, ";")) {
        const Call call(text);
        Ref<Object> object = call.path ? Resolve(*call.path) : self;
        // Only a call without a path climbs to the parents; a path names the one object to look
        // on.
        while (!call.path && !call.type->FindOn(*object) && object->Parent()) {
            object = object->Parent();
        }
        Behaviour* target = call.type->FindOn(*object);
        if (!target) {
            ThrowBadValue(text, "a behaviour within reach");
        }
        // The argument is tried out here, from the handler's own object, so one that can't be read
        // throws while binding and not when the signal fires.
        bindings.push_back({target, (*call.handler)(call.argument, Binder(object, object))});
    }
    return bindings;
}

void ThrowBadValue(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("expected {}, found \"{}\"", expected, text));
}

std::vector<std::string_view> SplitList(std::string_view text) {
    // With a "|" present, white space inside an entry survives: "a b | c" gives "a b" and "c".
    return Split(text, text.find('|') == std::string_view::npos ? Blanks : "|");
}

int ReadChoice(std::string_view text, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) {
        ThrowBadValue(text, fmt::format("one of {}", fmt::join(names, ", ")));
    }
    return static_cast<int>(found - names.begin());
}

void ReadField(bool& field, std::string_view text, const Binder&) {
    // The true words stand at the odd positions, 1 and 3.
    field = ReadChoice(text, {"false", "true", "0", "1"}) % 2 == 1;
}

void ReadField(float& field, std::string_view text, const Binder&) {
    field = ReadNumber<float>(text);
}

void ReadField(double& field, std::string_view text, const Binder&) {
    field = ReadNumber<double>(text);
}

void ReadField(long long& field, std::string_view text, const Binder&) {
    field = ReadNumber<long long>(text);
}

void ReadField(std::string& field, std::string_view text, const Binder&) {
    field = text;
    // The search can go on from the same place, as the line break put there can't begin another
    // match.
    for (size_t at = field.find("\\n"); at != std::string::npos; at = field.find("\\n", at)) {
        field.replace(at, 2, "\n");
    }
}

void ReadField(Vec2& field, std::string_view text, const Binder&) {
    const auto numbers = ReadValue<std::vector<float>>(text);
    if (numbers.size() != 1 && numbers.size() != 2) {
        ThrowBadValue(text, "one or two numbers");
    }
    // A single number serves for both: "2" gives {2, 2}.
    field = {numbers.front(), numbers.back()};
}

void ReadField(Insets& field, std::string_view text, const Binder&) {
    const auto numbers = ReadValue<std::vector<float>>(text);
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) {
        ThrowBadValue(text, "one, two or four numbers");
    }
    // The remainder repeats a short list: "10 20" gives 10, 20, 10, 20, and a single number fills
    // all four. An empty list was refused above, so `count` isn't 0 here.
    field = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ReadField(Color& field, std::string_view text, const Binder&) {
    const std::string_view name = text.substr(0, text.find('/'));
    const std::string* named = name.starts_with('#') ? nullptr : Styles::FindColour(name);
    // A name that the styles don't know is itself read as a hex colour, and throws if it isn't
    // one.
    const std::optional<Color> color = ParseHexColor(named ? *named : name);
    if (!color) {
        ThrowBadValue(text, "a colour");
    }
    // `name` equals `text` only without a "/". In "#ff0000/0.5" the part after it, 0.5, replaces
    // the alpha.
    field = name == text ? *color : color->WithAlpha(ReadNumber<float>(text.substr(name.size() + 1)));
}

void ReadField(Sprite& field, std::string_view text, const Binder&) {
    field = text.empty() ? Sprite() : Sprite::Find(text);
    if (!field && !text.empty()) {
        ThrowBadValue(text, "the path of a picture");
    }
}

void ReadField(Prefab& field, std::string_view text, const Binder&) {
    // Checks only that the template exists; the field keeps its path.
    if (!text.empty() && !TemplateExists(text)) {
        ThrowBadValue(text, "the path of a template");
    }
    field.path = text;
}

}  // namespace Engine
