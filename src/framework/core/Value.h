#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// A value of any type, on its way between a typed field or argument and JSON or BSON. Codec.h converts the typed side.
class Value {
public:
    /// A number keeps the width that it was given, because the two formats write it by its width.
    enum class Kind { Null, Bool, Int32, Int64, UInt64, Float, Double, String, Array, Object };

    Value() = default;
    static Value Bool(bool value);
    /// An integer of at most 32 bits, signed or not.
    static Value Int32(int64_t value);
    static Value Int64(int64_t value);
    static Value UInt64(uint64_t value);
    static Value Float(float value);
    static Value Double(double value);
    static Value String(std::string value);
    static Value Array(std::vector<Value> items = {});
    static Value Object();

    Kind GetKind() const { return kind; }
    bool Is(Kind wanted) const { return kind == wanted; }
    std::string_view KindName() const;

    // Numbers, booleans and their texts convert into one another; anything else, or a number out of range, is an error.
    bool AsBool() const;
    int64_t AsSigned(int64_t min = INT64_MIN, int64_t max = INT64_MAX) const;
    uint64_t AsUnsigned(uint64_t max = UINT64_MAX) const;
    double AsDouble() const;
    std::string AsString() const;

    /// An error unless the value is of that kind.
    const Value& Require(Kind wanted) const;

    /// The elements of an array, or the member values of an object.
    const std::vector<Value>& Items() const { return items; }
    /// The member names of an object, parallel to `Items`.
    const std::vector<std::string>& Names() const { return names; }
    /// The last member of that name, or null.
    const Value* Find(std::string_view name) const;

    Value& Append(Value item);
    Value& Append(std::string name, Value member);

private:
    explicit Value(Kind valueKind, int64_t whole = 0, double fraction = 0)
        : kind(valueKind), integer(whole), real(fraction) {}

    Kind kind = Kind::Null;
    int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Value> items;
    std::vector<std::string> names;
};

/// The arguments of one call, in order.
using Arguments = std::vector<Value>;

}  // namespace Zarn
