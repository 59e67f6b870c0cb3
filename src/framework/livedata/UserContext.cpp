/*
 * Keeps one player's records on the server and notes changes as marks by Guid. Three sets of marks
 * hold what the client has yet to be told, and a fourth what has yet to be saved. `Sync` empties
 * the first three and `TakeUnsaved` the fourth, so pushing and saving do not depend on each
 * other's timing. Marks carry no data: a record is turned to JSON only when it is pushed, in its
 * state at that moment.
 */
#include "framework/livedata/UserContext.h"

#include <optional>

#include "framework/core/Error.h"
#include "framework/core/Utils.h"

namespace Zarn {
namespace {

constexpr uint64_t ClockToleranceSeconds = 30;

template <class Marks>
std::optional<Guid> TakeFirst(Marks& marks) {
    if (marks.Empty()) {
        marks.Clear();  // Forgets the freed places, so that the next marks are in the order of adding.
        return std::nullopt;
    }
    const Guid uuid = marks.begin()->first;
    marks.Remove(uuid);
    return uuid;
}

}  // namespace

UserObject ToUserObject(const LIVE_OBJECT& record) {
    return {record.Uuid, RecordType::Of(record).name, ToJson(record)};
}

// The proxy is held by reference and must outlive the context.
UserContext::UserContext(IServerProxy& proxy) : ServerProxy(proxy), ClientDataSyncApi(proxy) {}

void UserContext::AddObject(std::shared_ptr<LIVE_OBJECT> record) {
    if (record->Uuid.IsEmpty()) {
        record->Uuid = Guid::NewGuid();
    }
    _Data->Add(record->Uuid, record);
    NewObjects.Set(record->Uuid, {});
    UnsavedObjects.Set(record->Uuid, {});
}

void UserContext::DirtyObject(const LIVE_OBJECT& record) {
    if (!_Data->Contains(record.Uuid)) {
        return;
    }
    UnsavedObjects.Set(record.Uuid, {});
    // A new record goes out whole when its turn comes, with this change in it, so it needs no
    // update of its own.
    if (!NewObjects.Contains(record.Uuid)) {
        DirtyObjects.Set(record.Uuid, {});
    }
}

void UserContext::RemoveObject(std::shared_ptr<LIVE_OBJECT> record) {
    const Guid uuid = record->Uuid;
    if (!_Data->Remove(uuid)) {
        return;
    }
    // Removals are marked for the writer too: a Guid from `TakeUnsaved` that is no longer held
    // stands for a removed record.
    UnsavedObjects.Set(uuid, {});
    DirtyObjects.Remove(uuid);
    // A record added and removed between two pushes only loses its mark, and the client hears
    // nothing of it.
    if (!NewObjects.Remove(uuid)) {
        RemoveObjects.Set(uuid, {});
    }
    record->Uuid = Guid();
}

void UserContext::Sync() {
    // Each step looks at the new records first, so one that a listener adds during a push goes out
    // before the changes and removals still waiting. If a push throws, the marks not yet taken
    // stay for the next `Sync`.
    while (PushNext()) {
    }
}

// A mark is taken before its push, so a push is never repeated, whatever the client's listeners do.
bool UserContext::PushNext() {
    if (const auto uuid = TakeFirst(NewObjects)) {
        const UserObject object = ToUserObject(*_Data->At(*uuid));
        ClientDataSyncApi.Sync_New(object.Uuid, object.Type, object.Data);
        return true;
    }
    if (const auto uuid = TakeFirst(DirtyObjects)) {
        ClientDataSyncApi.Sync_Update(*uuid, ToJson(*_Data->At(*uuid)));
        return true;
    }
    if (const auto uuid = TakeFirst(RemoveObjects)) {
        ClientDataSyncApi.Sync_Remove(*uuid);
        return true;
    }
    return false;
}

std::vector<Guid> UserContext::TakeUnsaved() {
    std::vector<Guid> unsaved;
    unsaved.reserve(UnsavedObjects.Size());
    for (const auto& [uuid, mark] : UnsavedObjects) {
        unsaved.push_back(uuid);
    }
    UnsavedObjects.Clear();
    return unsaved;
}

void UserContext::LoadData(const std::vector<UserObject>& Objects, const TypeMap& Types) {
    Abandon(*_Data);
    UnsavedObjects.Clear();
    for (const UserObject& object : Objects) {
        const auto type = Types.find(object.Type);
        if (type == Types.end()) {
            throw Error("type {0} not found", object.Type);
        }
        auto record = ReadLiveObject(*type->second, object.Data);
        // `DirtyObject` and `RemoveObject` look a record up by its own `Uuid`, so it must be the
        // key the record is filed under.
        if (record->Uuid != object.Uuid) {
            throw Error("live object uuid not match {0}, {1}", object.Uuid.ToString(), record->Uuid.ToString());
        }
        if (_Data->Contains(object.Uuid)) {
            throw Error("live object already exxist {0}", object.Uuid.ToString());
        }
        _Data->Add(object.Uuid, std::move(record));
    }
}

void UserContext::Reset() {
    Abandon(*_Data);
    NewObjects.Clear();
    DirtyObjects.Clear();
    RemoveObjects.Clear();
    UnsavedObjects.Clear();
}

uint64_t UserContext::GetServerTime() const {
    return Utils::CurrentTimestamp();
}

// With the server at 1000, a stamp of 1029 passes and 1030 does not.
bool UserContext::CheckTimeBefore(uint64_t client) const {
    return client < GetServerTime() + ClockToleranceSeconds;
}

// With the server at 1000, a stamp of 971 passes and 970 does not.
bool UserContext::CheckTimeAfter(uint64_t client) const {
    return client > GetServerTime() - ClockToleranceSeconds;
}

}  // namespace Zarn
