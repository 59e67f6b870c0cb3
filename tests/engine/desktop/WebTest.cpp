/*
 * Runs HTTP requests, the handling of addresses and a web view against a server on this machine. A
 * test registers replies by path, starts a request or loads a page, and then has to keep things
 * running itself, through RunUntil or a loop of frames, until the result is in. The view's tests
 * judge a page by the colour at a few points, so they take a new picture with Shoot before they
 * read a pixel with At.
 */
#include <SDL_image.h>

#include "engine/desktop/CurlTransport.h"
#include "engine/desktop/DesktopTest.h"
#include "engine/desktop/Handle.h"
#include "engine/desktop/LateLibrary.h"
#include "engine/services/Address.h"
#include "engine/services/Folders.h"
#include "engine/services/Log.h"
#include "engine/widgets/WebView.h"
#include "support/LoopbackServer.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

// A request must not be done when it is handed over, even one that is bound to fail. The step
// given to RunUntil is empty because these requests go through Http; a test that makes a transport
// of its own polls it in that step. If the wait fails, the request is still returned, unfinished.
std::shared_ptr<HttpRequest> Finished(std::shared_ptr<HttpRequest> request) {
    EXPECT_FALSE(request->done);
    EXPECT_TRUE(LoopbackServer::RunUntil([&] { return request->done; }, [] {}));
    return request;
}

std::filesystem::path Logo() {
    return Folders::Data() / "baked" / "loginbg.jpg";
}

}  // namespace

TEST(Transport, PostsFormsAndReportsFailures) {
    LoopbackServer server;
    // Sends one field back as the reply. Its name has a space and Chinese characters, and its
    // value has the separators of a form, so it comes back whole only if both are encoded and
    // decoded.
    server.On("/echo", [](const auto& request) { return LoopbackServer::Reply{request.Field("名 字")}; });
    server.On("/refuse", LoopbackServer::Reply{"why", 500});

    EXPECT_EQ(Finished(Http::Post(server.Url("/echo"), {{"a", ""}, {"名 字", "a&b=c+%"}}))->body, "a&b=c+%");
    const auto refused = Finished(Http::Get(server.Url("/refuse")));
    EXPECT_THAT(refused->error, HasSubstr("500"));
    // A reply with an error status keeps its body beside the error.
    EXPECT_EQ(refused->body, "why");
    for (const std::string& address : {std::string(LoopbackServer::RefusedUrl), "file://" + Logo().string()}) {
        const auto failed = Finished(Http::Get(address));
        EXPECT_NE(failed->error, "");
        EXPECT_EQ(failed->body.size(), 0u);
    }
}

