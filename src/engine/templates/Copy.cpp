/*
 * Duplicates an object with its children and registered behaviours, and hands the result to a new
 * parent or to the world's root. `CopyTree` notes each original with its counterpart in `copies`,
 * and `CopyFields` looks references up there, so those within the tree lead into the copy and the
 * others stay. Fields wait until the whole tree stands, because one may refer to something further
 * on in it.
 */
#include "engine/core/World.h"
#include "engine/templates/Registry.h"

namespace Engine {
namespace {

/// Copies a tree in two passes: first the objects and empty behaviours, then the fields that may refer to them.
class Copier {
public:
    std::unique_ptr<Object> Copy(const Object& original) {
        std::unique_ptr<Object> copy = CopyTree(original);
        for (const auto& [from, to] : behaviours) {
            CopyFields(*from, *to);
        }
        return copy;
    }

private:
    std::unique_ptr<Object> CopyTree(const Object& from) {
        auto to = std::make_unique<Object>(from.name);
        copies[&from] = to.get();
        CopyPlacement(from, *to);
        for (const auto& behaviour : from.OwnedBehaviours()) {
            // An unregistered behaviour is the private business of whatever added it, as a running tween is.
            const Behaviour& source = *behaviour;
            const BehaviourType* type = BehaviourType::Of(typeid(source));
            // A behaviour passed over here gets no entry in `copies`, so a copied reference to it
            // still leads to the original.
            if (type && type->create) {
                Behaviour* added = to->Add(type->create());
                copies[behaviour.get()] = added;
                behaviours.emplace_back(behaviour.get(), added);
            }
        }
        for (const auto& child : from.OwnedChildren()) {
            to->Adopt(CopyTree(*child));
        }
        return to;
    }

    static void CopyPlacement(const Object& from, Object& to) {
        to.anchorMin = from.anchorMin;
        to.anchorMax = from.anchorMax;
        to.pivot = from.pivot;
        to.anchoredPosition = from.anchoredPosition;
        to.sizeDelta = from.sizeDelta;
        to.scale = from.scale;
        to.rotation = from.rotation;
        to.depth = from.depth;
        to.alpha = from.alpha;
        to.clip = from.clip;
        to.sortingOrder = from.sortingOrder;
        to.SetActive(from.ActiveSelf());
    }

    void CopyFields(const Behaviour& from, Behaviour& to) const {
        // A type lists only the fields registered for its own class, so this climbs through the
        // bases to gather the inherited ones, and ends at the first base that isn't registered.
        for (const BehaviourType* type = BehaviourType::Of(typeid(from)); type; type = BehaviourType::Of(type->base)) {
            for (const auto& [name, field] : type->fields) {
                field.copy(to, from, copies);
            }
        }
        to.CopyElements(from);
        to.SetEnabled(from.Enabled());
    }

    CopyMap copies;
    std::vector<std::pair<const Behaviour*, Behaviour*>> behaviours;
};

}  // namespace

Ref<Object> Object::Copy(Ref<Object> newParent) const {
    return (newParent ? newParent : World::Root())->Adopt(Copier().Copy(*this));
}

}  // namespace Engine
