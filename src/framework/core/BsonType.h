#pragma once

namespace Zarn {

/// The element types of BSON that the game reads; it writes all but `Binary`, which it reads as null.
enum class BsonType : char {
    Double = 0x01,
    String = 0x02,
    Document = 0x03,
    Array = 0x04,
    Binary = 0x05,
    Bool = 0x08,
    Null = 0x0A,
    Int32 = 0x10,
    Int64 = 0x12,
};

}  // namespace Zarn
