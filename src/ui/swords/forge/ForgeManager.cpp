/*
 * Drives the forge: it starts a forging with chosen amounts, speeds it up or collects it, extends
 * the slots and shows the new sword. Taps are checked here, priced and confirmed where needed, and
 * then sent to the server. The rows are not changed by the request itself but by StateUpdate, when
 * FORGE_STAGE_DATA is updated. Between opening the materials panel and Forge, selectedForgeSlot
 * carries the chosen slot. A sword that comes out arrives as a separate event and covers the forge
 * view until it is dismissed.
 */
#include "ui/swords/forge/ForgeManager.h"

#include "engine/drawing/Canvas.h"
#include "rules/livedata/Prices.h"
#include "ui/entry/main/GetNewCard.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/swords/forge/ForgeTutorial.h"
#include "ui/swords/forge/MaterialView.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(ForgeManager, ZarnBehaviour, forgeView, materialView, getNewCardView, OnClickBack);

namespace {

// Serves as the starting value of each resource and as the minimum that OnClickForge accepts.
constexpr uint32_t LeastAmount = 50;

/// The preference that remembers the player's last amount of a resource.
std::string AmountKey(size_t resource) {
    // Indexes start at 0 and the names at 1, so resource 0 is stored under "Forge_R1".
    return fmt::format("{}Forge_R{}", Game::Player()->Uuid.ToString(), resource + 1);
}

uint64_t SecondsLeft(const FORGE_STAGE_ITEM& item) {
    // The times are unsigned, so Now is capped at EndTime to avoid wrapping round. With an end at
    // 100, a clock at 70 gives 30, and one at 130 gives 0.
    return item.EndTime - std::min(item.EndTime, Game::Now());
}

/// The minors' play limit silently stops all forging.
bool MayForge() {
    if (Game::Data().IsFangChengMi()) {
        ForgeTutorial::OnRefusal();
        return false;
    }
    return true;
}

/// Empty when the player has everything.
std::string PurchasesText(const Prices::ForgeQuote& quote) {
    std::string text;
    if (quote.resources != 0) {
        text += PriceText(GameText::InsufficientRes, quote.resources);
    }
    if (quote.buysTicket) {
        text += PriceText(GameText::InsufficientTickect, quote.ticket) + "\n";
    }
    if (quote.buysAuxMat) {
        text += PriceText(GameText::InsufficientAux, quote.auxMat);
    }
    return text;
}

// A sword collected on time passes 0; a speed-up passes the seconds that were still to run.
void Complete(uint16_t slot, uint64_t secondsSkipped) {
    Game::Server().ForgeComplete(slot, static_cast<uint32_t>(secondsSkipped));
    MainUI()->BeginWaitSendMessage();
}

}  // namespace

void ForgeManager::OnCreated() {
    instance = this;
    WireButtons();
    Game::OnUpdate<FORGE_STAGE_DATA>(this, &ForgeManager::StateUpdate);
    Game::Events()._ForgeResult.AddListener(this, &ForgeManager::ShowIgnitionCard);
    Game::Events()._NotifyMessage.AddListener(this, MainUIManager::NotifyMessage);
    // The listener reports later changes, so the state already present has to be drawn once here.
    StateUpdate();
}

void ForgeManager::OnFirstFrame() {
    // The materials panel slides in at a tap: were its art painted only then, the shading of its rollers would come
    // late and fade in over figures already in view.
    Engine::Canvas::Hold(*materialView->object);
    ForgeTutorial::OnEnter(*this);
}

// Adds handlers without removing old ones, so it must run once; a second run would make each tap
// act twice.
void ForgeManager::WireButtons() {
    for (uint16_t slot = 0; slot < forgeSlotCount; ++slot) {
        const Ref<ForgeItem> row = forgeView->ForgeItems.at(slot);
        row->acceleraBtn->onClick.Add(this, [this, slot] { OnImmeFinish(slot); });
        row->finishBtn->onClick.Add(this, [this, slot] { OnFinishForge(slot); });
        row->forgeBtn->onClick.Add(this, [this, slot] { OnBeginToForge(slot); });
        // No slot is passed on, because the request to the server does not name one.
        row->extenBtn->onClick.Add(this, &ForgeManager::OnExtentSlot);
    }
    for (size_t resource = 0; resource < materialView->materialItems.size(); ++resource) {
        const Ref<MaterialItem> row = materialView->materialItems[resource];
        row->initValBtn->onClick.Add(this, [this, resource] { OnInitValue(resource); });
        row->maxValBtn->onClick.Add(this, [this, resource] { OnMaxValue(resource); });
    }
    materialView->forgeBtn->onClick.Add(this, &ForgeManager::OnClickForge);
}

void ForgeManager::StateUpdate() {
    const auto stage = Game::Data().forgeStageData();
    // Until the stage data has arrived the rows are left as they are.
    for (uint16_t slot = 0; stage && slot < forgeSlotCount; ++slot) {
        UpdateForgeItem(stage->Slot(slot), *forgeView->ForgeItems.at(slot), slot, stage->OpenSlot);
    }
}

