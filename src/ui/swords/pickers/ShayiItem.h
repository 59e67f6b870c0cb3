#pragma once

#include "rules/records/ItemConfigs.h"
#include "ui/toolkit/EngineNames.h"

/// The icon and the name of a skill (Shayi), or the mark for none.
class ShayiItem : public Behaviour {
public:
    void UIUpdate(const EFFECT_CONFIG* config);
    /// Of one of the player's skill stacks.
    void UIUpdate(Guid uuid);

    const EFFECT_CONFIG* EffectCfg = nullptr;

private:
    friend Engine::TemplateAccess<ShayiItem>;

    Ref<Image> ShayiIcon;
    Ref<Text> NameText;
};
