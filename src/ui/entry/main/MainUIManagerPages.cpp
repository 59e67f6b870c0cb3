// The main screen's switches between its pages, and between the panels of one page.

#include <sstream>

#include "ui/entry/main/LeaderPortrait.h"
#include "ui/entry/main/MainPage.h"
#include "ui/entry/main/MainPageTutorial.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/entry/main/TopBar.h"
#include "ui/swords/pickers/ShayiView.h"
#include "ui/toolkit/AsyncLoaderManager.h"
#include "ui/toolkit/DialogView.h"
#include "ui/toolkit/Screen.h"

namespace {

constexpr int BackButtonOrder = 30;
constexpr int BackButtonOrderInTutorial = 299;

// Splits an address at its colons: "a/b:Title:5" gives the prefab "a/b", the title "Title" and the
// level 5. Parts left out give an empty title and level 0, which bars nobody.
struct Destination {
    explicit Destination(const std::string& url) {
        std::istringstream parts(url);
        std::getline(parts, prefabName, ':');
        std::getline(parts, title, ':');
        parts >> leastLevel;
    }

    std::string prefabName;
    std::string title;
    int leastLevel = 0;
};

}  // namespace

void MainUIManager::SwitchPrefabTo(const std::string& Url) {
    const Destination destination(Url);
    // Checked before anything is changed, so a refusal leaves the page, its title and its music as
    // they were.
    if (Game::Player()->Level < destination.leastLevel) {
        ShowConfirm(GameText::Format(GameText::levelRequirement, destination.leastLevel));
        return;
    }
    TitleName = destination.title;
    // Takes the part after the last slash: "a/b" is reported as "b". Without a slash, rfind gives
    // npos, adding 1 wraps it to 0, and the whole name is used.
    ReportAnalyticsPage(destination.prefabName.substr(destination.prefabName.rfind('/') + 1));
    // Forgets the panels of the previous screen, or the back button would try to slide them.
    panelSlider.Clear();
    BeginFadeOut(panelMain->object, panelContent);
    // Loading starts together with the fade-out, into a parent that stays hidden until StepFadeIn
    // shows it.
    LoadResource(destination.prefabName);
    MainAudio->StopPlaying();
    panelTopBar->EnableSettings(false);
}

void MainUIManager::LoadResource(const std::string& PrefabName) {
    Start(PrefabResource::IELoadResource(PrefabName, panelContent));
}

void MainUIManager::ReturnMain() {
    // switchTo is already the target while a switch is still running, so a second call during the
    // fade does not start it anew.
    if (switchTo == panelMain->object) {
        return;
    }
    ReportAnalyticsPage("main");
    TitleName = GameText::MainPage;
    panelSlider.Clear();
    BeginFadeOut(panelContent, panelMain->object);
    Sound::PlayMusic(MainAudio);
    // Undoes the lift that PointAtBackButton may have given the button.
    backBtn->sortingOrder = BackButtonOrder;
    NewbieGuidePanelObj->HideBackground();
    leader->ShowSwordImage();
    panelTopBar->EnableSettings(true);
    UpdateAllReminder();
}

void MainUIManager::DelayPaymentView() {
    // Opens at once if the main page is shown or already fading in, because StepFadeIn reads the
    // delay flag only when a fade-in begins. If a switch to the main page is still fading out or
    // dark, ReturnMain does nothing and that running switch picks the flag up.
    if (switchTo == panelMain->object && fadeOutEnd == 0 && !isDark) {
        ShowPaymentView(0);
        return;
    }
    delayShowPayment = true;
    ReturnMain();
}

void MainUIManager::BeginFadeOut(const Ref<Object>& from, const Ref<Object>& to) {
    fadeOutEnd = Time::Now() + SwtichPrefabTime;
    // Cancels a fade-in still under way, which would otherwise go on after this fade-out with an
    // outdated end time.
    fadeInEnd = 0;
    switchFrom = from;
    switchTo = to;
    from->SetActive(true);
    to->SetActive(false);
    ShowFadeMask(0);
}

