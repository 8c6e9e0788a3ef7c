/*
 * Defines the shared tables and globals and reads single characters of option strings.
 */
#include "common/qx_defines.h"

const std::array<std::string, 4> CompileOutputExts = {".prt", ".err", ".log", ".bsp"};
const std::array<std::string, 2> QxpFileKinds = {"QXP", "BAT"};

QX_DEFINES_GLOBALS(QX_DEFINE_GLOBAL)

bool OptionOn(const std::string& options, int n) {
  // Positions count from 1; a zero, negative or past-the-end position is neither on nor off.
  return n >= 1 && static_cast<std::size_t>(n) <= options.size() && options[n - 1] == '1';
}

bool OptionOff(const std::string& options, int n) {
  return n >= 1 && static_cast<std::size_t>(n) <= options.size() && options[n - 1] == '0';
}
