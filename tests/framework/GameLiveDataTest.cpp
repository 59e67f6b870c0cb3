/*
 * Checks the client's copies of live records as the server's pushes add, replace and remove them.
 * The fixture logs each notice as a word in heard, so one string shows which listeners were told
 * and in what order. Its listener for ITEM is in place before any push, while PushItem adds the
 * record's own listener only after the record is in. A test that starts with PushItem therefore
 * has "type " in heard already.
 */
#include <gtest/gtest.h>

#include "framework/TestRecords.h"
#include "framework/client/GameClient.h"
#include "framework/events/ListenerOwner.h"
#include "support/ErrorOf.h"

namespace {

using namespace Sample;
using namespace Zarn;

class ClientStore : public testing::Test {
protected:
    ClientStore() {
        store.RegisterLiveObject(RecordTypeOf<ITEM>());
        store.RegisterLiveObject(RecordTypeOf<GEM>());
        store.AddUpdateListener<ITEM>(&owner, [this] { heard += "type "; });
    }

    void PushItem() {
        store.Sync_New(item.Uuid, "ITEM", ToJson(item));
        // A listener for a single record can only be added once the store holds that record, so
        // this must follow Sync_New.
        store.AddUpdateListener(item, &owner, [this] { heard += "record "; });
    }

