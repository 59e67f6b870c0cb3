/*
 * Holds content records by Guid and moves them between memory, a binary stream and a folder of
 * JSON files. Types must be registered first: the loaders look them up to build records, and
 * `Append` refuses a record of any other type. Both loaders build a record from a parsed value and
 * pass it to `Append`, which keeps Guids unique. In the stream a type appears only as its number,
 * so reading needs the same order of registration as writing.
 */
#include "framework/content/ContentManager.h"

#include <openssl/evp.h>

#include <algorithm>
#include <bit>

#include "engine/services/Files.h"
#include "framework/core/Error.h"
#include "framework/core/Formats.h"
#include "framework/core/LittleEndian.h"

namespace Zarn {
namespace {

/// A record's body in the stream is padded with zeros: to this, doubled until the document fits.
constexpr size_t SmallestBody = 256;

// The cast is not checked at run time. It relies on `RegisterType`, which refuses a type that is
// not content.
ContentManager::Object Build(const RecordType& type, const Value& object) {
    return std::static_pointer_cast<CONTENT_OBJECT>(type.read(object));
}

std::filesystem::path JsonFile(const std::filesystem::path& folder, const RecordType& type) {
    return folder / (type.name + ".json");
}

/// The unread front of a stream that arrives in pieces. What has been read is dropped now and then, so that it holds
/// about a piece or two at a time.
class PieceReader {
public:
    explicit PieceReader(const ContentManager::MorePieces& pieces) : more(pieces) {}

    /// Up to `size` bytes, fewer where the stream ends first; valid until `Skip`.
    std::string_view Front(size_t size) {
        // Asks for pieces until enough unread bytes are there or the stream ends. The pieces may
        // be of any size, and one request may need several of them.
        while (buffer.size() - offset < size && more(buffer)) {
        }
        return std::string_view(buffer).substr(offset, size);
    }

    void Skip(size_t size) {
        offset += size;
        // Erasing only when more than half has been read keeps the copying small: with 100 bytes
        // held and 51 read, 49 move to the front. Erasing at every call would move the unread rest
        // each time.
        if (offset > buffer.size() / 2) {
            buffer.erase(0, offset);
            offset = 0;
        }
    }

