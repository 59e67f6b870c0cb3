/*
 * Draws one gem slot from its record and a flag that tells whether it is usable, and plays the
 * effect that goes with a change.
 */
#include "ui/swords/team/GemItem.h"

#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(GemItem, Behaviour, plusImage, lockImage, gemImage, gemBg, caption, propValue, ResetAttrBtn, sparks);

namespace {

constexpr auto Blank = " - - ";
constexpr float BlankFontSize = 38;
constexpr float BonusFontSize = 31;

}  // namespace

void GemItem::Show(const PLUGIN_SLOT& slot, bool isUsable) {
    const GEM_CONFIG* gem = slot.ItemID == 0 ? nullptr : LiveDataCommon::GetGemConfig(slot.ItemID);
    gemImage->sprite = gem ? Spriter::GetSprite(gem->CodeName) : Sprite();
    gemBg->SetActive(gem != nullptr);
    ResetAttrBtn->SetActive(gem != nullptr);
    lockImage->SetActive(!isUsable);
    // The plus sign needs both conditions, and IsVacant reads it back: true for a usable empty
    // slot, false for a locked or filled one.
    plusImage->SetActive(isUsable && !gem);

    // When the bonus is 0, both labels get dashes, the figure in a larger font, and GetGemType is
    // not called.
    const float bonus = LiveDataCommon::GetGemAttr(slot);
    caption->text = bonus == 0 ? Blank : LiveDataCommon::GetGemType(gem);
    propValue->text = bonus == 0 ? Blank : fmt::format("+{}", bonus);
    propValue->fontSize = bonus == 0 ? BlankFontSize : BonusFontSize;
}

void GemItem::Flash(std::string_view sound) {
    Sound::PlayEffect(sound);
    sparks->Play();
}
