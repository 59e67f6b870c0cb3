/*
 * Hosts the game in this process and drives it by frames. The constructor installs the folders,
 * random seed, clock, backend and transport before the game starts, and Close takes most of them
 * away again. Time moves only through Frames, which advances the virtual clock and steps the game,
 * so waits are counted in frames. Input methods find a position or control through Survey, hand
 * the event to the real window or directly to Input, and then run frames so that the game reacts.
 */
#include "driver/Driver.h"

#include "driver/PlayerWindow.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/desktop/CurlTransport.h"
#include "engine/desktop/HeadlessBackend.h"
#include "engine/desktop/Viewport.h"
#include "engine/desktop/Window.h"
#include "engine/drawing/Canvas.h"
#include "engine/services/Folders.h"
#include "engine/services/Random.h"
#include "engine/services/WallClock.h"
#include "engine/templates/Template.h"
#include "engine/widgets/InputField.h"
#include "framework/core/Error.h"
#include "framework/core/Utils.h"
#include "rules/content/ContentManager.h"

using namespace Engine;

namespace {

constexpr int DragFrames = 20;
// Counted on the virtual clock, so the real wait may be shorter or longer.
constexpr int PatienceSeconds = 60;
constexpr int NetworkMilliseconds = 1;
/// A real window shows the game at a few pictures a second of the virtual clock, as a software renderer draws slowly,
/// and each picture on which a tap lands.
constexpr int FramesPerPicture = Time::FramesPerSecond / 4;
/// Where the pointer rests, so that nothing is left lit by it.
constexpr Vec2 OffCanvas = CanvasSize;

/// For an error: the last names of what can be reached.
std::string ListControls() {
    std::string list;
    for (const Survey::Control& control : Survey::Controls()) {
        // Keeps the last two names: "A/B/C" gives "B/C". For "A/B" the second search finds
        // nothing, and npos plus one is 0, which keeps the whole path.
        const size_t parent = control.path.rfind('/', control.path.rfind('/') - 1);
        list += " " + control.path.substr(parent + 1);
    }
    return list.empty() ? " nothing" : list;
}

}  // namespace

Driver::Driver(Options given) : options(std::move(given)) {
    if (options.dataDir.empty()) {
        options.dataDir = temporaryData.emplace().path;
    }
    std::filesystem::create_directories(options.dataDir);
    Folders::SetPersistent(options.dataDir);
    Folders::SetStreaming(options.streamingDir);
    ContentManager::SetBuiltInFile(options.content);
    // Without it the game would start with empty tables, and fail far from the cause.
    if (!std::filesystem::exists(ContentManager::BuiltInFile())) {
        throw Zarn::Error("the content file {} is missing: build the target baked",
                          ContentManager::BuiltInFile().string());
    }
    Random::SeedAll(options.seed);
    SetClock(options.clock.value_or(Zarn::Utils::CurrentTimestamp()));
    // The function holds this driver's address, so Close has to replace it before the driver is
    // gone.
    WallClock::Replace([this] { return clockBase + static_cast<double>(clockFrames) / Time::FramesPerSecond; });
    Backend::Install(std::make_unique<Desktop::HeadlessBackend>(Desktop::Letterbox(options.size).Size()));
    Http::SetTransport(Desktop::MakeCurlTransport());
    try {
        if (options.window) {
            window = std::make_unique<PlayerWindow>(options.size);
        }
        Game::Start(options.scene);
    } catch (...) {
        // A constructor that throws never gets its destructor run, so the global hooks have to be
        // undone here.
        Close();
        throw;
    }
    // With no scene there is nothing to show yet, and the clock stays at its start.
    Frames(options.scene.empty() ? 0 : 1);
}

Driver::~Driver() {
    Close();
}

void Driver::Close() {
    // The game stops first, while the window, transport, clock and folders it may still use are in
    // place.
    Game::Stop();
    window.reset();
    Http::SetTransport({});
    Backend::Install({});
    WallClock::Replace({});
    Folders::SetPersistent({});
}

void Driver::Frames(int count) {
    for (int i = 0; i < count && !World::QuitRequested(); ++i) {
        // The clock moves before the step, so the game sees the new time during it. After a quit
        // no further frame counts.
        ++clockFrames;
        Game::Step(NetworkMilliseconds);
        if (window && clockFrames % FramesPerPicture == 0) {
            window->Show();
        }
    }
}

void Driver::Seconds(double seconds) {
    Frames(static_cast<int>(Time::FramesFor(seconds)));
}

void Driver::SetClock(uint64_t stamp) {
    // The stamp is in server time, so the zone offset is taken off to get Unix time. The frame
    // count restarts with it, or the frames already run would be added to the new time.
    clockBase = static_cast<double>(stamp) - Zarn::Utils::ServerZoneSeconds;
    clockFrames = 0;
}

void Driver::Restart() {
    Game::Stop();
    Game::Start(options.scene);
    Frames(options.scene.empty() ? 0 : 1);
}

void Driver::Kill() {
    namespace fs = std::filesystem;
    const TemporaryFolder written;
    // Copied while the game still runs. Stopping it may write more, and that is dropped when the
    // folder is replaced by this copy before the new start.
    fs::copy(options.dataDir, written.path, fs::copy_options::recursive);
    // What the game writes as it ends is then undone.
    Game::Stop();
    fs::remove_all(options.dataDir);
    fs::copy(written.path, options.dataDir, fs::copy_options::recursive);
    Game::Start(options.scene);
    Frames(options.scene.empty() ? 0 : 1);
}

