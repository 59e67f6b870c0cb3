#pragma once

#include "engine/widgets/Image.h"

/// Gives its object a drawing order of its own or, without `IsUI`, each particle effect on and below it.
class UIDepth : public Engine::Behaviour {
public:
    int Order = 0;
    bool IsUI = false;

private:
    void OnFirstFrame() override;
};

/// One dot of a page indicator.
class LineIndex : public Engine::Behaviour {
public:
    /// The highlighted face.
    Engine::Ref<Engine::Image> hight;
    Engine::Ref<Engine::Image> dark;

    void Selected(bool selected);
};

/// Keeps another object, usually an effect, over this one and at its natural size.
class FollowObject : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Object> ObjectTarget;
    /// The target's distance behind the screen. It keeps its size there, so this changes nothing that is seen.
    float PostionZ = 90;
    /// "Follow": every frame, not only the first.
    bool IsGenSui = false;

private:
    void OnFirstFrame() override { Place(); }
    void OnFrame() override;
    void Place();
};

/// The camera shake of a fight. The first is long, and every later one short.
class Tessk_shake : public Engine::Behaviour {
public:
    /// Set to begin a shake.
    bool IsStart = false;
    /// How long the first start is held.
    float shaketime = 0.2f;

private:
    static constexpr float ShakePeriod = 0.1f;

    void OnFrame() override;
    void OnHidden() override;

    /// What is left of this period, and how long starts have been held in all.
    float shakeTime = ShakePeriod;
    float Time0 = 0;
    bool isshakeCamera = false;
};

/// Cuts its object's image out with the shape of a sprite.
class ImageMask : public Engine::Behaviour {
public:
    Engine::Material maskMaterial;
    Engine::Sprite maskTexture;

private:
    void OnFirstFrame() override;
};
