#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include <filesystem>
#include <set>
#include <string_view>

#include "engine/core/Utf8.h"
#include "engine/desktop/DesktopTest.h"
#include "engine/desktop/Handle.h"
#include "engine/desktop/Typesetter.h"
#include "engine/services/Files.h"
#include "engine/services/Folders.h"

using namespace Engine;

namespace {

/// Every character of the game's tables, of its templates and of the texts in its pictures.
std::set<char32_t> CharactersOfTheGame() {
    std::set<char32_t> characters;
    for (const char* folder : {"content", "assets"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Folders::Data() / folder)) {
            const std::string suffix = entry.path().extension().string();
            if (suffix != ".json" && suffix != ".xml" && suffix != ".svg" && suffix != ".txt") {
                continue;
            }
            const std::string text = Files::ReadFile(entry.path());
            for (std::string_view rest = text; !rest.empty();) {
                if (const char32_t code = Utf8::TakeFirst(rest); code >= U' ') {
                    characters.insert(code);
                }
            }
        }
    }
    return characters;
}

}  // namespace

TEST(Typeface, TheSubsetHasEveryCharacterOfTheContentAndTheTemplatesUnderAFamilyOfItsOwn) {
    const std::filesystem::path file = Folders::Data() / Desktop::SubsetFile;
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    int count = 0;
    const Desktop::Handle<FcPattern, FcPatternDestroy> face(
        FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &count));
    ASSERT_TRUE(face);
    FcChar8* family = nullptr;
    ASSERT_EQ(FcPatternGetString(face.get(), FC_FAMILY, 0, &family), FcResultMatch);
    EXPECT_STREQ(reinterpret_cast<const char*>(family), Desktop::SubsetTypeface);
    FcCharSet* has = nullptr;
    ASSERT_EQ(FcPatternGetCharSet(face.get(), FC_CHARSET, 0, &has), FcResultMatch);

    const auto lacking = [has](const std::set<char32_t>& wanted) {
        std::string lacked;
        for (const char32_t code : wanted) {
            if (!FcCharSetHasChar(has, code)) {
                lacked += Utf8::Encode(std::u32string(1, code));
            }
        }
        return lacked;
    };
    const std::set<char32_t> game = CharactersOfTheGame();
    ASSERT_GT(game.size(), 1000u) << "the tables and templates are found";
    EXPECT_EQ(lacking(game), "");

    // Pango takes the height of every line from the fonts that set its sample sentence for Chinese: a character of it
    // that the subset lacked would bring in the whole face all the same.
    const std::string sample = pango_language_get_sample_string(pango_language_from_string("zh-cn"));
    std::set<char32_t> sampled;
    for (std::string_view rest = sample; !rest.empty();) {
        sampled.insert(Utf8::TakeFirst(rest));
    }
    EXPECT_EQ(lacking(sampled), "");
}

class TypefaceTest : public DesktopTest {};

// The game's texts, and those of its pictures, are set in the subset; what a player types beyond it, in the whole face.
TEST_F(TypefaceTest, TextsAreSetInTheSubsetAndWhatItLacksInTheWholeFace) {
    const Desktop::Typesetter& typesetter = Desktop::Typesetter::Instance();
    EXPECT_EQ(typesetter.FamiliesOf("匣中鸣 Lv.30"), std::vector<std::string>{Desktop::SubsetTypeface});
    // A rare character in a player's name.
    const std::string rare = "龘";
    ASSERT_FALSE(CharactersOfTheGame().contains(U'龘'));
    EXPECT_EQ(typesetter.FamiliesOf("剑" + rare),
              (std::vector<std::string>{Desktop::SubsetTypeface, Desktop::Typeface}));

    // As an SVG picture asks for it.
    const Desktop::Handle<FcPattern, FcPatternDestroy> wanted(
        FcNameParse(reinterpret_cast<const FcChar8*>(fmt::format("{}:bold", Desktop::Typeface).c_str())));
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Desktop::Handle<FcPattern, FcPatternDestroy> found(FcFontMatch(nullptr, wanted.get(), &result));
    FcChar8* family = nullptr;
    ASSERT_EQ(FcPatternGetString(found.get(), FC_FAMILY, 0, &family), FcResultMatch);
    EXPECT_STREQ(reinterpret_cast<const char*>(family), Desktop::SubsetTypeface);
}
