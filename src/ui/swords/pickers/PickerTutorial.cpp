#include "ui/swords/pickers/PickerTutorial.h"

#include "ui/swords/gems/GemCombineView.h"
#include "ui/swords/team/TeamView.h"
#include "ui/toolkit/Screen.h"

namespace PickerTutorial {
namespace {

using namespace SelfPlayerPrefs;

bool InGemCombining() {
    return IsNotBegun(IsFirstGem) && GemCombineView::Instance();
}

bool InGemInlaying() {
    return IsAtSecondStep(IsFirstGem) && TeamView::Instance();
}

void TeamStepOnOk() {
    if (GuideStates::IsAt(GuideStates::Team1) && TeamView::Instance()) {
        Guide()->TalkThenPoint(GameText::TeamTalkerContents7, Side::Left,
                               TeamView::Instance()->teamSlots.at(1)->object);
    } else if (GuideStates::IsAt(GuideStates::Team2)) {
        Guide()->Talk(Guide().Pointer(), GameText::TeamTalkerContents8, Side::Left, [] {
            Guide()->End();
            GuideStates::Finish();
        });
    }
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
    step(InGemInlaying(), GameText::GemCombineTalkerContents10);
}

void OnOk() {
    TeamStepOnOk();
    if (InGemCombining()) {
        Guide()->TalkThenPoint(GameText::GemCombineTalkerContents4, Side::Left,
                               GemCombineView::Instance()->CombineBtn->object);
    }
    if (InGemInlaying()) {
        Guide()->TalkThenFinish(GameText::GemCombineTalkerContents11, Side::Left, IsFirstGem);
    }
}

}  // namespace PickerTutorial