void ForgeManager::UpdateForgeItem(const FORGE_STAGE_ITEM& item, ForgeItem& row, uint16_t slot, uint16_t openSlots) {
    const uint64_t secondsLeft = SecondsLeft(item);
    row.ShowTime(secondsLeft, item.EndTime - item.StartTime);
    // The order of the tests matters: an unopened slot also holds no item and would otherwise pass
    // for an idle one. With 2 slots open, slots 0 and 1 go on to the later tests, and slot 2 shows
    // as one to extend.
    if (slot >= openSlots) {
        SetDisplayType(DisplayType::exten, slot, openSlots);
    } else if (item.ItemId == 0) {
        SetDisplayType(DisplayType::idle, slot, openSlots);
    } else {
        SetDisplayType(secondsLeft > 0 ? DisplayType::forging : DisplayType::finished, slot, openSlots);
    }
    // Finished by the clock, there is nothing left to pay for.
    if (secondsLeft == 0 && MainUI()->panelConfirm->IsAsking(speedUpQuestions.at(slot))) {
        MainUI()->panelConfirm->Withdraw(speedUpQuestions[slot]);
        // OnImmeFinish disabled the button until its question was answered; once the question is
        // withdrawn, the button is freed here.
        row.acceleraBtn->interactable = true;
    }
}

void ForgeManager::SetDisplayType(DisplayType state, uint16_t slot, uint16_t openSlots) {
    if (slot >= forgeView->ForgeItems.size()) {
        Log::Error("out of range of slots");
    } else if (const Ref<ForgeItem> row = forgeView->ForgeItems[slot]) {
        // True for the open slots and for the first closed one: with 2 open, slots 0 to 2 pass and
        // slot 3 does not.
        row->ShowState(state, slot <= openSlots);
    } else {
        Log::Error("foItem is nil!");
    }
}

void ForgeManager::ShowView(ViewType viewType, bool bShow, const Callback& action) {
    if (viewType == ViewType::GetCard) {
        forgeView->SetActive(!bShow);
    } else if (viewType == ViewType::Material) {
        bShow ? OpenMaterials() : MainUI()->SwitchPanelBack();
    }
    if (action) {
        action();
    }
}

void ForgeManager::OnBeginToForge(uint16_t slot) {
    if (!MayForge()) {
        return;
    }
    if (slot >= Require(Game::Data().forgeStageData()).OpenSlot) {
        Log::Error("out of range of slots");
        return;
    }
    // Has to be set before the panel opens, as Forge reads it when the player confirms the
    // amounts.
    selectedForgeSlot = slot;
    ShowView(ViewType::Material, true);
}

void ForgeManager::OpenMaterials() {
    MainUI()->SwitchPanelTo(forgeView->object, materialView->object);
    materialView->ticketCountText->text = std::to_string(Game::Player()->ForgeTicket);
    materialView->materialCountText->text = std::to_string(Game::Player()->ForgeAuxMat);
    materialView->AuxMat->SetOn(false);
    for (size_t resource = 0; resource < materialView->materialItems.size(); ++resource) {
        // The least amount goes in first and stays if this player has no stored amount for the
        // resource.
        OnInitValue(resource);
        if (const std::string key = AmountKey(resource); Preferences::HasKey(key)) {
            materialView->materialItems[resource]->SetNumber(Preferences::GetInt(key));
        }
    }
    ForgeTutorial::OnMaterialsShown(*this);
}

void ForgeManager::OnInitValue(size_t resource) {
    materialView->materialItems.at(resource)->SetNumber(LeastAmount);
}

void ForgeManager::OnMaxValue(size_t resource) {
    materialView->materialItems.at(resource)->SetNumber(MaterialItem::MaxAmount);
}

AVATAR_RESOURCE ForgeManager::ChosenAmounts() const {
    AVATAR_RESOURCE amounts;
    // Amounts are read only when there is one row for each kind, so the loop cannot run past the
    // end of `amounts`.
    if (const auto& rows = materialView->materialItems; rows.size() == AVATAR_RESOURCE::Kinds) {
        for (size_t resource = 0; resource < rows.size(); ++resource) {
            amounts[resource] = static_cast<uint32_t>(rows[resource]->number());
        }
    }
    return amounts;
}

