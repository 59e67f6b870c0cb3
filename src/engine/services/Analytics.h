#pragma once

#include <string_view>

/// Where the screens report how the game is used. Every report ends here: nothing is recorded or sent.
namespace Engine::Analytics {

inline void Start(std::string_view /*channel*/) {}
inline void SignIn(std::string_view /*serverId*/, std::string_view /*name*/, int /*level*/,
                   std::string_view /*account*/) {}
inline void SetPlayerLevel(int /*level*/) {}

inline void BeginPage(std::string_view /*name*/) {}
inline void EndPage(std::string_view /*name*/) {}

inline void BeginLevel(std::string_view /*name*/) {}
inline void CompleteLevel(std::string_view /*name*/) {}
inline void FailLevel(std::string_view /*name*/) {}

inline void Purchase(std::string_view /*itemId*/, int /*count*/, double /*price*/) {}
inline void Reward(double /*amount*/, std::string_view /*reason*/) {}
inline void ChargeRequest(std::string_view /*orderId*/, std::string_view /*productId*/, double /*amount*/,
                          std::string_view /*currency*/, double /*virtualAmount*/, std::string_view /*paymentType*/) {}
inline void ChargeSuccess(std::string_view /*orderId*/) {}

}  // namespace Engine::Analytics
