/*
 * Shows a skill's icon and name and keeps its config for the row around it; an id without a stack
 * becomes a null config, which gives dashes and an empty sprite.
 */
#include "ui/swords/pickers/ShayiItem.h"

#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(ShayiItem, Behaviour, ShayiIcon, NameText);

void ShayiItem::UIUpdate(const EFFECT_CONFIG* config) {
    EffectCfg = config;
    NameText->text = config ? config->EffectName : " - - ";
    ShayiIcon->sprite = config ? Spriter::GetSprite(config->CodeName) : Sprite();
}

void ShayiItem::UIUpdate(Guid uuid) {
    const auto stack = Game::Data().GetEffectData(uuid);
    UIUpdate(stack ? LiveDataCommon::GetEffectConfig(*stack) : nullptr);
}
