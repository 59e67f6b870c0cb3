#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/drawing/Sprite.h"
#include "engine/templates/Template.h"

namespace Engine {

/// Resolves what a template's attribute refers to. Every failure throws.
class Binder {
public:
    Binder(Ref<Object> self, Ref<Object> root) : self(std::move(self)), root(std::move(root)) {}

    /// A path from the attribute's own object, or after "/" from the root of the file that it is written in.
    Ref<Object> Resolve(std::string_view path) const;
    /// Calls such as "Dialog.OnNext; Box:Forge.Start(2)": with no path, on the nearest such behaviour at or above.
    std::vector<Binding> Bind(std::string_view calls) const;

    Ref<Object> self;
    Ref<Object> root;
};

/// From each object and behaviour of a tree to its counterpart in a copy.
using CopyMap = std::unordered_map<const Referable*, Referable*>;

[[noreturn]] void ThrowBadValue(std::string_view text, std::string_view expected);
/// A list's entries: split at "|" if there is one, else at white space.
std::vector<std::string_view> SplitList(std::string_view text);

/// Reads a value that refers to no object.
template <class T>
T ReadValue(std::string_view text);

// How each type of field is read from a template. Another type joins in with an overload beside it.

void ReadField(bool& field, std::string_view text, const Binder&);
void ReadField(float& field, std::string_view text, const Binder&);
void ReadField(double& field, std::string_view text, const Binder&);
void ReadField(long long& field, std::string_view text, const Binder&);
void ReadField(std::string& field, std::string_view text, const Binder&);
void ReadField(Vec2& field, std::string_view text, const Binder&);
void ReadField(Insets& field, std::string_view text, const Binder&);
void ReadField(Color& field, std::string_view text, const Binder&);
void ReadField(Sprite& field, std::string_view text, const Binder&);
void ReadField(Prefab& field, std::string_view text, const Binder&);

/// The position of `text` among `names`.
int ReadChoice(std::string_view text, std::initializer_list<std::string_view> names);

/// Whole numbers, and enumerations by their number.
template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
void ReadField(T& field, std::string_view text, const Binder& binder) {
    long long number = 0;
    ReadField(number, text, binder);
    field = static_cast<T>(number);
}

template <class T>
void ReadField(Ref<T>& field, std::string_view text, const Binder& binder) {
    if (text.empty()) {
        field = {};
    } else if constexpr (std::is_same_v<T, Object>) {
        field = binder.Resolve(text);
    } else if (field = binder.Resolve(text)->template Get<T>(); !field) {
        ThrowBadValue(text, "an object with the field's kind of behaviour");
    }
}

template <class... Args>
void ReadField(Signal<Args...>& field, std::string_view text, const Binder& binder) {
    field.Bindings() = binder.Bind(text);
}

template <class T>
void ReadField(std::optional<T>& field, std::string_view text, const Binder& binder) {
    field.reset();
    if (!text.empty()) {
        ReadField(field.emplace(), text, binder);
    }
}

template <class T>
void ReadField(std::vector<T>& field, std::string_view text, const Binder& binder) {
    field.clear();
    for (const std::string_view entry : SplitList(text)) {
        ReadField(field.emplace_back(), entry, binder);
    }
}

template <class T, size_t Count>
void ReadField(std::array<T, Count>& field, std::string_view text, const Binder& binder) {
    const auto entries = SplitList(text);
    if (entries.size() != Count) {
        ThrowBadValue(text, "a list of " + std::to_string(Count));
    }
    for (size_t i = 0; i < Count; ++i) {
        ReadField(field[i], entries[i], binder);
    }
}

template <class T>
T ReadValue(std::string_view text) {
    T value{};
    ReadField(value, text, Binder({}, {}));
    return value;
}

// How each type of field is copied: references into the copied tree follow it, all others stay.

template <class T>
T Remapped(const T& value, const CopyMap&) {
    return value;
}

template <class T>
Ref<T> Remapped(const Ref<T>& value, const CopyMap& copies) {
    const auto copy = copies.find(value.Pointer());
    return copy == copies.end() ? value : Ref<T>(static_cast<T*>(copy->second));
}

template <class... Args>
Signal<Args...> Remapped(const Signal<Args...>& value, const CopyMap& copies) {
    Signal<Args...> copy;
    for (const Binding& binding : value.Bindings()) {
        copy.Bindings().push_back({Remapped(binding.target, copies), binding.call});
    }
    return copy;
}

template <class T>
std::vector<T> Remapped(const std::vector<T>& values, const CopyMap& copies) {
    std::vector<T> copy = values;
    std::ranges::for_each(copy, [&](T& value) { value = Remapped(value, copies); });
    return copy;
}

template <class T, size_t Count>
std::array<T, Count> Remapped(const std::array<T, Count>& values, const CopyMap& copies) {
    std::array<T, Count> copy = values;
    std::ranges::for_each(copy, [&](T& value) { value = Remapped(value, copies); });
    return copy;
}

}  // namespace Engine
