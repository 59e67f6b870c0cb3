/*
 * Puts one question or notice at a time and hands the answer to its asker. Show stores the action
 * under a new ticket; an answer or a withdrawal clears both, so an old ticket then matches
 * nothing.
 */
#include "ui/toolkit/ConfirmBox.h"

#include "engine/core/Utf8.h"
#include "ui/toolkit/NewbieGuide.h"

TEMPLATE_BEHAVIOUR(ConfirmBox, ZarnBehaviour, Answer);

namespace {

constexpr float ConfirmX = 235;
constexpr float CancelX = -253;

}  // namespace

QuestionTicket ConfirmBox::Show(const std::string& text, ConfirmAction action) {
    SetText("Text", Engine::Utf8::Shorten(text, BoxTextLength));
    actionConfirm = std::move(action);
    // Tickets only count up: the first question gets 1, the next 2. A notice without an action
    // gets NoQuestion and uses up no number.
    waiting = actionConfirm ? ++lastTicket : NoQuestion;
    At("Confirm")->anchoredPosition.x = actionConfirm ? ConfirmX : 0;
    At("Cancel")->anchoredPosition.x = CancelX;
    At("Cancel")->SetActive(actionConfirm != nullptr);
    SetActive(true);
    return waiting;
}

void ConfirmBox::Withdraw(QuestionTicket question) {
    if (IsAsking(question)) {
        WithdrawAny();
    }
}

void ConfirmBox::WithdrawAny() {
    waiting = NoQuestion;
    // A plain notice has no action, so it stays open. A question's action is dropped without being
    // called.
    if (std::exchange(actionConfirm, {})) {
        SetActive(false);
    }
}

void ConfirmBox::Answer(bool confirmed) {
    // The action is taken out and the box closed before it runs; otherwise a question that it asks
    // through Show would be wiped here.
    const ConfirmAction action = std::exchange(actionConfirm, {});
    waiting = NoQuestion;
    SetActive(false);
    if (confirmed && Guide()) {
        Guide()->HideBackground();
    }
    if (action) {
        action(confirmed);
    }
}
