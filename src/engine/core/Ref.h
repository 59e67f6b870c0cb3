#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace Engine {

/// Base of what a `Ref` can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { Expire(); }

protected:
    /// From now on every reference to this reads as none.
    void Expire() { *alive = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle to an object or a behaviour. It reads as none once its target is destroyed, and using none throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer), alive(pointer ? static_cast<const Referable*>(pointer)->alive : nullptr) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : target(other.Pointer()), alive(other.alive) {}

    T* Pointer() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Pointer() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) {
            ThrowEmptyRef();
        }
        return target;
    }
    friend bool operator==(const Ref& left, const Ref& right) { return left.Pointer() == right.Pointer(); }

    /// The same target as another type, or none if it is not of that type.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Pointer());
    }

private:
    template <class>
    friend class Ref;
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace Engine
