#pragma once

#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

namespace Engine {

/// A choice among texts. A click opens `list` with one copy of `item` for each option.
class Dropdown : public Control {
public:
    std::vector<std::string> options;
    Ref<Text> caption;
    /// Hidden in the template. It should sort above the screen and hold a backdrop bound to `Close`.
    Ref<Object> list;
    /// Hidden, inside a layout in `list`, with a text on it.
    Ref<Button> item;
    /// Optional: the path, within `item`, of what marks the option in use; it is shown on that row alone.
    std::string mark;
    Signal<int> onValueChanged;

    int Value() const { return value; }
    void SetValue(int index, Notify notify = Notify::Yes);
    void Close();

private:
    friend TemplateAccess<Dropdown>;

    void OnActivated() override;
    void OnHidden() override;
    void OnLayout() override;

    int value = 0;
    std::vector<Ref<Object>> rows;
};

}  // namespace Engine
