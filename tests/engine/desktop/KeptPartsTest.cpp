#include "engine/desktop/KeptParts.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace Engine::Desktop {
namespace {

constexpr Rect Screen{{0, 0}, {1280, 720}};

/// A glow that comes and goes in a few parts of the window: each part shows one of two looks in turn.
class KeptPartsTest : public testing::Test {
protected:
    /// Draws a frame in which each area changed to the look given, and says whether it was shown from kept pixels.
    bool Frame(const std::vector<Rect>& areas, int look) {
        items.clear();
        items.reserve(areas.size());
        std::vector<Footprint> footprints;
        for (const Rect& area : areas) {
            items.push_back(
                {.what = PictureDraw{}, .rect = area, .tint = {1, 1, 1, 1.f / static_cast<float>(1 + look)}});
        }
        for (const DrawItem& item : items) {
            footprints.push_back({.bounds = item.rect, .item = &item, .size = item.rect.Size(), .clip = Screen});
        }
        kept.NewFrame();
        if (kept.Repeat(areas, footprints, Screen)) {
            return true;
        }
        kept.KeepShown([](const SDL_Rect& place, std::vector<uint32_t>& pixels) {
            pixels.assign(static_cast<size_t>(place.w) * place.h, 0x123456);
            return true;
        });
        return false;
    }

    /// Glows from one look to the other and back, often enough for every part to have been kept.
    bool RepeatsAfterAFewCycles(const std::vector<Rect>& areas) {
        bool repeated = false;
        for (int frame = 0; frame < 8; ++frame) {
            repeated = Frame(areas, frame % 2);
        }
        return repeated;
    }

    static std::vector<Rect> Squares(int count, float side) {
        std::vector<Rect> areas;
        for (int i = 0; i < count; ++i) {
            const Vec2 corner{static_cast<float>(i % 4) * 300, static_cast<float>(i / 4) * 300};
            areas.push_back({corner, corner + Vec2{side, side}});
        }
        return areas;
    }

    std::vector<DrawItem> items;
    KeptParts kept;
};

TEST_F(KeptPartsTest, OnlyAFewSmallPartsInsideTheWindowAreShownFromKeptPixels) {
    const struct {
        const char* what;
        std::vector<Rect> areas;
        bool repeats;
    } cases[] = {
        {"one part of 256 × 256", Squares(1, 256), true},
        {"four parts", Squares(4, 64), true},
        {"a fifth changed part", Squares(5, 64), false},
        {"a part over 256 × 256", {{{0, 0}, {257, 256}}}, false},
        {"a part reaching out of the window", {{{1200, 0}, {1300, 64}}}, false},
    };
    for (const auto& test : cases) {
        kept.Clear();
        EXPECT_EQ(RepeatsAfterAFewCycles(test.areas), test.repeats) << test.what;
        if (test.repeats) {
            ASSERT_EQ(kept.Repeated().size(), test.areas.size()) << test.what;
            EXPECT_EQ(kept.Repeated().front().pixels->front(), 0xFF123456) << test.what;
            // The drawing is to catch up where the window was shown from kept pixels.
            EXPECT_EQ(kept.TakeStale().size(), test.areas.size()) << test.what;
        }
    }
}

TEST_F(KeptPartsTest, TheLeastRecentlySeenPartsGoBeyondEightMiB) {
    constexpr size_t Budget = 8 << 20;
    constexpr float Side = 256;
    constexpr size_t PartBytes = 256 * 256 * sizeof(uint32_t);
    constexpr int Parts = Budget / PartBytes + 1;
    const auto place = [](int part) {
        const Vec2 corner{static_cast<float>(part % 4) * Side, static_cast<float>(part / 4 % 2) * Side};
        // Each part is seen once with its own look, so that parts in the same place differ.
        return std::pair{Rect{corner, corner + Vec2{Side, Side}}, part};
    };
    for (int part = 0; part < Parts; ++part) {
        const auto [area, look] = place(part);
        Frame({area}, look);
        Frame({area}, look);
    }
    EXPECT_EQ(kept.Bytes(), Parts * PartBytes);

    const auto [last, lastLook] = place(Parts - 1);
    EXPECT_TRUE(Frame({last}, lastLook));
    EXPECT_LE(kept.Bytes(), Budget);
    const auto [first, firstLook] = place(0);
    EXPECT_FALSE(Frame({first}, firstLook)) << "the oldest part is forgotten";
}

}  // namespace
}  // namespace Engine::Desktop
