#include <limits>

#include "play/ScreenTest.h"
#include "ui/swords/pickers/ItemView.h"

namespace {

/// A long list, how to reach it, and the distance from one of its rows (or columns) to the next.
struct LongList {
    const char* name;
    const char* view;
    float row;
    std::function<void()> open;
};

class WheelTest : public ScreenTest {
protected:
    /// How far the content has scrolled from its start along the list's axis.
    static float Scrolled(const ScrollView& view) {
        return view.vertical ? view.content->anchoredPosition.y : -view.content->anchoredPosition.x;
    }
    static bool AtFarEnd(const ScrollView& view) {
        const Vec2 position = view.NormalizedPosition();
        return view.vertical ? position.y < 0.001f : position.x > 0.999f;
    }

    /// Turns the wheel a notch at a time until the list shows its far end, and gives the number of notches, or one
    /// more than `most` if that is not enough. Every notch but the last moves the list by at least `row`.
    int NotchesToTheEnd(const ScrollView& view, int most) {
        const Vec2 centre = view.object->WorldPosition();
        const Vec2 over{centre.x + 960, 540 - centre.y};
        float shortest = std::numeric_limits<float>::max();
        int notch = 1;
        for (; notch <= most; ++notch) {
            const float before = Scrolled(view);
            Wheel(over, -1);
            Seconds(1);
            if (AtFarEnd(view)) {
                break;
            }
            shortest = std::min(shortest, Scrolled(view) - before);
        }
        EXPECT_GE(shortest, row - 0.5f) << "the shortest step of a notch";
        return notch;
    }

    float row = 0;
};

TEST_F(WheelTest, ANotchMovesALongListByARowOrMoreAndAboutTwentyCrossIt) {
    constexpr int MostNotches = 20;
    const std::vector<LongList> lists = {
        {"the book's swords", "Swords", 262, [] {}},
        {"the book's memories", "Stories", 402, [this] { Tap("MemoryTab"); }},
    };
    StartAsVeteran();
    Enter("LB_Buttons/Illustration");
    for (const LongList& list : lists) {
        SCOPED_TRACE(list.name);
        list.open();
        Frames(2);
        row = list.row;
        const Ref<ScrollView> view = At<ScrollView>(list.view);
        ASSERT_GT(view->content->Size().x, 3 * view->Viewport()->Size().x) << "long enough to need the rule";
        EXPECT_LE(NotchesToTheEnd(*view, MostNotches), MostNotches);
    }
}

TEST_F(WheelTest, ANotchMovesThePickerByALineAndAboutTwentyCrossAHundredAndFiftySwords) {
    StartAsVeteran({.swords = 150});
    std::vector<Guid> swords;
    for (const auto& record : Game::Store().GetEnumerable<CARD_DATA>()) {
        swords.push_back(record->Uuid);
    }
    ItemView::Instance()->Show(ItemView::ShowType::Sword, {.Filters = {{"正序", swords}}});
    Frames(20);
    row = 214;
    EXPECT_LE(NotchesToTheEnd(*At<ScrollView>("ItemView/List"), 20), 20);
}

}  // namespace
