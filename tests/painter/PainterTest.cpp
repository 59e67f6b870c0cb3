/*
 * Paints small pieces of art written into each test, and looks for fragments of the resulting SVG
 * or for the error. Paint wraps the pieces in a file with one recipe and one picture, loads it as
 * a library and returns the drawing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "painter/Picture.h"
#include "support/ErrorOf.h"
#include "support/TemporaryFolder.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// The one picture, 100 pixels square, of a red subject whose drawing is the piece "figure".
std::string Paint(const std::string& pieces, const std::string& crop = "") {
    const TemporaryFolder folder;
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the library reads the folder.
    std::ofstream(folder.path / "art.xml")
        << R"(<art><palette name="common" ink="#000000"/><recipe id="7" kind="doll" main="#ff0000" hat="none"/>)"
        << R"(<kind name="doll"><picture file="$id.svg" size="100 100" piece="figure" )" << crop << "/></kind>"
        << pieces << "</art>";
    const Painter::Library library(folder.path);
    return Painter::PaintRecipe(library, library.Recipes().at(0)).at(0).svg;
}

// The first dot takes radius 1 from the piece and red from the recipe. The second gets half of
// 255, which is 80 in hex, and a hat in place of none, so it alone draws the rect.
TEST(Painter, TheRecipeBeatsAPiecesDefaultsAndACallerBeatsBoth) {
    const std::string svg = Paint(R"x(
        <piece name="figure"><draw piece="dot"/><draw piece="dot" main="dark($main,.5)" radius="2" hat="tall"/></piece>
        <piece name="dot" main="#00ff00" radius="1">
          <circle r="$radius" fill="main"/><rect if="hat=tall,flat" width="$radius"/>
        </piece>)x");
    EXPECT_THAT(svg, HasSubstr(R"(<circle r="1" fill="#ff0000"/>)"));
    EXPECT_THAT(svg, HasSubstr(R"(<circle r="2" fill="#800000"/>)"));
    EXPECT_THAT(svg, HasSubstr(R"(<rect width="2"/>)"));
    EXPECT_THAT(svg, Not(HasSubstr(R"(<rect width="1"/>)")));
}

TEST(Painter, ACropFollowsItsMarkThroughNestedPlacements) {
    // The mark lands on 100,220, so the view starts at 75,195 and is drawn at twice its size.
    const std::string svg =
        Paint(R"(<piece name="figure"><g at="100 200 90 2"><circle r="1"/><mark name="face" at="10 0"/></g></piece>)",
              R"(focus="face" view="-25 -25 50")");
    // The mark's 10 is doubled and turned to 0,20, then moved by 100,200. A view of 50 in a
    // picture of 100 gives the scale 2, which makes 75 and 195 into 150 and 390.
    EXPECT_THAT(svg, HasSubstr("translate(-150 -390)scale(2 2)"));
}

TEST(Painter, AMistakeInTheDataNamesItsRecipeAndPiece) {
    const std::pair<std::string, std::string> mistakes[] = {
        {R"(<draw piece="wig"/>)", R"(no piece "wig")"},
        {R"(<smudge/>)", "unknown element <smudge>"},
        {R"(<circle r="$girth"/>)", R"(no trait "girth")"},
        {R"(<circle fill="#fff"/>)", "not a colour"},
        {R"(<with main="main"><circle fill="main"/></with>)", "not a colour"},
        {R"(<taper through="0,0 5,5"/>)", R"(<taper> lacks "widths")"},
        {R"(<line through="0,0 5"/>)", "a point lacks its y"},
    };
    // The prefix comes from the id in Paint and the piece around each mistake.
    for (const auto& mistake : mistakes) {
        EXPECT_THAT(ErrorOf([&] { Paint(R"(<piece name="figure">)" + mistake.first + "</piece>"); }),
                    HasSubstr("recipe 7: figure: " + mistake.second));
    }
}

}  // namespace
