/*
 * Passes a window's SDL events on to the engine: pointer, wheel, keys and text to Input, quitting
 * and pausing to World, and F11 to FullScreen. Pump empties the queue and then matches SDL's text
 * input to the focused field, while Wait only sleeps between pumps and dispatches nothing. The
 * text events keep composing up to date, and OnKey reads it to leave editing keys to the input
 * method while its text is unfinished.
 */
#include "engine/desktop/Events.h"

#include <SDL_clipboard.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <map>

#include "engine/core/World.h"
#include "engine/desktop/FullScreen.h"
#include "engine/desktop/Handle.h"
#include "engine/desktop/Viewport.h"
#include "engine/input/Input.h"
#include "engine/widgets/InputField.h"

namespace Engine::Desktop {
namespace {

const std::map<SDL_Keycode, Key> EditingKeys = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
};

bool IsPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

}  // namespace

Events::Events(SDL_Window* window, FullScreen& fullScreen) : window(window), fullScreen(fullScreen) {
    // SDL may begin with text input already on; from here on FollowFocus alone turns it on.
    SDL_StopTextInput();
    SDL_SysWMinfo info;
    // SDL checks this version before it fills in the rest, and the query fails without it.
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        display = info.info.x11.display;
    }
}

/// SDL's own wait reads the display's socket several times over before and after it sleeps, and that costs more than
/// the rest of a frame in which nothing changes. The next `Pump` takes in whatever woke the wait.
void Events::Wait(std::chrono::milliseconds longest) {
    auto* const x11 = static_cast<Display*>(display);
    if (!x11) {
        // With a null event, SDL leaves what it finds in the queue for Pump.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
        return;
    }
    // Events that SDL or Xlib already hold would not wake the socket.
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0 ||
        XEventsQueued(x11, QueuedAlready) > 0) {
        return;
    }
    // Requests still in Xlib's buffer would otherwise stay unsent during the sleep, and the events
    // that answer them would never come.
    XFlush(x11);
    pollfd socket{.fd = ConnectionNumber(x11), .events = POLLIN, .revents = 0};
    poll(&socket, 1, static_cast<int>(longest.count()));
}

bool Events::Pump() {
    bool disturbed = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Only window events ask for a fresh drawing; pointer and key events do not.
        disturbed |= event.type == SDL_WINDOWEVENT;
        Dispatch(event);
    }
    // After the queue is empty, because the events just dispatched may have moved the focus.
    FollowFocus();
    return disturbed;
}

void Events::Dispatch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return World::Quit();
        case SDL_WINDOWEVENT:
            return OnWindowEvent(event.window.event);
        case SDL_MOUSEMOTION:
            return Input::MovePointer(OnCanvas(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const auto report = event.type == SDL_MOUSEBUTTONDOWN ? Input::Press : Input::Release;
                report(OnCanvas(event.button.x, event.button.y));
            }
            return;
        case SDL_MOUSEWHEEL:
            // Without vertical movement the horizontal one counts, with its sign turned: a
            // preciseX of 2 becomes -2, so rolling right acts like rolling down.
            return Input::Wheel(event.wheel.preciseY != 0 ? event.wheel.preciseY : -event.wheel.preciseX);
        case SDL_KEYDOWN:
            return OnKey(event.key);
        case SDL_TEXTINPUT:
            // Committed text ends the composition, so the editing keys work again.
            composing = false;
            return Input::TypeText(event.text.text);
        case SDL_TEXTEDITING:
            return Compose(event.edit.text, event.edit.start);
        case SDL_TEXTEDITING_EXT:
            Compose(event.editExt.text, event.editExt.start);
            // SDL allocates the text of this kind of event and leaves freeing it to the receiver,
            // which must wait until Compose has read it.
            return SDL_free(event.editExt.text);
        default:
            return;
    }
}

void Events::Compose(const char* text, Sint32 caret) {
    // Empty text means that the input method has nothing unfinished any more.
    composing = text[0] != '\0';
    // A negative caret would turn into a huge size_t, so -1 becomes 0.
    Input::Compose(text, static_cast<size_t>(std::max(caret, 0)));
}

void Events::OnWindowEvent(Uint8 kind) {
    if (kind == SDL_WINDOWEVENT_MINIMIZED) {
        SetPaused(true);
    } else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED || kind == SDL_WINDOWEVENT_SHOWN) {
        SetPaused(false);
    }
}

void Events::OnKey(const SDL_KeyboardEvent& event) {
    // Key repeat is ignored, or holding F11 down would switch back and forth.
    if (event.keysym.sym == SDLK_F11 && !event.repeat) {
        fullScreen.Set(!fullScreen.On());
    } else if (IsPaste(event.keysym)) {
        // The clipboard text is a copy that the caller must free; the temporary Handle does so
        // once TypeText has returned.
        Input::TypeText(Handle<char, SDL_free>(SDL_GetClipboardText()).get());
    } else if (const auto key = EditingKeys.find(event.keysym.sym); key != EditingKeys.end() && !composing) {
        Input::PressKey(key->second);
    }
}

void Events::SetPaused(bool value) {
    // Stores the new value and compares the old one, so a restore followed by a shown event
    // reaches World once.
    if (std::exchange(paused, value) != value) {
        World::SetPaused(value);
    }
}

void Events::FollowFocus() {
    const Ref<InputField> field = Input::Focused();
    // Compared with SDL's own state, so text input is started or stopped only when the focus
    // appears or goes away, not on every pump.
    if (field && !SDL_IsTextInputActive()) {
        const SDL_Rect pixels = ToSdl(CanvasToWindow().Bounds(field->object->WorldRect()));
        SDL_StartTextInput();
        SDL_SetTextInputRect(&pixels);
    } else if (!field && SDL_IsTextInputActive()) {
        SDL_StopTextInput();
        // Unfinished text is given up with the input method; left true, this would go on blocking
        // the editing keys.
        composing = false;
    }
}

Transform Events::CanvasToWindow() const {
    int width = 0;
    int height = 0;
    // The window's size and SDL's mouse positions are in the same units, which need not be pixels.
    // Asked anew each time, so a resize needs no upkeep.
    SDL_GetWindowSize(window, &width, &height);
    return CanvasTo(Letterbox(Vec2(width, height)));
}

Vec2 Events::OnCanvas(int x, int y) const {
    return CanvasToWindow().Inverse() * Vec2(x, y);
}

}  // namespace Engine::Desktop
