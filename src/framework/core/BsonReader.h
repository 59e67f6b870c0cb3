#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/BsonType.h"
#include "framework/core/Value.h"

namespace Zarn {

/// Reads a BSON document straight into a `Value`, as `ParseBson` promises: the document at the start of the bytes,
/// within the bounds of Formats.h. A fault names the byte, counted from 1, at which it was found. A text whose closing
/// byte the input lacks ends the reading quietly, with what was read before it.
class BsonReader {
public:
    static Value Read(std::string_view bytes);

private:
    explicit BsonReader(std::string_view input) : bytes(input) {}

    /// False once reading has ended early.
    bool ReadDocument(Value& document, size_t depth);
    bool ReadElement(Value& container, BsonType type, size_t depth);
    void Count();
    Value& Add(Value& container, Value value);

    /// The next byte, or -1 past the end; the count of bytes read goes on past the end, as positions do.
    int Next();
    std::string_view Take(size_t size);
    std::string_view TakeName();
    template <class Number>
    Number TakeNumber();
    [[noreturn]] void Malformed(size_t position) const;

    std::string_view bytes;
    size_t offset = 0;
    size_t read = 0;  ///< Counts reads past the end too.
    size_t values = 0;
    size_t typePosition = 0;  ///< Of the element being read.
    std::string name;         ///< Of the element being read, in an object.
};

}  // namespace Zarn
