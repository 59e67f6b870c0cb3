/*
 * Checks the layout of the alert box by measuring its texts with the same Typesetter that breaks
 * their lines. A box is built from a sentence and a detail, and offers its texts, its button and a
 * painted picture. One test checks that nothing overlaps or leaves the box, the other where a long
 * path is broken. Here y grows downwards.
 */
#include "engine/desktop/AlertBox.h"

#include <gtest/gtest.h>

#include "engine/desktop/Bitmap.h"
#include "engine/desktop/Typesetter.h"

using namespace Engine;

namespace {

constexpr const char* Sentence = "无法读取客户端配置，游戏没能启动。";

/// Each line of a text block, with the characters that show nothing taken out.
std::vector<std::string> LinesOf(const TextBlock& block) {
    // Offsets are in bytes. The text's size is added as a last start, so that line i runs from
    // starts[i] to starts[i + 1] and the final line needs no special case.
    std::vector<size_t> starts = Desktop::Typesetter::Instance().LineStarts(block);
    starts.push_back(block.text.size());
    std::vector<std::string> lines;
    for (size_t line = 0; line + 1 < starts.size(); ++line) {
        std::string text = block.text.substr(starts[line], starts[line + 1] - starts[line]);
        // A zero-width space allows a break and a word joiner forbids one. Both may stand in the
        // laid out text, and would make the comparison with plain lines fail.
        for (const std::string_view unseen : {"\u200B", "\u2060"}) {
            for (size_t at; (at = text.find(unseen)) != std::string::npos;) {
                text.erase(at, unseen.size());
            }
        }
        lines.push_back(text);
    }
    return lines;
}

}  // namespace

TEST(AlertBox, TheSentenceComesFirstAndEveryTextStaysInTheBoxAboveItsButton) {
    const std::string path = "/home/player-with-a-name/.local/share/tessk/streaming/ClientConfig.json";
    const char* details[] = {
        "Cannot make /tmp/tessk: Not a directory",
        "Cannot open /home/player-with-a-name/.local/share/tessk/streaming/ClientConfig.json: No such file or "
        "directory",
        "Cannot load the content file /usr/share/games/tessk/baked/GameData: the content is damaged, or enciphered "
        "with another key, and a great deal more is said about it than fits on two or three lines of the box, "
        "so that the box must grow to hold it all above its button",
    };
    for (const char* detail : details) {
        SCOPED_TRACE(detail);
        const Desktop::AlertBox box(Sentence, detail);
        const std::vector<Desktop::AlertBox::Text>& texts = box.Texts();
        // In order: the sentence, the detail, the button's label.
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0].block.text, Sentence);
        EXPECT_EQ(texts[2].block.text, "确定");
        // The lower edge of the text before; each text must start at or below it, so no two
        // overlap.
        float bottom = 0;
        for (const Desktop::AlertBox::Text& text : texts) {
            const Vec2 size = Desktop::Typesetter::Instance().Measure(text.block);
            EXPECT_GE(text.corner.x, 0);
            EXPECT_GE(text.corner.y, bottom) << text.block.text;
            EXPECT_LE(text.corner.x + size.x, box.Size().x) << text.block.text;
            bottom = text.corner.y + size.y;
        }
        // The last detail is long enough to need more than three lines, so this holds only if the
        // box grows with its text.
        EXPECT_LT(texts[1].corner.y + Desktop::Typesetter::Instance().Measure(texts[1].block).y, box.Button().min.y);
        EXPECT_TRUE(box.Button().Contains(texts[2].corner));
        EXPECT_LE(box.Button().max.y, box.Size().y);
        const Desktop::Bitmap picture = box.Paint();
        // The picture has one pixel for each unit of the box.
        EXPECT_EQ(Vec2(picture.width, picture.height), box.Size());
    }
}

// In the first case the path would not fit after "running on", but fits on a line of its own, so
// it moves down whole. In the second it is longer than a line and breaks after the slash of
// "tessk/". The space at a break stays at the end of the upper line.
TEST(AlertBox, APathStaysWholeWhereItFitsOnALineAndElseBreaksAfterASeparator) {
    const struct {
        const char* detail;
        std::vector<std::string> lines;
    } cases[] = {
        {"Another copy of the game is already running on /tmp/a-long-name/for/the/folder/of/the/saved/game",
         {"Another copy of the game is already running ", "on /tmp/a-long-name/for/the/folder/of/the/saved/game"}},
        {"Cannot open /home/player-with-a-name/.local/share/tessk/streaming/ClientConfig.json: No such file",
         {"Cannot open /home/player-with-a-name/.local/share/tessk/", "streaming/ClientConfig.json: No such file"}},
    };
    for (const auto& [detail, lines] : cases) {
        SCOPED_TRACE(detail);
        const Desktop::AlertBox box(Sentence, detail);
        EXPECT_EQ(LinesOf(box.Texts()[1].block), lines);
    }
}
