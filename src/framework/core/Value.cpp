#include "framework/core/Value.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "framework/core/Error.h"

namespace Zarn {
namespace {

constexpr double TwoToThe63 = 0x1p63;
constexpr double TwoToThe64 = 0x1p64;

std::string_view NameOf(Value::Kind kind) {
    constexpr std::string_view Names[] = {"Null",  "Bool",   "Int32",  "Int64", "UInt64",
                                          "Float", "Double", "String", "Array", "Object"};
    return Names[static_cast<size_t>(kind)];
}

[[noreturn]] void Mismatch(const Value& value, std::string_view wanted) {
    throw Error("expected {}, found {}", wanted, value.KindName());
}

[[noreturn]] void OutOfRange() {
    throw Error("the number is out of range");
}

template <class Number>
Number ParseNumber(const std::string& text) {
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, failure] = std::from_chars(text.data(), last, number);
    if (failure != std::errc() || end != last) {
        throw Error("the text is not a number of the expected kind");
    }
    return number;
}

/// Rounds half to even; the result must lie in [min, limit).
double Round(double real, double min, double limit) {
    const double whole = std::nearbyint(real);
    if (std::isnan(whole) || whole < min || whole >= limit) {
        OutOfRange();
    }
    return whole;
}

}  // namespace

Value Value::Bool(bool value) {
    return Value(Kind::Bool, value);
}

Value Value::Int32(int64_t value) {
    return Value(Kind::Int32, value);
}

Value Value::Int64(int64_t value) {
    return Value(Kind::Int64, value);
}

Value Value::UInt64(uint64_t value) {
    return Value(Kind::UInt64, static_cast<int64_t>(value));
}

Value Value::Float(float value) {
    return Value(Kind::Float, 0, value);
}

Value Value::Double(double value) {
    return Value(Kind::Double, 0, value);
}

Value Value::String(std::string value) {
    Value string(Kind::String);
    string.text = std::move(value);
    return string;
}

Value Value::Array(std::vector<Value> items) {
    Value array(Kind::Array);
    array.items = std::move(items);
    return array;
}

Value Value::Object() {
    return Value(Kind::Object);
}

std::string_view Value::KindName() const {
    return NameOf(kind);
}

bool Value::AsBool() const {
    if (kind == Kind::String && (text == "true" || text == "false")) {
        return text == "true";
    }
    return AsDouble() != 0;
}

int64_t Value::AsSigned(int64_t min, int64_t max) const {
    int64_t number = integer;
    if (kind == Kind::UInt64) {
        number = static_cast<int64_t>(AsUnsigned(INT64_MAX));
    } else if (kind == Kind::String) {
        number = ParseNumber<int64_t>(text);
    } else if (kind != Kind::Int32 && kind != Kind::Int64) {
        number = static_cast<int64_t>(Round(AsDouble(), -TwoToThe63, TwoToThe63));
    }
    if (number < min || number > max) {
        OutOfRange();
    }
    return number;
}

uint64_t Value::AsUnsigned(uint64_t max) const {
    auto number = static_cast<uint64_t>(integer);
    if (kind == Kind::Int32 || kind == Kind::Int64) {
        number = static_cast<uint64_t>(AsSigned(0));
    } else if (kind == Kind::String) {
        number = ParseNumber<uint64_t>(text);
    } else if (kind != Kind::UInt64) {
        number = static_cast<uint64_t>(Round(AsDouble(), 0, TwoToThe64));
    }
    if (number > max) {
        OutOfRange();
    }
    return number;
}

double Value::AsDouble() const {
    switch (kind) {
        case Kind::Bool:
        case Kind::Int32:
        case Kind::Int64:
            return static_cast<double>(integer);
        case Kind::UInt64:
            return static_cast<double>(static_cast<uint64_t>(integer));
        case Kind::Float:
        case Kind::Double:
            return real;
        case Kind::String:
            return ParseNumber<double>(text);
        default:
            Mismatch(*this, "a number");
    }
}

std::string Value::AsString() const {
    switch (kind) {
        case Kind::Bool:
            return integer ? "true" : "false";
        case Kind::Int32:
        case Kind::Int64:
            return std::to_string(integer);
        case Kind::UInt64:
            return std::to_string(static_cast<uint64_t>(integer));
        case Kind::Float:
            return fmt::format("{}", static_cast<float>(real));
        case Kind::Double:
            return fmt::format("{}", real);
        case Kind::String:
            return text;
        default:
            Mismatch(*this, "a text");
    }
}

const Value& Value::Require(Kind wanted) const {
    if (kind != wanted) {
        Mismatch(*this, NameOf(wanted));
    }
    return *this;
}

const Value* Value::Find(std::string_view name) const {
    for (size_t i = names.size(); i-- > 0;) {
        if (names[i] == name) {
            return &items[i];
        }
    }
    return nullptr;
}

Value& Value::Append(Value item) {
    return items.emplace_back(std::move(item));
}

Value& Value::Append(std::string name, Value member) {
    names.push_back(std::move(name));
    return Append(std::move(member));
}

}  // namespace Zarn
