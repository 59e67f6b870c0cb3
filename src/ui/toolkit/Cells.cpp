/*
 * Fills the small pictures that lists and slots show for items and swords. Rarity drives the look:
 * StarsOf turns it into a number from which both the star row and the sprite names are made. The
 * cells find their parts by child name, so renaming a child in a prefab breaks them.
 */
#include "ui/toolkit/Cells.h"

#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(Stars, Behaviour);
TEMPLATE_BEHAVIOUR(ItemCell, ZarnBehaviour);
TEMPLATE_BEHAVIOUR(CardFace, ZarnBehaviour);

namespace {

// A rarity of value 2 with "card_frame" gives "Kit/card_frame_3".
std::string ByRarity(std::string_view sprite, ITEM_RARITY rarity) {
    return fmt::format("Kit/{}_{}", sprite, StarsOf(rarity));
}

// Null if the id is neither a sword nor a gem; ItemCell then shows no frame.
const ITEM_CONFIG* SwordOrGem(uint32_t itemId) {
    if (const CARD_CONFIG* sword = Game::Content().GetCardConfig(itemId)) {
        return sword;
    }
    return Game::Content().GetGemConfig(itemId);
}

}  // namespace

int StarsOf(ITEM_RARITY rarity) {
    return static_cast<int>(rarity) + 1;
}

void Discard(std::vector<Ref<Object>>& copies) {
    // Empties the caller's list before the first copy is destroyed, so it is left with no dead
    // references and can be filled again at once.
    for (const Ref<Object>& copy : std::exchange(copies, {})) {
        copy->SetActive(false);
        copy->Destroy();
    }
}

void Stars::Show(ITEM_RARITY rarity) {
    for (int i = 0; i < object->ChildCount(); ++i) {
        // A rarity of value 2 turns children 0 to 2 on and the rest off, so a reused row is right
        // after a higher rarity too.
        object->Child(i)->SetActive(i < StarsOf(rarity));
    }
}

void ItemCell::Show(uint32_t itemId, std::optional<uint32_t> count) {
    const ITEM_CONFIG* item = SwordOrGem(itemId);
    At<Image>("Icon")->sprite = Spriter::GetSprite(itemId);
    At<Image>("Frame")->sprite = item ? Sprite::Load(ByRarity("item_frame", item->ItemRarity)) : Sprite();
    // No count leaves the text blank, whereas a count of zero shows "0".
    SetText("Count", count ? std::to_string(*count) : "");
}

void CardFace::Show(const CARD_CONFIG& sword, const std::string& pose) {
    At<Image>("Ground")->sprite = Sprite::Load(ByRarity("card_ground", sword.ItemRarity));
    At<Image>("Frame")->sprite = Sprite::Load(ByRarity("card_frame", sword.ItemRarity));
    At<Image>("Crest")->sprite = Sprite::Find(ByRarity("card_crest", sword.ItemRarity));
    Spriter::LoadSwordImage(At("Window/Portrait"), pose, sword.CodeName);
    SetText("Name", sword.Name);
    At<Stars>("Stars")->Show(sword.ItemRarity);
}
