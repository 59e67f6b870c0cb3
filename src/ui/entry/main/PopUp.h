#pragma once

#include "rules/records/Values.h"
#include "ui/toolkit/EngineNames.h"

/// Opens and closes a window of the dialog layer that another may cover. The screen stays dim until the last closes.
class PopUp : public Behaviour {
public:
    void Open();
    void Close();

    /// The rewards panel over the window, until the player dismisses it; nothing for an empty list.
    void ShowRewards(RewardList rewards, bool isSign = false) const;
    /// The same, but a single reward is a toast, with `times` between its name and its count.
    void AnnounceRewards(const RewardList& rewards, std::string_view times) const;
};
