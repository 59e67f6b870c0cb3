#pragma once

#include <array>
#include <cstdint>

/// The item ids that no table holds. Every other id is a sword, a gem or a skill.
namespace ItemIds {

inline constexpr uint32_t Money = 4001;  ///< 符
inline constexpr uint32_t R1 = 4002;     ///< 金, gold
inline constexpr uint32_t R2 = 4003;     ///< 玉, jade
inline constexpr uint32_t R3 = 4004;     ///< 胶, glue
inline constexpr uint32_t R4 = 4005;     ///< 漆, lacquer
inline constexpr uint32_t ForgeTicket = 4006;
inline constexpr uint32_t ForgeAuxMat = 4007;

inline constexpr std::array<uint32_t, 4> Resources = {R1, R2, R3, R4};

constexpr bool IsCurrency(uint32_t itemId) {
    return itemId >= Money && itemId <= ForgeAuxMat;
}

}  // namespace ItemIds
