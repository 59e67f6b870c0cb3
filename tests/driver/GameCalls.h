#pragma once

#include <string>

#include "framework/core/Value.h"

/// Talks to the in-process server past the screens. Each function answers the client calls and record pushes that it
/// caused, in order, as a reply on the wire lists them; an operation that fails throws.
namespace GameCalls {

/// Logs the game client in, then sends `GetAvatar`.
Zarn::Value Login();
/// `arguments` is a JSON array.
Zarn::Value Send(const std::string& operation, std::string_view arguments);

}  // namespace GameCalls
