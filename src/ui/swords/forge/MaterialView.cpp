/*
 * Keeps each chosen amount on digit rollers and builds the rows and rollers of the material panel.
 * The rollers are the only store of an amount: SetNumber splits a value over them and number puts
 * it together again. Both rely on the list running from the units upwards.
 */
#include "ui/swords/forge/MaterialView.h"

#include <cmath>

#include "ui/toolkit/Screen.h"
#include "ui/toolkit/widgets/RollerRect.h"

TEMPLATE_BEHAVIOUR(MaterialItem, Behaviour, rollerTemplate, geneNumeriRolCount, RollerRects, materialImage, initValBtn,
                   maxValBtn);
TEMPLATE_BEHAVIOUR(MaterialView, Behaviour, rowTemplate, geneCount, materialItems, ticketCountText, materialCountText,
                   forgeBtn, backBtn, AuxMat);

namespace {

constexpr Vec2 FirstRollerPlace{226, -134};
constexpr Vec2 FirstRowPlace{-357, 300};
constexpr Vec2 RowGap{53, 20};

}  // namespace

int MaterialItem::number() const {
    int amount = 0;
    // Rollers at 7, 0 and 2 give 7 + 0 * 10 + 2 * 100 = 207.
    for (int weight = 1; const Ref<RollerRect>& roller : RollerRects) {
        amount += roller->number() * weight;
        weight *= 10;
    }
    return amount;
}

void MaterialItem::SetNumber(int value) {
    if (value < 0 || value > MaxAmount) {
        return;
    }
    // Every roller is set, so 7 on three rollers becomes 7, 0, 0 and clears the higher digits of
    // the earlier amount.
    for (const Ref<RollerRect>& roller : RollerRects) {
        roller->SetNumber(value % 10);
        value /= 10;
    }
}

void MaterialItem::Generate() {
    if (!rollerTemplate) {
        return;
    }
    RollerRects.clear();
    for (int i = 0; i < geneNumeriRolCount; ++i) {
        const Ref<Object> roller = Instantiate(rollerTemplate.path, object);
        roller->anchoredPosition = FirstRollerPlace + Vec2{static_cast<float>(i) * roller->Size().x, 0};
        // Rollers are placed from left to right, highest digit first; inserting each at the front
        // leaves the units first in the list.
        RollerRects.insert(RollerRects.begin(), roller->At<RollerRect>("."));
    }
}

void MaterialView::Generate() {
    materialItems.clear();
    // Rounded up so that all rows fit: 4 rows make 2 columns, 5 make 3.
    const auto columns = static_cast<int>(std::ceil(std::sqrt(geneCount)));
    for (int i = 0; rowTemplate && i < geneCount; ++i) {
        const Ref<Object> row = Instantiate(rowTemplate.path, object);
        const int column = i % columns;
        const int rowIndex = i / columns;
        const Vec2 cell{static_cast<float>(column), static_cast<float>(-rowIndex)};
        row->anchoredPosition = FirstRowPlace + cell * (row->Size() + RowGap);
        materialItems.push_back(row->At<MaterialItem>("."));
        materialItems.back()->Generate();
        // Needs the rollers that Generate has just made.
        materialItems.back()->SetNumber(0);
    }
}
