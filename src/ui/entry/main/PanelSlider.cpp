/*
 * Slides pairs of panels sideways by a share of their own width. Push and Pop start a slide, the
 * owner's frame moves it on through Step, and Finish settles it. The moving pair is the last one
 * on the stack, so a pair sliding back is popped only at the end.
 */
#include "ui/entry/main/PanelSlider.h"

namespace {

void SetActive(const Ref<Object>& panel, bool active) {
    if (panel) {
        panel->SetActive(active);
    }
}

void Shift(const Ref<Object>& panel, float widths) {
    if (panel) {
        panel->anchoredPosition.x = widths * panel->Size().x;
    }
}

}  // namespace

void PanelSlider::Push(const Ref<Object>& from, const Ref<Object>& to) {
    // Snaps a running slide to its end first; if that one was going back, its pair leaves the
    // stack before the new one is added.
    if (SwitchPanelStartTime != 0) {
        Finish();
    }
    PanelStack.push_back({from, to});
    Begin(false);
    SetActive(to, true);
}

// Needs a pair on the stack; SwitchPanelBack tests IsEmpty before it calls this.
void PanelSlider::Pop() {
    Begin(true);
    SetActive(PanelStack.back().from, true);
}

void PanelSlider::Begin(bool back) {
    SwitchPanelStartTime = Time::Now();
    SwitchPanelDirection = back;
    Place(0);
}

bool PanelSlider::Step(float seconds) {
    if (SwitchPanelStartTime == 0) {
        return false;
    }
    const float share = static_cast<float>(Time::Now() - SwitchPanelStartTime) / seconds;
    if (share < 1) {
        Place(share);
        return false;
    }
    Finish();
    return true;
}

void PanelSlider::Place(float share) const {
    // At share 0.25 on the way in, `from` stands at -0.25 widths and `to` at 0.75. On the way back
    // the same share gives forward 0.75, so the path runs in reverse.
    const float forward = SwitchPanelDirection ? 1 - share : share;
    Shift(PanelStack.back().from, -forward);
    Shift(PanelStack.back().to, 1 - forward);
}

void PanelSlider::Finish() {
    Place(1);
    SwitchPanelStartTime = 0;
    // A copy, because pop_back would destroy the pair before its panel is hidden.
    const Pair pair = PanelStack.back();
    if (SwitchPanelDirection) {
        PanelStack.pop_back();
    }
    SetActive(SwitchPanelDirection ? pair.to : pair.from, false);
}
