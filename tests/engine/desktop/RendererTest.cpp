#include <chrono>
#include <map>
#include <numbers>
#include <thread>

#include "engine/desktop/DesktopTest.h"

using namespace Engine;

class RendererTest : public DesktopTest {
protected:
    RendererTest() {
        WriteSvg(
            "halves", "",
            R"(<rect width="50" height="100" fill="#f00"/><rect id="right" x="50" width="50" height="100" fill="#00f"/>)");
        WriteSvg(
            "frame", R"(data-slice="20 20 20 20")",
            R"(<rect width="100" height="100" fill="#f00"/><rect x="20" y="20" width="60" height="60" fill="#00f"/>)");
        WriteSvg("tile", R"(data-tile="true")", R"(<rect width="50" height="100" fill="#f00"/>)");
        WriteSvg("disc", "", R"(<circle cx="50" cy="50" r="50" fill="#fff"/>)");
    }

    /// Red all over, and slow to paint: longer than a frame waits for a picture that is new on the screen.
    void WriteSlowRed(const std::string& name) {
        WriteSvg(
            name, "",
            R"svg(<filter id="red" x="0" y="0" width="1" height="1"><feTurbulence baseFrequency="0.9" numOctaves="10"/>)svg"
            R"svg(<feColorMatrix values="0 0 0 0 1  0 0 0 0 0  0 0 0 0 0  0 0 0 0 1"/></filter>)svg"
            R"svg(<rect width="100" height="100" filter="url(#red)"/>)svg");
    }

    /// Presents until the window shows the scene in its finished state.
    bool ComesToShow(const Desktop::Bitmap& finished) {
        for (int tries = 0; tries < 1000; ++tries) {
            window.Present(Canvas::DrawScene());
            if (window.Pixels().pixels == finished.pixels) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
};

TEST_F(RendererTest, DrawsEachKindOfPicture) {
    struct Probe {
        int x;
        int y;
        uint32_t color;
    };
    const std::vector<std::pair<std::string, std::vector<Probe>>> cases = {
        {R"(<Image sprite="halves" size="400 100"/>)", {{-200, 50, Red}, {-2, 0, Red}, {0, 0, Blue}, {200, 0, Black}}},
        {R"(<Image sprite="halves" scale="-1 1"/>)", {{-50, 0, Blue}, {48, 0, Red}, {50, 0, Black}}},
        {R"(<Image sprite="halves" rotation="90"/>)", {{0, 30, Blue}, {0, -30, Red}}},
        {R"(<Image sprite="halves" hide="other right"/>)", {{-20, 0, Red}, {20, 0, Black}}},
        {R"(<Image sprite="halves" fillAmount="0.7 0.5"/>)", {{10, -20, Blue}, {30, -20, Black}, {10, 20, Black}}},
        {R"(<Image sprite="halves" color="#80FFFF80"/>)", {{-20, 0, 0x400000}, {20, 0, 0x000080}}},
        {R"(<Image sprite="frame" size="800 400"/>)", {{-382, 0, Red}, {-340, 0, Blue}, {0, 190, Red}, {0, 160, Blue}}},
        {R"(<Image sprite="frame" size="400 20"/>)", {{-196, 0, Red}, {0, 8, Red}, {0, 14, Black}, {0, -12, Black}}},
        {R"(<Image sprite="tile" size="240 100"/>)", {{-100, 0, Red}, {-50, 0, Black}, {0, 0, Red}, {124, 0, Black}}},
        {R"(<Object size="40 40" clip="true"><Image sprite="halves"/></Object>)", {{-20, 0, Red}, {-22, 0, Black}}},
        {R"(<Image solid="true" size="200 200" color="#00FF00"><Image sprite="halves" additive="true"/></Image>)",
         {{-20, 0, 0xFFFF00}, {80, 0, Green}}},
        {R"(<Image solid="true" inset="0" color="#00FF00"><Image sprite="tile" inset="0"/></Image>)",
         {{-940, 0, Red}, {-880, 0, Green}}},
        {R"(<Image solid="true" inset="0" color="#00FF00"><Mask shape="disc" size="200 200"><Image sprite="halves" inset="-1000"/></Mask></Image>)",
         {{-50, 0, Red}, {50, 0, Blue}, {90, 90, Green}, {300, 0, Green}}},
        {R"(<Mask shape="disc" size="200 200"><Mask shape="halves" size="100 100" pos="100 0" rotation="45"><Image solid="true" size="900 900" color="#00FF00"/></Mask></Mask>)",
         {{80, 0, Green}, {120, 0, Black}, {44, 50, Black}}},
    };
    for (const auto& [scene, probes] : cases) {
        World::Reset();
        Make(scene);
        Shoot();
        for (const auto& [x, y, color] : probes) {
            EXPECT_THAT(At(x, y), IsNear(color)) << scene << " at " << x << ", " << y;
        }
    }
}

TEST_F(RendererTest, ArtIsAsSharpBetweenPixelsAsOnThemAndAtAnySize) {
    const auto root =
        Make(R"(<Image sprite="halves" size="1600 800"><Text text="匣中鸣" color="#00FF00" pos="0 460"/></Image>)");
    Shoot();
    const auto onPixels = shot.pixels;
    EXPECT_EQ(Count(Red), 400 * 400);
    EXPECT_EQ(Count(Blue), 400 * 400);
    root->anchoredPosition = {0.3f, 0};
    Shoot();
    EXPECT_TRUE(shot.pixels == onPixels);
}

TEST_F(RendererTest, DrawingOnlyWhatChangedComesToTheSamePicture) {
    const auto root = Make(R"(<Image sprite="frame" size="1200 700">
        <Image name="Disc" sprite="disc" size="300 300" color="#00FF0080"/>
        <Mask name="Mask" shape="disc" size="200 200" pos="100 100"><Image name="In" sprite="halves" size="400 400"/></Mask>
        <Text name="Text" text="剑" fontSize="90" outline="6" pos="-300 0"/>
    </Image>)");
    const std::function<void()> changes[] = {
        [&] {
            root->At("Disc")->anchoredPosition = {33.3f, -7.7f};
        },
        [&] { root->At("Disc")->BringToFront(); },
        [&] {
            root->At("Disc")->scale = {1.37f, 1.37f};
        },
        [&] { root->At("Mask/In")->scale.x = -1; },
        [&] { root->At("Mask")->anchoredPosition.x = 400; },
        [&] { root->At<Mask>("Mask")->SetEnabled(false); },
        [&] { root->At<Text>("Text")->text = "匣"; },
        [&] { root->SetActive(false); },
    };
    for (const auto& change : changes) {
        const DrawList before = Canvas::DrawScene();
        change();
        Shoot();
        window.Capture(before);
        EXPECT_TRUE(ComesToShow(shot)) << "change " << &change - changes;
    }
}

TEST_F(RendererTest, WhatAnOpaquePanelHidesIsNotPaintedAndTheRestLooksTheSame) {
    // Opaque but for the outer sixth of its border, which is wider than the centre's stretched pixels.
    WriteSvg("panel", R"(data-slice="30 30 30 30")",
             R"(<rect width="100" height="100" fill="#0f0" fill-opacity="0.5"/>)"
             R"(<rect x="5" y="5" width="90" height="90" fill="#00f"/>)");
    const auto root = Make(R"(<Object inset="0">
        <Image sprite="halves" inset="0"/>
        <Image sprite="tile" inset="0" color="#FFFFFF80"/>
        <Image sprite="disc" size="2400 2400" color="#FFFFFF80"/>
        <Image name="Panel" sprite="panel" size="1200 700"><Image name="Disc" sprite="disc" size="60 60"/></Image>
    </Object>)");
    const Ref<Image> panel = root->At<Image>("Panel");
    const Ref<Object> disc = root->At("Panel/Disc");
    struct Case {
        const char* what;
        std::function<void()> before;
        Vec2 to;
        /// Whether the panel hides all that changed; if not, it must at least look the same.
        bool hidden;
    };
    const Case cases[] = {
        {"within it", {}, {100, 50}, true},
        {"on its opaque border", {}, {-550, 0}, true},
        {"on its clear border", {}, {-566, 0}, false},
        {"across its edge", {}, {-600, 0}, false},
        {"under it faded", [&] { panel->color.a = 0.9f; }, {100, 50}, false},
    };
    for (const Case& test : cases) {
        panel->color.a = 1;
        disc->anchoredPosition = {};
        if (test.before) {
            test.before();
        }
        Shoot();
        const DrawList before = Canvas::DrawScene();
        disc->anchoredPosition = test.to;
        Shoot();
        window.Capture(before);
        ASSERT_TRUE(window.Present(Canvas::DrawScene())) << test.what;
        float changed = 0;
        for (const Rect& part : window.Changed()) {
            changed += part.Size().x * part.Size().y;
        }
        // Only the panel and the disc are painted, not the three pictures beneath.
        if (test.hidden) {
            EXPECT_LE(window.PaintedPixels(), 2 * changed) << test.what;
        }
        EXPECT_TRUE(ComesToShow(shot)) << test.what;
    }
}

TEST_F(RendererTest, APrefetchedPictureIsDrawnOnlyOnceItIsShown) {
    const auto root =
        Make(R"(<Object inset="0"><Image name="Halves" sprite="halves" size="400 200" active="false"/></Object>)");
    window.Prefetch(Canvas::DrawAhead(*root->At("Halves")));
    window.Present(Canvas::DrawScene());
    shot = window.Pixels();
    EXPECT_EQ(Count(Black), shot.width * shot.height);

    root->At("Halves")->SetActive(true);
    // A frame waits for new art only a while: on a slow machine the picture comes a few frames later.
    constexpr auto MostWait = std::chrono::seconds(5);
    const auto deadline = std::chrono::steady_clock::now() + MostWait;
    do {
        window.Present(Canvas::DrawScene());
        shot = window.Pixels();
    } while ((At(-100, 0) != Red || At(100, 0) != Blue) && std::chrono::steady_clock::now() < deadline);
    EXPECT_EQ(At(-100, 0), Red);
    EXPECT_EQ(At(100, 0), Blue);
}

TEST_F(RendererTest, WhatAFadeToBlackHidesIsPaintedBeforeTheFadeUncoversIt) {
    WriteSlowRed("slow");
    const auto root = Make(R"(<Object inset="0"><Image name="Slow" sprite="slow" inset="0"/>)"
                           R"(<Image name="Veil" inset="0" solid="true" color="black"/></Object>)");
    window.Present(Canvas::DrawScene());
    shot = window.Pixels();
    EXPECT_EQ(Count(Black), shot.width * shot.height);

    std::this_thread::sleep_for(std::chrono::seconds(2));
    root->At("Veil")->SetActive(false);
    EXPECT_TRUE(window.Present(Canvas::DrawScene()));
    shot = window.Pixels();
    EXPECT_EQ(Count(Red), shot.width * shot.height);
}

TEST_F(RendererTest, AFadesVeilDarkensWhatLiesBeneathAsBlendingItWouldWithoutBeingPaintedOverIt) {
    const std::vector<std::pair<std::string, std::vector<std::tuple<int, int, uint32_t>>>> cases = {
        {R"(<Image sprite="halves" inset="0"/><Image solid="true" size="200 200" color="#00FF0080"/>)",
         {{-400, 0, 0x400000}, {400, 0, 0x000040}, {-50, 0, 0x202000}, {50, 0, 0x002020}}},
        {R"(<Image sprite="halves" inset="0"/><Mask shape="disc" size="400 400"><Image solid="true" inset="-900" color="#00FF00"/></Mask>)",
         {{-300, 0, 0x400000}, {0, 0, 0x004000}, {190, 190, 0x000040}}},
        // Light added to red is capped at red before the veil darkens it.
        {R"(<Image sprite="halves" inset="0"/><Image sprite="halves" size="400 200" additive="true"/>)",
         {{-100, 0, 0x400000}, {100, 0, 0x000040}, {-300, 0, 0x400000}}},
    };
    const float screen = 960 * 540;
    for (const auto& [scene, probes] : cases) {
        World::Reset();
        Make(fmt::format(R"(<Object inset="0">{}<Image inset="0" solid="true" color="#000000C0"/></Object>)", scene));
        Shoot();
        for (const auto& [x, y, color] : probes) {
            EXPECT_THAT(At(x, y), IsNear(color)) << scene << " at " << x << ", " << y;
        }
        // The window once, and what lies over the picture beneath, rather than the veil over all of it again.
        EXPECT_LT(window.PaintedPixels(), 1.5f * screen) << scene;
    }
}

// A screen made hidden long before it shows keeps its art however much else is drawn in between.
TEST_F(RendererTest, HeldArtIsReadyWithoutPaintingWhenItIsShownAfterScreensOfOtherArt) {
    WriteSlowRed("slow");
    // More screenfuls than the art kept for the window.
    constexpr int Screens = 10;
    constexpr int FramesEach = 40;
    std::string scene = R"(<Object inset="0"><Image name="Held" sprite="slow" inset="0" active="false"/>)";
    for (int screen = 0; screen < Screens; ++screen) {
        WriteSvg(fmt::format("screen{}", screen), "",
                 fmt::format(R"(<rect width="100" height="100" fill="#{:06X}"/>)", screen + 1));
        scene += fmt::format(R"(<Image name="S{0}" sprite="screen{0}" inset="0" active="false"/>)", screen);
    }
    const auto root = Make(scene + R"(<Image name="Dot" sprite="disc" size="20 20"/></Object>)");
    // Painted once, however busy the machine, and then hidden and held.
    root->At("Held")->SetActive(true);
    Shoot();
    ASSERT_EQ(At(-400, 200), Red);
    root->At("Held")->SetActive(false);
    Canvas::Hold(*root->At("Held"));

    for (int screen = 0; screen < Screens; ++screen) {
        root->At(fmt::format("S{}", screen))->SetActive(true);
        for (int frame = 0; frame < FramesEach; ++frame) {
            root->At("Dot")->anchoredPosition.x = static_cast<float>(frame % 2);
            window.Present(Canvas::DrawScene(), Canvas::Held());
        }
        root->At(fmt::format("S{}", screen))->SetActive(false);
    }

    root->At("Held")->SetActive(true);
    root->At("Dot")->SetActive(false);
    EXPECT_TRUE(window.Present(Canvas::DrawScene(), Canvas::Held()));
    shot = window.Pixels();
    EXPECT_EQ(Count(Red), shot.width * shot.height);
    EXPECT_THAT(Canvas::Held(), testing::IsEmpty());
}

TEST_F(RendererTest, OnlyThePartsThatChangedAreShownAgain) {
    const auto image = Make(R"(<Image sprite="disc" size="40 40"/>)");
    Shoot();  // Waits for the art, however busy the machine: what follows draws again only what moved.
    EXPECT_FALSE(window.Present(Canvas::DrawScene()));
    EXPECT_THAT(window.Changed(), testing::IsEmpty());

    image->anchoredPosition.x = 200;
    EXPECT_TRUE(window.Present(Canvas::DrawScene()));
    float area = 0;
    Rect reach = window.Changed().at(0);
    for (const Rect& part : window.Changed()) {
        area += part.Size().x * part.Size().y;
        reach = {{std::min(reach.min.x, part.min.x), std::min(reach.min.y, part.min.y)},
                 {std::max(reach.max.x, part.max.x), std::max(reach.max.y, part.max.y)}};
    }
    // Two canvas units to a pixel: the disc went from 470..490 to 570..590 across, 260..280 down.
    EXPECT_LT(area, 960 * 540 / 50);
    EXPECT_LE(reach.min.x, 470);
    EXPECT_GE(reach.max.x, 590);
    EXPECT_LE(reach.min.y, 260);
    EXPECT_GE(reach.max.y, 280);
}

// Each target keeps its own clip: drawing a mask over a part that the window was just clipped to must clip the mask's
// layer to that part of the layer, not to where the same rectangle lay in the window.
TEST_F(RendererTest, AMaskRedrawnInAPartOfTheWindowIsDrawnAsAWholeFrameDrawsIt) {
    const auto root =
        Make(R"(<Image solid="true" inset="0" color="#00FF00">)"
             R"(<Mask name="Lens" shape="disc" size="300 300" pos="400 250"><Image sprite="halves" inset="-1000"/>)"
             R"(<Image name="Dot" sprite="disc" size="40 40" pos="-60 50"/></Mask></Image>)");
    Shoot();
    window.Present(Canvas::DrawScene());
    for (const float x : {-40.f, -20.f, 0.f, 20.f}) {
        root->At("Lens/Dot")->anchoredPosition.x = x;
        ASSERT_TRUE(window.Present(Canvas::DrawScene()));
        ASSERT_FALSE(window.Changed().empty()) << "a part of the window, not all of it";
        const Desktop::Bitmap shown = window.Pixels();
        Shoot();
        EXPECT_EQ(shown.pixels, shot.pixels) << "with the dot at " << x;
    }
}

TEST_F(RendererTest, AnUnchangedPictureIsNotDrawnAgain) {
    const auto image = Make(R"(<Image sprite="disc"/>)");
    Shoot();
    EXPECT_FALSE(window.Present(Canvas::DrawScene()));
    image->anchoredPosition.x = 10;
    EXPECT_TRUE(window.Present(Canvas::DrawScene()));
    EXPECT_FALSE(window.Present(Canvas::DrawScene()));

    // A fifth of a pixel leaves it on the same whole pixels; the window must then show what a new picture would.
    image->anchoredPosition.x = 10.4f;
    EXPECT_FALSE(window.Present(Canvas::DrawScene()));
    const Desktop::Bitmap kept = window.Pixels();
    Shoot();
    EXPECT_EQ(kept.pixels, shot.pixels);
    image->anchoredPosition.x = 12;
    EXPECT_TRUE(window.Present(Canvas::DrawScene()));
}

TEST_F(RendererTest, AChangeThatComesBackIsShownWithoutPaintingAndLooksAsWhenItWasPainted) {
    const auto root = Make(R"(<Image sprite="frame" size="1200 700">
        <Image name="Disc" sprite="disc" size="60 60" pos="-400 0"/>
        <Image name="Glow" sprite="disc" size="100 100" additive="true" color="#FF0000"/>
    </Image>)");
    Shoot();
    const auto glow = root->At<Image>("Glow");
    // A glow that rises and falls, as the settings button's does.
    constexpr float Steps[] = {0.2f, 0.5f, 0.8f, 0.5f};
    std::map<float, Desktop::Bitmap> firstShown;
    int unpainted = 0;
    for (int cycle = 0; cycle < 4; ++cycle) {
        for (const float alpha : Steps) {
            glow->color.a = alpha;
            ASSERT_TRUE(window.Present(Canvas::DrawScene()));
            unpainted += window.PaintedPixels() == 0 ? 1 : 0;
            shot = window.Pixels();
            if (const auto [first, fresh] = firstShown.try_emplace(alpha, shot); !fresh) {
                EXPECT_EQ(first->second.pixels, shot.pixels) << "cycle " << cycle << ", alpha " << alpha;
            }
        }
    }
    EXPECT_GT(unpainted, 0);

    // What was shown without painting is painted with the next change, wherever that is.
    root->At("Disc")->anchoredPosition.x = -300;
    ASSERT_TRUE(window.Present(Canvas::DrawScene()));
    const Desktop::Bitmap shown = window.Pixels();
    Shoot();
    EXPECT_EQ(shown.pixels, shot.pixels);
}

TEST_F(RendererTest, ATurnMoveOrGrowthIsDrawnOnceACornerHasGoneHalfAPixelFromWhereItWasDrawn) {
    // Two canvas units to a pixel: the long bar's ends are 200 pixels from its centre, the short one's 20.
    const auto root = Make(R"(<Object inset="0">
        <Image name="Long" sprite="halves" size="800 20" rotation="10" pos="0 200"/>
        <Image name="Short" sprite="halves" size="80 20" rotation="10" pos="0 -200"/>
    </Object>)");
    const Ref<Object> bars[] = {root->At("Long"), root->At("Short")};
    Shoot();
    const auto present = [&](const std::function<void(Object&)>& change) {
        for (const Ref<Object>& bar : bars) {
            change(*bar);
        }
        return window.Present(Canvas::DrawScene());
    };
    const auto reaches = [&](float y) {
        return std::ranges::any_of(window.Changed(),
                                   [y](const Rect& part) { return part.min.y <= y && y <= part.max.y; });
    };
    // Each step takes the long bar's ends a third of a pixel, or a fifth; the short one's go a tenth as far.
    constexpr float Third = 0.3f / 200 * 180 / std::numbers::pi_v<float>;
    EXPECT_FALSE(present([](Object& bar) { bar.rotation += Third; }));
    // Compared with where it was drawn, not with the last frame: the turns add up.
    EXPECT_TRUE(present([](Object& bar) { bar.rotation += Third; }));
    EXPECT_TRUE(reaches(170)) << "the long bar, on the window's upper half";
    EXPECT_FALSE(reaches(370)) << "the short bar";
    EXPECT_FALSE(present([](Object& bar) { bar.anchoredPosition.x += 0.8f; }));
    EXPECT_TRUE(present([](Object& bar) { bar.anchoredPosition.x += 0.4f; }));
    EXPECT_TRUE(reaches(370)) << "moved as far as the long one";
    EXPECT_FALSE(present([](Object& bar) { bar.scale.x *= 1.0015f; }));
    EXPECT_TRUE(present([](Object& bar) { bar.scale.x *= 1.0015f; }));
}

TEST_F(RendererTest, WhatIsNotDrawnAgainIsShownWhereItWasDrawnWhateverIsPaintedOverIt) {
    const auto bar = Make(R"(<Image sprite="halves" size="800 20" rotation="10"/>)");
    Shoot();
    const float drawn = bar->rotation;
    bar->rotation += 0.08f;
    ASSERT_FALSE(window.Present(Canvas::DrawScene()));
    // On the bar, three quarters of the way to its right end: the part of it that the disc's change repaints must
    // meet the rest of it.
    Make(R"(<Image sprite="disc" size="60 60" pos="300 53"/>)");
    ASSERT_TRUE(window.Present(Canvas::DrawScene()));
    const Desktop::Bitmap shown = window.Pixels();
    bar->rotation = drawn;
    Shoot();
    EXPECT_EQ(shown.pixels, shot.pixels);
}

TEST_F(RendererTest, WhatTurnsWithALargerPictureIsDrawnWithItWhenThatIsDrawnAgain) {
    // A scroll whose title turns with it, as the main page's does; the title's corners move a quarter as far.
    const auto scroll = Make(R"(<Image sprite="frame" size="800 800" rotation="2">
        <Image sprite="halves" size="80 80" pos="0 -100"/>
    </Image>)");
    Shoot();
    // Its corners go 0.15 pixel a step: it is drawn again at the fourth and the eighth.
    for (int step = 0; step < 8; ++step) {
        scroll->rotation += 0.03f;
        window.Present(Canvas::DrawScene());
    }
    const Desktop::Bitmap shown = window.Pixels();
    Shoot();
    EXPECT_EQ(shown.pixels, shot.pixels);
}

// A scene that shakes, or a list that scrolls, is kept as a layer: moving it copies what shows and paints what comes
// into view, and the window shows what drawing it all again would show.
TEST_F(RendererTest, ALayerThatMovesIsCopiedAndLooksAsWhenDrawnWhole) {
    const auto root = Make(R"(<Object inset="0">
        <Object name="Scene" inset="0">
            <Image sprite="halves" size="2000 1200"/>
            <Image sprite="tile" inset="0" color="#FFFFFF80"/>
            <Image sprite="disc" size="500 500" rotation="30" color="#00FF00C0"/>
            <Mask shape="disc" size="300 300" pos="500 200"><Image sprite="frame" size="400 400"/></Mask>
            <Text text="匣中鸣" fontSize="90" outline="6" pos="-400 -300"/>
            <Image name="Glow" sprite="disc" size="100 100" pos="300 -300" additive="true" color="#FF0000"/>
        </Object>
        <Image sprite="disc" size="200 200" pos="-600 300" color="#0000FF80"/>
    </Object>)");
    const Ref<Object> scene = root->At("Scene");
    scene->layer = true;
    Shoot();
    const float pixels = static_cast<float>(shot.width * shot.height);
    // Two canvas units to a pixel; the last is not on whole pixels, and is drawn on the nearest.
    const Vec2 moves[] = {{6, -4}, {-16, 10}, {0, 0}, {7, 3}};
    for (const Vec2 move : moves) {
        scene->anchoredPosition = move;
        ASSERT_TRUE(window.Present(Canvas::DrawScene()));
        // A copy of the window, the strip that came into view and the picture over the layer.
        EXPECT_LT(window.PaintedPixels(), 1.2f * pixels) << move.x << ", " << move.y;
        const Desktop::Bitmap shown = window.Pixels();
        Shoot();
        EXPECT_EQ(shown.pixels, shot.pixels) << move.x << ", " << move.y;
    }
    // What changes within the layer is painted there, and only there.
    root->At<Image>("Scene/Glow")->color.a = 0.5f;
    ASSERT_TRUE(window.Present(Canvas::DrawScene()));
    EXPECT_LT(window.PaintedPixels(), 0.2f * pixels);
    const Desktop::Bitmap shown = window.Pixels();
    Shoot();
    EXPECT_EQ(shown.pixels, shot.pixels);

    // As the scene looks when it is not a layer, moved by as many whole pixels, but for the rounding of a turned
    // picture's edge.
    scene->anchoredPosition = moves[0];
    Shoot();
    const Desktop::Bitmap layered = shot;
    scene->layer = false;
    Shoot();
    for (size_t index = 0; index < shot.pixels.size(); ++index) {
        ASSERT_THAT(layered.pixels[index], IsNear(shot.pixels[index] & 0xFFFFFF))
            << index % shot.width << ", " << index / shot.width;
    }
}

// A list that scrolls under its viewport's clip, further than the viewport is long. Each row is a card of a few
// pictures over each other, as the sword picker's are.
TEST_F(RendererTest, AListKeptAsALayerPaintsOnlyWhatScrollsIntoView) {
    std::string rows;
    for (int row = 0; row < 30; ++row) {
        rows += fmt::format(R"(<Image sprite="frame" size="600 100" pos="0 {}">)"
                            R"(<Image sprite="halves" size="500 80" color="#FFFFFFC0"/>)"
                            R"(<Text text="{}" fontSize="60" outline="4"/></Image>)",
                            -100 * row, row);
    }
    const auto root = Make(R"(<Image sprite="halves" inset="0"><Image sprite="tile" inset="0" color="#FFFFFF80"/>
        <Object name="View" size="600 400" clip="true"><Object name="Rows" size="600 400">)" +
                           rows + R"(</Object></Object></Image>)");
    const Ref<Object> list = root->At("View/Rows");
    list->layer = true;
    Shoot();
    constexpr float Viewport = 300 * 200;
    for (int step = 1; step <= 24; ++step) {
        list->anchoredPosition.y = 50.f * static_cast<float>(step);
        ASSERT_TRUE(window.Present(Canvas::DrawScene()));
        // A copy of what lies under the list, which does not move, one of the list, and the strip that came into
        // view.
        EXPECT_LT(window.PaintedPixels(), 2.5f * Viewport) << "step " << step;
        const Desktop::Bitmap shown = window.Pixels();
        Shoot();
        EXPECT_EQ(shown.pixels, shot.pixels) << "step " << step;
    }
}

// A row that a list fills out of sight has its art painted there, without holding up the frames; it shows whole, not
// fading in, as soon as it scrolls into view.
TEST_F(RendererTest, ArtOutOfSightInALayerIsPaintedAheadAndShowsWholeAsItScrollsIn) {
    WriteSlowRed("slow");
    const auto root = Make(R"(<Object inset="0"><Object name="View" size="600 400" clip="true">
        <Object name="Rows" size="600 400">
            <Image sprite="halves" size="600 400"/>
            <Image sprite="slow" size="600 400" pos="0 -800"/>
        </Object>
    </Object></Object>)");
    const Ref<Object> list = root->At("View/Rows");
    list->layer = true;
    window.Present(Canvas::DrawScene());
    std::this_thread::sleep_for(std::chrono::seconds(2));

    list->anchoredPosition.y = 800;
    ASSERT_TRUE(window.Present(Canvas::DrawScene()));
    shot = window.Pixels();
    EXPECT_EQ(At(-100, 50), Red);
    EXPECT_EQ(At(100, -50), Red);
}

// The main page sways under the sword picker's opaque panel: none of that is drawn, and once the panel goes the page
// shows as it stands.
TEST_F(RendererTest, WhatMovesWhollyUnderAnOpaquePanelIsNotDrawn) {
    const auto root = Make(R"(<Object inset="0">
        <Image name="Under" sprite="disc" size="200 200"/>
        <Image name="Panel" sprite="halves" size="800 600"/>
    </Object>)");
    Shoot();
    const Ref<Object> under = root->At("Under");
    for (const float x : {30.f, 60.f, 90.f}) {
        under->anchoredPosition.x = x;
        EXPECT_FALSE(window.Present(Canvas::DrawScene())) << x;
    }
    // Partly out from under it, it is drawn where it shows: right of the panel, which ends 200 pixels right of the
    // window's middle.
    under->anchoredPosition.x = 400;
    EXPECT_TRUE(window.Present(Canvas::DrawScene()));
    for (const Rect& part : window.Changed()) {
        EXPECT_GE(part.min.x, 480 + 200 - 1);
    }
    root->At("Panel")->SetActive(false);
    ASSERT_TRUE(window.Present(Canvas::DrawScene()));
    const Desktop::Bitmap shown = window.Pixels();
    Shoot();
    EXPECT_EQ(shown.pixels, shot.pixels);
}

// The main page's portrait breathes behind the sword picker, which leaves a strip of it above the panel and one below:
// only those are drawn again, not all that the panel hides between them.
TEST_F(RendererTest, WhatMovesUnderAnOpaquePanelIsDrawnOnlyWhereItShowsRoundIt) {
    struct Case {
        const char* what;
        Vec2 size;
        Vec2 move;
        /// In pixels, of the parts that show.
        float shows;
    };
    // The panel is 400 × 300 pixels; the picture sticks out by 50 pixels at two sides, and moves by one.
    const Case cases[] = {
        {"above and below", {200, 800}, {2, 0}, 2 * 101 * 50},
        {"left and right", {1000, 200}, {0, 2}, 2 * 50 * 101},
    };
    const auto root = Make(R"(<Object inset="0">
        <Image name="Under" sprite="disc"/>
        <Image sprite="halves" size="800 600"/>
    </Object>)");
    const Ref<Object> under = root->At("Under");
    for (const Case& test : cases) {
        under->sizeDelta = test.size;
        under->anchoredPosition = {};
        Shoot();
        under->anchoredPosition = test.move;
        ASSERT_TRUE(window.Present(Canvas::DrawScene())) << test.what;
        ASSERT_FALSE(window.Changed().empty()) << test.what;
        float changed = 0;
        for (const Rect& part : window.Changed()) {
            changed += part.Area();
        }
        EXPECT_LT(changed, 1.5f * test.shows) << test.what;
        const Desktop::Bitmap shown = window.Pixels();
        Shoot();
        EXPECT_EQ(shown.pixels, shot.pixels) << test.what;
    }
}
