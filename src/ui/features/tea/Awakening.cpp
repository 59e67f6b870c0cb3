/*
 * Plays the awakening as one timed sequence: burst, panel with both portraits, change animation,
 * sound with motes, then blade lights. Play starts it, and JueXingPanelBack ends it at whichever
 * step it has reached.
 */
#include "ui/features/tea/Awakening.h"

#include "ui/entry/main/MainUIManager.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(Awakening, Behaviour, JueXingPanel, nameText, JueXingBao, JueXingLiZi, JueXingDaoGuang,
                   JueXingPanelBack);

namespace {

// The seconds before each step.
constexpr double BeforePanel = 0.1;
constexpr double BeforeChange = 0.5;
constexpr double BeforeMotes = 0.5;
constexpr double BeforeBladeLights = 1;

}  // namespace

// Taken by value: the sequence outlives the call that starts it, and a reference could dangle by
// the time OpenPanel reads it.
Sequence Awakening::Run(CARD_CONFIG sword) {
    JueXingBao->Play();
    co_await Seconds(BeforePanel);
    OpenPanel(sword);
    co_await Seconds(BeforeChange);
    JueXingPanel->Get<Animator>()->Play("juexing");
    co_await Seconds(BeforeMotes);
    Sound::PlayEffect(JueXingPanel->Get<AudioSource>());
    JueXingLiZi->Play();
    co_await Seconds(BeforeBladeLights);
    JueXingDaoGuang->Play();
}

void Awakening::OpenPanel(const CARD_CONFIG& sword) {
    JueXingPanel->SetActive(true);
    nameText->text = sword.Name;
    for (const auto& [holder, pose] : {std::pair{"stand", Pose::Stand}, {"ult", Pose::Ultimate}}) {
        Spriter::LoadSwordImage(JueXingPanel->At(holder), pose, sword.CodeName, Colors::White, true)->hide = "seal";
    }
}

void Awakening::JueXingPanelBack() {
    // Closing at 0.8 s, for example, drops the motes due at 1.1 s and the blade lights due at 2.1
    // s.
    StopAllSequences();
    JueXingPanel->SetActive(false);
    MainUI()->ShowMessage(GameText::ExIsOpen);
}
