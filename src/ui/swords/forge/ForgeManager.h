#pragma once

#include "rules/records/Values.h"
#include "ui/swords/forge/ForgeView.h"
#include "ui/toolkit/ConfirmBox.h"

class GetNewCard;
class MaterialView;
struct FORGE_STAGE_ITEM;

/// The forge screen: starts, speeds up and collects forgings, sells further slots, and reveals the forged sword. The
/// state of a slot is never kept, but worked out from the record and the clock at every step.
class ForgeManager : public ZarnBehaviour {
public:
    enum class ViewType { Material, Forge, GetCard };
    using DisplayType = ForgeItem::DisplayType;

    static constexpr uint16_t forgeSlotCount = 4;

    static Ref<ForgeManager> Instance() { return instance; }

    /// The slot list, `Forge`, shows whenever the other two do not. `action` runs last.
    void ShowView(ViewType viewType, bool bShow, const Callback& action = {});
    void SetDisplayType(DisplayType state, uint16_t slot, uint16_t openSlots);

    Ref<ForgeView> forgeView;
    Ref<MaterialView> materialView;

private:
    friend Engine::TemplateAccess<ForgeManager>;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFixedStep() override { StateUpdate(); }
    void WireButtons();

    void StateUpdate();
    void UpdateForgeItem(const FORGE_STAGE_ITEM& item, ForgeItem& row, uint16_t slot, uint16_t openSlots);

    void OnBeginToForge(uint16_t slot);
    void OpenMaterials();
    void OnClickBack() { ShowView(ViewType::Material, false); }
    void OnInitValue(size_t resource);
    void OnMaxValue(size_t resource);
    /// All 0 unless the panel has one row for each resource.
    AVATAR_RESOURCE ChosenAmounts() const;
    void OnClickForge();
    void Forge(const AVATAR_RESOURCE& amounts);

    /// Finishes the slot at once, for 符.
    void OnImmeFinish(uint16_t slot);
    void OnFinishForge(uint16_t slot);
    /// Buys the next slot.
    void OnExtentSlot();

    /// Reveals the forged sword; `OnClickDialog` ends the reveal.
    void ShowIgnitionCard(uint32_t itemId);
    void OnClickDialog();

    static inline Ref<ForgeManager> instance;
    Ref<GetNewCard> getNewCardView;
    /// The slot for which the material panel was opened.
    uint16_t selectedForgeSlot = 0;
    /// The question about each slot's speed-up, once asked.
    std::array<QuestionTicket, forgeSlotCount> speedUpQuestions{};
};
