#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/Error.h"

namespace Zarn {

template <std::integral T>
void AppendLittleEndian(std::string& bytes, T number) {
    for (size_t i = 0; i < sizeof(T); ++i) {
        bytes += static_cast<char>(number >> (8 * i));
    }
}

/// Takes the number off the front of `bytes`.
template <std::integral T>
T TakeLittleEndian(std::string_view& bytes) {
    if (bytes.size() < sizeof(T)) {
        throw Error("unexpected end of the stream");
    }
    std::make_unsigned_t<T> number = 0;
    for (size_t i = sizeof(T); i-- > 0;) {
        number = number << 8 | static_cast<unsigned char>(bytes[i]);
    }
    bytes.remove_prefix(sizeof(T));
    return static_cast<T>(number);
}

}  // namespace Zarn
