#pragma once

#include "engine/services/Files.h"
#include "engine/services/Folders.h"
#include "framework/core/Formats.h"
#include "play/ScreenTest.h"
#include "support/game/GameServices.h"

/// A screen test whose game server is on loopback and runs the real rules: it begins at the main page with a veteran
/// of that server, logged in without the login road.
class OnlineScreenTest : public ScreenTest {
protected:
    OnlineScreenTest() { services.ServeFrom(DataDir()); }

    void StartOnlineAsVeteran(const Veteran& veteran = {}) {
        Zarn::UserContext& player = services.Player();
        player.Invoke("CreateAvatar", Zarn::ParseJson(fmt::format(R"(["{}"])", Players::Name)).Items());
        player.Invoke("SelectSword", Zarn::ParseJson(fmt::format("[{}]", Players::Starter)).Items());
        LiveDataServer records(player);
        Players::MakeVeteran(records, veteran);
        GuideStates::Set(GuideStates::End);

        Game::Client().LoginResult.AddListener(nullptr, [this](const Zarn::Text&) { loggedIn = true; });
        Game::Client().SetHttpUrl(services.Url());
        Game::Client().Login(GameServices::Token, "");
        Online([this] { return loggedIn; }, "the login");
        Game::Server().GetAvatar();
        Online([] { return Game::Connection().GetQueueSize() == 0; }, "the player's records");
        Players::EnterMainPage(*this);
        RunUntil([] { return !IsShown("WaitNetMessage"); }, "the main page");
    }

    /// Before any scene polls the connection.
    void Online(const std::function<bool()>& done, const char* what) {
        RunUntil(
            [&] {
                Game::Connection().ProcessMessage();
                return done();
            },
            what);
    }

    /// Has the player's next call answered with these client calls, in the place of the server's own answer.
    void AnswerNextCallWith(const std::string& calls) { services.Once(GameServices::ActionPath, {"1;" + calls}); }

    /// The client call that hands over every record the server holds, as the answer to the login's `GetAvatar` does.
    Zarn::Value EveryRecord() {
        Zarn::Value uuids = Zarn::Value::Array();
        Zarn::Value types = Zarn::Value::Array();
        Zarn::Value datas = Zarn::Value::Array();
        for (const auto& [uuid, record] : services.Player().GetAllLiveObject()) {
            Zarn::UserObject saved = Zarn::ToUserObject(*record);
            uuids.Append(Zarn::Value::String(uuid.ToString()));
            types.Append(Zarn::Value::String(std::move(saved.Type)));
            datas.Append(Zarn::Value::String(std::move(saved.Data)));
        }
        Zarn::Value call = Zarn::Value::Object();
        call.Append("GetAvatarResult", Zarn::Value::Array({uuids, types, datas}));
        return call;
    }

    /// Sends a call that changes nothing, and waits for its answer.
    void Ping() {
        Game::Server().Ping();
        RunUntil([] { return Game::Connection().GetQueueSize() == 0; }, "the answer");
        Frames(2);
    }

    GameServices services;
    bool loggedIn = false;
};
