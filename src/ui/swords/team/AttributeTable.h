#pragma once

#include "rules/records/Values.h"
#include "ui/toolkit/EngineNames.h"

/// The eight fight attributes with their icons: Prefab/Swords/AttributeTable.
class AttributeTable : public Behaviour {
public:
    /// Marks each figure that differs from `base` by its colour.
    void Show(const FIGHT_ATTRIBUTES& full, const FIGHT_ATTRIBUTES& base);
    void Show(const FIGHT_ATTRIBUTES& attributes) { Show(attributes, attributes); }
    /// One such figure, for any label.
    static void ShowFigure(const Ref<Text>& label, int32_t full, int32_t base);

private:
    friend Engine::TemplateAccess<AttributeTable>;

    Ref<Text> HPText;
    Ref<Text> ATTText;
    Ref<Text> DEFText;
    Ref<Text> SPText;
    Ref<Text> COCHText;
    Ref<Text> CDMText;
    Ref<Text> SPU_RangeText;
    Ref<Text> SPU_RatioText;
};
