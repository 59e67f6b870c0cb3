#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace Zarn {

/// A fault of program logic, or input that cannot be read.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace Zarn
