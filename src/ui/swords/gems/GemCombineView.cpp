/*
 * Takes the player from a chosen stack of gems to a combined one. A stack comes from the picker or
 * from automatic selection, and both pass it to SetLeftGemCombineSlot, which fills the left panel
 * and works out the right one. OnCombine then sends the request for the stack on the left, and the
 * update of that stack's record starts ShowNewGem, which refills both panels. The first-gem
 * tutorial is woven into these steps.
 */
#include "ui/swords/gems/GemCombineView.h"

#include "ui/entry/main/MainUIManager.h"
#include "ui/swords/gems/GemSorter.h"
#include "ui/swords/pickers/ItemView.h"
#include "ui/swords/pickers/PickerRows.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(GemCombineView, ZarnBehaviour, leftGemCombineSlot, rightGemCombineSlot, AutoSelectBtn, CombineBtn,
                   OnSelectGem, OnAutoSelection, OnCombine);

namespace {

/// Gems of this level and above are never picked automatically.
constexpr int gemLevelLimit = 5;
constexpr uint32_t LeastCountForTutorial = 6;
constexpr double SecondsBeforeToast = 0.8;
constexpr double SecondsAfterToast = 0.4;

bool InTutorial() {
    return SelfPlayerPrefs::IsNotBegun(SelfPlayerPrefs::IsFirstGem);
}

// A target of 0 means that the gem has no higher level to become.
bool SuitsAutoSelection(const GemSorter::Item& item) {
    return item.data->Count >= GemCombineSlot::LeastCount && item.config->GemLevel < gemLevelLimit &&
           item.config->CombineTarget != 0;
}

}  // namespace

void GemCombineView::OnCreated() {
    instance = this;
    itemView = ItemView::GetItemView();
    leftGemCombineSlot->UIUpdate(nullptr, nullptr, true);
    rightGemCombineSlot->UIUpdate(nullptr, nullptr, false);
    ShowNextAction(false);
}

void GemCombineView::OnFirstFrame() {
    if (InTutorial()) {
        Guide()->TalkThenPoint(GameText::GemCombineTalkerContents1, Side::Left, leftGemCombineSlot->At("RefinerySlot"));
    }
}

void GemCombineView::OnSelectGem() {
    if (InTutorial()) {
        // The row is looked for in the follow-up to the talk and not here, as the picker is opened
        // only by the next statement.
        Guide()->Talk(this, GameText::GemCombineTalkerContents2, Side::Right, [this] { GuideToFirstRow(); });
    }
    itemView->Show(ItemView::ShowType::Gem,
                   {.Filters = GemSorter::GetItemValues(0, 0), .Action = WhileAlive([this] { OnGemPicked(); })}, false);
}

void GemCombineView::GuideToFirstRow() {
    const Ref<Object> row = itemView->ShownRow(0);
    const Ref<InfiniteGemPropItem> gem = row ? row->Get<InfiniteGemPropItem>() : nullptr;
    // If the first row cannot serve as the example, the tutorial ends and is marked as done, so
    // that the player is not led to a stack that would be refused.
    if (gem && gem->GemData->Count >= LeastCountForTutorial &&
        GemSorter::GemCanbeCombined(gem->GemData.get(), gem->GemConfig, false)) {
        Guide()->ShowObj(row, false);
        return;
    }
    Guide()->End();
    SelfPlayerPrefs::SetString(SelfPlayerPrefs::IsFirstGem, SelfPlayerPrefs::Done);
}

void GemCombineView::OnGemPicked() {
    // With none or several selected, the picker closes and the panels keep what they show. The
    // refusals below return early and leave it open for another choice.
    if (ItemView::selectedGuids.size() == 1) {
        const auto stack = Game::Data().GetGemData(ItemView::selectedGuids.front());
        const GEM_CONFIG* config = stack ? LiveDataCommon::GetGemConfig(*stack) : nullptr;
        if (!GemSorter::GemCanbeCombined(stack.get(), config, true)) {
            return;
        }
        // A further floor beside the config's own number: a stack of 4 whose config asks for 3
        // passes the check above and is stopped here.
        if (stack->Count < GemCombineSlot::LeastCount) {
            MainUI()->ShowConfirm(GameText::insufficientGem);
            return;
        }
        SetLeftGemCombineSlot(stack.get(), config);
    }
    itemView->Close();
}

