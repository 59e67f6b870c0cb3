#pragma once

#include <memory>
#include <type_traits>

namespace Title {

/// Frees an object of a C library with `Free`, which takes either the pointer or the pointer's address.
template <auto Free>
struct Deleter {
    template <typename T>
    void operator()(T* object) const {
        if constexpr (std::is_invocable_v<decltype(Free), T*>) {
            Free(object);
        } else {
            Free(&object);
        }
    }
};

template <typename T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

}  // namespace Title
