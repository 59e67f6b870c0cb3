#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace Engine {

class Behaviour;

/// A named rectangle in the scene tree, with ordered children and the behaviours that give it a look and a life.
class Object final : public Referable {
public:
    /// A new, empty, active object; with no parent, at the top of the scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});

    explicit Object(std::string name);
    ~Object() override;

    std::string name;

    /// The fractions of the parent's rectangle that the corners are tied to.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    /// From the anchors to the pivot.
    Vec2 anchoredPosition;
    /// The size, less the distance between the anchors.
    Vec2 sizeDelta;
    Vec2 scale{1, 1};
    /// Degrees, anticlockwise.
    float rotation = 0;
    /// Distance into the screen: positive is drawn smaller, negative larger.
    float depth = 0;
    /// Fades the object with everything below it.
    float alpha = 1;
    /// Cuts drawing and hits below this object off at its rectangle.
    bool clip = false;
    /// Keeps the pixels of the subtree from frame to frame, so that moving the object with all of it costs a copy of
    /// what shows and the painting of what comes into view, not the drawing of everything in it again: for what moves
    /// as a whole, such as a list that scrolls. It pays only where the subtree moves more than it changes: a scene that
    /// changes over most of the window as it moves costs more with it. Within such a subtree the flag does nothing.
    bool layer = false;
    /// Lifts the subtree out of tree order and out of its ancestors' clipping; the scene itself is at 0.
    std::optional<int> sortingOrder;

    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The same for one that knows its parent's rectangle already.
    void SetSizeWithin(Vec2 size, const Rect& parentRect);
    /// From the lower left anchor to the lower left corner, and the same for the upper right.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// From the parent's pivot to this pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    /// The pivot on the canvas.
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 position);
    /// The rectangle around the pivot, and its bounds on the canvas.
    Rect LocalRect() const { return RectWithin(ParentRect()); }
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
    Transform WorldTransform() const;
    /// The parent's rectangle around its own pivot; the root's is empty. Found up the tree, from the top down.
    Rect ParentRect() const;
    /// The same for a walk down the tree, which knows the parent's rectangle already.
    Rect RectWithin(const Rect& parentRect) const;
    Vec2 SizeWithin(const Rect& parentRect) const;
    Transform TransformWithin(const Rect& parentRect) const;

    bool ActiveSelf() const { return activeSelf; }
    /// Active, like all its ancestors.
    bool ActiveInScene() const { return activeInScene; }
    void SetActive(bool active);

    Ref<Object> Parent() const { return parent; }
    /// Makes this the last child of `newParent`, keeping the local values.
    void SetParent(Ref<Object> newParent);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Ref<Object> Child(int index) const;
    /// A snapshot, so the tree may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    /// Clamped: 0 is drawn first, behind the others.
    void SetSiblingIndex(int index);
    void BringToFront();
    /// The names from the top of the scene down to this, joined by "/".
    std::string Path() const;

    /// The object at a path of names, "." and "..", active or not; none if there is none.
    Ref<Object> Find(std::string_view path);
    /// The same for an object, or a behaviour of it, that must exist: throws with the path if it does not.
    Ref<Object> At(std::string_view path);
    template <class T>
    Ref<T> At(std::string_view path) {
        Ref<T> found = At(path)->Get<T>();
        if (!found) {
            ThrowMissing(path, typeid(T));
        }
        return found;
    }

    /// The first behaviour of that type, or none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& behaviour : behaviours) {
            if (auto* match = dynamic_cast<T*>(behaviour.get())) {
                return match;
            }
        }
        return {};
    }
    /// Every behaviour of that type on this object and below it, in tree order.
    template <class T>
    std::vector<Ref<T>> GetAllBelow(bool inactiveToo = false) const {
        std::vector<Ref<T>> found;
        for (Behaviour* behaviour : BehavioursBelow(inactiveToo)) {
            if (auto* match = dynamic_cast<T*>(behaviour)) {
                found.emplace_back(match);
            }
        }
        return found;
    }
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(Add(std::make_unique<T>()));
    }
    Behaviour* Add(std::unique_ptr<Behaviour> behaviour);

    /// A deep copy, as the last child of `newParent`. Behaviours take along the fields that templates can set.
    Ref<Object> Copy(Ref<Object> newParent) const;
    /// Takes effect at the end of the frame in which the delay ends; until then the object counts and is found.
    void Destroy(float delaySeconds = 0);
    void DestroyChildren();

    /// For the engine's own walks, during which the tree does not change.
    const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return children; }
    const std::vector<std::unique_ptr<Behaviour>>& OwnedBehaviours() const { return behaviours; }
    /// Takes a tree that was built outside the scene as the last child, and runs its hooks if that shows it.
    Ref<Object> Adopt(std::unique_ptr<Object> child);

private:
    friend class Stage;

    Vec2 AnchorPoint(const Rect& parentRect) const;
    std::vector<Behaviour*> BehavioursBelow(bool inactiveToo) const;
    void RefreshActivity();
    void MarkActivity(std::vector<Behaviour*>& affected);
    std::unique_ptr<Object> Detach();
    [[noreturn]] void ThrowMissing(std::string_view path, const std::type_info& type) const;

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    bool activeSelf = true;
    bool activeInScene = false;
};

}  // namespace Engine
