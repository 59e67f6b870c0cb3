#pragma once

#include "ui/toolkit/ZarnBehaviour.h"

/// Is told whether the player chose OK.
using ConfirmAction = std::function<void(bool)>;

/// A scene's question box, with the children "Text", "Confirm" and "Cancel".
class ConfirmBox : public ZarnBehaviour {
public:
    /// Without an action, only OK is offered. It replaces whatever the box was asking; an action may ask again.
    void Show(const std::string& text, ConfirmAction action = {});
    /// Takes back a question whose asker is going away; a plain notice stays.
    void Withdraw();

private:
    friend Engine::TemplateAccess<ConfirmBox>;

    void Answer(bool confirmed);

    ConfirmAction actionConfirm;
};
