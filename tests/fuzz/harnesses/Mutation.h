#pragma once

#include <string>
#include <string_view>

#include "engine/services/Random.h"
#include "framework/core/Value.h"

namespace Fuzz {

/// A copy with one value, at any depth, dropped, repeated or replaced by an awkward one. A text that holds a JSON
/// object, as a saved or pushed record does, is entered too.
Zarn::Value MutateValue(const Zarn::Value& value, Engine::Random& random);

std::string MutateJson(std::string_view json, Engine::Random& random);

}  // namespace Fuzz
