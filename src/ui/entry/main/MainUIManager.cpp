/*
 * Pumps the server connection, the heartbeat and the running transitions once a frame, and lends
 * the other screens a confirm box, a toast, a dialog mask and an input blocker. A screen sends its
 * request and then calls BeginWaitSendMessage; a later OnFrame takes the blocker down once the
 * connection's queue is empty. Page fades and panel slides are started elsewhere in the class and
 * leave their state in fadeOutEnd, fadeInEnd, isDark and panelSlider, which OnFrame steps.
 * OnCreated must come first, since it sets the instance, the music source and the current page
 * that the rest relies on.
 */
#include "ui/entry/main/MainUIManager.h"

#include "framework/platform/ZarnPlatform.h"
#include "ui/entry/NetErrorBox.h"
#include "ui/entry/main/LeaderPortrait.h"
#include "ui/entry/main/MainPage.h"
#include "ui/entry/main/TopBar.h"
#include "ui/toolkit/Screen.h"
#include "ui/toolkit/Toast.h"

TEMPLATE_BEHAVIOUR(MainUIManager, ZarnBehaviour, panelMain, leader, panelContent, panelTopBar, backBtn, dialogView,
                   dialogViewMask, bumpAnim, panelConfirm, MessagePanel, WaitNetMessagePanel, NewbieGuidePanelObj,
                   imageFadeMask, SwtichPrefabTime, SwitchPanelTime, SwitchPrefabTo, SwitchPanelBack, ReturnMain,
                   ShowPaymentView, DelayPaymentView, ShowReward, ShowGiftBox, ShowAnnouncementView,
                   ShowPlayerInfoAndSetPanel);

namespace {

constexpr int PlatformPollFrames = 10;
constexpr uint64_t HeartbeatSeconds = 60;
constexpr int RefusalCode = -1;
constexpr int DimSteps = 14;
constexpr float DimPerStep = 0.05f;

}  // namespace

void MainUIManager::OnCreated() {
    if (currentInstance) {
        throw Zarn::Error("MainScreen already existed");
    }
    currentInstance = this;
    MainAudio = Get<AudioSource>();
    // The main page counts as the current one from the start, so ReturnMain does nothing before
    // the first switch.
    switchTo = panelMain->object;
    // The TaiJi child appears when the player presses the blocker during a wait; EndWaitIfAnswered
    // hides it again, so the next wait starts without it.
    WaitNetMessagePanel->At<Button>("Button")->onClick.Add(
        this, [this] { WaitNetMessagePanel->At("TaiJi")->SetActive(true); });
    CreatePickers();
}

void MainUIManager::OnFirstFrame() {
    ReportSignIn();
    Sound::PlayMusic(MainAudio);
    ListenForNetworkErrors();
    Game::Events()._PelvoOnPurchase.AddListener(this, &MainUIManager::ConsumeTongJi);
    ReportAnalyticsPage("main");
    Game::Client().QuestTick(true);
    // Looks at the queue at the moment of the call, so it has to follow the QuestTick.
    BeginWaitSendMessage();
    CreateSignIn();
    leader->ShowSwordImage();
    UpdateAllReminder();
    NewbieGuideEvent();
}

void MainUIManager::OnFrame() {
    if (LeaveIfPlatformAsks()) {
        return;
    }
    Game::Connection().ProcessMessage();
    NetErrorBox::TellOfUnsavedPreferences();
    SendHeartbeat();
    // A fade-out holds back the fade-in, the slide and the end of a wait, so an input blocker
    // stays up at least until the screen is dark. StepFadeOut calls StepFadeIn itself on its last
    // frame.
    if (fadeOutEnd > 0) {
        StepFadeOut();
        return;
    }
    StepFadeIn();
    // A slide borrows the fade mask at alpha 0; the frame that ends the slide takes it down.
    if (panelSlider.Step(SwitchPanelTime)) {
        imageFadeMask->SetActive(false);
    }
    EndWaitIfAnswered();
}

bool MainUIManager::LeaveIfPlatformAsks() {
    constexpr auto Request = "ReturnToLoginUI";
    // The count rises on every call, but the platform is asked only on calls 10, 20, 30 and so on,
    // because the || stops at the first true part.
    if (++tickCount % PlatformPollFrames != 0 || ZarnPlatform::defaultInstance().GetValue(Request) != "true") {
        return false;
    }
    // Clears the request before leaving, so that it is served once and a later poll does not find
    // it again.
    ZarnPlatform::defaultInstance().SetValue(Request, "");
    Scenes::Load("Login");
    return true;
}