void MainUIManager::StepFadeOut() {
    const auto remaining = static_cast<float>(fadeOutEnd - Time::Now());
    if (remaining > 0) {
        // With a fade of 1 second and 0.25 seconds left, the alpha is 0.75.
        ShowFadeMask(1 - remaining / SwtichPrefabTime);
        return;
    }
    ShowFadeMask(1);
    fadeOutEnd = 0;
    isDark = true;
    EndSwitch();
    // Tries the fade-in in the same frame, so with nothing left to load the screen does not stay
    // dark for an extra one.
    StepFadeIn();
}

// Runs once per switch, behind the fully opaque mask, so the player does not see the old page go.
void MainUIManager::EndSwitch() {
    const bool toMainPage = switchTo == panelMain->object;
    switchFrom->SetActive(false);
    panelTopBar->UpdateTitleName(TitleName, toMainPage);
    // On the way in, panelContent is the target and may already hold the new screen, so it is
    // emptied only on the way out.
    if (switchFrom == panelContent) {
        CloseFeatureScreen();
    }
    ShowTopBar(true, !toMainPage);
    Game::Client().QuestTick(true);
    BeginWaitSendMessage();
    if (toMainPage) {
        NewbieGuideEvent();
    }
}

void MainUIManager::CloseFeatureScreen() {
    panelContent->DestroyChildren();
    panelConfirm->WithdrawAny();
    shayiView->Close();
    // The windows sit under dialogView and outlive the children of panelContent, so they are
    // closed one by one; children without a DialogView are left alone.
    for (const Ref<Object>& child : dialogView->Children()) {
        if (const Ref<DialogView> window = child->Get<DialogView>()) {
            window->Close();
        }
    }
}

void MainUIManager::StepFadeIn() {
    // The screen stays dark until no loader is left, and only then is the target page shown and
    // the fade-in timed.
    if (isDark && AsyncLoaderManager::defaultInstance()->IsEmpty()) {
        isDark = false;
        fadeInEnd = Time::Now() + SwtichPrefabTime;
        switchTo->SetActive(true);
        // Reads and clears the flag in one go, so one request opens the payment dialog once.
        if (std::exchange(delayShowPayment, false)) {
            ShowPaymentView(0);
        }
    }
    if (fadeInEnd == 0) {
        return;
    }
    const auto remaining = static_cast<float>(fadeInEnd - Time::Now());
    if (remaining > 0) {
        ShowFadeMask(remaining / SwtichPrefabTime);
    } else {
        imageFadeMask->SetActive(false);
        fadeInEnd = 0;
    }
}

void MainUIManager::ShowFadeMask(float alpha) {
    imageFadeMask->color.a = alpha;
    imageFadeMask->SetActive(true);
}

void MainUIManager::SwitchPanelTo(const Ref<Object>& from, const Ref<Object>& to) {
    ShowFadeMask(0);
    MainAudio->StopPlaying();
    panelSlider.Push(from, to);
}

void MainUIManager::SwitchPanelBack() {
    if (panelSlider.IsEmpty()) {
        ReturnMain();
        return;
    }
    ShowFadeMask(0);
    panelSlider.Pop();
}

void MainUIManager::PointAtBackButton() {
    backBtn->sortingOrder = BackButtonOrderInTutorial;
    NewbieGuidePanelObj->PointAt(backBtn);
}

void MainUIManager::NewbieGuideEvent() {
    const Ref<MainPageTutorial> tutorial = Get<MainPageTutorial>();
    // The calendar waits until no tutorial goes on here: it would stand between the player and the steps.
    const bool gemTutorial = SelfPlayerPrefs::IsAtSecondStep(SelfPlayerPrefs::IsFirstGem);
    if (SelfPlayerPrefs::IsNotBegun(SelfPlayerPrefs::IsFirstLogin)) {
        tutorial->Resume();
    } else {
        // The play time notice appears even when the gem tutorial is due; only the sign-in dialog
        // gives way to it.
        if (Game::Data().IsFangChengMi()) {
            ShowConfirm(GameText::BanPlayTime);
        }
        if (Game::Data().IsCheckin(Game::Now()) && !gemTutorial) {
            ShowReward();
        }
    }
    if (gemTutorial) {
        tutorial->GemCombineGuide();
    }
}
