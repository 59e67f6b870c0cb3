/*
 * Checks a store of typed records: how it numbers its types, writes and reads records as a binary
 * stream or a folder of JSON files, and finds them by Guid or by content. Tables registers two row
 * types, and several tests compare stores through Rows, the JSON of what GetByType<ROW> finds.
 * Stream puts a header of its caller's numbers before a body, so count, type id and length can
 * disagree with the bytes that follow.
 */
#include "framework/content/ContentManager.h"

#include <gmock/gmock.h>

#include "engine/services/Files.h"
#include "framework/TestRecords.h"
#include "framework/core/LittleEndian.h"
#include "support/ErrorOf.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Sample;
using namespace std::string_literals;
using namespace Zarn;

struct Tables : Zarn::ContentManager {
    Tables() {
        // Ids follow the order of registration from 1, so ROW is 1 and SWORD_ROW is 2; the
        // hand-written streams below rely on these numbers.
        RegisterType(RecordTypeOf<ROW>());
        RegisterType(RecordTypeOf<SWORD_ROW>());
    }

    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& row : GetByType<ROW>()) {
            rows.push_back(ToJson(*row));
        }
        return rows;
    }
};

template <class T = ROW>
std::shared_ptr<T> Row(uint32_t id) {
    auto row = std::make_shared<T>();
    row->Uuid = Guid{0, id};
    row->Id = id;
    return row;
}

std::shared_ptr<SWORD_ROW> FullRow() {
    auto row = Row<SWORD_ROW>(2);
    row->Name = "湛卢";
    row->Rate = 0.1f;
    row->Time = 1ull << 40;
    row->Rank = Rarity::Rare;
    row->Base = {-5, true};
    row->Drops.assign(40, -1);
    return row;
}

std::string Stream(int32_t count, uint16_t typeId, int32_t length, const std::string& body) {
    std::string stream;
    AppendLittleEndian(stream, count);
    AppendLittleEndian(stream, typeId);
    AppendLittleEndian(stream, length);
    return stream + body;
}

TEST(ContentStore, NumbersItsTypesAndRefusesOthers) {
    Tables tables;
    EXPECT_EQ(tables.GetObjectTypeId<SWORD_ROW>(), 2);
    EXPECT_EQ(tables.GetObjectTypeId("ITEM"), 0xFFFF);
    EXPECT_EQ(ErrorOf([&] { tables.RegisterType(RecordTypeOf<ROW>()); }), "TypeName Sample::ROW already registed");
    EXPECT_EQ(ErrorOf([&] { tables.RegisterType(RecordTypeOf<CONTENT_OBJECT>()); }),
              "TypeName Zarn::CONTENT_OBJECT not a ContentObject subclass");
    EXPECT_FALSE(tables.Append(std::make_shared<CONTENT_OBJECT>()));
}

