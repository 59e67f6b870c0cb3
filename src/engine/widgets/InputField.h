#pragma once

#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

namespace Engine {

/// One line of text that the player edits.
class InputField : public Control {
public:
    InputField() { feedback = false; }

    /// Shows the text; it must not wrap.
    Ref<Text> label;
    /// Shown while the field is empty and not in use.
    Ref<Object> placeholder;
    /// In characters; 0 for none.
    int characterLimit = 0;
    Signal<std::string> onValueChanged;
    /// The field has lost the focus, or Enter was pressed.
    Signal<std::string> onEndEdit;

    const std::string& Value() const { return value; }
    void SetValue(std::string_view text, Notify notify = Notify::Yes);

    // What the keyboard does to the focused field.
    void Insert(std::string_view text);
    /// The input method's unfinished text, shown underlined at the caret, with a caret of its own.
    void Compose(std::string_view text, size_t caret = std::string_view::npos);
    void PressKey(Key key);
    void OnFocusChanged(bool hasFocus);

    void Draw(Canvas& canvas, const DrawState& state) const override;

private:
    friend TemplateAccess<InputField>;

    void OnShown() override { ShowValue(); }
    void OnHidden() override;
    void OnActivated() override { Input::Focus(this); }
    void Replace(size_t first, size_t count, std::string_view text, Notify notify);
    void ShowValue();

    std::string value;
    std::string composition;
    /// In characters, within the value and within the composition.
    size_t caret = 0;
    size_t compositionCaret = 0;
    bool focused = false;
};

}  // namespace Engine
