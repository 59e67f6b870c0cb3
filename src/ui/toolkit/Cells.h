#pragma once

#include "rules/records/ItemConfigs.h"
#include "ui/toolkit/Spriter.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// A sword's rarity as a number of stars, 1 to 5.
int StarsOf(ITEM_RARITY rarity);

/// Destroys the copies that a screen has made, hiding them at once so that no layout counts them, and empties the list.
void Discard(std::vector<Ref<Object>>& copies);

/// Shows the first few of its children: Parts/StarRow.
class Stars : public Behaviour {
public:
    void Show(ITEM_RARITY rarity);
};

/// An item's icon in a frame of its rarity, with a count: Parts/ItemBox.
class ItemCell : public ZarnBehaviour {
public:
    /// Any currency, sword, gem or skill; item 0 empties the cell.
    void Show(uint32_t itemId, std::optional<uint32_t> count = {});
};

/// A sword as a card of its rarity, with its name and stars: Parts/SwordFace.
class CardFace : public ZarnBehaviour {
public:
    void Show(const CARD_CONFIG& sword, const std::string& pose = Pose::Stand);
};
