/*
 * Shows one sword from the game data and sends the player's changes to its lock, gems and skill to
 * the server. Show stores the sword's id and subscribes to its record; from then on an update of
 * that record redraws the panel through UIUpdate, so the request methods change no displayed
 * figure themselves. Gem and skill choices run through a picker, whose selection list the
 * confirming method reads, then in some cases a question, and at last a callback that plays the
 * effect and sends the request. The gem tutorial hooks into Show and PickGem.
 */
#include "ui/swords/team/CardView.h"

#include "rules/livedata/Prices.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/swords/gems/GemSorter.h"
#include "ui/swords/pickers/ItemView.h"
#include "ui/swords/pickers/ShayiItem.h"
#include "ui/swords/pickers/ShayiView.h"
#include "ui/swords/team/AttributeTable.h"
#include "ui/swords/team/GemItem.h"
#include "ui/swords/team/SwordLook.h"
#include "ui/toolkit/Cells.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(CardView, ZarnBehaviour, cardImage, nameText, levelText, stars, lockedImage, unlockImage, lockText,
                   Exp, Intimacy, intimates, attributes, gems, shayi, shayiEffect, Lock, Return, ChangeGem, ResetAttr,
                   ChangeShayi);

namespace {

constexpr uint16_t FirstSlotLevel = 10;
constexpr size_t MostSkillsListed = 5;

/// None below the first stage. The share is a float and the bounds are doubles, so 10% and 60% lie just above theirs.
std::optional<size_t> IntimacyStage(float share) {
    // A share of 0.05 gives no stage, 0.2 gives 0, 0.5 gives 1 and 0.8 gives 2. Stage 3 needs a
    // full bar: 0.99 still gives 2.
    const double value = share;
    if (value <= 0.1) {
        return {};
    }
    if (value < 0.3) {
        return 0;
    }
    if (value <= 0.6) {
        return 1;
    }
    return value < 1 ? 2 : 3;
}

/// For the two slots that a level opens by itself.
std::string FreeSlotHint(int slot) {
    return std::array{GameText::UnlockGem_0, GameText::UnlockGem_1, "", ""}.at(static_cast<size_t>(slot));
}

/// Empty if the gem may go into that slot.
std::string GemRefusal(const CARD_DATA& card, size_t slot, const GEM_CONFIG& gem) {
    if (gem.GemLevel == 0) {
        return "琳琅碎片不可镶嵌";
    }
    if (card.Level < gem.EquLevel) {
        return fmt::format("刀剑达到{}级才可以镶嵌", gem.EquLevel);
    }
    for (size_t other = 0; other < card.Plugins.size(); ++other) {
        // The slot's own gem is left out of the comparison, so a gem may be replaced by another of
        // its kind.
        if (other != slot && LiveDataCommon::GetGemType(card.Plugins[other].ItemID) == gem.GemName) {
            return "不可镶嵌同种琳琅";
        }
    }
    return {};
}

void EndGemTutorial() {
    Guide()->End();
    SelfPlayerPrefs::SetString(SelfPlayerPrefs::IsFirstGem, SelfPlayerPrefs::Done);
}

void PointAtFirstGem() {
    if (const Ref<Object> row = ItemView::GetItemView()->ShownRow(0)) {
        Guide()->ShowObj(row, true);
        return;
    }
    EndGemTutorial();
}

/// Moves the stacks that the slot would take to the front of every tab, in their order, so that the tutorial's first
/// row is never refused. False when there is no such stack.
bool PutUsableFirst(PickerTabs& tabs, const CARD_DATA& card, uint16_t slot) {
    const auto usable = [&card, slot](const Guid& guid) {
        const std::shared_ptr<GEM_DATA> stack = Game::Data().GetGemData(guid);
        const GEM_CONFIG* gem = stack ? LiveDataCommon::GetGemConfig(*stack) : nullptr;
        return gem && GemRefusal(card, slot, *gem).empty();
    };
    for (auto& [name, guids] : tabs) {
        std::ranges::stable_partition(guids, usable);
    }
    // After the partition, the first row is usable exactly if its tab holds any usable stack, so
    // testing that one row is enough. The two checks for emptiness guard the calls of front().
    return !tabs.empty() && !tabs.front().second.empty() && usable(tabs.front().second.front());
}

}  // namespace

void CardView::Show(Guid sword) {
    _cardUuid = sword;
    // A lock request still open for the sword shown before must not raise a toast for this one.
    lockAsked.reset();
    SetActive(true);
    ClearAllListener();
    Game::Store().AddUpdateListener(sword, this, &CardView::UIUpdate);
    UIUpdate();
    // The tutorial asks the first gem slot whether it is vacant, so the slots have to be drawn
    // before it goes on.
    ContinueGemTutorial();
}

/// Valid until the next request to the server.
const CARD_DATA& CardView::cardInfo() const {
    return Require(Game::Data().GetCardData(_cardUuid));
}

