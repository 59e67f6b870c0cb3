/*
 * Lists skills in a panel and plays a preview of the one tapped. Show resets the panel, takes the
 * request and starts a sequence that makes the rows one per frame. A tap goes from the row to
 * ClickItem, which updates the selection, redraws the rows and starts the preview. Reset runs both
 * before a new request and on hiding, so rows and sequences never carry over.
 */
#include "ui/swords/pickers/ShayiView.h"

#include "ui/entry/main/MainUIManager.h"
#include "ui/swords/pickers/PickerRows.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(ShayiView, PickerView, confirmBtn, particleBtn, scrollRect, PrefabItems, particles, previewTitle,
                   hint, emptyNotice, Confirm, PlayParticle);

namespace {

constexpr double PreviewSeconds = 3;

}  // namespace

Ref<ShayiView> ShayiView::GetItemView() {
    if (!_instance) {
        _instance = PrefabResource::Load<ShayiView>("ShayiView", MainUI()->object);
        _instance->Close();
    }
    return _instance;
}

void ShayiView::Show(PickRequest request, std::vector<Guid> nesGuids, int count, const Callback& showAction) {
    Reset();
    Offer(std::move(request), selectedGuids);
    nestedGuids = std::move(nesGuids);
    emptyNotice->SetActive(count == 0);
    // Reset has removed the rows, so this sets only the confirm button; SpawnItems fills each row
    // as it makes it.
    Redraw();
    if (showAction) {
        showAction();
    }
    SetActive(true);
    Start(SpawnItems(static_cast<size_t>(count)));
}

void ShayiView::Reset() {
    StopAllSequences();
    // A preview stopped halfway never reaches its own last lines, so its flag and its effect are
    // put back here.
    isPreviewing = false;
    effectCfg = nullptr;
    for (const Ref<Object>& effect : particles) {
        effect->SetActive(false);
    }
    // The member is emptied before the loop, so it never holds a row that is being destroyed.
    for (const Ref<PackageItem>& item : std::exchange(packageItems, {})) {
        item->SetActive(false);
        item->object->Destroy();
    }
    scrollRect->SetVerticalPosition(1);
    particleBtn->SetActive(false);
    previewTitle->SetActive(false);
    hint->SetActive(true);
}

Sequence ShayiView::SpawnItems(size_t count) {
    for (size_t position = 0; position < count; ++position) {
        const Ref<Object> item = Instantiate(PrefabItems.at(0).path, scrollRect->content);
        item->name = fmt::format("Skill{}", position);
        // Added before ShowItem, which finds the row by its position. A Redraw between two frames
        // touches only the rows made so far.
        packageItems.push_back(item->Get<PackageItem>());
        ShowItem(position);
        co_await NextFrame();
    }
}

void ShayiView::ShowItem(size_t position) {
    // The row count must not exceed the tab's entries, or at() throws.
    const Guid uuid = guids().at(position);
    packageItems[position]->UIUpdate(uuid, Holds(selectedGuids, uuid), Holds(nestedGuids, uuid));
}

void ShayiView::Redraw() {
    for (size_t position = 0; position < packageItems.size(); ++position) {
        ShowItem(position);
    }
    confirmBtn->interactable = !selectedGuids.empty();
}

void ShayiView::ClickItem(Guid Uuid) {
    if (isPreviewing) {
        return;
    }
    // Tapping a selected skill does not deselect it, as Pick ignores duplicates. An id outside the
    // tab is not picked, but its config is still looked up for the preview.
    if (Holds(guids(), Uuid)) {
        Pick(Uuid, selectedGuids);
    }
    effectCfg = Game::Data().GetEffectConfig(Uuid);
    Redraw();
    PlayParticle();
}

void ShayiView::Confirm() {
    RunConfirmAction();
}

void ShayiView::PlayParticle() {
    // With several skills selected, or none, no preview plays.
    if (!effectCfg || selectedGuids.size() != 1) {
        return;
    }
    // An EffectId of 12 needs an object named "12"; without a match nothing plays.
    const std::string name = std::to_string(effectCfg->EffectId);
    const auto effect = std::ranges::find_if(particles, [&](const Ref<Object>& each) { return each->name == name; });
    if (effect != particles.end()) {
        Start(Preview(*effect));
    }
}

// Taken by value, so the sequence holds its own reference while it waits.
Sequence ShayiView::Preview(Ref<Object> effect) {
    isPreviewing = true;
    hint->SetActive(false);
    particleBtn->SetActive(false);
    previewTitle->text = effectCfg->EffectName;
    previewTitle->SetActive(true);
    effect->SetActive(true);
    Sound::PlayEffect(effect->Get<AudioSource>());
    co_await Seconds(PreviewSeconds);
    effect->SetActive(false);
    // Reset hides this button, so replaying is offered only after a preview has run to its end.
    particleBtn->SetActive(true);
    isPreviewing = false;
}
