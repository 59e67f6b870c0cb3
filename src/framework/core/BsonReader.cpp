/*
 * Reads a BSON document into a tree of values in one pass. `ReadDocument` loops over the elements
 * of one level and `ReadElement` decodes each, calling back into `ReadDocument` for a nested
 * document or array. All bytes pass through `Next` and `Take`, which move `offset` and the
 * position used in error messages together. Limits on depth and on the number of values bound the
 * work that the input can ask for.
 */
#include "framework/core/BsonReader.h"

#include <bit>
#include <cstring>

#include "framework/core/Error.h"
#include "framework/core/Formats.h"
#include "framework/core/LittleEndian.h"

namespace Zarn {
namespace {

constexpr int End = -1;

}  // namespace

Value BsonReader::Read(std::string_view bytes) {
    BsonReader reader(bytes);
    Value root = Value::Object();
    reader.TakeNumber<int32_t>();  // The document's length: the elements' closing zero decides.
    // The root counts towards the limit too, although it does not pass through `Add`.
    reader.Count();
    reader.ReadDocument(root, 1);
    return root;
}

bool BsonReader::ReadDocument(Value& document, size_t depth) {
    while (true) {
        const int type = Next();
        if (type == 0) {
            return true;
        }
        if (type == End) {
            Malformed(read);
        }
        typePosition = read;
        const std::string_view key = TakeName();
        // The keys of array elements are read but not used: elements are appended in the order in
        // which they stand.
        if (document.Is(Value::Kind::Object)) {
            name = key;
        }
        if (!ReadElement(document, static_cast<BsonType>(type), depth)) {
            return false;
        }
    }
}

bool BsonReader::ReadElement(Value& container, BsonType type, size_t depth) {
    switch (type) {
        case BsonType::Double:
            Add(container, Value::Double(std::bit_cast<double>(TakeNumber<uint64_t>())));
            return true;
        case BsonType::String: {
            const auto length = TakeNumber<int32_t>();
            // The length includes the closing zero, so 1 is the empty string. For "hi" it is 3:
            // two bytes are taken as text and `Next` takes the zero.
            if (length < 1) {
                Malformed(read);
            }
            std::string text(Take(static_cast<size_t>(length) - 1));
            // Input that ends just before this byte stops the reading without an error. The false
            // passes up through every level, and `Read` returns what was added before this string.
            if (Next() == End) {
                return false;
            }
            Add(container, Value::String(std::move(text)));
            return true;
        }
        case BsonType::Document:
        case BsonType::Array: {
            TakeNumber<int32_t>();
            // The root is at depth 1, so exactly `MaxNestingDepth` levels are allowed, the root
            // included. The check comes before the recursion and so bounds the stack.
            if (depth == MaxNestingDepth) {
                throw Error("the BSON is nested deeper than {}", MaxNestingDepth);
            }
            // The container is attached first and filled in place. The reference stays good
            // because nothing is added to the outer container until the inner one is finished.
            Value& inner = Add(container, type == BsonType::Array ? Value::Array() : Value::Object());
            return ReadDocument(inner, depth + 1);
        }
        case BsonType::Binary: {
            const auto length = TakeNumber<int32_t>();
            if (length < 0) {
                Malformed(read);
            }
            TakeNumber<uint8_t>();
            Take(static_cast<size_t>(length));
            // The subtype and the bytes are skipped, and a null takes their place, so the key or
            // the array position is kept.
            Add(container, Value());
            return true;
        }
        case BsonType::Bool:
            Add(container, Value::Bool(Next() != 0));
            return true;
        case BsonType::Null:
            Add(container, Value());
            return true;
        case BsonType::Int32:
            Add(container, Value::Int64(TakeNumber<int32_t>()));
            return true;
        case BsonType::Int64:
            Add(container, Value::Int64(TakeNumber<int64_t>()));
            return true;
        default:
            Malformed(typePosition);
    }
}

void BsonReader::Count() {
    // Counted before the value is attached, so the tree never grows past the limit.
    if (++values > MaxValueCount) {
        throw Error("the BSON holds more than {} values", MaxValueCount);
    }
}

Value& BsonReader::Add(Value& container, Value value) {
    Count();
    return container.Is(Value::Kind::Array) ? container.Append(std::move(value))
                                            : container.Append(name, std::move(value));
}

int BsonReader::Next() {
    // Advances even at the end of the input, so an error there names the first missing byte: after
    // 10 bytes it reports 11.
    ++read;
    return offset < bytes.size() ? static_cast<unsigned char>(bytes[offset++]) : End;
}

std::string_view BsonReader::Take(size_t size) {
    const size_t left = bytes.size() - offset;
    if (size > left) {
        // Names the first missing byte in the same way: with 8 of 10 bytes read and 4 wanted, 2
        // are left and the position is 11.
        Malformed(read + left + 1);
    }
    const std::string_view taken = bytes.substr(offset, size);
    offset += size;
    read += size;
    return taken;
}

std::string_view BsonReader::TakeName() {
    // The search is bounded by the input, so a name without its closing zero is an error and not a
    // read past the end.
    const void* zero = std::memchr(bytes.data() + offset, 0, bytes.size() - offset);
    if (!zero) {
        Malformed(read + (bytes.size() - offset) + 1);
    }
    const std::string_view key = Take(static_cast<size_t>(static_cast<const char*>(zero) - bytes.data()) - offset);
    Next();
    return key;
}

template <class Number>
Number BsonReader::TakeNumber() {
    std::string_view taken = Take(sizeof(Number));
    return TakeLittleEndian<Number>(taken);
}

void BsonReader::Malformed(size_t position) const {
    throw Error("malformed BSON at byte {}", position);
}

}  // namespace Zarn
