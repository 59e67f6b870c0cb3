/*
 * Keeps one shared box for connection, save and preference failures, loaded on first use and
 * refilled by Show. The other entry points choose a text and a set of actions, and Offer turns
 * these into visible buttons. A box for a failed call may also close by itself, once OnFrame finds
 * the connection's queue empty.
 */
#include "ui/entry/NetErrorBox.h"

#include "engine/core/Utf8.h"
#include "framework/client/GameLocalServer.h"
#include "ui/toolkit/ConfirmBox.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(NetErrorBox, ZarnBehaviour, msgText, retryBtn, cancelBtn, okBtn);

void NetErrorBox::Show(const std::string& error, Callback retryAction, Callback cancelAction, Callback okAction) {
    if (!netErrorBox) {
        netErrorBox = PrefabResource::Load<NetErrorBox>("NetErrorBox", {});
    }
    NetErrorBox& box = *netErrorBox;
    box.msgText->text = Engine::Utf8::Shorten(error, BoxTextLength);
    box.Offer(box.retryBtn, std::move(retryAction));
    box.Offer(box.cancelBtn, std::move(cancelAction));
    box.Offer(box.okBtn, std::move(okAction));
    // Each new message starts as one that waits for an answer; only OnNetworkError sets this
    // again, after Show has returned.
    box.untilAnswered = false;
    box.SetActive(true);
}

void NetErrorBox::ShowBB(const std::string& error, Callback retryAction, Callback cancelAction, Callback okAction) {
    // These codes offer okAction alone, while other errors offer retry and cancel. OnNetworkError
    // reads the choice back from the retry button.
    if (error == "ERROR=20" || error == "ERROR=30") {
        Show(GameText::ConnectionError, {}, {}, std::move(okAction));
    } else if (error == "ERROR=40") {
        Show(GameText::Logined, {}, {}, std::move(okAction));
    } else {
        Show(GameText::NetworkError, std::move(retryAction), std::move(cancelAction), {});
    }
}

void NetErrorBox::OnNetworkError(bool /*retry*/, const std::string& error) {
    ShowBB(
        error, [] { Game::Connection().Retry(); }, World::Quit, [] { Scenes::Load("Login"); });
    // A box without a retry button must stay until it is answered, even if the queue runs empty.
    netErrorBox->untilAnswered = netErrorBox->retryBtn->object->ActiveSelf();
}

void NetErrorBox::OnFrame() {
    if (untilAnswered && Game::Connection().GetQueueSize() == 0) {
        Log::Info("the connection is back");
        Close();
    }
}

void NetErrorBox::ShowSaveError(const std::filesystem::path& file, Callback retryAction, Callback cancelAction) {
    const std::string text = fmt::format(GameText::SaveError, file.string());
    // A repeated failure with the same text leaves the open box alone. A hidden box, or one with
    // another text, is filled anew.
    if (netErrorBox && netErrorBox->object->ActiveSelf() && netErrorBox->msgText->text == text) {
        return;  // Already up, and its buttons already set.
    }
    Show(text, std::move(retryAction), std::move(cancelAction), {});
}

void NetErrorBox::ListenForSaveErrors(Zarn::IListenerManager* root) {
    auto* local = Game::Client().GetComponent<Zarn::GameLocalServer>();
    if (!local) {
        return;
    }
    local->SaveFailed.AddListener(
        root,
        [local] {
            ShowSaveError(
                local->SaveFile(), [] { Game::Connection().Retry(); }, World::Quit);
        },
        true);
}

void NetErrorBox::TellOfUnsavedPreferences() {
    if (!Preferences::SaveError()) {
        preferencesTold = false;
        return;
    }
    // An open box is not replaced, so this waits for a later frame. After a retry that fails
    // again, the error is still set and the box returns.
    if (preferencesTold || (netErrorBox && netErrorBox->object->ActiveSelf())) {
        return;
    }
    // The trouble may have passed meanwhile, as when the box of a save that could not be written was answered.
    Preferences::Save();
    if (!Preferences::SaveError()) {
        return;
    }
    // Shown again, as with a new scene, until the player goes on.
    Show(fmt::format(GameText::PreferencesError, Preferences::File().string()), Preferences::Save, {},
         [] { preferencesTold = true; });
}

void NetErrorBox::Offer(const Ref<Button>& button, Callback action) {
    // A missing action hides its button, so the handler added below cannot be reached with an
    // empty callback.
    button->SetActive(action != nullptr);
    button->onClick.Clear(this);
    button->onClick.Add(this, [this, action = std::move(action)] {
        // Closing comes first because the action may show the box again, and a later Close would
        // hide that new message.
        Close();
        action();
    });
}
