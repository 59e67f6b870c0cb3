/*
 * Builds objects from template text and checks the result or the error. Assets are written first,
 * because the markup given to Make refers to them by name.
 */
#include "engine/EngineTest.h"

namespace Engine {
namespace {

using Templates = EngineTest;

TEST_F(Templates, PartsTakeParametersStylesAndEdits) {
    WriteAsset("Dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" data-slice="4 5"/>)");
    WriteAsset("Parts/Styles.xml", R"(<Styles><Colour name="rust" value="#FF0000"/>
        <Style name="big" fontSize="50" color="rust/0.5"/><Style name="bigger" style="big" fontSize="60"/></Styles>)");
    WriteAsset("Parts/Tag.xml",
               R"(<Template label=""><Image sprite="Dot"><Text text="${label}!" style="bigger"/></Image></Template>)");
    // The second copy stands one step further, at (5, 0 - 30). Edit runs on the repeated parts, so
    // its 26 beats the 60 from the style.
    const auto root =
        Make(R"(<Object><Repeat values="甲 乙" step="0 -30"><Tag name="T$i" label="$i" pos="5 0" hit="true"/></Repeat>
        <Edit path="T乙/Text" fontSize="26"/></Object>)");
    EXPECT_EQ(root->At<Text>("T甲/Text")->text, "甲!");
    EXPECT_EQ(root->At<Text>("T甲/Text")->fontSize, 60);
    EXPECT_EQ(root->At<Text>("T乙/Text")->fontSize, 26);
    // "bigger" sets no colour: it inherits rust at half alpha from "big".
    EXPECT_EQ(root->At<Text>("T乙/Text")->color, Colors::Red.WithAlpha(0.5f));
    EXPECT_THAT(root->At("T乙")->anchoredPosition, IsAt(5, -30));
    // No size is given anywhere, so the picture's own 40 by 20 counts.
    EXPECT_THAT(root->At("T乙")->Size(), IsAt(40, 20));
    EXPECT_TRUE(root->At<Image>("T乙")->hit);
    // Two slice numbers are repeated for the opposite sides.
    EXPECT_EQ(root->At<Image>("T乙")->sprite->slice, (Insets{4, 5, 4, 5}));
}

TEST_F(Templates, EveryMistakeNamesFileAndLine) {
    for (const std::string mistake :
         {"<Nonsense/>", "<Behaviour type='Nonsense'/>", "<Text nonsense='1'/>", "<Text fontSize='big'/>",
          "<Text text='$nonsense'/>", "<Text style='nonsense'/>", "<Image sprite='Nonsense'/>",
          "<Button onClick='Probe.Nonsense'/>", "<Button onClick='Probe.Note(a)'/>", "<Probe target='Nonsense'/>",
          "<Probe labels='.'/>", "<Use template='Nonsense'/>", "<Object pos='1 2 3'/>", "<Text text=>",
          "<Behaviour type='Animator'><State name='A'><Track path='Nonsense' x='0:1'/></State></Behaviour>"}) {
        EXPECT_THAT([&] { Make("<Object>\n\n" + mistake + "\n</Object>"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("Test.xml:3: ")))
            << mistake;
        // A failed Make must leave no half-built objects under the root.
        EXPECT_EQ(World::Root()->ChildCount(), 0);
    }
}

}  // namespace
}  // namespace Engine
