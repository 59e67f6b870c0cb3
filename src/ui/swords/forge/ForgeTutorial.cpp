#include "ui/swords/forge/ForgeTutorial.h"

#include "ui/entry/main/MainUIManager.h"
#include "ui/swords/forge/ForgeManager.h"
#include "ui/swords/forge/MaterialView.h"
#include "ui/toolkit/Screen.h"

namespace ForgeTutorial {
namespace {

/// Raised this far, a talk stands just below the top bar.
constexpr float TopTalkHeight = 640;

/// He is on the screen already, so he is lit in place of a portrait.
void SmithSays(ForgeManager& forge, const Pages& pages, Callback then) {
    Guide()->Talk(&forge, pages, Side::None, std::move(then), GameText::SmithName);
    Guide()->ShowObj(MainUIManager::SmithFigure(), false);
}

/// Points at the speed-up, or at the finished sword once its time is up. With neither, the sword has been collected:
/// the tutorial leads the player out, to the team.
void PointAtSpeedUp(const ForgeManager& forge) {
    const ForgeItem& slot = *forge.forgeView->ForgeItems.front();
    const Ref<Object> next =
        slot.acceleraBtn->object->ActiveInScene() ? slot.acceleraBtn->object : slot.finishBtn->object;
    if (next->ActiveInScene()) {
        Guide()->ShowObj(next, true);
        GuideStates::Set(GuideStates::Forge1);
    } else {
        MainUI()->PointAtBackButton();
        GuideStates::Set(GuideStates::Team);
    }
}

}  // namespace

void OnEnter(ForgeManager& forge) {
    if (GuideStates::IsAt(GuideStates::Forge1)) {
        // Left while the first sword was forging: the smith takes it up there.
        SmithSays(forge, {GameText::ForgeTalkerContents5.back()}, [&forge] { PointAtSpeedUp(forge); });
        return;
    }
    if (!GuideStates::IsAt(GuideStates::Forge)) {
        return;
    }
    SmithSays(forge, GameText::ForgeTalkerContents2, [&forge] {
        // The slot is taken if the game was closed just after the first forging began.
        const Ref<Object> button = forge.forgeView->ForgeItems.front()->forgeBtn->object;
        button->ActiveInScene() ? Guide()->ShowObj(button, false) : PointAtSpeedUp(forge);
    });
}

void OnMaterialsShown(ForgeManager& forge) {
    if (!GuideStates::IsAt(GuideStates::Forge)) {
        return;
    }
    // The panel covers his figure, and a portrait of him would cover the rows that he speaks of: he speaks unseen.
    Guide()->Talk(
        &forge, GameText::ForgeTalkerContents3, Side::None,
        [&forge] {
            // The ticket, the treasure and the button between them lie at the foot of the panel: he speaks from the
            // top, with those rows lit.
            Guide()->Talk(
                &forge, GameText::ForgeTalkerContents4, Side::None,
                [&forge] { Guide()->ShowObj(forge.materialView->forgeBtn->object, true); }, GameText::SmithName);
            Guide()->RaiseTalk(TopTalkHeight);
            for (const char* row : {"Ticket", "Aux"}) {
                Guide()->ShowObj(forge.materialView->object->At(row), false);
            }
        },
        GameText::SmithName);
    for (const Ref<MaterialItem>& row : forge.materialView->materialItems) {
        Guide()->ShowObj(row->object, false);
    }
}

void OnForge(ForgeManager& forge) {
    if (GuideStates::IsAt(GuideStates::Forge)) {
        SmithSays(forge, GameText::ForgeTalkerContents5, [&forge] { PointAtSpeedUp(forge); });
    }
}

void OnSpeedUp(ForgeManager& forge) {
    if (GuideStates::IsAt(GuideStates::Forge1)) {
        SmithSays(forge, GameText::ForgeTalkerContents6,
                  [] { Guide()->ShowObj(MainUI()->panelConfirm->At("Confirm"), true); });
    }
}

void OnPurchaseDeclined(ForgeManager& forge) {
    if (GuideStates::IsAt(GuideStates::Forge)) {
        Guide()->DeleteObj();
        Guide()->ShowObj(forge.materialView->forgeBtn->object, true);
    }
}

void OnSpeedUpDeclined(ForgeManager& forge) {
    if (GuideStates::IsAt(GuideStates::Forge1)) {
        Guide()->DeleteObj();
        PointAtSpeedUp(forge);
    }
}

void OnCollect() {
    // As the speed-up's OK does, the collection lifts the background for the reveal.
    if (GuideStates::IsAt(GuideStates::Forge1)) {
        Guide()->HideBackground();
    }
}

void OnRefusal() {
    Guide()->End();
}

}  // namespace ForgeTutorial
