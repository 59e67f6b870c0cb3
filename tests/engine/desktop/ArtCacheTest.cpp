#include <chrono>
#include <thread>

#include "engine/desktop/ArtCache.h"
#include "engine/desktop/DesktopTest.h"
#include "engine/desktop/Reclaimer.h"

using namespace Engine;

class ArtCacheTest : public DesktopTest {
protected:
    ArtCacheTest() { WriteSvg("disc", "", R"(<circle cx="50" cy="50" r="50" fill="#fff"/>)"); }
};

// Pictures of many sizes come and go; the holes that they leave in the heap must not stay resident.
TEST_F(ArtCacheTest, MemoryIsGivenBackWhenAScreenfulOfArtIsLetGo) {
    constexpr int Screens = 10;
    std::string scene = R"(<Object inset="0">)";
    for (int screen = 0; screen < Screens; ++screen) {
        WriteSvg(fmt::format("screen{}", screen), "",
                 fmt::format(R"(<rect width="100" height="100" fill="#{:06X}"/>)", screen + 1));
        scene += fmt::format(R"(<Image name="S{0}" sprite="screen{0}" size="1920 1080" active="false"/>)", screen);
    }
    const auto root = Make(scene + R"(<Image name="Dot" sprite="disc" size="20 20"/></Object>)");
    auto& reclaimer = Desktop::Reclaimer::Shared();
    const auto roundsAfter = [&](int frames) {
        auto& dot = root->At("Dot")->anchoredPosition.x;
        for (int frame = 0; frame < frames; ++frame) {
            dot = static_cast<float>(frame % 2);
            window.Present(Canvas::DrawScene());
        }
        const int before = reclaimer.Rounds();
        for (int tries = 0; tries < 100 && reclaimer.Rounds() == before; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return reclaimer.Rounds();
    };

    // A moving dot lets go of nothing, however long it moves.
    Shoot();
    const int still = roundsAfter(0);
    EXPECT_EQ(roundsAfter(60), still);

    // Screen after screen, more than the cache keeps: the oldest go.
    for (int screen = 0; screen < Screens; ++screen) {
        root->At(fmt::format("S{}", screen))->SetActive(true);
        Shoot();
        ASSERT_EQ(At(-400, 0), static_cast<uint32_t>(screen + 1));
        root->At(fmt::format("S{}", screen))->SetActive(false);
    }
    EXPECT_GT(roundsAfter(30), still);
}

// A new screen's art comes within a few frames, on top of the last screen's: the oldest go as soon as the two together
// are over the budget, so that the peak is no higher than the budget.
TEST_F(ArtCacheTest, NewArtLetsTheOldGoAtOnceWhenTogetherTheyAreOverTheBudget) {
    constexpr Vec2 Screen{100, 100};
    HiddenCompositor target(Screen);
    Desktop::ArtCache cache(target.compositor);
    // Fewer frames than there are between two rounds of eviction.
    constexpr int Screens = 12;
    for (int screen = 0; screen < Screens; ++screen) {
        const std::string name = fmt::format("full{}", screen);
        WriteSvg(name, "", R"(<rect width="100" height="100" fill="#fff"/>)");
        cache.BeginFrame(Desktop::FrameKind::Still, Screen);
        cache.Picture(Sprite::Load(name), "", {.extent = Screen});
        cache.Collect();
        cache.EndFrame();
        EXPECT_LE(cache.Pixels(), Desktop::ArtCache::KeptScreenfuls * Screen.x * Screen.y) << "screen " << screen;
    }
    EXPECT_GT(cache.Pixels(), 0);
}

TEST_F(ArtCacheTest, ABrokenPictureIsOneFault) {
    WriteSvg("broken", "", "<g>");
    Make(R"(<Image sprite="broken"/>)");
    Shoot();
    Shoot();
    EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("broken")));
}

// A row that a list fills out of sight asks for its art ahead. If that is still being painted when the row scrolls into
// view, the frame that first shows it waits for it as for new art, rather than letting it fade in late.
TEST_F(ArtCacheTest, ArtAskedForAheadIsWaitedForByTheFirstFrameThatShowsIt) {
    constexpr Vec2 Screen{100, 100};
    HiddenCompositor target(Screen);
    Desktop::ArtCache cache(target.compositor);
    const Sprite disc = Sprite::Load("disc");
    constexpr Vec2 Extent{50, 50};
    cache.BeginFrame(Desktop::FrameKind::Live, Screen);
    cache.Picture(disc, "", {.extent = Extent, .ahead = true});
    cache.Collect();
    cache.EndFrame();

    cache.BeginFrame(Desktop::FrameKind::Live, Screen);
    Desktop::ArtCache::Choice shown = cache.Picture(disc, "", {.extent = Extent});
    const auto asked = std::chrono::steady_clock::now();
    cache.Collect();
    const auto waited = std::chrono::steady_clock::now() - asked;
    cache.Substitute(shown);
    // A frame waits a while for new art, not for ever: on a slow machine the picture may still miss it, but only once
    // the frame has waited all that while.
    constexpr auto LeastPatience = std::chrono::milliseconds(15);
    if (waited < LeastPatience) {
        ASSERT_NE(shown.raster, nullptr);
        EXPECT_TRUE(shown.raster->surface);
        EXPECT_EQ(shown.artwork->opacity, 1);
    }
    cache.EndFrame();
}
