#pragma once

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <limits>
#include <optional>
#include <type_traits>

#include "framework/core/Error.h"
#include "framework/core/Formats.h"
#include "framework/core/Guid.h"
#include "framework/core/PlaceMap.h"
#include "framework/core/Value.h"

/// Converts between typed values and `Value`: numbers, enumerations, texts, Guids, optionals, lists, pairs, place maps
/// with integer keys, and every structure whose fields are listed with BOOST_DESCRIBE_STRUCT. For source files only.
namespace Zarn {

/// The field descriptors of a structure, those of its bases first.
template <class T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T>
struct Codec;

template <class T>
Value ToValue(const T& typed) {
    return Codec<T>::Write(typed);
}

/// A field that `value` does not name keeps what it held; a member that the type lacks is ignored.
template <class T>
void ReadValue(const Value& value, T& typed) {
    Codec<T>::Read(value, typed);
}

template <class T>
T FromValue(const Value& value) {
    T typed{};
    ReadValue(value, typed);
    return typed;
}

template <class T>
T FromJson(std::string_view json) {
    return FromValue<T>(ParseJson(json));
}

template <>
struct Codec<bool> {
    static Value Write(bool typed) { return Value::Bool(typed); }
    static void Read(const Value& value, bool& typed) { typed = value.AsBool(); }
};

template <std::integral T>
struct Codec<T> {
    static Value Write(T typed) {
        if constexpr (sizeof(T) <= sizeof(int32_t)) {
            return Value::Int32(typed);
        } else if constexpr (std::is_signed_v<T>) {
            return Value::Int64(typed);
        } else {
            return Value::UInt64(typed);
        }
    }
    static void Read(const Value& value, T& typed) {
        using Limits = std::numeric_limits<T>;
        if constexpr (std::is_signed_v<T>) {
            typed = static_cast<T>(value.AsSigned(Limits::min(), Limits::max()));
        } else {
            typed = static_cast<T>(value.AsUnsigned(Limits::max()));
        }
    }
};

template <std::floating_point T>
struct Codec<T> {
    static Value Write(T typed) { return std::is_same_v<T, float> ? Value::Float(typed) : Value::Double(typed); }
    static void Read(const Value& value, T& typed) { typed = static_cast<T>(value.AsDouble()); }
};

/// Written as its number; read from that or, if the enumeration is described, from its name.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static Value Write(T typed) { return Value::Int32(static_cast<int32_t>(typed)); }
    static void Read(const Value& value, T& typed) {
        if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            if (value.Is(Value::Kind::String) && boost::describe::enum_from_string(value.AsString().c_str(), typed)) {
                return;
            }
        }
        typed = static_cast<T>(FromValue<int32_t>(value));
    }
};

/// Null reads as the empty text; a field that must tell the two apart is a `Text`.
template <>
struct Codec<std::string> {
    static Value Write(const std::string& typed) { return Value::String(typed); }
    static void Read(const Value& value, std::string& typed) {
        typed = value.Is(Value::Kind::Null) ? "" : value.AsString();
    }
};

template <>
struct Codec<Guid> {
    static Value Write(Guid typed) { return Value::String(typed.ToString()); }
    static void Read(const Value& value, Guid& typed) { typed = Guid::Parse(value.AsString()); }
};

template <class T>
struct Codec<std::optional<T>> {
    static Value Write(const std::optional<T>& typed) { return typed ? ToValue(*typed) : Value(); }
    static void Read(const Value& value, std::optional<T>& typed) {
        typed = value.Is(Value::Kind::Null) ? std::nullopt : std::optional(FromValue<T>(value));
    }
};

/// Replaced whole; null reads as the empty list.
template <class T>
struct Codec<std::vector<T>> {
    static Value Write(const std::vector<T>& typed) {
        Value array = Value::Array();
        for (const T& item : typed) {
            array.Append(ToValue(item));
        }
        return array;
    }
    static void Read(const Value& value, std::vector<T>& typed) {
        typed.clear();
        if (value.Is(Value::Kind::Null)) {
            return;
        }
        for (const Value& item : value.Require(Value::Kind::Array).Items()) {
            typed.push_back(FromValue<T>(item));
        }
    }
};

template <class Key, class Mapped>
struct Codec<std::pair<Key, Mapped>> {
    static Value Write(const std::pair<Key, Mapped>& typed) {
        Value object = Value::Object();
        object.Append("Key", ToValue(typed.first));
        object.Append("Value", ToValue(typed.second));
        return object;
    }
    static void Read(const Value& value, std::pair<Key, Mapped>& typed) {
        if (const Value* key = value.Require(Value::Kind::Object).Find("Key")) {
            ReadValue(*key, typed.first);
        }
        if (const Value* mapped = value.Find("Value")) {
            ReadValue(*mapped, typed.second);
        }
    }
};

/// An object whose member names are the keys in decimal, in place order.
template <std::integral Key, class Mapped>
struct Codec<PlaceMap<Key, Mapped>> {
    static Value Write(const PlaceMap<Key, Mapped>& typed) {
        Value object = Value::Object();
        for (const auto& [key, mapped] : typed) {
            object.Append(std::to_string(key), ToValue(mapped));
        }
        return object;
    }
    static void Read(const Value& value, PlaceMap<Key, Mapped>& typed) {
        typed.Clear();
        if (value.Is(Value::Kind::Null)) {
            return;
        }
        const auto& names = value.Require(Value::Kind::Object).Names();
        for (size_t i = 0; i < names.size(); ++i) {
            typed.Set(FromValue<Key>(Value::String(names[i])), FromValue<Mapped>(value.Items()[i]));
        }
    }
};

template <Described T>
struct Codec<T> {
    static Value Write(const T& typed) {
        Value object = Value::Object();
        boost::mp11::mp_for_each<FieldsOf<T>>(
            [&](auto field) { object.Append(field.name, ToValue(typed.*field.pointer)); });
        return object;
    }
    static void Read(const Value& value, T& typed) {
        value.Require(Value::Kind::Object);
        boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) {
            if (const Value* member = value.Find(field.name)) {
                ReadValue(*member, typed.*field.pointer);
            }
        });
    }
};

}  // namespace Zarn
