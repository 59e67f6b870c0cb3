/*
 * Lets the player fill a target slot and five fodder slots, then asks the server to merge the
 * fodder into the target. The picker and the automatic choice both leave their result in
 * ItemView::selectedGuids, and UpdateSlot turns that list into filled slots and a new preview.
 * OnRefinery checks the choice, Refining starts the effects and sends the request, and the store's
 * next update of the target calls Refined, which restores the screen after the animation. The
 * slots themselves hold the choice, so the code reads it back from them.
 */
#include "ui/swords/refinery/RefineryView.h"

#include "ui/entry/main/MainUIManager.h"
#include "ui/swords/pickers/ItemView.h"
#include "ui/swords/pickers/PickerTutorial.h"
#include "ui/swords/refinery/RefineryPreview.h"
#include "ui/swords/slots/SwordSlots.h"
#include "ui/swords/team/TeamChange.h"
#include "ui/toolkit/Cells.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(RefineryView, ZarnBehaviour, refinerySlots, preview, swordCountText, autoSelBtn, refineryBtn,
                   refineryAnima, SetSword, OnAutoSele, OnRefinery);

namespace {

constexpr double DevouringSeconds = 5.5;
constexpr uint16_t LevelLimit = 99;
/// Fodder of this many stars is devoured only after a warning.
constexpr int RareStars = 4;
/// Nothing better than this is picked automatically.
constexpr int AutoSelectStars = 2;
constexpr uint16_t AutoSelectLevel = 5;

bool InTutorial() {
    return SelfPlayerPrefs::IsNotBegun(SelfPlayerPrefs::IsFirstRefinery);
}

// The test keeps a later call from ending a guide that belongs to another tutorial.
void EndTutorial() {
    if (InTutorial()) {
        Guide()->End();
        SelfPlayerPrefs::SetString(SelfPlayerPrefs::IsFirstRefinery, SelfPlayerPrefs::Done);
    }
}

const CARD_CONFIG& ConfigOf(const CARD_DATA& sword) {
    return Game::Content().RequireCardConfig(sword.ItemId);
}

bool IsAtTopLevel(const CARD_DATA& sword) {
    return LiveDataCommon::GetCardLevelConfig(sword).UpExp == 0;
}

// All the limits must hold: a level 5 sword of two stars can qualify, one of level 6 or of three
// stars cannot.
bool IsWorthLittle(const CARD_DATA& sword) {
    return !sword.IsOpenTeaParty && sword.Level <= AutoSelectLevel &&
           StarsOf(ConfigOf(sword).ItemRarity) <= AutoSelectStars;
}

/// Empty when nothing precious would be lost.
std::string WarningAbout(const std::vector<std::shared_ptr<CARD_DATA>>& fodder) {
    const auto isRare = [](const auto& sword) { return StarsOf(ConfigOf(*sword).ItemRarity) >= RareStars; };
    const auto wearsGem = [](const auto& sword) {
        return std::ranges::any_of(sword->Plugins, [](const PLUGIN_SLOT& slot) { return slot.ItemID != 0; });
    };
    return fmt::format("{}{}", std::ranges::any_of(fodder, isRare) ? GameText::HasRareSwords : "",
                       std::ranges::any_of(fodder, wearsGem) ? GameText::HasGem : "");
}

}  // namespace

void RefineryView::OnCreated() {
    instance = this;
    PickerTutorial::refineryAutoSelBtn = autoSelBtn->object;
}

void RefineryView::OnFirstFrame() {
    for (const Ref<SwordSlotBase>& slot : refinerySlots) {
        slot->UIUpdate(nullptr);
    }
    UIUpdate(false);
    if (InTutorial()) {
        Guide()->TalkThenPoint(GameText::RefineryTalkerContents1, Side::Left, At("Swords/Protagonist/Add"));
    }
}

// Any index but 5 gives all the fodder slots: 0 and 3 both yield slots 0 to 4, while 5 yields a
// span of one. refinerySlots must therefore hold at least six entries, with the target at index 5.
std::span<const Ref<SwordSlotBase>> RefineryView::SlotsLike(int slot) const {
    const std::span all(refinerySlots);
    return slot == TargetSlot ? all.subspan(TargetSlot, 1) : all.first(FodderCount);
}

std::vector<RefineryView::Sword> RefineryView::SwordsLike(int slot) const {
    std::vector<Sword> swords;
    for (const Ref<SwordSlotBase>& each : SlotsLike(slot)) {
        if (Sword sword = each->CardInfo()) {
            swords.push_back(std::move(sword));
        }
    }
    return swords;
}

