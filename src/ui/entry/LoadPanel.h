#pragma once

#include <array>

#include "ui/toolkit/ZarnBehaviour.h"

/// The "Loading" scene's screen: a tip, and a percentage that counts up while the next scene loads.
class LoadPanel : public Behaviour {
public:
    /// Goes to another scene by way of this one.
    static void LeaveFor(std::string_view scene);

private:
    friend Engine::TemplateAccess<LoadPanel>;

    void OnFirstFrame() override;
    Sequence loadScene(std::string sceneName);
    /// Shows the progress (JinDu), 1 to 100.
    void JinDu(int num);

    /// The digits, and the percent (BaiFen) sign.
    std::array<Sprite, 10> LodingNumSprite;
    Sprite BaiFenSprite;
    /// The tips (TiShi).
    std::vector<Sprite> TiShiSprite;
    Ref<Image> TiShiImage;
    std::array<Ref<Image>, 4> JinDuImage;
    Ref<Slider> bar;
};
