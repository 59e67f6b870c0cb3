/*
 * Opens a list of copied rows on a click and turns a click on a row into a new value. Rows exist
 * only while the list is open: a second click, a choice and hiding the control go through Close,
 * which removes them.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/templates/Registry.h"

namespace Engine {

void Dropdown::SetValue(int index, Notify notify) {
    // With no options the upper bound is -1, and the outer max still makes the index 0, which is
    // why OnLayout checks it against the size.
    index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (std::exchange(value, index) != index && notify == Notify::Yes) {
        onValueChanged(value);
    }
}

void Dropdown::Close() {
    for (const Ref<Object>& row : std::exchange(rows, {})) {
        row->SetActive(false);
        row->Destroy();
    }
    list->SetActive(false);
}

void Dropdown::OnActivated() {
    if (list->ActiveSelf()) {
        Close();
        return;
    }
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        // The copy is placed beside `item`, under the same parent.
        const Ref<Object> row = rows.emplace_back(item->object->Copy(item->object->Parent()));
        row->name = "Item" + std::to_string(index);
        row->SetActive(true);
        row->GetAllBelow<Text>().at(0)->text = options[index];
        if (const Ref<Object> marked = mark.empty() ? Ref<Object>{} : row->Find(mark)) {
            marked->SetActive(index == value);
        }
        row->Get<Button>()->onClick.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
    }
    list->SetActive(true);
}

void Dropdown::OnHidden() {
    Control::OnHidden();
    Close();
}

void Dropdown::OnLayout() {
    if (caption) {
        caption->text = value < static_cast<int>(options.size()) ? options[value] : std::string();
    }
}

}  // namespace Engine

TEMPLATE_BEHAVIOUR(Engine::Dropdown, Engine::Control, options, caption, list, item, mark, onValueChanged, value, Close);