void CardView::UIUpdate() {
    const CARD_DATA& card = cardInfo();
    const CARD_CONFIG& cardConfig = Game::Content().RequireCardConfig(card.ItemId);
    Spriter::LoadSwordImage(cardImage, SwordLook::PoseOf(card), cardConfig.CodeName);
    nameText->text = cardConfig.Name;
    levelText->text = LevelText(card.Level);
    stars->Show(cardConfig.ItemRarity);
    lockedImage->SetEnabled(card.IsLocked);
    unlockImage->SetEnabled(!card.IsLocked);
    lockText->text = card.IsLocked ? "已锁定" : "未锁定";
    // An empty optional equals neither value, so updates without a lock request pass silently.
    // After a request to lock, an update that still says unlocked leaves the wait open.
    if (lockAsked == card.IsLocked) {
        lockAsked.reset();
        MainUI()->ShowMessage(card.IsLocked ? GameText::SwordIsLocked : GameText::SwordIsUnlocked);
    }

    const uint32_t upExp = LiveDataCommon::GetCardLevelConfig(card).UpExp;
    Exp->SetValue(SwordLook::ExpShare(card));
    Exp->At<Text>("Figure")->text = upExp == 0 ? "已满级" : fmt::format("{}/{}", card.CurExp, upExp);
    ShowIntimacy(card, cardConfig);

    attributes->Show(LiveDataCommon::CalcCardFightAttributes(card, true),
                     LiveDataCommon::CalcCardFightAttributes(card, false));
    // Usable slots come first: with a count of 2, slots 0 and 1 are usable and the rest are
    // locked.
    for (size_t slot = 0; slot < gems.size(); ++slot) {
        gems[slot]->Show(card.Plugins.at(slot), slot < LiveDataCommon::GetSwordSlotCount(card));
    }
    shayi->UIUpdate(card.EffectId == 0 ? nullptr : LiveDataCommon::GetEffectConfig(card.EffectId));
}

void CardView::ShowIntimacy(const CARD_DATA& card, const CARD_CONFIG& config) {
    // Without the casts, integer division would give 0 for anything below the maximum; 30 of 100
    // has to become 0.3.
    Intimacy->SetValue(static_cast<float>(card.CurIntimacy) / static_cast<float>(config.IntimacyMax));
    Intimacy->At<Text>("Figure")->text = fmt::format("{}/{}", card.CurIntimacy, config.IntimacyMax);
    for (size_t stage = 0; stage < intimates.size(); ++stage) {
        // An empty stage equals no index, so a low share lights no mark. Otherwise at most one is
        // lit.
        intimates[stage]->SetActive(IntimacyStage(Intimacy->Value()) == stage);
    }
}

void CardView::Lock() {
    // The toast waits for the server's word, which comes with the card's update.
    lockAsked = !cardInfo().IsLocked;
    Game::Server().LockSword(_cardUuid);
    MainUI()->BeginWaitSendMessage();
}

void CardView::Return() {
    MainUI()->SwitchPanelBack();
}

// Slots open one after another. With two usable, slots 0 and 1 lead to the picker, slot 2 is
// offered for a price, and slot 3 gets only a message.
void CardView::ChangeGem(int slot) {
    const int usable = LiveDataCommon::GetSwordSlotCount(cardInfo());
    if (slot < usable) {
        PickGem(static_cast<uint16_t>(slot));
    } else if (slot == usable) {
        OfferSlot(static_cast<uint16_t>(slot));
    } else {
        MainUI()->ShowConfirm(FreeSlotHint(slot) + GameText::UnlockGemCondition);
    }
}

void CardView::PickGem(uint16_t slot) {
    PickerTabs tabs = GemSorter::GetItemValues(1, 0);
    if (SelfPlayerPrefs::IsAtSecondStep(SelfPlayerPrefs::IsFirstGem)) {
        // This has to come before the tabs are moved into the request below. The result also
        // decides what follows the talk: a pointer to the first row, or the end of the tutorial.
        const bool usable = PutUsableFirst(tabs, cardInfo(), slot);
        Guide()->Talk(this, GameText::GemCombineTalkerContents9, Side::Left, usable ? PointAtFirstGem : EndGemTutorial);
    }
    ItemView::GetItemView()->Show(ItemView::ShowType::Gem,
                                  {.Filters = std::move(tabs), .Action = WhileAlive([this, slot] { Confirm(slot); })});
}

void CardView::OfferSlot(uint16_t slot) {
    const uint32_t price = Prices::GemSlot(slot);
    std::string question = FreeSlotHint(slot) + PriceText(GameText::UnlockGemSlot, price);
    if (Game::Player()->Money < price) {
        question += ", ";
    }
    const Callback open = WhileAlive([this, slot] {
        gems[slot]->Flash("Music/YinXiao/unlock");
        Game::Server().PluginOpenSlot(_cardUuid);
        MainUI()->BeginWaitSendMessage();
    });
    MainUI()->AskToPay(question, price, open);
}

