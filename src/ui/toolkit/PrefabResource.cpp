/*
 * Instantiates UI templates stretched over their parent; the loaders differ in when the result
 * exists and whether it is active.
 */
#include "ui/toolkit/PrefabResource.h"

namespace PrefabResource {
namespace {

Ref<Object> Create(const std::string& name, const Ref<Object>& parent) {
    Ref<Object> made = Instantiate("Prefab/UI/" + name, parent);
    made->name = name;
    made->scale = {1, 1};
    made->anchorMin = {0, 0};
    made->anchorMax = {1, 1};
    made->SetOffsets({}, {});
    return made;
}

}  // namespace

Ref<Object> LoadResource(const std::string& name, const Ref<Object>& parent) {
    Ref<Object> made = Create(name, parent);
    made->SetActive(true);
    return made;
}

Ref<Object> LoadHidden(const std::string& name, const Ref<Object>& parent) {
    // Made inside a hidden holder, it is hidden before it ever is in the scene.
    const Ref<Object> holder = Object::Create(name + "Holder", parent);
    holder->SetActive(false);
    Ref<Object> made = Create(name, holder);
    // Hidden in its own right before it moves, since leaving the hidden holder would otherwise let
    // it become active.
    made->SetActive(false);
    made->SetParent(parent);
    holder->Destroy();
    return made;
}

// The arguments are taken by value because the coroutine outlives the call. The parent is tested
// again after the wait; without one, nothing is made.
Sequence IELoadResource(std::string name, Ref<Object> parent) {
    co_await NextFrame();
    if (parent) {
        Create(name, parent);
        Assets::ReleaseUnused();
    }
}

}  // namespace PrefabResource
