/*
 * Shows what a sword would become with added experience, without changing its record. Show settles
 * the experience into a level, computes the figures for the old and the new level, and writes them
 * to the rows in pairs. Clear sets the same rows and bars back to zero.
 */
#include "ui/swords/refinery/RefineryPreview.h"

#include "ui/toolkit/Screen.h"
#include "ui/toolkit/widgets/AttrTransformItem.h"

TEMPLATE_BEHAVIOUR(RefineryPreview, Behaviour, attrItems, ExpTransformSlider, UpExpTransformSlider, AddExpText);

namespace {

struct Progress {
    uint16_t level = 0;
    uint64_t exp = 0;
};

/// Spends the experience on levels. At the top level none is kept.
Progress Settled(Progress progress) {
    // A cost of 0 marks the top level and ends the loop. If two levels cost 100 and 150, then 270
    // experience climbs both and leaves 20; an exact match climbs with 0 left.
    while (const uint32_t upExp = LiveDataCommon::GetCardLevelConfig(progress.level).UpExp) {
        if (progress.exp < upExp) {
            return progress;
        }
        progress.exp -= upExp;
        ++progress.level;
    }
    return {.level = progress.level};
}

/// In the order of the rows.
std::array<int, 9> Figures(uint16_t level, const FIGHT_ATTRIBUTES& of) {
    // Position ties a figure to its row in attrItems, so a change of order here needs the same
    // change there, and nine rows must exist.
    return {level, of.HP, of.ATT, of.DEF, of.SP, of.COCH, of.CDM, of.SPU_Range, of.SPU_Ratio};
}

}  // namespace

void RefineryPreview::Clear() {
    for (const Ref<AttrTransformItem>& row : attrItems) {
        row->SetBeforeValue(0);
        row->SetAfterValue(0);
        row->At("Gain")->SetActive(false);
    }
    ExpTransformSlider->SetValue(0);
    UpExpTransformSlider->SetValue(0);
    AddExpText->text.clear();
}

void RefineryPreview::Show(const CARD_DATA& target, uint32_t gainedExp, bool counting) {
    // Widened before the addition, so that a large gain cannot wrap round in 32 bits.
    const uint64_t exp = uint64_t{target.CurExp} + gainedExp;
    const Progress reached = Settled({target.Level, exp});
    const bool levelsUp = reached.level != target.Level;
    AddExpText->text = fmt::format("{} >> {}", target.CurExp, exp);
    ExpTransformSlider->SetActive(!levelsUp);
    UpExpTransformSlider->SetActive(levelsUp);
    // Only one of the two bars is visible, and only that one is set.
    const Ref<Slider> bar = levelsUp ? UpExpTransformSlider : ExpTransformSlider;
    bar->SetValue(ExpShare(static_cast<uint32_t>(reached.exp), LiveDataCommon::GetCardLevelConfig(target).UpExp));

    const FIGHT_ATTRIBUTES base = Game::Content().RequireCardConfig(target.ItemId).FightAttributes;
    const FIGHT_ATTRIBUTES gems = LiveDataCommon::GetCardPluginAttributes(target);
    const auto before = Figures(target.Level, LiveDataCommon::CalcCardFightAttributes(target, true));
    // The gems' share is passed in separately, so both columns include it and differ only by
    // level.
    const auto after = Figures(reached.level, LiveDataCommon::CalcFightAttributes(reached.level, base, gems));
    for (size_t i = 0; i < before.size(); ++i) {
        const Ref<AttrTransformItem> row = attrItems.at(i);
        // Only the old figure depends on counting; the new one is set alike in both cases.
        counting ? row->FloatBeforeValue(before[i]) : row->SetBeforeValue(before[i]);
        row->SetAfterValue(after[i]);
        // Needs a real increase: 120 to 135 shows the mark, while 5 to 5 hides one left from an
        // earlier call.
        row->At("Gain")->SetActive(after[i] > before[i]);
    }
}
