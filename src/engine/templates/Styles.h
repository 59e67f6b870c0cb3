#pragma once

#include "engine/templates/TemplateNode.h"

/// The named colours and sets of attributes in "Parts/Styles".
namespace Engine::Styles {

/// None when there is no such colour.
const std::string* FindColour(std::string_view name);
/// The element with the attributes of its `style` in place of that attribute; its own win.
TemplateNode Apply(TemplateNode element);

}  // namespace Engine::Styles