void CardView::Confirm(uint16_t slot) {
    const std::vector<Guid>& chosen = ItemView::selectedGuids;
    // Anything but exactly one chosen stack, or a stack that has gone meanwhile, leaves gem null,
    // and the method returns without a message.
    const std::shared_ptr<GEM_DATA> stack = chosen.size() == 1 ? Game::Data().GetGemData(chosen.front()) : nullptr;
    const GEM_CONFIG* gem = stack ? LiveDataCommon::GetGemConfig(*stack) : nullptr;
    if (!gem) {
        return;
    }
    // PickGem at most reorders the tabs and drops nothing by this test, so an unsuitable gem can
    // be chosen and is refused here.
    if (const std::string refusal = GemRefusal(cardInfo(), slot, *gem); !refusal.empty()) {
        MainUI()->ShowConfirm(refusal);
        return;
    }
    // The id is copied because the selection list is shared and may have changed by the time the
    // player answers.
    const Callback install = WhileAlive([this, slot, uuid = stack->Uuid] {
        gems[slot]->Flash("Music/YinXiao/inlay");
        Game::Server().PluginInstall(_cardUuid, slot, uuid);
        MainUI()->BeginWaitSendMessage();
    });
    if (cardInfo().Plugins.at(slot).ItemID == 0) {
        install();
    } else {
        MainUI()->Ask(GameText::CoverPlugin, install);
    }
}

void CardView::ResetAttr(int slot) {
    const Callback reroll = WhileAlive([this, slot = static_cast<uint16_t>(slot)] {
        gems[slot]->Flash("Music/YinXiao/reroll");
        Game::Server().PluginRandom(_cardUuid, slot);
        MainUI()->BeginWaitSendMessage();
    });
    MainUI()->AskToPay(GameText::ResetGemAttr(), Prices::GemReroll(), reroll);
}

void CardView::ContinueGemTutorial() {
    if (!SelfPlayerPrefs::IsAtSecondStep(SelfPlayerPrefs::IsFirstGem)) {
        return;
    }
    // A sword of level 12 with a vacant first slot gets the pointer. One of level 9, or one with
    // that slot filled, gets the closing talk that finishes the tutorial.
    if (cardInfo().Level >= FirstSlotLevel && gems.front()->IsVacant()) {
        Guide()->TalkThenPoint(GameText::GemCombineTalkerContents8, Side::Left, gems.front()->object);
    } else {
        Guide()->TalkThenFinish(GameText::GemCombineTalkerContents12, Side::Left, SelfPlayerPrefs::IsFirstGem);
    }
}

void CardView::ChangeShayi() {
    const CARD_DATA& card = cardInfo();
    if (Game::Content().valueConfig.OpenShayiLevel > card.Level) {
        MainUI()->ShowConfirm(GameText::OpenShayiLevel());
        return;
    }
    std::vector<Guid> known;
    std::vector<Guid> learnt;
    for (const auto& stack : Game::Store().GetEnumerable<EFFECT_DATA>()) {
        known.push_back(stack->Uuid);
        // All skill stacks go into known, and those of the skill that the sword has now go into
        // learnt as well.
        if (stack->ItemId == card.EffectId) {
            learnt.push_back(stack->Uuid);
        }
    }
    const Ref<ShayiView> shayiView = ShayiView::GetItemView();
    // The number passed is the smaller of the two: 3 with three stacks, 5 with twelve.
    shayiView->Show({.Filters = {{"", known}}, .Action = WhileAlive([this] { ConfirmShayi(); })}, learnt,
                    static_cast<int>(std::min(known.size(), MostSkillsListed)),
                    [this, shayiView] { MainUI()->SwitchPanelTo(object, shayiView->object); });
}

void CardView::ConfirmShayi() {
    if (ShayiView::selectedGuids.empty()) {
        MainUI()->SwitchPanelBack();
        return;
    }
    const std::shared_ptr<EFFECT_DATA> stack = Game::Data().GetEffectData(ShayiView::selectedGuids.front());
    const uint32_t price = Prices::Skill(Require(stack));
    // The question gathers what the player must agree to: replacing the present skill, buying one
    // whose stack is at 0, or both. It stays empty for a sword without a skill and a stack with
    // copies left, and then the install runs at once.
    std::string question = cardInfo().EffectId == 0 ? "" : GameText::CoverShayi;
    if (stack->Count == 0) {
        question += PriceText(GameText::BuyShayi, price);
    }
    const Callback install = WhileAlive([this, uuid = stack->Uuid] {
        Sound::PlayEffect("Music/YinXiao/skill");
        shayiEffect->Play();
        Game::Server().ShayiInstall(_cardUuid, uuid);
        MainUI()->BeginWaitSendMessage();
    });

    // A player who cannot pay stays in the picker. The slide comes first, so that the card is there to show the effect.
    if (Game::Player()->Money >= price) {
        MainUI()->SwitchPanelBack();
    }
    if (question.empty()) {
        install();
    } else {
        MainUI()->AskToPay(question, price, install);
    }
}
