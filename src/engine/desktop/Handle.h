#pragma once

#include <memory>

namespace Engine::Desktop {

template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* pointer) const {
        if constexpr (std::is_invocable_v<decltype(Release), T*>) {
            Release(pointer);
        } else {
            Release(&pointer);
        }
    }
};

/// Owns an object of a C library, which `Release` frees given the pointer or its address.
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

}  // namespace Engine::Desktop
