#include "framework/core/Guid.h"

#include <fmt/core.h>
#include <unistd.h>

#include <charconv>

#include "framework/core/Error.h"

namespace {

constexpr std::string_view Layout = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
constexpr size_t DigitsPerHalf = 16;
constexpr int Hexadecimal = 16;

// A random Guid is version 4, variant 1.
constexpr uint64_t VersionMask = 0xF000;
constexpr uint64_t Version4 = 0x4000;
constexpr uint64_t VariantMask = uint64_t{3} << 62;
constexpr uint64_t Variant1 = uint64_t{2} << 62;

bool ReadHalf(const char* digits, uint64_t& half) {
    return std::from_chars(digits, digits + DigitsPerHalf, half, Hexadecimal).ptr == digits + DigitsPerHalf;
}

}  // namespace

Guid Guid::NewGuid() {
    uint64_t bits[2];
    if (getentropy(bits, sizeof bits) != 0) {
        throw Zarn::Error("the system gives no entropy");
    }
    return {(bits[0] & ~VersionMask) | Version4, (bits[1] & ~VariantMask) | Variant1};
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    if (text.size() != Layout.size()) {
        return std::nullopt;
    }
    std::string digits;
    for (size_t i = 0; i < text.size(); ++i) {
        if (Layout[i] != '-') {
            digits += text[i];
        } else if (text[i] != '-') {
            return std::nullopt;
        }
    }
    Guid guid;
    if (!ReadHalf(digits.data(), guid.high) || !ReadHalf(digits.data() + DigitsPerHalf, guid.low)) {
        return std::nullopt;
    }
    return guid;
}

Guid Guid::Parse(std::string_view text) {
    const auto guid = TryParse(text);
    if (!guid) {
        throw Zarn::Error("the text is not a Guid");
    }
    return *guid;
}

std::string Guid::ToString() const {
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF,
                       low >> 48, low & 0xFFFF'FFFF'FFFF);
}
