/*
 * Keeps each refinery slot's sword as an id and draws the slot from the record that the id finds
 * in the game data. Callers pass a record to UIUpdate, which stores its id and shows the result,
 * or null to empty the slot. A fodder slot can also fade its sword out, after which it empties
 * itself.
 */
#include "ui/swords/slots/SwordSlots.h"

#include "ui/toolkit/Cells.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(SwordSlotBase, Behaviour, refineryParticles, funBtn);
TEMPLATE_BEHAVIOUR(ProtagonistSlot, SwordSlotBase, swordName, swordNameBg, Add, SwordImage, stars);
TEMPLATE_BEHAVIOUR(RefinerySlot, SwordSlotBase, SwordImage, LevelText, Plus, Peplace);

namespace {

constexpr int FadeFrames = 100;

}  // namespace

std::shared_ptr<CARD_DATA> SwordSlotBase::CardInfo() const {
    return Game::Data().GetCardData(_cardUuid);
}

void SwordSlotBase::SetCardInfo(const std::shared_ptr<const CARD_DATA>& card) {
    if (!card) {
        _cardUuid = {};
    } else if (!card->Uuid.IsEmpty()) {
        _cardUuid = card->Uuid;
    }
}

void SwordSlotBase::DoParticle(bool play) {
    for (const Ref<Particles>& particles : refineryParticles) {
        particles->SetActive(play);
        if (play) {
            particles->Play();
        }
    }
}

void ProtagonistSlot::UIUpdate(const std::shared_ptr<const CARD_DATA>& card) {
    SetCardInfo(card);
    // SetCardInfo may have ignored the argument, and the argument may be outdated, so the slot is
    // drawn from the lookup.
    const auto sword = CardInfo();
    Add->SetActive(!sword);
    SwordImage->SetActive(sword != nullptr);
    swordNameBg->SetActive(sword != nullptr);
    stars->SetActive(sword != nullptr);
    swordName->text.clear();
    if (!sword) {
        return;
    }
    const CARD_CONFIG& config = Game::Content().RequireCardConfig(sword->ItemId);
    swordName->text = config.Name;
    stars->Show(config.ItemRarity);
    Spriter::LoadSwordImage(SwordImage, Pose::Stand, config.CodeName, Colors::White, true);
}

void RefinerySlot::UIUpdate(const std::shared_ptr<const CARD_DATA>& card) {
    // A fade still running would go on to dim the new sword and then empty the slot.
    Stop(fading);
    SetCardInfo(card);
    const auto sword = CardInfo();
    SwordImage->sprite =
        sword ? Spriter::GetSprite(Game::Content().RequireCardConfig(sword->ItemId).CodeName) : Sprite();
    // Undoes the transparency that a fade leaves behind.
    SwordImage->color = Colors::White;
    LevelText->text = sword ? ::LevelText(sword->Level) : "";
    Plus->SetActive(!sword);
    Peplace->SetActive(sword != nullptr);
}

void RefinerySlot::RunAnim() {
    Stop(fading);
    fading = Start(FadeOut());
}

Sequence RefinerySlot::FadeOut() {
    for (int frame = FadeFrames; frame >= 0; --frame) {
        // Alpha falls from 1 through 0.5 at frame 50 to 0, in 101 steps of one frame each.
        SwordImage->color.a = static_cast<float>(frame) / FadeFrames;
        co_await NextFrame();
    }
    UIUpdate(nullptr);
}
