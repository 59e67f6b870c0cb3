#pragma once

#include "rules/records/Values.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// The row of rewards received. Whoever opens it adds an action to `OKButton`, and destroys it.
class GetAwardsPanel : public ZarnBehaviour {
public:
    /// One shows at a time: a panel opened while another is up under the same parent waits, hidden, until the one
    /// before it has gone.
    static Ref<GetAwardsPanel> Open(const Ref<Object>& parent);

    /// Sorts the list by item and merges it, in place. `isSign` marks the rewards of a sign-in.
    void ShowInfo(RewardList& rewards, bool isSign = false);
    void ShowPaymentInfo(const std::string& icon, const std::string& amount, const std::string& name);

    Ref<ScrollView> _scrollRect;
    Ref<Button> OKButton;

private:
    friend Engine::TemplateAccess<GetAwardsPanel>;

    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;
    Ref<Object> AddCell(const std::string& icon, const std::string& amount, const std::string& name);

    Ref<Object> _awardObj;
    /// The glow behind the cells.
    Ref<Object> _guangImage;
};
