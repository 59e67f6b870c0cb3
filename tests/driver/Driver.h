#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/Game.h"
#include "driver/Survey.h"
#include "support/TemporaryFolder.h"

namespace Engine::Desktop {
class Window;
}
class PlayerWindow;

/// Runs the whole game without a window, on a virtual clock. There is one at a time; whatever it cannot do, it throws.
/// Positions are canvas units from the top left corner, and a path is the end of an object's path.
class Driver {
public:
    struct Options {
        /// Empty: a temporary folder, removed afterwards.
        std::filesystem::path dataDir;
        std::filesystem::path streamingDir;
        std::filesystem::path content;
        std::optional<uint64_t> seed;
        /// The server-time stamp at the start; none for the real time.
        std::optional<uint64_t> clock;
        Engine::Vec2 size{1280, 720};
        /// Empty for none.
        std::string scene = Game::FirstScene;
        /// Shows every frame in a real window, and hands the input to the game as that window's events.
        bool window = false;
    };

    explicit Driver(Options given);
    ~Driver();

    /// Stops early when the game quits.
    void Frames(int count = 1);
    void Seconds(double seconds);
    void SetClock(uint64_t stamp);
    /// Quits and starts again as it first did, with the same data folder. The clock runs on.
    void Restart();
    /// The same, but the files are left as a kill would leave them: only what the game had written by now.
    void Kill();
    void LoadScene(const std::string& name);
    /// Puts a template at the top of the scene.
    Engine::Ref<Engine::Object> Show(std::string_view templatePath);

    /// Each of these ends with one frame.
    void Tap(Engine::Vec2 position);
    void Tap(std::string_view path);
    /// The control with exactly that text on it, or else the first whose text contains it.
    void TapText(std::string_view text);
    void Drag(Engine::Vec2 from, Engine::Vec2 to);
    void Wheel(Engine::Vec2 position, float notches);
    void Type(std::string_view text);
    /// The input method's unfinished text, with its caret after that many characters.
    void Compose(const std::string& text, int caret);

    static bool CanReach(std::string_view path) { return !Survey::Controls(path).empty(); }
    /// Whether a visible text contains `text`.
    static bool Sees(std::string_view text);
    static void Expect(std::string_view text);
    /// These run frames until the control can be reached, the text is seen or the condition holds: a minute at most.
    void Wait(std::string_view path);
    void Until(std::string_view text);
    void RunUntil(const std::function<bool()>& condition, std::string_view what = "the condition");

    void Shot(const std::filesystem::path& pngFile);
    const std::filesystem::path& DataDir() const { return options.dataDir; }

private:
    /// Canvas positions, to the window if there is one, or else straight to the game.
    void PressAt(Engine::Vec2 position);
    void MovePointer(Engine::Vec2 position);
    void ReleaseAt(Engine::Vec2 position);
    /// Releases, runs a frame and takes the pointer away.
    void Release(Engine::Vec2 position);
    void Close();

    Options options;
    std::optional<TemporaryFolder> temporaryData;
    /// The Unix time that the clock was last set to, and the frames since.
    double clockBase = 0;
    int64_t clockFrames = 0;
    /// Made for the first shot, unless the game is shown in a real window.
    std::unique_ptr<Engine::Desktop::Window> offscreen;
    std::unique_ptr<PlayerWindow> window;
};
