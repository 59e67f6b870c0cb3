/*
 * Fills one panel with a gem's name, type, levels, description and count, or with placeholders
 * when there is no config. UIUpdate remembers the stack by its id and not by its record, so that
 * GemData can look up the current one later, after the count has changed.
 */
#include "ui/swords/gems/GemCombineSlot.h"

#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(GemCombineSlot, Behaviour, GemName, GemType, GemLevel, CombineLevel, Presentation, GemCount,
                   GemImage, plusTag, gemParticle);

void GemCombineSlot::UIUpdate(const GEM_DATA* gemData, const GEM_CONFIG* gemConfig, bool isLeft) {
    _GemUuid = gemData ? gemData->Uuid : Guid();
    // Set before ShowGem, which reads the config from this field.
    GemConfig = gemConfig;
    if (plusTag) {
        plusTag->SetActive(!gemConfig);
    }
    GemCount->At("CT")->SetActive(gemConfig && isLeft);
    if (gemConfig) {
        // A config without a record is shown with a count of 0.
        ShowGem(gemData ? gemData->Count : 0, isLeft);
    } else {
        ShowEmpty(isLeft);
    }
}

std::shared_ptr<GEM_DATA> GemCombineSlot::GemData() const {
    return Game::Data().GetGemData(_GemUuid);
}

void GemCombineSlot::ShowEmpty(bool isLeft) {
    GemName->text = isLeft ? "未添加" : "没有合适的琳琅";
    GemType->text = GemLevel->text = CombineLevel->text = "- -";
    GemCount->text = Presentation->text = "";
    GemImage->sprite = {};
}

void GemCombineSlot::ShowGem(uint32_t count, bool isLeft) {
    GemName->text = GemConfig->GemName;
    GemType->text = LiveDataCommon::GetItemName(GemConfig->ItemId).value();
    GemLevel->text = LevelText(GemConfig->GemLevel);
    CombineLevel->text = GemConfig->EquLevel == 0 ? "不可镶嵌" : LevelText(GemConfig->EquLevel);
    Presentation->text = GemConfig->Desc;
    GemImage->sprite = Spriter::GetSprite(GemConfig->CodeName);
    GemCount->text = std::to_string(count);
    if (isLeft) {
        // On the left, 4 gems are red and 5 are green.
        GemCount->color = count < LeastCount ? Colors::Red : Colors::Green;
        GemCount->At<Text>("CT")->text = fmt::format("/{}", GemConfig->CombineNumber);
    }
}
