#pragma once

#include "ui/entry/main/PanelSlider.h"
#include "ui/toolkit/ConfirmBox.h"

class ItemView;
class LeaderPortrait;
class MainPage;
class NewbieGuide;
class PaymentView;
class Reward;
class ShayiView;
class Toast;
class TopBar;

/// The root of the "Main" scene. Its frame is the game's main loop; it switches between the main page and one feature
/// screen, and offers every screen of the scene its boxes, masks and windows.
class MainUIManager : public ZarnBehaviour {
public:
    /// None outside the "Main" scene.
    static Ref<MainUIManager> Current() { return currentInstance; }

    // Pages.

    /// Enters a feature screen: "template", "template:title" or "template:title:least player level".
    void SwitchPrefabTo(const std::string& Url);
    void ReturnMain();
    /// Slides from one panel of a feature screen to another; either may be none. The back button slides back.
    void SwitchPanelTo(const Ref<Object>& from, const Ref<Object>& to);
    /// With nothing to slide back to, returns to the main page.
    void SwitchPanelBack();
    void ShowTopBar(bool Active, bool showBackBtn);
    /// For a tutorial: lifts the back button above the dark background, with the arrow, until the main page is back.
    void PointAtBackButton();

    // Questions and notices.

    /// Each answers the question's ticket, which takes it back alone (`ConfirmBox::Withdraw`).
    QuestionTicket ShowConfirm(const std::string& text, ConfirmAction action = {});
    /// Runs `yes` on OK, and `no`, if any, on Cancel.
    QuestionTicket Ask(const std::string& question, Callback yes, Callback no = {});
    /// A question that names a price, and whether the player can pay it.
    struct PriceQuestion {
        QuestionTicket ticket;
        bool canPay;
    };
    /// The same for a question that names a price. When the player's 符 is short, the box says so and OK leads to the
    /// payment dialog instead; `declined` runs only for a price that the player could pay.
    PriceQuestion AskToPay(const std::string& question, uint64_t price, Callback pay, Callback declined = {});
    void ShowMessage(const std::string& text);
    /// A listener for the server's refusals, which it shows as a toast.
    static void NotifyMessage(int notifyCode, const std::string& NotifyMsg);
    /// Call it after every request: blocks input until the server has answered.
    void BeginWaitSendMessage();

    // Windows.

    /// A window of the dialog layer dims the screen while it is open, and pops in.
    void ShowDialogViewMask(bool active);
    void Bump();
    void ShowPaymentView(int tabIndex);
    /// Returns to the main page, and then opens the payment dialog.
    void DelayPaymentView();
    /// The sign-in dialog.
    void ShowReward();
    void ShowGiftBox();
    void ShowAnnouncementView();
    void ShowPlayerInfoAndSetPanel();
    /// The smith of the forge screen, while that is open.
    static Ref<Object> SmithFigure();

    /// Refreshes the main page's red dots.
    void UpdateAllReminder();
    static void ReportAnalyticsPage(const std::string& name);

    Ref<AudioSource> MainAudio;
    /// The parents of the feature screen and of the pop-up windows.
    Ref<Object> panelContent;
    Ref<Object> dialogView;
    Ref<ConfirmBox> panelConfirm;
    Ref<Object> backBtn;
    Ref<NewbieGuide> NewbieGuidePanelObj;
    Ref<ItemView> itemView;
    Ref<ShayiView> shayiView;

private:
    friend Engine::TemplateAccess<MainUIManager>;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    bool LeaveIfPlatformAsks();
    void SendHeartbeat();
    void EndWaitIfAnswered();
    Sequence DimDialogLayer();
    /// Reports a purchase to the usage statistics (TongJi).
    void ConsumeTongJi(const std::string& itemId, int itemCount, double priceInVirtual);

    void LoadResource(const std::string& PrefabName);
    void BeginFadeOut(const Ref<Object>& from, const Ref<Object>& to);
    void StepFadeOut();
    void EndSwitch();
    void CloseFeatureScreen();
    void StepFadeIn();
    void ShowFadeMask(float alpha);
    void NewbieGuideEvent();

    void CreatePickers();
    void CreateSignIn();
    void ListenForNetworkErrors();
    void ReportSignIn();

    static inline Ref<MainUIManager> currentInstance;
    static inline std::string AnalyticsPageName;

    Ref<MainPage> panelMain;
    Ref<LeaderPortrait> leader;
    Ref<TopBar> panelTopBar;
    Ref<Toast> MessagePanel;
    Ref<Object> WaitNetMessagePanel;
    Ref<Image> dialogViewMask;
    Ref<Animator> bumpAnim;
    Ref<Image> imageFadeMask;
    /// The seconds of each half of a page switch, and of a panel slide.
    float SwtichPrefabTime = 1;
    float SwitchPanelTime = 1;

    Ref<Object> optionsPanel;
    Ref<Reward> reward;
    Ref<PaymentView> paymentView;
    SequenceId dimming{};

    int tickCount = 0;
    /// The server time after which the next heartbeat is due.
    uint64_t tickServer = 0;

    Ref<Object> switchFrom;
    Ref<Object> switchTo;
    std::string TitleName;
    /// When each fade ends; 0 while it is not running. Between the two, the screen is dark until all is loaded.
    double fadeOutEnd = 0;
    double fadeInEnd = 0;
    bool isDark = false;
    bool delayShowPayment = false;
    PanelSlider panelSlider;
};

inline Ref<MainUIManager> MainUI() {
    return MainUIManager::Current();
}