void MainUIManager::SendHeartbeat() {
    // tickServer starts at 0, so the first heartbeat goes out on the first frame that gets here.
    // One sent at 1000 sets 1060, and the next follows when the time is past that.
    if (Game::Now() > tickServer) {
        tickServer = Game::Now() + HeartbeatSeconds;
        Game::Server().Tick();
    }
}

QuestionTicket MainUIManager::ShowConfirm(const std::string& text, ConfirmAction action) {
    return panelConfirm->Show(text, std::move(action));
}

QuestionTicket MainUIManager::Ask(const std::string& question, Callback yes, Callback no) {
    // `yes` is called unchecked and must hold a function; `no` may be empty, and Cancel then does
    // nothing.
    return ShowConfirm(question, [yes = std::move(yes), no = std::move(no)](bool confirmed) {
        if (confirmed) {
            yes();
        } else if (no) {
            no();
        }
    });
}

MainUIManager::PriceQuestion MainUIManager::AskToPay(const std::string& question, uint64_t price, Callback pay,
                                                     Callback declined) {
    // Having exactly the price is enough: with 100 in hand, a price of 100 asks the real question
    // and 101 leads to the payment dialog.
    if (Game::Player()->Money < price) {
        return {.ticket = Ask(question + GameText::InsufficientMoney, [this] { DelayPaymentView(); }), .canPay = false};
    }
    return {.ticket = Ask(question, std::move(pay), std::move(declined)), .canPay = true};
}

void MainUIManager::ShowMessage(const std::string& text) {
    MessagePanel->Show(text);
}

void MainUIManager::NotifyMessage(int notifyCode, const std::string& NotifyMsg) {
    // Being static, this can be called with no main screen there, hence the test of the instance;
    // codes other than -1 are ignored.
    if (notifyCode == RefusalCode && currentInstance) {
        currentInstance->ShowMessage(NotifyMsg);
    }
}

void MainUIManager::BeginWaitSendMessage() {
    if (Game::Connection().GetQueueSize() > 0) {
        WaitNetMessagePanel->SetActive(true);
    }
}

void MainUIManager::EndWaitIfAnswered() {
    if (WaitNetMessagePanel->ActiveSelf() && Game::Connection().GetQueueSize() == 0) {
        WaitNetMessagePanel->At("TaiJi")->SetActive(false);
        WaitNetMessagePanel->SetActive(false);
    }
}

void MainUIManager::ShowDialogViewMask(bool active) {
    UpdateAllReminder();
    // Stops a dimming still under way first, or two sequences would write the mask's colour at
    // once.
    Stop(dimming);
    dialogViewMask->SetActive(active);
    if (active) {
        dimming = Start(DimDialogLayer());
    }
}

Sequence MainUIManager::DimDialogLayer() {
    // Runs 15 steps, one a frame, from alpha 0 to 14 * 0.05 = 0.7, so its length depends on the
    // frame rate.
    for (int step = 0; step <= DimSteps; ++step) {
        dialogViewMask->color = Colors::Black.WithAlpha(static_cast<float>(step) * DimPerStep);
        co_await EndOfFrame();
    }
}

void MainUIManager::Bump() {
    bumpAnim->Play("DialogBump");
}

void MainUIManager::ShowTopBar(bool Active, bool showBackBtn) {
    panelTopBar->SetActive(Active);
    backBtn->SetActive(showBackBtn);
}

void MainUIManager::ShowPlayerInfoAndSetPanel() {
    if (optionsPanel) {
        optionsPanel->SetActive(true);
    } else {
        optionsPanel = PrefabResource::LoadResource("PlayerInfoAndSetPanel", object);
    }
}

void MainUIManager::UpdateAllReminder() {
    panelMain->UpdateAllReminder();
}

void MainUIManager::ConsumeTongJi(const std::string& itemId, int itemCount, double priceInVirtual) {
    Analytics::Purchase(itemId, itemCount, priceInVirtual);
}

void MainUIManager::ReportAnalyticsPage(const std::string& name) {
    // Naming the current page again changes nothing, so its time is not cut in two. Going from
    // "main" to another page ends "main" and begins the other; an empty name just ends the current
    // one.
    if (name == AnalyticsPageName) {
        return;
    }
    if (!AnalyticsPageName.empty()) {
        Analytics::EndPage(AnalyticsPageName);
    }
    if (!name.empty()) {
        Analytics::BeginPage(name);
    }
    AnalyticsPageName = name;
}
