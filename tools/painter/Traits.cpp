/*
 * Looks names up through a chain of layers, the inner one first, and builds expansion and tests on
 * that one lookup. Get throws for an unknown name, and so Expand does too, whereas a plain test on
 * an unknown name merely fails.
 */
#include "painter/Traits.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "painter/Parsing.h"

namespace Painter {

const std::string* Traits::Find(std::string_view name) const {
    if (const auto found = values.find(name); found != values.end()) {
        return &found->second;
    }
    return outer ? outer->Find(name) : nullptr;
}

const std::string& Traits::Get(std::string_view name) const {
    const std::string* value = Find(name);
    if (!value) {
        throw std::runtime_error("no trait \"" + std::string(name) + "\"");
    }
    return *value;
}

std::string Traits::Expand(std::string_view text) const {
    std::string expanded;
    for (size_t sign = text.find('$'); sign != std::string_view::npos; sign = text.find('$')) {
        expanded += text.substr(0, sign);
        text.remove_prefix(sign + 1);
        const size_t length =
            std::ranges::find_if_not(text, [](unsigned char c) { return std::isalpha(c); }) - text.begin();
        // The name ends at the first character that is not a letter. Its value goes straight to
        // the result and is not scanned again, so a `$` inside a value stays as it is.
        expanded += Get(text.substr(0, length));
        text.remove_prefix(length);
    }
    return expanded += text;
}

bool Traits::Satisfies(std::string_view tests) const {
    return std::ranges::all_of(Split(tests, ' '), [this](const std::string& test) { return Passes(test); });
}

bool Traits::Passes(std::string_view test) const {
    if (test.starts_with('!')) {
        // Negation turns round the finished result, so `!name` passes when the name is unset as
        // well as when it is "none".
        return !Passes(test.substr(1));
    }
    const size_t equals = test.find('=');
    const std::string* value = Find(test.substr(0, equals));
    if (!value) {
        return false;
    }
    if (equals == std::string_view::npos) {
        return *value != "none";
    }
    return std::ranges::count(Split(test.substr(equals + 1), ','), *value) > 0;
}

}  // namespace Painter
