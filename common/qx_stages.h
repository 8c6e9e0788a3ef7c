#pragma once
// Stage numbers, the stage-name table both programs link, and the closing
// permission of the shell.
#include <array>
#include <string>

#include "common/qx_GlobalList.h"

inline constexpr int STAGE_NONE = 0;
inline constexpr int STAGE_CSG = 1;
inline constexpr int STAGE_BSP = 2;
inline constexpr int STAGE_VIS = 3;
inline constexpr int STAGE_NETVIS = 4;
inline constexpr int STAGE_RAD = 5;
inline constexpr int STAGE_HL = 6;
inline constexpr int STAGE_ALL = 7;

// Indexed by stage number 0..7.
extern const std::array<std::string, 8> CompilerNames;

// ExitAllowed: closing the shell is allowed; false at program start.
#define QX_STAGES_GLOBALS(X) X(ExitAllowed, false, bool)
QX_STAGES_GLOBALS(QX_DECLARE_GLOBAL)
