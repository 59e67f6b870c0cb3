#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The 128-bit identifier of a record. The empty Guid marks a record that is not, or no longer, held.
struct Guid {
    /// Drawn from the system's entropy, never from a game generator: a seeded run must not repeat a saved Guid.
    static Guid NewGuid();
    /// Reads the 36-character hyphenated text, in either case.
    static std::optional<Guid> TryParse(std::string_view text);
    static Guid Parse(std::string_view text);

    bool IsEmpty() const { return high == 0 && low == 0; }
    /// The 36-character hyphenated lower-case text.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;

    uint64_t high = 0;
    uint64_t low = 0;
};

template <>
struct std::hash<Guid> {
    size_t operator()(Guid guid) const noexcept { return guid.high * 31 + guid.low; }
};
