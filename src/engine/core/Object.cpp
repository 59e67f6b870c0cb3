/*
 * Places objects in a tree of rectangles and keeps their activity in step with it. Geometry is not
 * cached: each query walks up through the parents, while the `Within` variants take a parent
 * rectangle that is already known. A parent owns its children, and `Adopt` and `Detach` are the
 * two ends of every move. Activity changes run in two passes, first the flags of the whole subtree
 * and then the hooks. Destruction is handed to the stage with a frame number.
 */
#include "engine/core/Object.h"

#include <fmt/core.h>

#include <boost/core/demangle.hpp>

#include "engine/core/Stage.h"

namespace Engine {
namespace {

/// The depth at which an object is drawn at half its size.
constexpr float ViewDistance = 900;

}  // namespace

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    return (parent ? parent : World::Root())->Adopt(std::make_unique<Object>(std::move(name)));
}

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() {
    // Runs before the members are destroyed, so references to this object already read as none
    // while its behaviours and children go.
    Expire();
}

Rect Object::ParentRect() const {
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 Object::AnchorPoint(const Rect& parentRect) const {
    // With anchors at 0 and 1 across a parent from -960 to 960, a pivot of 0.25 ties the object to
    // x = -480.
    return parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot);
}

Rect Object::RectWithin(const Rect& parentRect) const {
    const Vec2 size = SizeWithin(parentRect);
    // The pivot is the local zero: a width of 200 with pivot 0.25 spans -50 to 150.
    return {-size * pivot, size - size * pivot};
}

Vec2 Object::SizeWithin(const Rect& parentRect) const {
    return parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
}

Transform Object::TransformWithin(const Rect& parentRect) const {
    // A depth of 900 gives 900 / 1800, half size. The floor of 1 keeps the divisor positive for
    // objects at or behind the viewpoint.
    const float perspective = ViewDistance / std::max(ViewDistance + depth, 1.0f);
    return Transform::Of(AnchorPoint(parentRect) + anchoredPosition, scale * perspective, rotation);
}

Transform Object::WorldTransform() const {
    // The root maps to the identity, so its own position, scale and rotation have no effect.
    return parent ? parent->WorldTransform() * TransformWithin(ParentRect()) : Transform{};
}

Vec2 Object::Size() const {
    return SizeWithin(ParentRect());
}

void Object::SetSize(Vec2 size) {
    SetSizeWithin(size, ParentRect());
}

void Object::SetSizeWithin(Vec2 size, const Rect& parentRect) {
    sizeDelta = size - parentRect.Size() * (anchorMax - anchorMin);
}

void Object::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // `sizeDelta` must be set first, as the pivot's place between the two corners depends on it.
    anchoredPosition = min + sizeDelta * pivot;
}

Vec2 Object::LocalPosition() const {
    return AnchorPoint(ParentRect()) + anchoredPosition;
}

void Object::SetLocalPosition(Vec2 position) {
    anchoredPosition = position - AnchorPoint(ParentRect());
}

void Object::SetWorldPosition(Vec2 position) {
    // Under a parent scaled to zero the inverse sends every position to the parent's pivot.
    SetLocalPosition(parent ? parent->WorldTransform().Inverse() * position : position);
}

void Object::SetActive(bool active) {
    activeSelf = active;
    RefreshActivity();
}

void Object::RefreshActivity() {
    // Every flag is right before the first hook runs.
    std::vector<Behaviour*> affected;
    MarkActivity(affected);
    for (Behaviour* behaviour : affected) {
        behaviour->RefreshActivity();
    }
}

void Object::MarkActivity(std::vector<Behaviour*>& affected) {
    const bool active = activeSelf && parent && parent->activeInScene;
    // An unchanged flag ends the walk: the flags below depend on this one and on their own
    // `activeSelf`, so they are still right.
    if (std::exchange(activeInScene, active) == active) {
        return;
    }
    for (const auto& behaviour : behaviours) {
        affected.push_back(behaviour.get());
    }
    for (const auto& child : children) {
        child->MarkActivity(affected);
    }
}