TEST(ContentStore, WritesTheStreamByteForByte) {
    Tables tables;
    tables.Append(Row(9));
    std::string stream;
    tables.SaveToStream(stream);
    // One record: count 1, type id 1, a body length of 0x100, then a BSON document of 0x3C = 60
    // bytes. The literal stays in pieces because digits right after \0 would join the escape, and
    // the s suffix keeps the zero bytes.
    std::string expected =
        "\x01\0\0\0"
        "\x01\0"
        "\0\x01\0\0"
        "\x3C\0\0\0"
        "\x02Uuid\0"
        "\x25\0\0\0"
        "00000000-0000-0000-0000-000000000009\0"
        "\x10Id\0"
        "\x09\0\0\0"
        "\0"s;
    // The header takes 4 + 2 + 4 = 10 bytes; zeros pad the body from the end of the document to
    // the 256 bytes declared.
    expected.resize(10 + 256);
    EXPECT_EQ(stream, expected);

    // The stream holds Id as a signed 32-bit element (0x10), and 0x80000000 is one above its
    // maximum, so saving throws instead of wrapping to a negative number.
    tables.Append(Row(0x8000'0000));
    EXPECT_THROW(tables.SaveToStream(stream), Error);
}

TEST(ContentStore, ReadsBackItsStreamAndKeepsTheFirstOfTwoGuids) {
    Tables source;
    source.Import({Row(1), FullRow(), Row(3)});
    std::string stream;
    source.SaveToStream(stream);

    Tables loaded;
    const auto first = Row(1);
    loaded.Append(first);
    loaded.LoadFromStream(stream);
    EXPECT_EQ(loaded.Rows(), source.Rows());
    EXPECT_EQ(loaded.GetByUUIDs({first->Uuid, Guid{5, 5}}), (std::vector<Tables::Object>{first, nullptr}));
    EXPECT_EQ(loaded.GetByType<SWORD_ROW>().ToVector().size(), 1u);
}

// A reader reads the count's records and no more, and each body only as far as its document.
TEST(ContentStore, ReadsNoFurtherThanItsRecordsAndTheirDocuments) {
    Tables source;
    source.Append(Row(9));
    std::string stream;
    source.SaveToStream(stream);
    const std::string document = stream.substr(10, 0x3C);
    // The number is 0 for an empty store and 1 for the rows of source. A count of 0 or -1 reads no
    // record even with bytes behind it, and a length of INT32_MAX does no harm because the
    // document states its own end.
    const std::pair<std::string, size_t> cases[] = {
        {Stream(0, 0, 0, ""), 0},  {Stream(-1, 1, 5, "\x05\0\0\0\0"s), 0}, {"\0\0\0\0"s, 0},
        {stream + "left over", 1}, {Stream(1, 1, 0x3C, document), 1},      {Stream(1, 1, INT32_MAX, document), 1},
    };
    for (const auto& [bytes, rows] : cases) {
        Tables loaded;
        EXPECT_EQ(ErrorOf([&] { loaded.LoadFromStream(bytes); }), "");
        EXPECT_EQ(loaded.Rows(), rows == 0 ? std::vector<std::string>{} : source.Rows());
    }
}

TEST(ContentStore, ABadStreamIsAnError) {
    const std::string empty = "\x05\0\0\0\0"s;
    // The second stream promises INT32_MAX records but holds one, so it fails at the missing
    // second header. In the last, a 12-byte document holds a string that claims 0x7FFFFFFF bytes;
    // its literal is split because the a would extend the escape \x02.
    const std::pair<std::string, std::string> cases[] = {
        {"\x01\0"s, "unexpected end of the stream"},
        {Stream(INT32_MAX, 1, 5, empty), "unexpected end of the stream"},
        {Stream(1, 3, 5, empty), "invalid type id(3, index = 0"},
        {Stream(1, 1, 0, empty), "failed to read object, index = 0"},
        {Stream(1, 1, -1, empty), "failed to read object, index = 0"},
        {Stream(1, 1, 12,
                "\x0C\0\0\0\x02"
                "a\0\xFF\xFF\xFF\x7F!"s),
         "malformed BSON at byte 13"},
    };
    for (const auto& [stream, error] : cases) {
        EXPECT_EQ(ErrorOf([&] { Tables().LoadFromStream(stream); }), error);
    }
}

TEST(ContentStore, KeepsAJsonFileForEachType) {
    const TemporaryFolder folder;
    Tables source;
    source.Import({Row(1), Row(3)});
    source.SaveToJson(folder.path);
    EXPECT_EQ(Engine::Files::ReadFile(folder.path / "ROW.json"),
              "[\n" + source.Rows()[0] + ",\n" + source.Rows()[1] + "\n]\n");
    EXPECT_EQ(Engine::Files::ReadFile(folder.path / "SWORD_ROW.json"), "[\n]\n");

    // A type without a file does not fail the load, whereas wrong content in a file, as written
    // further down, makes it return false.
    remove(folder.path / "SWORD_ROW.json");
    Tables loaded;
    loaded.Append(FullRow());
    EXPECT_TRUE(loaded.LoadFromJson(folder.path));
    EXPECT_EQ(loaded.Rows(), source.Rows());

    Engine::Files::WriteFile(folder.path / "SWORD_ROW.json", "[5, " + source.Rows()[0] + "]");
    EXPECT_FALSE(loaded.LoadFromJson(folder.path));
}

TEST(ContentStore, FindsGuidsByContent) {
    Tables tables;
    const auto twin = Row(1);
    tables.Append(Row(1));
    EXPECT_EQ(tables.GenObjectUuidMap().at(R"(Sample::ROW${"Uuid":"00000000-0000-0000-0000-000000000000","Id":1})"),
              twin->Uuid);

    // The key of a record leaves its Uuid blank, so this row collides with the stored one although
    // it has been given a new Guid by the time the error names it.
    twin->Uuid = Guid();
    tables.Import({twin});
    const std::string error = ErrorOf([&] { tables.GenObjectUuidMap(); });
    EXPECT_EQ(error, "duplicaton data Sample::ROW " + twin->Uuid.ToString());
    EXPECT_FALSE(twin->Uuid.IsEmpty());
}

TEST(ContentStore, DigestsInUpperCase) {
    EXPECT_EQ(Zarn::ContentManager::CreateMD5Hash("a"), "0CC175B9C0F1B6A831C399E269772661");
}

}  // namespace
