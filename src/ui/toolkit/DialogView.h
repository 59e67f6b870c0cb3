#pragma once

#include "ui/toolkit/ZarnBehaviour.h"

/// Base of the pop-up windows under the main screen's dialog layer, which closes them on leaving a feature screen.
class DialogView : public ZarnBehaviour {
public:
    virtual void Close() { SetActive(false); }
};
