#include <pango/pangocairo.h>

#include <fstream>
#include <thread>

#include "engine/desktop/DesktopTest.h"
#include "engine/desktop/Pictures.h"
#include "engine/desktop/Typesetter.h"
#include "engine/services/Folders.h"
#include "support/TemporaryFolder.h"

using namespace Engine;

TEST(Pictures, TheSizeOfAPngOrJpegIsReadFromItsHeader) {
    const TemporaryFolder folder;
    const std::string png = folder.path / "small.png";
    Desktop::Pictures::SavePng(Desktop::Bitmap(Vec2{7, 5}), png);
    const std::string jpeg = Files::ReadFile(Folders::Data() / "baked" / "loginbg.jpg");
    for (const std::string& bytes : {Files::ReadFile(png), jpeg}) {
        EXPECT_EQ(Desktop::Pictures::SizeOf(bytes), Desktop::Pictures::Decode(bytes).Box().Size());
    }
    // The header alone is enough, and nothing is decoded.
    EXPECT_EQ(Desktop::Pictures::SizeOf(jpeg.substr(0, 1000)), Vec2(1920, 1080));
    EXPECT_THROW(Desktop::Pictures::SizeOf("GIF89a"), std::runtime_error);
}

// The thread that paints a picture with a text keeps a font for each scale that it drew the text at. Over a long play
// they pile up, so they must go when asked; the thread makes new ones once, and the picture looks as it did.
TEST(Pictures, ForgottenFontsGoAndTheTextLooksTheSame) {
    const TemporaryFolder folder;
    const std::string file = (folder.path / "sign.svg").string();
    std::ofstream(file) << fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="40">)"
                                       R"(<text x="4" y="30" font-family="{}" font-size="24">剑灵 42</text></svg>)",
                                       Desktop::Typeface);
    const Vec2 native{100, 40};
    gpointer fonts = nullptr;
    std::thread([&] {
        const Desktop::Bitmap before = Desktop::Pictures::Rasterise(file, native, "", {150, 60});
        ASSERT_TRUE(std::ranges::any_of(before.pixels, [](uint32_t pixel) { return pixel != 0; }));
        fonts = pango_cairo_font_map_get_default();
        g_object_add_weak_pointer(G_OBJECT(fonts), &fonts);

        Desktop::Pictures::Rasterise(file, native, "", {210, 84});
        EXPECT_EQ(fonts, pango_cairo_font_map_get_default()) << "kept while not asked";

        Desktop::Pictures::ForgetFonts();
        const Desktop::Bitmap after = Desktop::Pictures::Rasterise(file, native, "", {150, 60});
        EXPECT_EQ(fonts, nullptr) << "let go of";
        EXPECT_EQ(after.pixels, before.pixels);

        const gpointer renewed = pango_cairo_font_map_get_default();
        Desktop::Pictures::Rasterise(file, native, "", {210, 84});
        EXPECT_EQ(renewed, pango_cairo_font_map_get_default()) << "made again once";
    }).join();
    if (fonts) {
        g_object_remove_weak_pointer(G_OBJECT(fonts), &fonts);
    }
}
