/*
 * Works out a colour expression by recursion. Hex text ends the recursion, a bare word is looked
 * up in the traits and its text evaluated in turn, and a call blends two evaluated colours.
 * Channels stay as doubles through nested blends and are rounded once, when the hex result is
 * written.
 */
#include "painter/Colour.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "painter/Parsing.h"

namespace Painter {
namespace {

using Rgb = std::array<double, 3>;

/// Deeper than this, a colour is taken to be defined by itself.
constexpr int DeepestNesting = 32;

[[noreturn]] void Reject(std::string_view expression) {
    throw std::runtime_error(fmt::format("not a colour: \"{}\"", expression));
}

Rgb ParseHex(std::string_view text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // The length is checked first, so the parse can skip the first character. The parse must also
    // reach the end, which rejects text such as "#12345g".
    if (text.size() != std::string_view("#rrggbb").size() ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        Reject(text);
    }
    return {double(value >> 16), double(value >> 8 & 0xff), double(value & 0xff)};
}

std::vector<std::string_view> Arguments(std::string_view list) {
    std::vector<std::string_view> arguments;
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        // Commas inside brackets belong to a nested call, so "mix(a,b,0.5),0.2" splits into
        // "mix(a,b,0.5)" and "0.2". At least one argument comes back, even for an empty list.
        depth += (list[i] == '(') - (list[i] == ')');
        if (list[i] == ',' && depth == 0) {
            arguments.push_back(list.substr(start, i - start));
            start = i + 1;
        }
    }
    arguments.push_back(list.substr(start));
    return arguments;
}

Rgb Evaluate(std::string_view expression, const Traits& traits, int depth) {
    if (depth > DeepestNesting) {
        Reject(expression);
    }
    if (expression.starts_with('#')) {
        return ParseHex(expression);
    }
    const size_t open = expression.find('(');
    if (open == std::string_view::npos) {
        // The depth grows with each lookup, so two traits that name each other end in an exception
        // instead of endless recursion.
        return Evaluate(traits.Get(expression), traits, depth + 1);
    }
    const std::string_view function = expression.substr(0, open);
    // The last character is dropped as the closing bracket here; the check further down confirms
    // that it was one.
    std::vector<std::string_view> arguments = Arguments(expression.substr(open + 1, expression.size() - open - 2));
    if (function == "dark" || function == "light") {
        // Rewrites the short forms as a mix: "dark(a,0.3)" becomes the arguments a, ink, 0.3.
        arguments.insert(arguments.begin() + 1, function == "dark" ? "ink" : "ivory");
    } else if (function != "mix") {
        Reject(expression);
    }
    if (arguments.size() != 3 || !expression.ends_with(')')) {
        Reject(expression);
    }
    const Rgb from = Evaluate(arguments[0], traits, depth + 1);
    const Rgb to = Evaluate(arguments[1], traits, depth + 1);
    const double share = ParseNumbers(arguments[2]).at(0);
    return {std::lerp(from[0], to[0], share), std::lerp(from[1], to[1], share), std::lerp(from[2], to[2], share)};
}

}  // namespace

std::string ResolveColour(std::string_view expression, const Traits& traits) {
    const Rgb colour = Evaluate(expression, traits, 0);
    // Halves round away from zero: an even mix of #000000 and #ffffff has channels of 127.5 and
    // gives #808080.
    return fmt::format("#{:02x}{:02x}{:02x}", std::lround(colour[0]), std::lround(colour[1]), std::lround(colour[2]));
}

}  // namespace Painter
