#pragma once

#include "rules/records/ItemRecords.h"
#include "ui/toolkit/EngineNames.h"

class Stars;

/// A place for one sword in the refinery.
class SwordSlotBase : public Behaviour {
public:
    /// The sword's newest record; null for an empty slot, and once the sword is gone.
    std::shared_ptr<CARD_DATA> CardInfo() const;
    /// Null empties the slot. A record that an update has replaced leaves it with the sword that it has.
    void SetCardInfo(const std::shared_ptr<const CARD_DATA>& card);

    /// The same, and shows it.
    virtual void UIUpdate(const std::shared_ptr<const CARD_DATA>& card) { SetCardInfo(card); }
    /// Shows the sword being devoured.
    virtual void RunAnim() {}
    virtual void DoParticle(bool play);

    Ref<Button> funBtn;

private:
    friend Engine::TemplateAccess<SwordSlotBase>;

    std::vector<Ref<Particles>> refineryParticles;
    Guid _cardUuid;
};

/// The slot of the sword that devours: Prefab/Swords/ProtagonistSlot.
class ProtagonistSlot : public SwordSlotBase {
public:
    void UIUpdate(const std::shared_ptr<const CARD_DATA>& card) override;

    /// The sign of an empty slot.
    Ref<Object> Add;

private:
    friend Engine::TemplateAccess<ProtagonistSlot>;

    Ref<Text> swordName;
    Ref<Object> swordNameBg;
    Ref<Object> SwordImage;
    Ref<Stars> stars;
};

/// The slot of a sword to be devoured: Prefab/Swords/RefinerySlot.
class RefinerySlot : public SwordSlotBase {
public:
    void UIUpdate(const std::shared_ptr<const CARD_DATA>& card) override;
    /// Fades the sword out, and then empties the slot.
    void RunAnim() override;

private:
    friend Engine::TemplateAccess<RefinerySlot>;

    Sequence FadeOut();

    Ref<Image> SwordImage;
    Ref<Text> LevelText;
    /// The signs of an empty slot and of a filled one ("replace").
    Ref<Object> Plus;
    Ref<Object> Peplace;
    SequenceId fading{};
};
