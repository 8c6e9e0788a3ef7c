/*
 * Defines the stage names, indexed by stage number, and the ExitAllowed global.
 */
#include "common/qx_stages.h"

const std::array<std::string, 8> CompilerNames = {"Nocompiler", "CSG", "BSP", "VIS",
                                                  "NETVIS",     "RAD", "HL",  "All compilers"};

QX_STAGES_GLOBALS(QX_DEFINE_GLOBAL)
