/*
 * Sets Chinese text and checks it in three ways: by counting the pixels of each colour in a
 * picture, by the size measured for a wrap width, and by the offsets at which lines start. The
 * first way draws an object and needs Shoot before Count; the others need no picture.
 */
#include <set>

#include "engine/desktop/DesktopTest.h"
#include "engine/desktop/Typesetter.h"

using namespace Engine;

class TypesetterTest : public DesktopTest {};

TEST_F(TypesetterTest, TextHasItsColoursAndStaysInItsRectangle) {
    const auto text =
        Make(
            R"(<Text text="田&lt;color=#0000FF&gt;田&lt;/color&gt;" fontSize="200" color="#FF0000" outline="8" outlineColor="#00FF00"/>)")
            ->Get<Text>();
    Shoot();
    EXPECT_GT(Count(Red), 500);
    // The same character is drawn once in the text's red and once in the tag's blue, so the two
    // counts nearly match.
    EXPECT_NEAR(Count(Red), Count(Blue), 50);
    EXPECT_GT(Count(Green), 1000);
    EXPECT_THAT(text->PreferredSize(), IsAt(400, 260));

    const int lit = Count(Black);
    text->object->SetParent(Make(R"(<Object size="400 260" clip="true"/>)"));
    Shoot();
    // Under a parent that clips to the preferred 400 by 260, the black count would change if the
    // outline reached past it.
    EXPECT_EQ(Count(Black), lit);
}

TEST_F(TypesetterTest, ALineNeverStartsWithChinesePunctuation) {
    const auto measure = [](const char* text) {
        return Backend::Current().MeasureText({.text = text, .fontSize = 100, .wrapWidth = 310, .lineHeight = 1});
    };
    EXPECT_THAT(measure("一二三四"), IsAt(300, 200));
    // Three characters of 100 fit in 310, but the full stop may not open line two, so 三 goes down
    // with it: two lines, 200 wide.
    EXPECT_THAT(measure("一二三。"), IsAt(200, 200));
}

TEST_F(TypesetterTest, ANumberStaysWithItsSignAndItsUnit) {
    // Texts of the game that join numbers and units, and what must stay on one line: each number with its unit, its
    // sign and the name that the sign joins to it.
    const std::vector<std::pair<std::string, std::vector<std::string>>> texts = {
        {"亲密度已达该刀剑当前等级上限将无法获得亲密度，刀剑亲密度等级解锁条件为「应手-1级、得心-20级、通灵-45级、入魂-"
         "55级」， 是否继续？",
         {"应手-1级", "得心-20级", "通灵-45级", "入魂-55级"}},
        {"当前茶会次数为2，本次茶会需花费40符。", {"2，", "40符"}},
        {"攻击+15%，暴击+8.5%，消耗符×120", {"攻击+15%", "暴击+8.5%", "符×120"}},
        {"Lv.20 剩余1200秒", {"20", "1200秒"}},
    };
    const auto& typesetter = Desktop::Typesetter::Instance();
    std::set<std::string> broken;
    for (const auto& [text, wholes] : texts) {
        for (float width = 150; width < 2000; width += 7) {
            for (const size_t start : typesetter.LineStarts({.text = text, .fontSize = 40, .wrapWidth = width})) {
                for (const std::string& whole : wholes) {
                    const size_t at = text.find(whole);
                    // Offsets are bytes. A line may start at the first byte of a whole or just
                    // after its last, but not between.
                    if (start > at && start < at + whole.size()) {
                        broken.insert(whole);
                    }
                }
            }
        }
    }
    EXPECT_THAT(broken, testing::IsEmpty());
}
