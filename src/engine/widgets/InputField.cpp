/*
 * Edits a text with a caret and an input method, and draws the caret over the label. Changes to
 * the value pass through Replace, which filters and limits the new text, moves the caret and
 * notifies. The caret and the ranges count code points, while the value itself is UTF-8. Text
 * still being composed is kept apart and only shown, at the caret, until Insert delivers it.
 */
#include "engine/widgets/InputField.h"

#include "engine/core/Utf8.h"
#include "engine/drawing/Canvas.h"
#include "engine/templates/Registry.h"

namespace Engine {
namespace {

constexpr float CaretWidth = 3;
constexpr float UnderlineWidth = 2;
constexpr int BlinkFrames = 32;
/// Bounds a paste into a field that has no limit of its own.
constexpr size_t LongestValue = 1000;

}  // namespace

void InputField::SetValue(std::string_view text, Notify notify) {
    Replace(0, Utf8::Length(value), text, notify);
}

void InputField::Insert(std::string_view text) {
    // Cleared first, because Replace refreshes the label, which would otherwise show the
    // composition beside the inserted text.
    composition.clear();
    Replace(caret, 0, text, Notify::Yes);
}

void InputField::Compose(std::string_view text, size_t caret) {
    composition = text;
    compositionCaret = std::min(caret, Utf8::Length(composition));
    ShowValue();
}

void InputField::Replace(size_t first, size_t count, std::string_view text, Notify notify) {
    std::u32string added = Utf8::Decode(text);
    // Dropping control characters also removes line breaks and tabs from pasted text.
    std::erase_if(added, [](char32_t code) { return code < ' ' || code == 0x7F; });
    // `first` must not lie beyond the end, or erase throws; a count that reaches too far is cut.
    std::u32string edited = Utf8::Decode(value).erase(first, count);
    const size_t limit = characterLimit > 0 ? characterLimit : LongestValue;
    // Keeps what still fits: with a limit of 5 and 3 left after the erase, 4 new characters become
    // 2. The inner min stops the unsigned subtraction from wrapping when the value is already over
    // the limit.
    added.resize(std::min(added.size(), limit - std::min(limit, edited.size())));
    caret = first + added.size();

    const std::string before = std::exchange(value, Utf8::Encode(edited.insert(first, added)));
    ShowValue();
    if (value != before && notify == Notify::Yes) {
        onValueChanged(value);
    }
}

void InputField::PressKey(Key key) {
    if (!composition.empty()) {
        return;  // The keys belong to the input method.
    }
    const size_t length = Utf8::Length(value);
    switch (key) {
        case Key::Backspace:
            return caret > 0 ? Replace(caret - 1, 1, "", Notify::Yes) : void();
        case Key::Delete:
            // At the end of the text there is nothing to erase, so the value stays the same and
            // nobody is notified.
            return Replace(caret, 1, "", Notify::Yes);
        case Key::Left:
            caret -= caret > 0 ? 1 : 0;
            return;
        case Key::Right:
            caret = std::min(caret + 1, length);
            return;
        case Key::Home:
            caret = 0;
            return;
        case Key::End:
            caret = length;
            return;
        case Key::Enter:
        case Key::Escape:
            // Both keys only give up the focus; neither restores an earlier value.
            return Input::Focus({});
    }
}

void InputField::OnFocusChanged(bool hasFocus) {
    focused = hasFocus;
    composition.clear();
    caret = Utf8::Length(value);
    ShowValue();
    if (!focused) {
        // Sent on losing the focus even if nothing was changed.
        onEndEdit(value);
    }
}

void InputField::OnHidden() {
    Control::OnHidden();
    if (focused) {
        Input::Focus({});
    }
}

void InputField::ShowValue() {
    if (label) {
        // Typed text has to appear literally, not be read as markup.
        label->markup = false;
        label->text = Utf8::Substring(value, 0, caret) + composition + Utf8::Substring(value, caret);
    }
    if (placeholder) {
        placeholder->SetActive(value.empty() && !focused);
    }
}

void InputField::Draw(Canvas& canvas, const DrawState& state) const {
    Control::Draw(canvas, state);
    if (!focused || !label) {
        return;
    }
    const Rect room = label->object->LocalRect();
    const float width = label->Advance(label->text);
    // Follows the label when it shrinks its text to fit. A width of 300 in a room of 200 gives
    // 2/3, so a caret after 150 units of text is drawn 100 from the start.
    const float squeeze = label->shrink && width > room.Size().x ? room.Size().x / width : 1;
    const float start = room.min.x + (room.Size().x - width * squeeze) * Fraction(label->align);
    const std::string before = Utf8::Substring(value, 0, caret);
    const auto x = [&](const std::string& text) { return start + label->Advance(text) * squeeze; };
    const float bottom = room.Centre().y - label->fontSize / 2;
    const auto mark = [&](const Rect& rect) {
        // The rectangle is measured in the label's space, so it needs the label's transform and
        // not that of the field.
        canvas.Add(PictureDraw{}, {rect, label->object->WorldTransform(), state.tint * label->color, state.clip});
    };
    if (!composition.empty()) {
        // As desktop text fields show it: underlined, and not yet part of the value.
        mark({{x(before), bottom - UnderlineWidth}, {x(before + composition), bottom}});
    }
    // Shown for 32 frames, then hidden for 32.
    if (Time::Frame() / BlinkFrames % 2 == 0) {
        // Without a composition this is simply the end of the text before the caret.
        const float left = x(before + Utf8::Substring(composition, 0, compositionCaret));
        mark({{left, bottom}, {left + CaretWidth, bottom + label->fontSize}});
    }
}

}  // namespace Engine

TEMPLATE_BEHAVIOUR(Engine::InputField, Engine::Control, label, placeholder, characterLimit, onValueChanged, onEndEdit,
                   value);
