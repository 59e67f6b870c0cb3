/*
 * Feeds simulated input through SDL's event queue, so that it takes the same way into the game as
 * a player's. Each method builds one kind of event, with mouse positions converted from canvas
 * units to window pixels, and Deliver queues it and pumps the window at once. Show draws the
 * current scene.
 */
#include "driver/PlayerWindow.h"

#include <SDL_events.h>

#include <chrono>

#include "engine/core/Utf8.h"
#include "engine/desktop/Viewport.h"
#include "engine/drawing/Canvas.h"
#include "framework/core/Error.h"

using namespace Engine;

namespace {

/// Queues the event as the display would, and lets the window hand it to the game at once.
void Deliver(Desktop::Window& window, SDL_Event event) {
    // SDL returns 1 only when the event was queued; 0 means that a filter dropped it, and a
    // negative number is an error.
    if (SDL_PushEvent(&event) != 1) {
        throw Zarn::Error("the window took no event ({})", SDL_GetError());
    }
    window.PumpEventsUntil(std::chrono::steady_clock::now());
}

}  // namespace

PlayerWindow::PlayerWindow(Vec2 size) : window({.title = "tessk-drive", .size = size}) {}

void PlayerWindow::Show() {
    // The deadline is the present moment, so this handles what is waiting without pausing for
    // more.
    window.PumpEventsUntil(std::chrono::steady_clock::now());
    window.Present(Canvas::DrawScene(), Canvas::Held());
}

void PlayerWindow::Press(Vec2 position) {
    Button(true, position);
}

void PlayerWindow::MovePointer(Vec2 position) {
    const auto [x, y] = ToWindow(position);
    SDL_Event event{};
    event.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y};
    Deliver(window, event);
}

void PlayerWindow::Release(Vec2 position) {
    Button(false, position);
}

void PlayerWindow::Wheel(float notches) {
    SDL_Event event{};
    // The whole-number field loses fractions, so half a notch is 0 there and 0.5 in the precise
    // one.
    event.wheel = {.type = SDL_MOUSEWHEEL, .y = static_cast<Sint32>(notches), .preciseY = notches};
    Deliver(window, event);
}

void PlayerWindow::Type(std::string_view text) {
    // An event holds a few characters, and none may be cut in two.
    constexpr size_t Room = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
    std::string piece;
    for (const char32_t character : Utf8::Decode(text)) {
        const std::string bytes = Utf8::Encode(std::u32string(1, character));
        // Sent before the next character would overflow it. With room for 31 bytes, ten characters
        // of three bytes make 30, and the eleventh starts a new piece.
        if (piece.size() + bytes.size() > Room) {
            Text(piece);
            piece.clear();
        }
        piece += bytes;
    }
    Text(piece);
}

void PlayerWindow::Button(bool pressed, Vec2 position) {
    const auto [x, y] = ToWindow(position);
    SDL_Event event{};
    event.button = {.type = static_cast<Uint32>(pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                    .button = SDL_BUTTON_LEFT,
                    .state = static_cast<Uint8>(pressed ? SDL_PRESSED : SDL_RELEASED),
                    .clicks = 1,
                    .x = x,
                    .y = y};
    Deliver(window, event);
}

void PlayerWindow::Compose(const std::string& text, int caret) {
    // Longer texts come as the event that holds its own copy.
    SDL_Event event{};
    // SDL expects this text to come from its own allocator, as whoever handles the event frees it
    // with SDL_free.
    event.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup(text.c_str()), .start = caret, .length = 0};
    Deliver(window, event);
}

void PlayerWindow::Text(const std::string& text) {
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    text.copy(event.text.text, sizeof event.text.text - 1);
    Deliver(window, event);
}

std::pair<int, int> PlayerWindow::ToWindow(Vec2 position) const {
    // Worked out anew for each event from the window's present size, so positions stay right after
    // it is resized.
    const Vec2 place = Desktop::CanvasTo(Desktop::Letterbox(window.Size())) * position;
    return {static_cast<int>(std::lround(place.x)), static_cast<int>(std::lround(place.y))};
}
