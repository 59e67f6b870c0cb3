#include "framework/livedata/GameLiveData.h"

#include "framework/client/Calls.h"
#include "framework/client/GameClient.h"
#include "framework/core/RecordType.h"

namespace Zarn {
namespace {

template <class Key>
void Raise(const std::map<Key, Event<>>& events, const Key& key) {
    if (const auto found = events.find(key); found != events.end()) {
        found->second.Invoke();
    }
}

}  // namespace

void GameLiveData::Initialize() {
    Client.RegisterClientApi<IClientDataSyncApi>(*this);
}

void GameLiveData::RegisterLiveObject(const RecordType& type) {
    if (_Types.contains(type.name)) {
        throw Error("LiveType {0} already existed", type.qualifiedName);
    }
    if (!type.isLive) {
        throw Error("LiveType {0} not a LiveData subclass", type.qualifiedName);
    }
    _Types[type.name] = &type;
}

void GameLiveData::ClearObjects() {
    Abandon(*_Data);
    _ObjectEvents.clear();
}

void GameLiveData::ReplaceAll(const std::vector<Guid>& UUIDs, const std::vector<std::string>& Types,
                              const std::vector<std::string>& Datas) {
    LiveRecords fresh;
    std::vector<const RecordType*> types;
    for (size_t i = 0; i < UUIDs.size(); ++i) {
        const RecordType& type = RequireType(Types.at(i));
        auto record = ReadLiveObject(type, Datas.at(i));
        if (record->Uuid != UUIDs[i]) {
            throw Error("Uuid not match, {0} {1}", UUIDs[i].ToString(), record->Uuid.ToString());
        }
        if (fresh.Contains(UUIDs[i])) {
            throw Error("Uuid already existed. Type = {0}", type.name);
        }
        fresh.Add(UUIDs[i], std::move(record));
        types.push_back(&type);
    }
    Abandon(*_Data);
    std::erase_if(_ObjectEvents, [&fresh](const auto& entry) { return !fresh.Contains(entry.first); });
    for (const auto& [uuid, record] : fresh) {
        _Data->Add(uuid, record);
    }
    for (size_t i = 0; i < UUIDs.size(); ++i) {
        Raise(_ObjectEvents, UUIDs[i]);
        Raise(_TypeEvents, types[i]->name);
    }
}

void GameLiveData::Sync_New(Guid Uuid, const std::string& TypeName, const std::string& JsonString) {
    auto record = ReadLiveObject(RequireType(TypeName), JsonString);
    if (record->Uuid != Uuid) {
        throw Error("Uuid not match, {0} {1}", Uuid.ToString(), record->Uuid.ToString());
    }
    if (_Data->Contains(Uuid)) {
        throw Error("Uuid already existed. Type = {0}", TypeName);
    }
    _Data->Add(Uuid, std::move(record));
    Raise(_TypeEvents, TypeName);
}

void GameLiveData::Sync_Update(Guid Uuid, const std::string& JsonString) {
    const auto old = RequireHeld(Uuid);
    const RecordType& type = RecordType::Of(*old);
    auto record = ReadLiveObject(type, JsonString);
    if (record->Uuid != Uuid) {
        throw Error("Uuid not match. Uuid = {0},{1}", record->Uuid.ToString(), Uuid.ToString());
    }
    old->Uuid = Guid();
    _Data->Set(Uuid, std::move(record));
    Raise(_ObjectEvents, Uuid);
    Raise(_TypeEvents, type.name);
}

void GameLiveData::Sync_Remove(Guid Uuid) {
    RequireHeld(Uuid);
    _Data->Remove(Uuid);
    _ObjectEvents.erase(Uuid);
}

const RecordType& GameLiveData::RequireType(const std::string& TypeName) const {
    const auto type = _Types.find(TypeName);
    if (type == _Types.end()) {
        throw Error("Type <{0}> unsupport live data type", TypeName);
    }
    return *type->second;
}

std::shared_ptr<LIVE_OBJECT> GameLiveData::RequireHeld(Guid uuid) const {
    const auto* record = _Data->Find(uuid);
    if (!record) {
        throw Error("Uuid not found. Uuid = {0}", uuid.ToString());
    }
    return *record;
}

}  // namespace Zarn