RefineryView::Sword RefineryView::Target() const {
    return refinerySlots.at(TargetSlot)->CardInfo();
}

bool RefineryView::IsTarget(const CARD_DATA& sword) const {
    const Sword target = Target();
    return target && target->Uuid == sword.Uuid;
}

bool RefineryView::IsFodder(const CARD_DATA& sword) const {
    return std::ranges::any_of(Fodder(), [&](const Sword& each) { return each->Uuid == sword.Uuid; });
}

// The swords already placed go along as selGuids. UpdateSlot empties the group before it refills
// it, so the picker's answer has to be the whole new choice and not just the additions.
void RefineryView::SetSword(int slot) {
    using WT = SwordSorter::WT;
    const auto fits = [&](const CARD_DATA& sword) { return !CheckCondition(slot, sword); };
    PickRequest request{.Filters = SwordSorter::GetItemValues(fits, {WT::index, WT::level, WT::star, WT::team}),
                        .selLimit = static_cast<int>(SlotsLike(slot).size()),
                        .canbeReplaced = slot == TargetSlot,
                        .Action = WhileAlive([this, slot] { UpdateSlot(slot, true); })};
    for (const Sword& sword : SwordsLike(slot)) {
        request.selGuids.push_back(sword->Uuid);
    }
    if (InTutorial()) {
        Guide()->Talk(this, GameText::RefineryTalkerContents2, Side::Right, [this] { GuideToFirstRow(); });
    }
    ItemView::GetItemView()->Show(ItemView::ShowType::Sword, std::move(request));
}

void RefineryView::GuideToFirstRow() {
    const Ref<Object> row = ItemView::GetItemView()->ShownRow(0);
    row ? Guide()->ShowObj(row, false) : EndTutorial();
}

// A sword that already lies among the fodder is not refused for a fodder slot, which keeps it in
// the picker's list. Place drops duplicates instead.
std::optional<std::string> RefineryView::CheckCondition(int slot, const CARD_DATA& sword) const {
    if (slot == TargetSlot) {
        if (IsAway(sword)) {
            return GameText::IsExpediting;
        }
        return IsFodder(sword) ? std::optional<std::string>(GameText::BeSelectedSword) : std::nullopt;
    }
    if (sword.IsLocked) {
        return GameText::IsLocked;
    }
    if (Game::Data().IsInTeam(sword)) {
        return GameText::CantBeFucked;
    }
    if (IsTarget(sword)) {
        return ConfigOf(sword).Name + "已被放入炼化槽！";
    }
    return std::nullopt;
}

void RefineryView::UpdateSlot(int slot, bool showRefusals) {
    // Emptying comes first: otherwise the swords that stay chosen would count as duplicates in
    // Place, and new ones might find no free slot.
    for (const Ref<SwordSlotBase>& each : SlotsLike(slot)) {
        each->UIUpdate(nullptr);
    }
    for (const Guid uuid : ItemView::selectedGuids) {
        const Sword sword = Game::Data().GetCardData(uuid);
        if (!sword) {
            continue;
        }
        if (const auto refusal = CheckCondition(slot, *sword); !refusal) {
            Place(slot, sword);
        } else if (showRefusals) {
            MainUI()->ShowConfirm(*refusal);
        }
    }
    UIUpdate(false);
}

// The search runs from the back, so with five empty slots the first sword lands in slot 4 and the
// next in slot 3. A sword that is already among the fodder, or one more than fits, is dropped
// silently.
void RefineryView::Place(int slot, const Sword& sword) {
    const auto slots = SlotsLike(slot);
    const auto empty = std::find_if(slots.rbegin(), slots.rend(), [](const auto& each) { return !each->CardInfo(); });
    if (empty != slots.rend() && !IsFodder(*sword)) {
        (*empty)->UIUpdate(sword);
    }
}

void RefineryView::UIUpdate(bool counting) {
    const std::vector<Sword> fodder = Fodder();
    swordCountText->text = fmt::format("{}/{}", fodder.size(), FodderCount);

    const Sword target = Target();
    if (!target) {
        preview->Clear();
        return;
    }
    if (IsAtTopLevel(*target)) {
        MainUI()->ShowConfirm(GameText::OutOfSwordLimit);
        return;
    }
    uint32_t gainedExp = 0;
    for (const Sword& sword : fodder) {
        gainedExp += LiveDataCommon::GetRefineryExp(*sword);
    }
    preview->Show(*target, gainedExp, counting);
}