TEST(Transport, RefusesAReplyBeyondItsLimitAsSoonAsTheLimitIsKnown) {
    using namespace std::chrono_literals;
    LoopbackServer server;
    const std::string body(100'000, 'x');
    // A hundred bytes every 100 ms: a reply read up to its limit would outlast the deadline.
    server.On("/announced", LoopbackServer::Reply{.body = body, .piece = 100, .pause = 100ms});
    // Without an announced length, the limit can be found broken only by counting what arrives.
    // There is no pause here, so the count passes 1000 well before the deadline.
    server.On("/unannounced", LoopbackServer::Reply{.body = body, .piece = 100, .chunked = true});
    const auto transport = Desktop::MakeCurlTransport(1000);
    for (const char* path : {"/announced", "/unannounced"}) {
        // Reading 1000 bytes of the announced reply would take about a second, twice the deadline,
        // so only a refusal on the announced length gives the error expected below.
        const auto request =
            std::make_shared<HttpRequest>(HttpRequest{.url = server.Url(path), .limits = {.deadline = 500ms}});
        transport->Start(request);
        ASSERT_TRUE(LoopbackServer::RunUntil([&] { return request->done; }, [&] { transport->Poll(1); }));
        EXPECT_THAT(request->error, HasSubstr("larger than 1000")) << path;
    }
}

// libcurl is opened with the first request. Where it cannot be, every request fails at once, with one warning for all;
// where it can again, requests go through.
TEST(Transport, WithoutTheNetworkLibraryEveryRequestFailsWithOneWarning) {
    LoopbackServer server;
    server.On("/page", LoopbackServer::Reply{"here"});
    const auto fetch = [&server](HttpTransport& transport) {
        const auto request = std::make_shared<HttpRequest>(HttpRequest{.url = server.Url("/page")});
        transport.Start(request);
        EXPECT_TRUE(LoopbackServer::RunUntil([&] { return request->done; }, [&] { transport.Poll(1); }));
        return request;
    };
    {
        const Log::Capture log;
        // Refusal is switched on before the transport exists, so that its first request already
        // meets it, and off again before the last fetch, which uses a new transport.
        Desktop::LateFiles::Refuse(true);
        const auto transport = Desktop::MakeCurlTransport();
        // Two requests are needed to tell one warning for all from one warning for each.
        for (int request = 0; request < 2; ++request) {
            EXPECT_EQ(fetch(*transport)->error, "the network library cannot be loaded");
        }
        Desktop::LateFiles::Refuse(false);
        const std::string warning = "Nothing can be fetched from the network";
        const size_t first = log.text.find(warning);
        EXPECT_NE(first, std::string::npos);
        EXPECT_EQ(log.text.find(warning, first + 1), std::string::npos) << log.text;
    }
    EXPECT_EQ(fetch(*Desktop::MakeCurlTransport())->body, "here");
}

TEST(Transport, ARequestThatTricklesEndsAtItsDeadlineOrWhenItIsTooSlow) {
    using namespace std::chrono_literals;
    LoopbackServer server;
    // Two kilobytes every 50 ms: never stalled, but two and a half seconds in all.
    server.On("/trickle", LoopbackServer::Reply{.body = std::string(100'000, 'x'), .piece = 2000, .pause = 50ms});
    // The server sends 2000 bytes every 50 ms, 40,000 a second. The first case meets its deadline
    // after one second; the second has a minute, but falls short of 100,000 bytes a second over
    // its window of one second.
    const std::pair<HttpLimits, std::chrono::milliseconds> cases[] = {
        {{.deadline = 1s}, 1s},
        {{.deadline = 1min, .slowestRate = 100'000, .window = 1s}, 1s},
    };
    for (const auto& [limits, expected] : cases) {
        const auto start = std::chrono::steady_clock::now();
        const auto request = Finished(Http::Get(server.Url("/trickle"), limits));
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_TRUE(request->FailedInTransport()) << request->error;
        // Only the lower bound is measured, with 100 ms of slack. That the request failed already
        // shows that it ended before the whole reply had come.
        EXPECT_GT(took, expected - 100ms) << "it ends at its limit, not before";
    }
    EXPECT_EQ(Finished(Http::Get(server.Url("/trickle"), {.deadline = 1min}))->body.size(), 100'000u)
        << "a slow reply within its limits arrives whole";
}

TEST(Address, OnlyTheWebIsOpened) {
    // This backend accepts whatever it is given, so a false result below comes from Address::Open
    // itself.
    struct Browser : Backend {
        bool OpenBrowser(const std::string&) override { return true; }
    };
    Backend::Install(std::make_unique<Browser>());
    EXPECT_TRUE(Address::Open("HTTPS://example.org/a?b=$(c)"));
    // In turn: a scheme other than the web's, something that reads as a command line option, no
    // host, a space, and a line break.
    for (const char* address : {"file:///etc/passwd", "--help", "https://", "http://a b", "http://a\nb"}) {
        EXPECT_FALSE(Address::Open(address)) << address;
    }
    Backend::Install({});
}

TEST(Address, LinksAreResolvedFromTheirPage) {
    // The slash in the page's query is no part of its path: "c" replaces the "b" of /a/b and does
    // not follow "q=/". The colon in "/c:d" makes no scheme, "//g/c" takes over only the scheme,
    // and "?r" keeps the whole path.
    for (const auto& [link, address] : std::map<std::string, std::string>{{"c", "http://h/a/c"},
                                                                          {"/c:d", "http://h/c:d"},
                                                                          {"//g/c", "http://g/c"},
                                                                          {"?r", "http://h/a/b?r"},
                                                                          {"game://x", "game://x"}}) {
        EXPECT_EQ(Address::Resolve("http://h/a/b?q=/1", link), address);
    }
    EXPECT_EQ(Address::Resolve("http://h", "c"), "http://h/c");
}

class WebViewTest : public DesktopTest {
protected:
    /// A link that fills the view, and half as much again.
    static std::string Link(const std::string& target, const std::string& color) {
        return fmt::format(R"(<a href="{}" style="display: block; height: 300px; background: {}">公告</a>)", target,
                           color);
    }

    // The assertion leaves only this method: if the page is still loading when the wait ends, no
    // picture is taken and the test goes on with the old one.
    void Finish() {
        ASSERT_TRUE(LoopbackServer::RunUntil([this] { return !view->Loading(); }, [] { Frames(); }));
        Shoot();
    }

    // Declared before the view, so that it is destroyed after the view's reference is released.
    LoopbackServer server;
    Ref<WebView> view = Make(R"(<WebView size="800 400"/>)")->Get<WebView>();
};

TEST_F(WebViewTest, FollowsLinksThroughItsHistory) {
    server.On("/news/one", LoopbackServer::Reply{Link("two", "#f00")});
    server.On("/news/two", LoopbackServer::Reply{Link("missing", "#00f")});
    std::string failed;
    view->onLoadFailed.Add(view.Pointer(), [&](const std::string& address) { failed = address; });
    view->Load(server.Url("/news/one"));
    Finish();
    EXPECT_EQ(At(0, 0), Red);
    Tap({});
    Finish();
    EXPECT_EQ(At(0, 0), Blue);
    view->GoBack();
    Finish();
    EXPECT_EQ(At(0, 0), Red);
    view->GoForward();
    Finish();
    // The view is on page two again, whose link leads to a path that the server has no reply for.
    // The failure is reported with the full address, and page two stays on show.
    Tap({});
    Finish();
    EXPECT_EQ(failed, server.Url("/news/missing"));
    EXPECT_EQ(At(0, 0), Blue);

    view->Hide();
    Shoot();
    EXPECT_EQ(At(0, 0), Black);
}

TEST_F(WebViewTest, AReplyWithNothingToShowIsAPageThatDidNotLoad) {
    std::vector<std::string> failed;
    view->onLoadFailed.Add(view.Pointer(), [&](const std::string& address) { failed.push_back(address); });
    const std::vector<std::string> blanks = {"", "null", " \r\n null\n", "\n\t "};
    for (size_t i = 0; i < blanks.size(); ++i) {
        server.On(fmt::format("/blank{}", i), LoopbackServer::Reply{blanks[i]});
        view->Load(server.Url(fmt::format("/blank{}", i)));
        Finish();
        // The count rises by exactly one for each blank page, so a failure reported twice would
        // show as well.
        EXPECT_EQ(failed.size(), i + 1) << "\"" << blanks[i] << "\"";
    }
    // It begins with "null" but is a word of its own, so it counts as a page and the number of
    // failures stays at four.
    server.On("/word", LoopbackServer::Reply{"nullify"});
    view->Load(server.Url("/word"));
    Finish();
    EXPECT_EQ(failed.size(), blanks.size());
}

TEST_F(WebViewTest, AScrolledPageSendsTheMessageUnderThePointer) {
    std::vector<WebView::Message> messages;
    view->onMessage = [&](const WebView::Message& message) { messages.push_back(message); };
    view->LoadHtml(Link("game://First", "#f00") + Link("game://URL?href=a.org%2Fb&amp;n=1", "#00f"));
    // The pointer is put over the view before the wheel turns, and stays there while the second
    // link scrolls under it.
    Input::MovePointer({});
    Input::Wheel(-100);
    Shoot();
    EXPECT_EQ(At(0, 0), Blue);
    Tap({});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].path, "URL");
    // The HTML parser turns "&amp;amp;" into "&", which parts the two arguments, and "%2F" is
    // decoded to a slash within the first.
    EXPECT_EQ(messages[0].arguments, (std::map<std::string, std::string>{{"href", "a.org/b"}, {"n", "1"}}));
}

TEST_F(WebViewTest, InsetsPlaceThePageOnTheScreen) {
    view->LoadHtml(R"(<body style="margin: 0"><div style="height: 2000px; background: #f00"></div>)");
    Shoot();
    EXPECT_EQ(At(200, 0), Red);
    // The screen is as large as the canvas: the page covers the left half of the view.
    view->SetInsets(340, 560, 340, 960);
    Frames();
    Shoot();
    EXPECT_EQ(At(-390, 190), Red);
    EXPECT_EQ(At(-10, -190), Red);
    EXPECT_EQ(At(10, 0), Black);
    EXPECT_EQ(At(200, 0), Black);
}

TEST_F(WebViewTest, PicturesComeFromTheWebAndNeverFromFiles) {
    const auto show = [this](const std::string& source) {
        view->LoadHtml(fmt::format(R"(<img src="{}" width="300" height="190">)", source));
    };
    // Takes a new picture at each call, so that it can serve as the condition of a wait.
    const auto shown = [this] {
        Shoot();
        return At(0, 0) != Black;
    };
    server.On("/logo.jpg", LoopbackServer::Reply{Files::ReadFile(Logo())});
    show(server.Url("/logo.jpg"));
    EXPECT_TRUE(LoopbackServer::RunUntil(shown, [] { Frames(); }));
    for (const std::string& source : {Logo().string(), "file://" + Logo().string()}) {
        show(source);
        // A picture that must not appear gives nothing to wait for, so it gets ten frames in which
        // it could.
        for (int frame = 0; frame < 10; ++frame) {
            Http::Poll(1);
            Frames();
        }
        EXPECT_FALSE(shown());
    }
}

namespace {

/// `depth` blocks, each inside the one before, on a red one.
std::string Nested(int depth) {
    // The red block shows whether the page was laid out. No block is closed, so the depth is
    // `depth` + 1: Nested(99) opens 100.
    std::string html = R"(<div style="height: 500px; background: #f00">)";
    for (int level = 0; level < depth; ++level) {
        html += "<div>";
    }
    return html + "公告";
}

/// A red picture in the given format.
std::string Picture(int width, int height, const std::string& format) {
    const Desktop::Handle<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(surface.get(), nullptr, 0xFF0000);
    // A stream over fixed memory cannot grow, so the buffer holds the raw pixels and 4096 bytes
    // more: 232,096 for 300 by 190.
    std::string bytes(static_cast<size_t>(width) * height * 4 + 4096, '\0');
    const Desktop::Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    // The 0 after the stream leaves it open: its position is read below as the length written, and
    // the handle closes it.
    EXPECT_EQ(format == "png" ? IMG_SavePNG_RW(surface.get(), stream.get(), 0)
                              : IMG_SaveJPG_RW(surface.get(), stream.get(), 0, 90),
              0);
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

}  // namespace

TEST_F(WebViewTest, APageTooLargeOrTooDeepIsRefusedBeforeItIsLaidOut) {
    std::string flat = Nested(0);
    for (int block = 0; block < 4'000; ++block) {
        // Neither these nor the tags that close themselves, or that the next one closes, make the page deeper.
        flat += "<p><span>一</span><br><img src=a.png><li>二</li></div></ul>";
    }
    const struct {
        const char* name;
        std::string html;
        bool shown;
    } cases[] = {
        {"deep", Nested(50'000), false},
        {"deep with comments", "<!-- <div> -->" + Nested(10'000), false},
        {"large", Nested(0) + std::string(1'500'000, ' ') + "x", false},
        {"many tags in a row", flat, true},
        {"as deep as it may be", Nested(99), true},
    };
    bool failed = false;
    view->onLoadFailed.Add(view.Pointer(), [&](const std::string&) { failed = true; });
    for (const auto& page : cases) {
        SCOPED_TRACE(page.name);
        server.On("/page", LoopbackServer::Reply{page.html});
        // Clears the red of the case before, which would pass for this page. The flag is reset
        // after this, so that only the load below can set it.
        view->LoadHtml("");
        failed = false;
        view->Load(server.Url("/page"));
        Finish();
        EXPECT_EQ(failed, !page.shown);
        EXPECT_EQ(At(0, 0) == Red, page.shown);
    }
}

TEST_F(WebViewTest, APictureOfTooManyPixelsIsLeftOut) {
    for (const std::string format : {"png", "jpg"}) {
        // The areas are 57,000, 4,000,000 and 4,350,000 pixels, so the limit is tested between the
        // last two.
        for (const auto& [width, height, shown] :
             {std::tuple{300, 190, true}, {2000, 2000, true}, {2900, 1500, false}}) {
            SCOPED_TRACE(fmt::format("{} of {} x {}", format, width, height));
            const std::string path = fmt::format("/{}x{}.{}", width, height, format);
            server.On(path, LoopbackServer::Reply{Picture(width, height, format)});
            view->LoadHtml(fmt::format(R"(<img src="{}" width="300" height="190">)", server.Url(path)));
            // The picture must have been asked for before the frames are counted; otherwise one
            // left out could not be told from one not yet requested.
            ASSERT_TRUE(LoopbackServer::RunUntil([&] { return !server.Requests(path).empty(); }, [] { Frames(); }));
            for (int frame = 0; frame < 20; ++frame) {
                Http::Poll(5);
                Frames();
            }
            Shoot();
            const uint32_t color = At(0, 0);
            // JPEG does not keep colours exactly, so anything near red counts: 0xFE0000 passes
            // with 254 over 200 and nothing in the lower bytes, while black fails.
            EXPECT_EQ((color >> 16) > 200 && (color & 0xFFFF) < 0x4040, shown) << fmt::format("#{:06X}", color);
        }
    }
}