Ref<Object> Object::Adopt(std::unique_ptr<Object> child) {
    Object* adopted = children.emplace_back(std::move(child)).get();
    adopted->parent = this;
    // The parent link must be in place by now, since activity is derived from it and the hooks may
    // ask for paths or positions.
    adopted->RefreshActivity();
    return adopted;
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    // `activeInScene` keeps its old value, so a move between two active parents shows no change in
    // `Adopt` and runs no activity hooks.
    parent = nullptr;
    return self;
}

void Object::SetParent(Ref<Object> newParent) {
    Object* target = (newParent ? newParent : World::Root()).Pointer();
    // Checked before detaching, so a refused move leaves the tree as it was. The walk starts at
    // the target itself, which also rules out an object becoming its own parent.
    for (const Object* above = target; above; above = above->parent) {
        if (above == this) {
            throw std::logic_error(fmt::format("{} cannot go below itself", Path()));
        }
    }
    target->Adopt(Detach());
}

Ref<Object> Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    }
    return children[index].get();
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) {
        snapshot.emplace_back(child.get());
    }
    return snapshot;
}

int Object::SiblingIndex() const {
    if (!parent) {
        return 0;
    }
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    const auto first = parent->children.begin();
    const auto from = first + SiblingIndex();
    const auto to = first + std::clamp(index, 0, parent->ChildCount() - 1);
    // Rotating shifts only the siblings in between: moving A to index 2 in A B C D gives B C A D.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Object::BringToFront() {
    SetSiblingIndex(parent->ChildCount() - 1);
}

std::string Object::Path() const {
    return parent && parent != &Stage::Get().Root() ? parent->Path() + "/" + name : name;
}

Ref<Object> Object::Find(std::string_view path) {
    if (path.empty()) {
        return this;
    }
    const std::string_view step = path.substr(0, path.find('/'));
    // For "a/b" the step is "a" and the rest "b"; for a last step such as "b" the `min` leaves an
    // empty rest, which ends the recursion at that object.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".") {
        return Find(rest);
    }
    if (step == "..") {
        return parent ? parent->Find(rest) : nullptr;
    }
    for (const auto& child : children) {
        // Siblings may share a name, so when the rest of the path fails below one match the search
        // goes on to the next.
        if (Ref<Object> found = child->name == step ? child->Find(rest) : nullptr) {
            return found;
        }
    }
    return {};
}

Ref<Object> Object::At(std::string_view path) {
    Ref<Object> found = Find(path);
    if (!found) {
        throw std::runtime_error(fmt::format("there is no \"{}\" under {}", path, Path()));
    }
    return found;
}

void Object::ThrowMissing(std::string_view path, const std::type_info& type) const {
    throw std::runtime_error(fmt::format("{}/{} has no {}", Path(), path, boost::core::demangle(type.name())));
}

Behaviour* Object::Add(std::unique_ptr<Behaviour> behaviour) {
    Behaviour* added = behaviours.emplace_back(std::move(behaviour)).get();
    added->object = this;
    added->RefreshActivity();
    return added;
}

std::vector<Behaviour*> Object::BehavioursBelow(bool inactiveToo) const {
    std::vector<Behaviour*> found;
    const auto collect = [&](const auto& self, const Object& object) -> void {
        for (const auto& behaviour : object.behaviours) {
            found.push_back(behaviour.get());
        }
        for (const auto& child : object.children) {
            // The filter applies to descendants only; the starting object's behaviours are
            // collected even if it is inactive.
            if (inactiveToo || child->activeSelf) {
                self(self, *child);
            }
        }
    };
    collect(collect, *this);
    return found;
}

void Object::Destroy(float delaySeconds) {
    Stage::Get().Destroy(*this, Time::Frame() + (delaySeconds > 0 ? Time::FramesFor(delaySeconds) : 0));
}

void Object::DestroyChildren() {
    for (const auto& child : children) {
        child->Destroy();
    }
}

}  // namespace Engine