    template <std::integral T>
    T Take() {
        std::string_view front = Front(sizeof(T));
        // Decoded before `Skip`, which may erase the bytes that the view points to.
        const T number = TakeLittleEndian<T>(front);
        Skip(sizeof(T));
        return number;
    }

private:
    const ContentManager::MorePieces& more;
    std::string buffer;
    size_t offset = 0;
};

std::string JsonWithoutUuid(CONTENT_OBJECT& record) {
    // The Guid is taken out of the record itself while it is written, then put back. The store is
    // keyed by its own copy, so the record stays findable meanwhile.
    const Guid uuid = std::exchange(record.Uuid, Guid());
    std::string json = ToJson(record);
    record.Uuid = uuid;
    return json;
}

}  // namespace

void ContentManager::RegisterType(const RecordType& type) {
    if (TypesByName.contains(type.name)) {
        throw Error("TypeName {0} already registed", type.qualifiedName);
    }
    if (!type.isContent) {
        throw Error("TypeName {0} not a ContentObject subclass", type.qualifiedName);
    }
    // The first type gets 1 and the fourth gets 4. Registering a type anywhere but at the end
    // shifts the numbers after it, and streams already written would then be read with the wrong
    // types.
    const auto id = static_cast<uint16_t>(TypesById.size() + 1);
    TypesByName[type.name] = id;
    // Only the pointer is kept, so the type must outlive the manager.
    TypesById[id] = &type;
}

std::map<std::string, const RecordType*> ContentManager::GetTypes() const {
    std::map<std::string, const RecordType*> types;
    for (const auto& [id, type] : TypesById) {
        types[type->name] = type;
    }
    return types;
}

uint16_t ContentManager::GetObjectTypeId(const std::string& name) const {
    const auto found = TypesByName.find(name);
    return found == TypesByName.end() ? UnknownTypeId : found->second;
}

const RecordType* ContentManager::GetObjectType(uint16_t id) const {
    const auto found = TypesById.find(id);
    return found == TypesById.end() ? nullptr : found->second;
}

const RecordType* ContentManager::GetObjectType(const std::string& name) const {
    // An unknown name gives `UnknownTypeId`, which the lookup by number then answers with null.
    return GetObjectType(GetObjectTypeId(name));
}

void ContentManager::DeleteAllObjects() {
    ObjectsByUuid->Clear();
}

bool ContentManager::Append(const Object& record) {
    const CONTENT_OBJECT& object = *record;
    // An empty Guid is not refused here, but only one record can be held under it. `Import`
    // therefore fills empty ones in before it appends.
    if (ObjectsByUuid->Contains(object.Uuid) || !TypesByName.contains(ShortName(typeid(object)))) {
        return false;
    }
    ObjectsByUuid->Add(object.Uuid, record);
    return true;
}

bool ContentManager::Remove(Guid uuid) {
    return ObjectsByUuid->Remove(uuid);
}

bool ContentManager::Import(const std::vector<Object>& records) {
    for (const Object& record : records) {
        if (record->Uuid.IsEmpty()) {
            record->Uuid = Guid::NewGuid();
        }
        Append(record);
    }
    return true;
}

ContentManager::Object ContentManager::GetByUUID(Guid uuid) const {
    const Object* record = ObjectsByUuid->Find(uuid);
    return record ? *record : nullptr;
}

std::vector<ContentManager::Object> ContentManager::GetByUUIDs(const std::vector<Guid>& uuids) const {
    std::vector<Object> records;
    records.reserve(uuids.size());
    for (const Guid uuid : uuids) {
        // A Guid that is not held gives a null entry, so the result matches the request in length
        // and order.
        records.push_back(GetByUUID(uuid));
    }
    return records;
}

std::map<std::string, Guid> ContentManager::GenObjectUuidMap() const {
    std::map<std::string, Guid> uuids;
    for (const auto& [uuid, record] : *ObjectsByUuid) {
        const std::string& typeName = RecordType::Of(*record).qualifiedName;
        // The key is the type's qualified name, "$" and the JSON without the Guid. Two records
        // with equal content meet in one key, and the second insertion fails.
        if (!uuids.emplace(typeName + "$" + JsonWithoutUuid(*record), uuid).second) {
            throw Error("duplicaton data {0} {1}", typeName, uuid.ToString());
        }
    }
    return uuids;
}

void ContentManager::LoadFromStream(std::string_view stream) {
    LoadFromStream([stream, given = false](std::string& pieces) mutable {
        // Hands over the whole text as a single piece at the first request, and reports the end at
        // the next.
        if (std::exchange(given, true)) {
            return false;
        }
        pieces += stream;
        return true;
    });
}

void ContentManager::LoadFromStream(const MorePieces& more) {
    // A count of 0 or less reads nothing; whatever follows the last record is not read either.
    PieceReader stream(more);
    const auto count = stream.Take<int32_t>();
    for (int32_t index = 0; index < count; ++index) {
        const auto typeId = stream.Take<uint16_t>();
        const RecordType* type = GetObjectType(typeId);
        if (!type) {
            throw Error("invalid type id({0}, index = {1}", typeId, index);
        }
        const auto length = stream.Take<int32_t>();
        if (length <= 0) {
            throw Error("failed to read object, index = {0}", index);
        }
        // A body cut short by the stream's end is read as far as it goes: the document's own length decides.
        const std::string_view body = stream.Front(static_cast<size_t>(length));
        // A record whose Guid is already held is passed over without an error, so the one in the
        // store wins.
        Append(Build(*type, ParseBson(body)));
        // Skips what was really there, which is less than `length` when the stream ended early. It
        // must follow the parsing, because `body` points into the buffer.
        stream.Skip(body.size());
    }
}

void ContentManager::SaveToStream(std::string& stream) const {
    AppendLittleEndian(stream, static_cast<int32_t>(ObjectsByUuid->Size()));
    for (const auto& [uuid, record] : *ObjectsByUuid) {
        const RecordType& type = RecordType::Of(*record);
        std::string body = WriteBson(type.write(*record));
        // The size becomes the next power of two, and at least 256: a document of 100 bytes takes
        // 256, one of 256 stays, and one of 300 takes 512. The reader stops at the document's own
        // closing zero and ignores the padding.
        body.resize(std::max(SmallestBody, std::bit_ceil(body.size())));
        AppendLittleEndian(stream, GetObjectTypeId(type.name));
        AppendLittleEndian(stream, static_cast<int32_t>(body.size()));
        stream += body;
    }
}

bool ContentManager::LoadFromJson(const std::filesystem::path& folder) {
    // The old records go before any file is read, so a failure leaves the store with just the rows
    // loaded up to then.
    DeleteAllObjects();
    for (const auto& [id, type] : TypesById) {
        const std::filesystem::path file = JsonFile(folder, *type);
        if (!exists(file)) {
            continue;
        }
        const Value table = ParseJson(Engine::Files::ReadFile(file));
        for (const Value& row : table.Require(Value::Kind::Array).Items()) {
            // Entries that are not objects are passed over. An object that `Append` refuses ends
            // the load, and later files are not read.
            if (row.Is(Value::Kind::Object) && !Append(Build(*type, row))) {
                return false;
            }
        }
    }
    return true;
}

void ContentManager::SaveToJson(const std::filesystem::path& folder) const {
    std::map<const RecordType*, std::string> rows;
    for (const auto& [uuid, record] : *ObjectsByUuid) {
        // Rows are grouped by the address of the type, so the registered type must be the very
        // object that `RecordType::Of` returns.
        std::string& text = rows[&RecordType::Of(*record)];
        text += (text.empty() ? "\n" : ",\n") + ToJson(*record);
    }
    for (const auto& [id, type] : TypesById) {
        // A type without records gets an empty list, "[\n]\n", which replaces the rows of an
        // earlier save. Two rows A and B give "[\nA,\nB\n]\n".
        Engine::Files::WriteFile(JsonFile(folder, *type), "[" + rows[type] + "\n]\n");
    }
}

std::string ContentManager::CreateMD5Hash(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr)) {
        throw Error("MD5 is not available");
    }
    std::string text;
    for (unsigned i = 0; i < size; ++i) {
        // Two digits for each byte, with a leading zero where needed: the byte 10 becomes "0A".
        text += fmt::format("{:02X}", digest[i]);
    }
    return text;
}

}  // namespace Zarn
