/*
 * Fuzzes the content reader at two depths: the bare stream of records, and the packed file around
 * it. Seeds come from the loaded tables, and the packed harness reuses the stream harness by
 * unpacking, changing and packing again. Mutation relies on the stream's layout: a 32-bit count,
 * then for each record a 16-bit value, a 32-bit length and a BSON document.
 */
#include "framework/core/Formats.h"
#include "framework/core/LittleEndian.h"
#include "fuzz/harnesses/Harness.h"
#include "fuzz/harnesses/Mutation.h"
#include "rules/content/ContentFile.h"
#include "rules/content/ContentManager.h"

namespace Fuzz {
namespace {

constexpr int RowsPerSeed = 4;

/// Reads the input as the records inside a content file, and builds their index.
class RecordStreamHarness : public Harness {
public:
    /// The first rows of each of the game's tables.
    std::vector<std::string> Seeds() override {
        // Keyed by the name of each row's own type, so one seed holds rows of one type.
        std::map<std::string, ContentManager> tables;
        std::map<std::string, int> rowCounts;
        for (const auto& row : ContentManager::Instance().GetByType<Zarn::CONTENT_OBJECT>()) {
            const std::string& type = Zarn::RecordType::Of(*row).name;
            // Counts before comparing, so the fourth row of a type is still taken and the fifth is
            // not.
            if (++rowCounts[type] <= RowsPerSeed) {
                tables[type].Append(row);
            }
        }
        std::vector<std::string> streams;
        for (const auto& [type, table] : tables) {
            table.SaveToStream(streams.emplace_back());
        }
        return streams;
    }

    bool Run(std::string_view input) override {
        return Succeeds([&] {
            // A fresh manager for each input, so no rows of an earlier run are left in it.
            ContentManager manager;
            manager.LoadFromStream(input);
            manager.BuildIndex();
        });
    }

    /// Changes the document of one record, and keeps the lengths right.
    std::string Mutate(const std::string& input, Engine::Random& random) override {
        std::string_view rest = input;
        const auto count = Zarn::TakeLittleEndian<int32_t>(rest);
        // The upper bound is excluded: a count of 4 gives an index from 0 to 3.
        const int chosen = random.Range(0, count);
        std::string stream;
        Zarn::AppendLittleEndian(stream, count);
        for (int index = 0; index < count; ++index) {
            Zarn::AppendLittleEndian(stream, Zarn::TakeLittleEndian<uint16_t>(rest));
            const auto length = Zarn::TakeLittleEndian<int32_t>(rest);
            const Zarn::Value row = Zarn::ParseBson(rest.substr(0, length));
            // A negative length, or one past the end, makes this substr throw out_of_range, which
            // ends the mutation.
            rest = rest.substr(length);
            const std::string body = Zarn::WriteBson(index == chosen ? MutateValue(row, random) : row);
            // The length is taken from the new document, since a changed value may take more or
            // fewer bytes than before.
            Zarn::AppendLittleEndian(stream, static_cast<int32_t>(body.size()));
            stream += body;
        }
        return stream;
    }
};

/// Loads the input as a whole content file: enciphered and compressed.
class ContentFileHarness final : public RecordStreamHarness {
public:
    std::vector<std::string> Seeds() override {
        std::vector<std::string> files = RecordStreamHarness::Seeds();
        for (std::string& file : files) {
            file = ContentFile::Pack(file);
        }
        return files;
    }

    bool Run(std::string_view input) override {
        return Succeeds([&] { ContentManager::Load(input); });
    }

    std::string Mutate(const std::string& input, Engine::Random& random) override {
        // The change is made on the unpacked stream, so the result is again a properly packed
        // file.
        return ContentFile::Pack(RecordStreamHarness::Mutate(ContentFile::Unpack(input), random));
    }
};

}  // namespace

std::unique_ptr<Harness> MakeRecordStreamHarness() {
    return std::make_unique<RecordStreamHarness>();
}

std::unique_ptr<Harness> MakeContentFileHarness() {
    return std::make_unique<ContentFileHarness>();
}

}  // namespace Fuzz
