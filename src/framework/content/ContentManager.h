#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/RecordType.h"
#include "framework/core/RecordView.h"
#include "framework/core/TypeName.h"

namespace Zarn {

template <class T>
using ContentEnumerable = RecordView<T, CONTENT_OBJECT>;

/// The store of content records by Guid, with the two forms they are kept in: the binary record stream, and a folder
/// of one JSON file for each type.
class ContentManager {
public:
    using Object = std::shared_ptr<CONTENT_OBJECT>;

    static constexpr uint16_t UnknownTypeId = 0xFFFF;

    ContentManager() = default;
    ContentManager(const ContentManager&) = delete;
    ContentManager& operator=(const ContentManager&) = delete;

    /// Types are numbered from 1 in the order of registration.
    void RegisterType(const RecordType& type);
    std::map<std::string, const RecordType*> GetTypes() const;
    uint16_t GetObjectTypeId(const std::string& name) const;
    template <class T>
    uint16_t GetObjectTypeId() const {
        return GetObjectTypeId(ShortName(typeid(T)));
    }
    const RecordType* GetObjectType(uint16_t id) const;
    const RecordType* GetObjectType(const std::string& name) const;

    void DeleteAllObjects();
    /// Refuses a Guid already held and a type that is not registered.
    bool Append(const Object& record);
    bool Remove(Guid uuid);
    /// Appends the records, giving a new Guid to each that has none; a refused one is skipped.
    bool Import(const std::vector<Object>& records);

    Object GetByUUID(Guid uuid) const;
    std::vector<Object> GetByUUIDs(const std::vector<Guid>& uuids) const;
    template <class T>
    ContentEnumerable<T> GetByType() const {
        return ContentEnumerable<T>(ObjectsByUuid);
    }
    /// Maps each record's type and content to its Guid; two records that differ only by Guid are an error.
    std::map<std::string, Guid> GenObjectUuidMap() const;

    /// Appends the next piece of a record stream to the string; false at the stream's end.
    using MorePieces = std::function<bool(std::string& stream)>;

    /// Adds to the records held; a failure keeps those read before it. A count of 0 or less adds nothing.
    void LoadFromStream(std::string_view stream);
    /// The same, for a stream that arrives in pieces: each record is read as soon as its bytes are there.
    void LoadFromStream(const MorePieces& more);
    /// Appends the record stream to `stream`.
    void SaveToStream(std::string& stream) const;
    /// Replaces the records held; false, and stops, at the first one that `Append` refuses.
    bool LoadFromJson(const std::filesystem::path& folder);
    void SaveToJson(const std::filesystem::path& folder) const;

    /// The MD5 digest as 32 upper-case hexadecimal digits.
    static std::string CreateMD5Hash(std::string_view bytes);

protected:
    const std::shared_ptr<RecordMap<CONTENT_OBJECT>> ObjectsByUuid = std::make_shared<RecordMap<CONTENT_OBJECT>>();

private:
    std::map<std::string, uint16_t> TypesByName;
    std::map<uint16_t, const RecordType*> TypesById;
};

}  // namespace Zarn