void Driver::LoadScene(const std::string& name) {
    // Checked beforehand, so that a mistyped name fails here with a clear message.
    if (!TemplateExists("Scenes/" + name)) {
        throw Zarn::Error("there is no scene \"{}\"", name);
    }
    Scenes::Load(name);
    Frames();
}

Ref<Object> Driver::Show(std::string_view templatePath) {
    Ref<Object> root = Instantiate(templatePath);
    Frames();
    return root;
}

void Driver::Tap(Vec2 position) {
    // Press and release fall within the same frame, as no frame runs between them.
    PressAt(Survey::ToCanvas(position));
    Release(position);
}

void Driver::Tap(std::string_view path) {
    const auto controls = Survey::Controls(path);
    if (controls.empty()) {
        throw Zarn::Error("no control \"{}\" can be reached, only{}", path, ListControls());
    }
    // If several controls match the path, the first one listed is tapped.
    Tap(controls.front().position);
}

void Driver::TapText(std::string_view text) {
    const auto controls = Survey::Controls();
    // An exact match is looked for among all controls first, so "Buy" isn't taken by an earlier
    // "Buy all".
    auto match = std::ranges::find(controls, text, &Survey::Control::text);
    if (match == controls.end()) {
        match = std::ranges::find_if(
            controls, [text](const auto& each) { return each.text.find(text) != std::string_view::npos; });
    }
    if (match == controls.end()) {
        throw Zarn::Error("no control that says \"{}\" can be reached, only{}", text, ListControls());
    }
    Tap(match->position);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    PressAt(Survey::ToCanvas(from));
    // Starts at 1 so that the last step, 20/20, lands on the target itself. The drag takes 21
    // frames, counting the one in Release.
    for (int frame = 1; frame <= DragFrames; ++frame) {
        MovePointer(Survey::ToCanvas(Lerp(from, to, static_cast<float>(frame) / DragFrames)));
        Frames();
    }
    Release(to);
}

void Driver::Release(Vec2 position) {
    ReleaseAt(Survey::ToCanvas(position));
    // The game handles the release while the pointer is still in place; moving it away first could
    // change what lies under it.
    Frames();
    MovePointer(OffCanvas);
}

void Driver::PressAt(Vec2 position) {
    if (window) {
        window->Show();
        window->Press(position);
    } else {
        Input::Press(position);
    }
}

void Driver::MovePointer(Vec2 position) {
    if (window) {
        window->MovePointer(position);
    } else {
        Input::MovePointer(position);
    }
}

void Driver::ReleaseAt(Vec2 position) {
    if (window) {
        window->Release(position);
    } else {
        Input::Release(position);
    }
}

void Driver::Wheel(Vec2 position, float notches) {
    // A wheel turn carries no position of its own, so the pointer has to be there first.
    MovePointer(Survey::ToCanvas(position));
    if (window) {
        window->Wheel(notches);
    } else {
        Input::Wheel(notches);
    }
    MovePointer(OffCanvas);
    Frames();
}

void Driver::Type(std::string_view text) {
    // Without a focused field the text would have nowhere to go, and the caller would learn of it
    // only later.
    if (!Input::Focused()) {
        throw Zarn::Error("no input field has the focus");
    }
    if (window) {
        window->Type(text);
    } else {
        Input::TypeText(text);
    }
    Frames();
}

void Driver::Compose(const std::string& text, int caret) {
    if (!Input::Focused()) {
        throw Zarn::Error("no input field has the focus");
    }
    if (window) {
        window->Compose(text, caret);
    } else {
        Input::Compose(text, caret);
    }
    Frames();
}

bool Driver::Sees(std::string_view text) {
    return std::ranges::any_of(Survey::Texts(),
                               [text](const auto& each) { return each.text.find(text) != std::string_view::npos; });
}

void Driver::Expect(std::string_view text) {
    if (!Sees(text)) {
        throw Zarn::Error("no visible text contains \"{}\"", text);
    }
}

void Driver::Wait(std::string_view path) {
    RunUntil([path] { return CanReach(path); }, fmt::format("the control \"{}\"", path));
}

void Driver::Until(std::string_view text) {
    RunUntil([text] { return Sees(text); }, fmt::format("the text \"{}\"", text));
}

void Driver::RunUntil(const std::function<bool()>& condition, std::string_view what) {
    // The condition is tested before the first frame, so one that already holds costs no time. A
    // quit ends the wait at once, since Frames would no longer advance anything.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == PatienceSeconds * Time::FramesPerSecond || World::QuitRequested()) {
            throw Zarn::Error("waited in vain for {}; within reach is{}", what, ListControls());
        }
        Frames();
    }
}

void Driver::Shot(const std::filesystem::path& pngFile) {
    if (window) {
        window->Window().SaveShot(Canvas::DrawScene(), pngFile);
        return;
    }
    if (!offscreen) {
        // Kept for later shots, so that a run which takes several makes only one offscreen window.
        offscreen =
            std::make_unique<Desktop::Window>(Desktop::Window::Options{.size = options.size, .offscreen = true});
    }
    offscreen->SaveShot(Canvas::DrawScene(), pngFile);
}