    GameClient client;
    GameLiveData& store = client.LiveData();
    ListenerOwner owner;
    ITEM item;
    std::string heard;
};

TEST_F(ClientStore, AnUpdateReplacesTheCopyAndTellsTheRecordThenTheType) {
    PushItem();
    const auto old = store.GetObject<ITEM>();
    item.Count = 8;
    store.Sync_Update(item.Uuid, ToJson(item));
    EXPECT_EQ(heard, "type record type ");
    // An update puts a new object in the store and blanks the Uuid of the old one. Code that kept
    // the old pointer can tell by this that it is stale, while the other fields keep their last
    // values, here a Count of 7.
    EXPECT_TRUE(old->Uuid.IsEmpty());
    EXPECT_EQ(old->Count, 7u);
    EXPECT_EQ(store.GetObject<ITEM>(item.Uuid)->Count, 8u);
}

TEST_F(ClientStore, ARemovalIsSilentAndDropsTheRecordsListeners) {
    PushItem();
    const auto removed = store.GetObject<ITEM>();
    store.Sync_Remove(item.Uuid);
    // Unlike an update or a reset, a removal leaves the Uuid of the object as it was.
    EXPECT_EQ(removed->Uuid, item.Uuid);
    // The record is gone at this point, so the listener is dropped without an error and does not
    // come to life when the same Guid is pushed again.
    store.AddUpdateListener(item.Uuid, &owner, [this] { heard += "late "; });
    store.Sync_New(item.Uuid, "ITEM", ToJson(item));
    store.Sync_Update(item.Uuid, ToJson(item));
    EXPECT_EQ(heard, "type type type ");
}

TEST_F(ClientStore, AResetKeepsOnlyTheListenersOfTypes) {
    PushItem();
    const auto old = store.GetObject<ITEM>();
    store.Reset();
    EXPECT_TRUE(old->Uuid.IsEmpty());
    store.Sync_New(item.Uuid, "ITEM", ToJson(item));
    store.Sync_Update(item.Uuid, ToJson(item));
    // One word each for the first push, the second push and the update; the record's listener went
    // with the reset.
    EXPECT_EQ(heard, "type type type ");
}

TEST_F(ClientStore, ASnapshotKeepsTheListenersOfTheRecordsItHoldsAndTellsOnceAllAreIn) {
    PushItem();
    const auto old = store.GetObject<ITEM>();
    const GEM gem;
    bool itemWasIn = false;
    store.AddUpdateListener<GEM>(&owner, [&] {
        heard += "gem ";
        // The snapshot lists the gem before the item, so this finds the item only if notices wait
        // until the whole snapshot is stored.
        itemWasIn = store.GetObject<ITEM>(item.Uuid) != nullptr;
    });
    item.Count = 9;
    store.ReplaceAll({gem.Uuid, item.Uuid}, {"GEM", "ITEM"}, {ToJson(gem), ToJson(item)});
    // The first word comes from PushItem. The snapshot then tells the gem's type, and for the item
    // its record before its type, in the order of the lists.
    EXPECT_EQ(heard, "type gem record type ");
    EXPECT_TRUE(itemWasIn) << "the records are all in before anyone is told";
    EXPECT_TRUE(old->Uuid.IsEmpty());
    EXPECT_EQ(store.GetObject<ITEM>(item.Uuid)->Count, 9u);

    heard.clear();
    store.ReplaceAll({gem.Uuid}, {"GEM"}, {ToJson(gem)});
    EXPECT_EQ(store.GetObject<ITEM>(item.Uuid), nullptr);
    store.Sync_New(item.Uuid, "ITEM", ToJson(item));
    store.Sync_Update(item.Uuid, ToJson(item));
    EXPECT_EQ(heard, "gem type type ") << "a record that the snapshot lacks goes with its listeners";
}

TEST_F(ClientStore, LookupsAreExactAndWalksIncludeDerivedTypes) {
    const GEM gem;
    store.Sync_New(gem.Uuid, "GEM", ToJson(gem));
    PushItem();
    // The gem was pushed first and ForEach<ITEM> visits it too, yet GetObject<ITEM> passes over
    // it, with or without a Guid, because it wants the exact type.
    EXPECT_EQ(store.GetObject<ITEM>()->Uuid, item.Uuid);
    EXPECT_EQ(store.GetObject<ITEM>(gem.Uuid), nullptr);
    std::vector<Guid> walked;
    store.ForEach<ITEM>([&](const auto& record) { walked.push_back(record->Uuid); });
    EXPECT_EQ(walked, (std::vector{gem.Uuid, item.Uuid}));
    // Changing the store inside a walk throws instead of letting the walk go on over altered
    // records.
    EXPECT_THROW(store.ForEach<ITEM>([&](const auto&) { store.Sync_Update(item.Uuid, ToJson(item)); }),
                 std::logic_error);
}

TEST_F(ClientStore, AFailedPushChangesNothing) {
    PushItem();
    const auto held = store.GetObject<ITEM>();
    const ITEM other;
    const std::string id = item.Uuid.ToString();
    const std::string otherId = other.Uuid.ToString();

    EXPECT_EQ(ErrorOf([&] { store.Sync_New(other.Uuid, "X", "{}"); }), "Type <X> unsupport live data type");
    // For a new record the message names the pushed Guid first and the one inside the JSON second;
    // for an update, further down, it is the other way round.
    EXPECT_EQ(ErrorOf([&] { store.Sync_New(other.Uuid, "ITEM", ToJson(item)); }),
              "Uuid not match, " + otherId + " " + id);
    EXPECT_EQ(ErrorOf([&] { store.Sync_New(item.Uuid, "ITEM", ToJson(item)); }), "Uuid already existed. Type = ITEM");
    EXPECT_EQ(ErrorOf([&] { store.Sync_Update(item.Uuid, ToJson(other)); }),
              "Uuid not match. Uuid = " + otherId + "," + id);
    EXPECT_NE(ErrorOf([&] { store.Sync_Update(item.Uuid, "{"); }), "");
    EXPECT_EQ(ErrorOf([&] { store.Sync_Update(other.Uuid, ToJson(other)); }), "Uuid not found. Uuid = " + otherId);
    EXPECT_EQ(ErrorOf([&] { store.Sync_Remove(other.Uuid); }), "Uuid not found. Uuid = " + otherId);
    // Both records are valid alone, but a Guid that occurs twice in one snapshot rejects the
    // snapshot as a whole, and the records held before stay.
    EXPECT_EQ(ErrorOf([&] {
                  store.ReplaceAll({other.Uuid, other.Uuid}, {"ITEM", "ITEM"}, {ToJson(other), ToJson(other)});
              }),
              "Uuid already existed. Type = ITEM");
    // Two Guids come with one type and one JSON text, and lists of unequal length are refused.
    EXPECT_ANY_THROW(store.ReplaceAll({other.Uuid, item.Uuid}, {"ITEM"}, {ToJson(other)}));
    EXPECT_EQ(ErrorOf([&] { store.RegisterLiveObject(RecordTypeOf<GEM>()); }), "LiveType Sample::GEM already existed");
    EXPECT_EQ(ErrorOf([&] { store.RegisterLiveObject(RecordTypeOf<ROW>()); }),
              "LiveType Sample::ROW not a LiveData subclass");

    // The very same object is still held, not an equal copy, and the only notice heard is the one
    // from PushItem.
    EXPECT_EQ(store.GetEnumerable<ITEM>().ToVector(), std::vector{held});
    EXPECT_EQ(held->Uuid, item.Uuid);
    EXPECT_EQ(heard, "type ");
}

}  // namespace
