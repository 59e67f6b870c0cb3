#pragma once

#include "binding/TesskGameClient.h"

/// Short ways from a screen to the game client and the tables.
namespace Game {

inline TesskGameClient& Client() {
    return TesskGameClient::Default();
}

/// The server's operations. Offline, an operation's events and record updates all arrive inside the call, unless its
/// save cannot be written: then they come once a retry has written it.
inline ITesskGameNetworkServerApi& Server() {
    return Client().TesskGameNetworkServerApi();
}

/// The events of their results: `Game::Events()._GetRewards.AddListener(this, &Screen::OnRewards)`.
inline TesskGameNetworkClientApiImpl& Events() {
    return Client().TesskGameNetworkClientApi();
}

inline Zarn::GameConnection& Connection() {
    return Client().Connection();
}

/// The player's records. An update replaces a record, so ask again after every operation.
inline LiveDataCommon& Data() {
    return Client().DataManager();
}

inline Zarn::GameLiveData& Store() {
    return Client().LiveData();
}

inline QuestManager& Quests() {
    return Client().questManager();
}

inline const ContentManager& Content() {
    return ContentManager::Instance();
}

/// The server time, in seconds.
inline uint64_t Now() {
    return Client().GetServerTime();
}

/// Never null: throws while there is no player.
std::shared_ptr<const AVATAR_DATA> Player();
const AVATAR_LEVEL_CONFIG& PlayerLevel();

/// Calls a method of `owner`, or a callable, after each new or updated record of that type, until `owner` goes.
template <class Record, class Owner, class Listener>
void OnUpdate(Owner* owner, Listener listener) {
    Store().AddUpdateListener<Record>(owner, std::move(listener));
}

}  // namespace Game