void RefineryView::OnAutoSele() {
    std::vector<Sword> spares;
    for (const auto& sword : Game::Store().GetEnumerable<CARD_DATA>()) {
        // Slot 0 stands for all the fodder slots. Locked swords, team members and the target are
        // left out here already, so the UpdateSlot call below need not show refusals.
        if (IsWorthLittle(*sword) && !CheckCondition(0, *sword)) {
            spares.push_back(sword);
        }
    }
    if (spares.empty()) {
        EndTutorial();
        MainUI()->ShowConfirm(GameText::NoneSwords);
        return;
    }
    if (InTutorial()) {
        Guide()->TalkThenPoint(GameText::RefineryTalkerContents5, Side::Left, refineryBtn->object);
    }
    // The lowest levels go first, and equal levels keep the store's order. Of the levels 3, 1, 5,
    // 1, 2 and 4, the sword of level 5 is left out.
    std::ranges::stable_sort(spares, {}, &CARD_DATA::Level);
    // Without the minimum, resize would pad a shorter list with null pointers, which the loop
    // below dereferences.
    spares.resize(std::min<size_t>(spares.size(), FodderCount));
    ItemView::selectedGuids.clear();
    for (const Sword& sword : spares) {
        ItemView::selectedGuids.push_back(sword->Uuid);
    }
    UpdateSlot(0, false);
}

void RefineryView::OnRefinery() {
    EndTutorial();
    const Sword target = Target();
    const std::vector<Sword> fodder = Fodder();
    if (!target || fodder.empty()) {
        MainUI()->ShowConfirm(GameText::InsufficientSwords);
    } else if (target->Level >= LevelLimit || IsAtTopLevel(*target)) {
        // The server would ignore the request, and the buttons would wait for its answer for ever.
        MainUI()->ShowConfirm(GameText::OutOfSwordLimit);
    } else if (const std::string warning = WarningAbout(fodder); !warning.empty()) {
        MainUI()->Ask(warning, WhileAlive([this] { Refining(); }));
    } else {
        Refining();
    }
}

void RefineryView::Refining() {
    Sound::PlayEffect(refineryBtn->Get<AudioSource>());
    EnableButtons(false);
    std::vector<Guid> sources;
    for (const Ref<SwordSlotBase>& slot : SlotsLike(0)) {
        const Sword sword = slot->CardInfo();
        // An empty Guid stands for an empty slot, so the request has five entries in slot order:
        // with swords in slots 3 and 4 alone, the first three are empty.
        sources.push_back(sword ? sword->Uuid : Guid());
        slot->DoParticle(sword != nullptr);
        if (sword) {
            // The animation ends by emptying the slot, so the sword's id has to be in the list
            // before it starts.
            slot->RunAnim();
        }
    }
    refinerySlots[TargetSlot]->DoParticle(true);
    refineryAnima->Play("RefinerySlot");

    const Guid target = Target()->Uuid;
    // The flag and the listener are in place before the request goes out, so that its answer
    // cannot be missed. ClearAllListener drops the listener of an earlier devouring, whose target
    // may have been another sword.
    awaitsResult = true;
    ClearAllListener();
    Game::Store().AddUpdateListener(target, this, &RefineryView::Refined);
    Game::Server().SwordCombine(target, sources);
    MainUI()->BeginWaitSendMessage();
}

void RefineryView::Refined() {
    // Later updates of the target have nothing to do with this devouring.
    if (!std::exchange(awaitsResult, false)) {
        return;
    }
    // The buttons stay off during this wait, so that no second devouring can be started over the
    // effects of the first.
    After(DevouringSeconds, [this] {
        for (const Ref<SwordSlotBase>& slot : refinerySlots) {
            slot->DoParticle(false);
        }
        EnableButtons(true);
        Sound::PlayEffect("Music/YinXiao/reward");
        MainUI()->ShowMessage(GameText::FinishedRefinery);
        // The target slot looks its sword up anew, so the preview counts up to the record that the
        // update brought.
        UIUpdate(true);
    });
}

void RefineryView::EnableButtons(bool enable) {
    for (const Ref<SwordSlotBase>& slot : refinerySlots) {
        slot->funBtn->interactable = enable;
    }
    autoSelBtn->interactable = enable;
    refineryBtn->interactable = enable;
}
