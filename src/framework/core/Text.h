#pragma once

#include <optional>
#include <string>

namespace Zarn {

/// A text that may be absent, which is not the same as empty. Absent is null in JSON.
using Text = std::optional<std::string>;

}  // namespace Zarn
