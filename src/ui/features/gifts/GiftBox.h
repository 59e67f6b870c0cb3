#pragma once

#include "rules/records/Values.h"
#include "ui/toolkit/DialogView.h"

class GiftBoxView;

/// The gift box's page for gift codes. Whatever the service answers is shown as it stands.
class CouponView : public ZarnBehaviour {
public:
    void Show() { SetActive(true); }
    void OnHide() { SetActive(false); }

private:
    friend Engine::TemplateAccess<CouponView>;

    void OnClickOK();

    Ref<InputField> input;
};

/// The window with the waiting gifts and the gift-code entry. It exists only while it is open.
class GiftBox : public DialogView {
public:
    /// The one box, made if there is none.
    static Ref<GiftBox> GetGiftBox();

    void Show();
    void Close() override;

private:
    friend Engine::TemplateAccess<GiftBox>;

    enum Tab { GiftsTab, CodeTab };

    void ClickTab(int tabIndex);
    void ShowPage(int tabIndex);
    void GetRewards(const RewardList& rewards);

    static inline Ref<GiftBox> _instance;

    std::vector<Ref<Toggle>> tab;
    Ref<AudioSource> tabAudioSource;
    Ref<::GiftBoxView> GiftBoxView;
    Ref<::CouponView> CouponView;
};
