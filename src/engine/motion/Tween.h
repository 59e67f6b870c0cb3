#pragma once

#include <functional>

#include "engine/core/Object.h"

/// Eased-out changes over time. A new tween of a kind replaces the object's running one; a hidden object's tweens wait.
namespace Engine::Tween {

using Done = std::function<void()>;

/// To a world, a local or an anchored position: all one kind.
void MoveTo(const Ref<Object>& object, Vec2 position, float seconds, Done done = {});
void MoveLocalTo(const Ref<Object>& object, Vec2 position, float seconds, Done done = {});
void MoveAnchoredTo(const Ref<Object>& object, Vec2 position, float seconds, Done done = {});
void ScaleTo(const Ref<Object>& object, Vec2 scale, float seconds, Done done = {});
void RotateTo(const Ref<Object>& object, float degrees, float seconds, Done done = {});
void DepthTo(const Ref<Object>& object, float depth, float seconds, Done done = {});
void FadeTo(const Ref<Object>& object, float alpha, float seconds, Done done = {});
/// Jitters by up to `amount` canvas units, dying down, and leaves the object where it would have been.
void Shake(const Ref<Object>& object, Vec2 amount, float seconds);
/// Stops the object's tweens where they are.
void Stop(const Ref<Object>& object);

}  // namespace Engine::Tween
