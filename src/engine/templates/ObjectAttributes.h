#pragma once

#include "engine/core/Object.h"
#include "engine/templates/TemplateNode.h"

namespace Engine {

/// Whether the attribute belongs to the object rather than to a behaviour.
bool IsObjectAttribute(std::string_view name);
/// Sets those attributes of the element, anchors first, whatever their order in it.
void ApplyObjectAttributes(Object& object, const TemplateNode& element);

}  // namespace Engine
