#include "rules/content/ContentUnpacker.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "support/ErrorOf.h"

namespace {

constexpr std::string_view Pieces[] = {"count", "first record", "last record"};

/// Hands over the pieces, then fails if `fault` names a fault.
ContentUnpacker::Job Unpacking(const char* fault = nullptr) {
    return [fault](const ContentFile::Pieces& take) {
        for (const std::string_view piece : Pieces) {
            take(piece);
        }
        if (fault) {
            throw std::runtime_error(fault);
        }
    };
}

/// Reads `wanted` pieces, or all of them, then fails if `fault` names a fault.
ContentUnpacker::Reader Reading(std::string& read, size_t wanted = SIZE_MAX, const char* fault = nullptr) {
    return [&read, wanted, fault](const Zarn::ContentManager::MorePieces& more) {
        for (size_t piece = 0; piece < wanted && more(read);) {
            ++piece;
        }
        if (fault) {
            throw std::runtime_error(fault);
        }
    };
}

TEST(ContentUnpacker, HandsOverTheWholeStreamInOrder) {
    std::string read;
    ContentUnpacker(Unpacking()).Read(Reading(read));
    EXPECT_EQ(read, "countfirst recordlast record");
}

TEST(ContentUnpacker, AFaultInUnpackingIsReportedWhereverItLies) {
    struct Case {
        size_t wanted;
        const char* readingFault;
        const char* unpackingFault;
        std::string error;
    };
    const Case cases[] = {
        {SIZE_MAX, nullptr, "damaged", "damaged"},                             // after the last piece
        {1, nullptr, "damaged", "damaged"},                                    // beyond what was read
        {1, "no record", "damaged", "damaged"},                                // the cause of a fault in reading
        {1, "no record", nullptr, "no record"},    {1, nullptr, nullptr, ""},  // stopping early leaves the rest unread
    };
    for (const Case& test : cases) {
        std::string read;
        ContentUnpacker unpacker(Unpacking(test.unpackingFault));
        EXPECT_EQ(ErrorOf([&] { unpacker.Read(Reading(read, test.wanted, test.readingFault)); }), test.error)
            << test.wanted << " " << (test.readingFault ? test.readingFault : "");
    }
}

TEST(ContentUnpacker, UnpacksARealFileAsTheWholeDoes) {
    const std::string stream(3 * ContentFile::PieceSize + 5, 'x');
    std::string file = ContentFile::Pack(stream);
    std::string read;
    ContentUnpacker(file).Read(Reading(read));
    EXPECT_EQ(read, stream);

    file[file.size() / 2] ^= 1;
    EXPECT_NE(ErrorOf([&] { ContentUnpacker(file).Read(Reading(read)); }), "");
}

}  // namespace
