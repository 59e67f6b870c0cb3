#pragma once

#include <filesystem>

#include "ui/toolkit/ZarnBehaviour.h"

/// The one box for failures of the connection and of the logins. A later failure replaces an earlier one.
class NetErrorBox : public ZarnBehaviour {
public:
    /// Offers the buttons whose actions are given.
    static void Show(const std::string& error, Callback retryAction, Callback cancelAction, Callback okAction);
    /// Chooses its text and buttons itself, by the error.
    static void ShowBB(const std::string& error, Callback retryAction, Callback cancelAction, Callback okAction);
    /// The listener of the client's `NetworkError`.
    static void OnNetworkError(bool retry, const std::string& error);
    /// The box for a save that cannot be read or written, naming the file, with the given actions.
    static void ShowSaveError(const std::filesystem::path& file, Callback retryAction, Callback cancelAction);
    /// Has the root screen of a scene keep the save's box up, with retry and quit, for as long as the game's own
    /// server cannot write the save. Nothing when the game plays online.
    static void ListenForSaveErrors(Zarn::IListenerManager* root);
    /// Once a frame, from a scene's root screen: when the preferences cannot be written, says so, with retry and go on,
    /// unless another box is up. Once the player goes on, said again only after they have been written meanwhile.
    static void TellOfUnsavedPreferences();

    void Close() { SetActive(false); }

private:
    friend Engine::TemplateAccess<NetErrorBox>;

    void OnFrame() override;
    void Offer(const Ref<Button>& button, Callback action);

    static inline Ref<NetErrorBox> netErrorBox;
    /// The player has heard that the preferences are not written, and goes on without them.
    static inline bool preferencesTold = false;

    Ref<Text> msgText;
    Ref<Button> retryBtn;
    Ref<Button> cancelBtn;
    Ref<Button> okBtn;
    /// The box tells of a failed call, which goes out again by itself: it closes once every call has been answered.
    bool untilAnswered = false;
};
