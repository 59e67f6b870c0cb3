/*
 * Small one-purpose behaviours for the toolkit's screens. Those that set a drawing order or a mask
 * do it once, on the first frame, while the follower and the shake can work on every frame. The
 * shake moves the view of the whole world, so it must put the offset back when it ends or is
 * hidden.
 */
#include "ui/toolkit/widgets/SmallEffects.h"

#include "engine/Engine.h"

using namespace Engine;

void UIDepth::OnFirstFrame() {
    if (IsUI) {
        object->sortingOrder = Order;
        return;
    }
    for (const Ref<Particles>& effect : object->GetAllBelow<Particles>()) {
        effect->object->sortingOrder = Order;
    }
}

void LineIndex::Selected(bool selected) {
    hight->SetActive(selected);
    dark->SetActive(!selected);
}

void FollowObject::OnFrame() {
    if (IsGenSui) {
        Place();
    }
}

void FollowObject::Place() {
    if (!ObjectTarget) {
        return;
    }
    // Scale goes back to 1 first, so that the world scale read next holds just what the parents
    // add. Parents that double the size then give 1 / 2 = 0.5. An inherited scale of zero or below
    // has no usable reciprocal, and the target stays at 1.
    ObjectTarget->scale = {1, 1};
    if (const Vec2 inherited = ObjectTarget->WorldTransform().Scale(); inherited.x > 0 && inherited.y > 0) {
        ObjectTarget->scale = {1 / inherited.x, 1 / inherited.y};
    }
    ObjectTarget->SetWorldPosition(object->WorldPosition());
}

void Tessk_shake::OnFrame() {
    constexpr float shakeDelta = 0.005f;  // Of the screen.
    if (IsStart) {
        // Time0 is not set back, so with shaketime 0.2 the first start holds until its frames add
        // up to 0.2 seconds. A later start is cleared in the frame that sees it, which leaves one
        // ShakePeriod of 0.1.
        Time0 += Time::Delta;
        isshakeCamera = true;
        IsStart = Time0 < shaketime;
    }
    if (!isshakeCamera) {
        return;
    }
    shakeTime -= Time::Delta;
    if (shakeTime <= 0) {
        // This also refills shakeTime. While IsStart still holds, the next frame switches the
        // shake on again.
        OnHidden();
        return;
    }
    Random& random = Random::Stream("shake");
    World::SetViewOffset(CanvasSize *
                         Vec2{random.Range(-shakeDelta, shakeDelta), random.Range(-shakeDelta, shakeDelta)});
}

void Tessk_shake::OnHidden() {
    World::SetViewOffset({});
    isshakeCamera = false;
    shakeTime = ShakePeriod;
}

void ImageMask::OnFirstFrame() {
    // The reference is to the image's own material, so the texture and the cutoff are set there
    // after the assignment, which would otherwise overwrite them.
    Material& material = At<Image>(".")->material = maskMaterial;
    material.textures["_MaskLayer"] = maskTexture;
    material.floats["_Cutoff"] = 0.25f;
}

TEMPLATE_BEHAVIOUR(UIDepth, Engine::Behaviour, Order, IsUI);
TEMPLATE_BEHAVIOUR(LineIndex, Engine::Behaviour, hight, dark);
TEMPLATE_BEHAVIOUR(FollowObject, Engine::Behaviour, ObjectTarget, PostionZ, IsGenSui);
TEMPLATE_BEHAVIOUR(Tessk_shake, Engine::Behaviour, shaketime);
TEMPLATE_BEHAVIOUR(ImageMask, Engine::Behaviour, maskMaterial, maskTexture);
