#pragma once

#include "ui/toolkit/EngineNames.h"

/// Makes the screens and windows of "Prefab/UI/". Each is named after its template and fills its parent.
namespace PrefabResource {

/// At once, and active. With no parent, at the top of the scene.
Ref<Object> LoadResource(const std::string& name, const Ref<Object>& parent);

/// At once, but hidden until it is made active: nothing of it runs before then.
Ref<Object> LoadHidden(const std::string& name, const Ref<Object>& parent);

/// The same, answering the behaviour on the template's root.
template <class T>
Ref<T> Load(const std::string& name, const Ref<Object>& parent) {
    return LoadResource(name, parent)->template At<T>(".");
}

/// On the next frame, and as active as the template says.
Sequence IELoadResource(std::string name, Ref<Object> parent);

}  // namespace PrefabResource