void GemCombineView::OnAutoSelection() {
    std::vector<GemSorter::Item> stacks = GemSorter::GetItems(0, 0);
    // The sort is stable, so among stacks of the same level the first one listed is taken.
    std::ranges::stable_sort(stacks, {}, [](const GemSorter::Item& item) { return item.config->GemLevel; });
    if (const auto stack = std::ranges::find_if(stacks, SuitsAutoSelection); stack != stacks.end()) {
        SetLeftGemCombineSlot(stack->data.get(), stack->config);
        return;
    }
    MainUI()->ShowConfirm(GameText::noneSuitableGem);
    SetLeftGemCombineSlot(nullptr, nullptr);
}

void GemCombineView::SetLeftGemCombineSlot(const GEM_DATA* gemData, const GEM_CONFIG* gemConfig) {
    // Asked before the null check because this call also shows the toast that gives the reason. A
    // null argument then leaves both panels as they are, while a stack that merely falls short is
    // still shown.
    const bool canCombine = GemSorter::GemCanbeCombined(gemData, gemConfig, true);
    if (!gemData || !gemConfig) {
        return;
    }
    leftGemCombineSlot->UIUpdate(gemData, gemConfig, true);
    ShowNextAction(canCombine);

    // 13 gems at 5 each make 2, and the remainder is dropped. A config with 0 would otherwise
    // divide by zero.
    const uint32_t made = gemConfig->CombineNumber == 0 ? 0 : gemData->Count / gemConfig->CombineNumber;
    const GEM_DATA result(gemConfig->CombineTarget, made);
    // The record lives only for this call; the panel takes its id and its count as text, and keeps
    // the config pointer.
    rightGemCombineSlot->UIUpdate(&result, LiveDataCommon::GetGemConfig(result), false);
}

// Changes colours only. A grey button can still be pressed, so OnCombine checks the stack again.
void GemCombineView::ShowNextAction(bool canCombine) {
    CombineBtn->color = canCombine ? Colors::White : Colors::Grey;
    AutoSelectBtn->color = canCombine ? Colors::Grey : Colors::White;
}

void GemCombineView::OnCombine() {
    // Looked up anew, since the stack may have shrunk or gone since it was put in the panel.
    const auto stack = leftGemCombineSlot->GemData();
    if (!GemSorter::GemCanbeCombined(stack.get(), leftGemCombineSlot->GemConfig, true)) {
        return;
    }
    if (InTutorial()) {
        Guide()->Talk(this, GameText::GemCombineTalkerContents5, Side::Left, [] {
            MainUI()->PointAtBackButton();
            SelfPlayerPrefs::SetString(SelfPlayerPrefs::IsFirstGem, SelfPlayerPrefs::SecondStep);
        });
    }
    rightGemCombineSlot->gemParticle->Play();
    Get<Animator>()->Play("Combine");
    Sound::PlayEffect("Music/YinXiao/combine");

    ClearAllListener();
    // Registered before the request goes out, so that the update cannot come first. Earlier
    // listeners are cleared, or a second combining could start ShowNewGem twice.
    Game::Store().AddUpdateListener(stack->Uuid, this, &GemCombineView::OnGetNewGem);
    Game::Server().RubyCombine(stack->Uuid);
    MainUI()->BeginWaitSendMessage();
}

void GemCombineView::OnGetNewGem() {
    Start(ShowNewGem());
}

Sequence GemCombineView::ShowNewGem() {
    // Combining stays blocked for 1.2 seconds in all, until both waits are over.
    CombineBtn->interactable = false;
    co_await Seconds(SecondsBeforeToast);
    MainUI()->ShowMessage(GameText::GetNewGem);
    co_await Seconds(SecondsAfterToast);
    CombineBtn->interactable = true;
    // Reads the record again, so that the count and the result follow the update.
    SetLeftGemCombineSlot(leftGemCombineSlot->GemData().get(), leftGemCombineSlot->GemConfig);
}
