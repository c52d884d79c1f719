#pragma once

// Command ids of the pages' popup menus ("SatMenu", "TpMenu", "PopMenu").
namespace sonvik {

inline constexpr int kCmdAddSatellite = 32778;
inline constexpr int kCmdDeleteSatellite = 32777;
inline constexpr int kCmdAddTransponder = 32772;
inline constexpr int kCmdDeleteTransponder = 32773;
inline constexpr int kCmdEditTransponder = 32774;
inline constexpr int kCmdAddProgram = 32785;
inline constexpr int kCmdDeleteProgram = 32786;

}  // namespace sonvik
