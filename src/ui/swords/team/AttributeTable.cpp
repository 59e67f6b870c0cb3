/*
 * Writes eight attribute figures into their labels, each paired with its base figure, which serves
 * only to choose the colour.
 */
#include "ui/swords/team/AttributeTable.h"

TEMPLATE_BEHAVIOUR(AttributeTable, Behaviour, HPText, ATTText, DEFText, SPText, COCHText, CDMText, SPU_RangeText,
                   SPU_RatioText);

namespace {

constexpr Color Raised{0, 1, 0.8f, 1};

}  // namespace

void AttributeTable::ShowFigure(const Ref<Text>& label, int32_t full, int32_t base) {
    label->text = std::to_string(full);
    // The colour is set in both cases because a label is reused: 120 over 100 tints it, and a
    // later 100 over 100 must turn it white again.
    label->color = full == base ? Colors::White : Raised;
}

void AttributeTable::Show(const FIGHT_ATTRIBUTES& full, const FIGHT_ATTRIBUTES& base) {
    ShowFigure(HPText, full.HP, base.HP);
    ShowFigure(ATTText, full.ATT, base.ATT);
    ShowFigure(DEFText, full.DEF, base.DEF);
    ShowFigure(SPText, full.SP, base.SP);
    ShowFigure(COCHText, full.COCH, base.COCH);
    ShowFigure(CDMText, full.CDM, base.CDM);
    ShowFigure(SPU_RangeText, full.SPU_Range, base.SPU_Range);
    ShowFigure(SPU_RatioText, full.SPU_Ratio, base.SPU_Ratio);
}
