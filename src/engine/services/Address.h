#pragma once

#include <string>
#include <string_view>

/// Addresses on the web.
namespace Engine::Address {

/// Whether it is an http or https address, free of spaces and control characters.
bool IsWeb(std::string_view address);
/// Shows a web address in the player's browser. Any other is refused with a warning.
bool Open(const std::string& address);

/// The address that `link` stands for on the page at `base`.
std::string Resolve(std::string_view base, std::string_view link);
/// Undoes percent-encoding.
std::string Unescape(std::string_view text);

}  // namespace Engine::Address
