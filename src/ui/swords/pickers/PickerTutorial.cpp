#include "ui/swords/pickers/PickerTutorial.h"

#include "ui/swords/gems/GemCombineView.h"
#include "ui/toolkit/Screen.h"

namespace PickerTutorial {
namespace {

using namespace SelfPlayerPrefs;

bool InGemCombining() {
    return IsNotBegun(IsFirstGem) && GemCombineView::Instance();
}

}  // namespace

void OnRowClick(const Ref<Object>& okButton) {
    const auto step = [&](bool isDue, const Pages& pages) {
        if (isDue) {
            Guide()->TalkThenPoint(pages, Side::Left, okButton);
        }
    };
    step(IsNotBegun(IsFirstLogin), GameText::TeamTalkerContents6);
    step(InGemCombining(), GameText::GemCombineTalkerContents3);
}

void OnOk() {
    if (InGemCombining()) {
        Guide()->TalkThenPoint(GameText::GemCombineTalkerContents4, Side::Left,
                               GemCombineView::Instance()->CombineBtn->object);
    }
}

}  // namespace PickerTutorial
