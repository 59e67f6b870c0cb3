/*
 * Opens and closes windows of the dialog layer in step with the mask they share, and tells the
 * player of rewards by a panel or a toast.
 */
#include "ui/entry/main/PopUp.h"

#include "ui/entry/main/MainUIManager.h"
#include "ui/toolkit/GetAwardsPanel.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(PopUp, Behaviour);

namespace {

constexpr float DismissSeconds = 0.3f;

}  // namespace

void PopUp::Open() {
    object->BringToFront();
    SetActive(true);
    MainUI()->ShowDialogViewMask(true);
    MainUI()->Bump();
}

void PopUp::Close() {
    SetActive(false);
    // The window hides itself first so as not to count among those still open; with two open,
    // closing one keeps the mask for the other.
    if (object->Parent()->GetAllBelow<PopUp>().empty()) {
        MainUI()->ShowDialogViewMask(false);
    }
}

void PopUp::ShowRewards(RewardList rewards, bool isSign) const {
    if (rewards.empty()) {
        return;
    }
    const Ref<GetAwardsPanel> panel = GetAwardsPanel::Open(object->Parent());
    panel->ShowInfo(rewards, isSign);
    // The listener is tied to the panel and uses nothing of this window, so OK does not depend on
    // it; the panel goes 0.3 seconds later.
    panel->OKButton->onClick.Add(panel.Pointer(), [panel] { panel->object->Destroy(DismissSeconds); });
}

void PopUp::AnnounceRewards(const RewardList& rewards, std::string_view times) const {
    // Exactly one reward gets a toast and the coin sound. Several open the panel, and an empty
    // list ends in ShowRewards without showing anything.
    if (rewards.size() != 1) {
        ShowRewards(rewards);
        return;
    }
    const auto& [itemId, count] = rewards.front();
    const std::string name = LiveDataCommon::GetItemName(itemId).value_or("");
    MainUI()->ShowMessage(fmt::format("{}{}{}{}", GameText::Obtain, name, times, count));
    Sound::PlayEffect("Music/YinXiao/coin");
}
