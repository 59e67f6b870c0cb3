#pragma once

#include <set>

#include "driver/Players.h"
#include "engine/drawing/Canvas.h"
#include "engine/widgets/Image.h"
#include "play/PlayTest.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/toolkit/Screen.h"

/// A play test that begins at the main page, with the steps that the tests of every screen take.
class ScreenTest : public PlayTest {
protected:
    using PlayTest::PlayTest;

    void StartAsNewPlayer() {
        Players::CreateNew();
        Players::EnterMainPage(*this);
    }

    /// `change` adjusts the records further, before the main page sees them.
    void StartAsVeteran(const Veteran& veteran = {}, const std::function<void(LiveDataServer&)>& change = {}) {
        Players::CreateVeteran(veteran);
        if (change) {
            Players::Edit(change);
        }
        Players::EnterMainPage(*this);
    }

    /// Presses a control that switches the page or slides a panel, and waits until input passes again.
    void Enter(std::string_view path) {
        Press(path);
        WaitForSwitch();
    }
    void WaitForSwitch() {
        RunUntil([] { return !MainUI() || !MainUI()->At("FadeMask")->ActiveSelf(); }, "the end of the switch");
    }
    void GoBack() { Enter("MainUI/BackButton"); }

    /// Makes one tutorial of a veteran pending again.
    static void Rewind(const char* flag) { SelfPlayerPrefs::SetString(flag, SelfPlayerPrefs::NotBegun); }
    void TapThroughTalks() { Players::TapThroughTalks(*this); }

    /// The last name of every control within reach, of those whose path holds `under`.
    static std::vector<std::string> Reachable(std::string_view under = "") {
        std::vector<std::string> names;
        for (const auto& control : Survey::Controls()) {
            if (control.path.find(under) != std::string::npos) {
                names.push_back(control.path.substr(control.path.rfind('/') + 1));
            }
        }
        return names;
    }

    /// What the confirm box says; empty while it is hidden.
    static std::string Question() {
        return At("ConfirmPanel")->ActiveSelf() ? At<Text>("ConfirmPanel/Text")->text : std::string();
    }
    void Confirm() { Press("ConfirmPanel/Confirm"); }
    void Cancel() { Press("ConfirmPanel/Cancel"); }

    /// Where the pictures of `root` and of all under it are drawn on the canvas, with their paths.
    static std::vector<std::pair<std::string, Engine::Rect>> Pictures(const Ref<Object>& root) {
        const std::string under = root->Path();
        std::vector<std::pair<std::string, Engine::Rect>> pictures;
        Engine::Canvas::VisitInOrder([&](Object& object, const Engine::DrawState& state) {
            const Ref<Engine::Image> image = object.Get<Engine::Image>();
            std::string path = object.Path();
            if (image && image->Shown() && (image->sprite || image->solid) && state.tint.a > 0 &&
                (path == under || path.starts_with(under + "/"))) {
                pictures.emplace_back(std::move(path), state.transform.Bounds(state.rect).Intersection(state.clip));
            }
        });
        return pictures;
    }
    /// The paths of the pictures of `top` that are drawn over any of `below`.
    static std::set<std::string> Covering(const Ref<Object>& top, const Ref<Object>& below) {
        std::set<std::string> covering;
        for (const auto& [lowerPath, lower] : Pictures(below)) {
            for (const auto& [path, picture] : Pictures(top)) {
                if (!picture.Intersection(lower).Empty()) {
                    covering.insert(path);
                }
            }
        }
        return covering;
    }

    static std::string TextAt(std::string_view path) { return At<Text>(path)->PlainText(); }
    static bool IsShown(std::string_view path) {
        const Ref<Object> object = Survey::Find(path);
        return object && object->ActiveInScene();
    }

    /// The records of a type in the save file, and the first of them.
    template <class Record>
    std::vector<Record> AllSaved() const {
        std::vector<Record> records;
        for (const auto& record : Players::ReadSave(*this, typeid(Record))) {
            records.push_back(static_cast<const Record&>(*record));
        }
        return records;
    }
    template <class Record>
    Record Saved() const {
        return AllSaved<Record>().at(0);
    }
};
