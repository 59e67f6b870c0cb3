#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/core/Value.h"

/// JSON and BSON. The readers throw `Zarn::Error` on malformed input and on input beyond the two bounds; their messages
/// never quote the input.
namespace Zarn {

inline constexpr size_t MaxNestingDepth = 64;
inline constexpr size_t MaxValueCount = 1'000'000;

Value ParseJson(std::string_view text);
/// Without indentation.
std::string WriteJson(const Value& value);

/// Reads the document at the start of `bytes` and ignores what follows it.
Value ParseBson(std::string_view bytes);
std::string WriteBson(const Value& object);

}  // namespace Zarn
