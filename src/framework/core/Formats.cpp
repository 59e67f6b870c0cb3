#include "framework/core/Formats.h"

#include <bit>
#include <cmath>
#include <nlohmann/json.hpp>

#include "framework/core/BsonReader.h"
#include "framework/core/BsonType.h"
#include "framework/core/Error.h"
#include "framework/core/LittleEndian.h"

namespace Zarn {
namespace {

using Json = nlohmann::json;
using Kind = Value::Kind;

/// Builds a `Value` from the parser's events, and stops it at the bounds.
class ValueBuilder {
public:
    explicit ValueBuilder(const char* formatName) : format(formatName) {}

    bool null() { return Add(Value()); }
    bool boolean(bool value) { return Add(Value::Bool(value)); }
    bool number_integer(int64_t value) { return Add(Value::Int64(value)); }
    bool number_unsigned(uint64_t value) { return Add(Value::UInt64(value)); }
    bool number_float(double value, const std::string&) { return Add(Value::Double(value)); }
    bool string(std::string& value) { return Add(Value::String(std::move(value))); }
    bool binary(Json::binary_t&) { return null(); }
    bool start_array(size_t) { return Open(Value::Array()); }
    bool start_object(size_t) { return Open(Value::Object()); }
    bool end_array() { return Close(); }
    bool end_object() { return Close(); }

    bool key(std::string& text) {
        name = std::move(text);
        return true;
    }

    bool parse_error(size_t position, const std::string&, const Json::exception&) {
        throw Error("malformed {} at byte {}", format, position);
    }

    Value root;

private:
    Value* Add(Value value) {
        if (++count > MaxValueCount) {
            throw Error("the {} holds more than {} values", format, MaxValueCount);
        }
        if (open.empty()) {
            return &(root = std::move(value));
        }
        Value& parent = *open.back();
        return parent.Is(Kind::Array) ? &parent.Append(std::move(value)) : &parent.Append(name, std::move(value));
    }

    bool Open(Value container) {
        if (open.size() == MaxNestingDepth) {
            throw Error("the {} is nested deeper than {}", format, MaxNestingDepth);
        }
        open.push_back(Add(std::move(container)));
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    const char* format;
    std::vector<Value*> open;
    std::string name;
    size_t count = 0;
};

bool IsPrintableAscii(char character) {
    return character >= ' ' && character <= '~';
}

/// Bytes that are not UTF-8 become U+FFFD, so that whatever is written can be read again.
void AppendJsonString(std::string& json, const std::string& text) {
    if (!std::all_of(text.data(), text.data() + text.size(), IsPrintableAscii)) {
        json += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    json += '"';
    for (const char character : std::string_view(text)) {
        if (character == '"' || character == '\\') {
            json += '\\';
        }
        json += character;
    }
    json += '"';
}

/// A whole number keeps its ".0". JSON has no number for infinity or NaN, so those go as texts.
void AppendJsonReal(std::string& json, const Value& value) {
    const std::string text = value.AsString();
    if (!std::isfinite(value.AsDouble())) {
        AppendJsonString(json, text);
        return;
    }
    json += text;
    if (text.find_first_of(".e") == std::string::npos) {
        json += ".0";
    }
}

void AppendJson(std::string& json, const Value& value);

void AppendJsonContainer(std::string& json, const Value& container) {
    const bool isObject = container.Is(Kind::Object);
    json += isObject ? '{' : '[';
    for (size_t i = 0; i < container.Items().size(); ++i) {
        if (i > 0) {
            json += ',';
        }
        if (isObject) {
            AppendJsonString(json, container.Names()[i]);
            json += ':';
        }
        AppendJson(json, container.Items()[i]);
    }
    json += isObject ? '}' : ']';
}

void AppendJson(std::string& json, const Value& value) {
    switch (value.GetKind()) {
        case Kind::Null:
            json += "null";
            break;
        case Kind::Float:
        case Kind::Double:
            AppendJsonReal(json, value);
            break;
        case Kind::String:
            AppendJsonString(json, value.AsString());
            break;
        case Kind::Array:
        case Kind::Object:
            AppendJsonContainer(json, value);
            break;
        default:
            json += value.AsString();
    }
}

BsonType AppendBsonPayload(std::string& bson, const Value& value);

void AppendBsonDocument(std::string& bson, const Value& container) {
    std::string elements;
    for (size_t i = 0; i < container.Items().size(); ++i) {
        std::string payload;
        elements += static_cast<char>(AppendBsonPayload(payload, container.Items()[i]));
        elements += container.Is(Kind::Object) ? container.Names()[i] : std::to_string(i);
        elements += '\0' + payload;
    }
    AppendLittleEndian(bson, static_cast<int32_t>(sizeof(int32_t) + elements.size() + 1));
    bson += elements + '\0';
}

/// BSON has no unsigned integers: one that its signed type cannot hold is an error.
BsonType AppendBsonPayload(std::string& bson, const Value& value) {
    switch (value.GetKind()) {
        case Kind::Null:
            return BsonType::Null;
        case Kind::Bool:
            bson += static_cast<char>(value.AsBool());
            return BsonType::Bool;
        case Kind::Int32:
            AppendLittleEndian(bson, static_cast<int32_t>(value.AsSigned(INT32_MIN, INT32_MAX)));
            return BsonType::Int32;
        case Kind::Int64:
        case Kind::UInt64:
            AppendLittleEndian(bson, value.AsSigned());
            return BsonType::Int64;
        case Kind::Float:
        case Kind::Double:
            AppendLittleEndian(bson, std::bit_cast<uint64_t>(value.AsDouble()));
            return BsonType::Double;
        case Kind::String:
            AppendLittleEndian(bson, static_cast<int32_t>(value.AsString().size() + 1));
            bson += value.AsString() + '\0';
            return BsonType::String;
        default:
            AppendBsonDocument(bson, value);
            return value.Is(Kind::Array) ? BsonType::Array : BsonType::Document;
    }
}

}  // namespace

Value ParseJson(std::string_view text) {
    ValueBuilder builder("JSON");
    Json::sax_parse(text.data(), text.data() + text.size(), &builder, Json::input_format_t::json, /*strict=*/true);
    return std::move(builder.root);
}

std::string WriteJson(const Value& value) {
    std::string json;
    AppendJson(json, value);
    return json;
}

Value ParseBson(std::string_view bytes) {
    return BsonReader::Read(bytes);
}

std::string WriteBson(const Value& object) {
    std::string bson;
    AppendBsonDocument(bson, object.Require(Kind::Object));
    return bson;
}

}  // namespace Zarn
