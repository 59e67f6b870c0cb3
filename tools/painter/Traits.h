#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Painter {

/// The named values in force while a piece is drawn: its recipe's, overlaid by those of the pieces that led to it.
class Traits {
public:
    /// `outerTraits` must outlive this layer.
    explicit Traits(const Traits* outerTraits = nullptr) : outer(outerTraits) {}

    void Set(const std::string& name, std::string value) { values[name] = std::move(value); }
    const std::string* Find(std::string_view name) const;
    /// Throws if there is no such trait.
    const std::string& Get(std::string_view name) const;

    /// Replaces each `$name` by its value.
    std::string Expand(std::string_view text) const;

    /// Whether all of the space-separated tests pass: `name` (set, and not "none"), `name=a,b` (one of these), or
    /// either of them after `!`.
    bool Satisfies(std::string_view tests) const;

private:
    bool Passes(std::string_view test) const;

    const Traits* outer;
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace Painter