void ForgeManager::OnClickForge() {
    const AVATAR_RESOURCE amounts = ChosenAmounts();
    // Checking the smallest covers all four: 50, 50, 50 and 49 is refused.
    if (std::min({amounts.R1, amounts.R2, amounts.R3, amounts.R4}) < LeastAmount) {
        MainUI()->ShowConfirm("每项资源不能少于50!");
        return;
    }
    const Prices::ForgeQuote quote = Prices::Forge(*Game::Player(), amounts, materialView->AuxMat->IsOn());
    const std::string question = PurchasesText(quote);
    if (question.empty()) {
        Forge(amounts);
        return;
    }
    // The amounts are copied, so those forged are the ones that were priced, whatever the rows
    // show by the time of the answer.
    const Callback forge = WhileAlive([this, amounts] { Forge(amounts); });
    const Callback declined = WhileAlive([this] { ForgeTutorial::OnPurchaseDeclined(*this); });
    // Two ways of not buying are told apart for the tutorial: the player declines, or cannot pay
    // at all.
    if (!MainUI()->AskToPay(question, quote.total, forge, declined).canPay) {
        ForgeTutorial::OnRefusal();
    }
}

void ForgeManager::Forge(const AVATAR_RESOURCE& amounts) {
    ShowView(ViewType::Material, false);
    for (size_t resource = 0; resource < AVATAR_RESOURCE::Kinds; ++resource) {
        // Remembered only once a forging goes ahead, for OpenMaterials to offer next time.
        Preferences::SetInt(AmountKey(resource), static_cast<int>(amounts[resource]));
    }
    Get<Animator>()->Play("Strike");
    Sound::PlayEffect("Music/YinXiao/fire");
    Sound::PlayEffect("Music/YinXiao/hammer");
    Game::Server().Forge(selectedForgeSlot, amounts, materialView->AuxMat->IsOn());
    MainUI()->BeginWaitSendMessage();
    ForgeTutorial::OnForge(*this);
}

void ForgeManager::OnImmeFinish(uint16_t slot) {
    if (!MayForge()) {
        return;
    }
    if (slot >= forgeSlotCount) {
        throw Zarn::Error("ForgeManager.OnImmeFinish~~ Unknow data");
    }
    const FORGE_STAGE_ITEM item = Game::Data().GetForgeSlot(slot);
    ForgeTutorial::OnSpeedUp(*this);

    const uint32_t price = LiveDataCommon::GetCompleteForgeMoney(item);
    std::string question = price == 0 ? "" : PriceText("立即完成，需花费", price);
    // The price is above the player's money, so it cannot be 0 and the question is not empty. No
    // action is passed, since there is nothing to carry out.
    if (Game::Player()->Money < price) {
        MainUI()->AskToPay(question, price, {});
        return;
    }
    // Having no room for more swords does not forbid the speed-up, but it must be confirmed, even
    // when it is free.
    if (Game::Data().OutOfSwordCardAmount()) {
        question += std::string(GameText::OutOfSwordRange) + GameText::Continuation;
    }
    if (question.empty()) {
        Complete(slot, SecondsLeft(item));
        return;
    }
    const Ref<Button> button = forgeView->ForgeItems[slot]->acceleraBtn;
    // Prevents a second question for the same slot while this one is open.
    button->interactable = false;
    const ConfirmAction answer = WhileAlive([this, button, slot, item](bool confirmed) {
        button->interactable = true;
        if (confirmed) {
            // The time left is worked out again at the answer: asked with 100 seconds to go and
            // confirmed 20 seconds later, it sends 80.
            Complete(slot, SecondsLeft(item));
        } else {
            ForgeTutorial::OnSpeedUpDeclined(*this);
        }
    });
    // The question is remembered by slot so that UpdateForgeItem can withdraw it when the forging
    // ends by itself.
    speedUpQuestions.at(slot) = MainUI()->ShowConfirm(question, answer);
}

void ForgeManager::OnFinishForge(uint16_t slot) {
    if (!MayForge()) {
        return;
    }
    // Unlike a speed-up, collecting is refused outright when there is no room; the sword stays in
    // its slot.
    if (Game::Data().OutOfSwordCardAmount()) {
        MainUI()->ShowConfirm(std::string(GameText::OutOfSwordRange) + GameText::ToRefinery);
        return;
    }
    ForgeTutorial::OnCollect();
    Complete(slot, 0);
}

void ForgeManager::OnExtentSlot() {
    const uint32_t price = Prices::ForgeSlot();
    const std::string question = PriceText("扩展需要", price) + "\n";
    // Without enough money the same price is shown, but a yes leads to the payment view instead of
    // the extension.
    if (Game::Player()->Money < price) {
        MainUI()->Ask(question + "符不足,无法扩展！", [] { MainUI()->DelayPaymentView(); });
        return;
    }
    MainUI()->Ask(question, [] {
        Sound::PlayEffect("Music/YinXiao/unlock");
        Game::Server().ExtendForgeStage();
        MainUI()->BeginWaitSendMessage();
    });
}

void ForgeManager::ShowIgnitionCard(uint32_t itemId) {
    // Hides the forge view while the new sword is shown. OnClickDialog must undo both steps, or
    // the view would stay hidden.
    ShowView(ViewType::GetCard, true);
    getNewCardView->Show(
        itemId, [this] { OnClickDialog(); }, true);
}

void ForgeManager::OnClickDialog() {
    ShowView(ViewType::GetCard, false);
    getNewCardView->Close(true);
}
