#include "common/qx_defines.h"

const std::array<std::string, 4> CompileOutputExts = {".prt", ".err", ".log", ".bsp"};
const std::array<std::string, 2> QxpFileKinds = {"QXP", "BAT"};
const std::array<std::string, 13> GeneralSettingKeys = {
    "Map Path",  "Bsp Path",    "Drovan Path", "CSG File",    "BSP File",
    "RAD File",  "VIS File",    "NETVIS File", "RIPENT File", "HL Path",
    "HL.EXE Path", "HL PARAMS", "AFTER COMPILE"};

std::string ConfirmOptions;
std::string GeneralOptions;
std::string CurrentPresetName;
bool PresetIsBat = false;
bool SplashShown = false;
bool StartupCompleted = false;
std::string DescriptionFormatVer;
std::array<int, 7> BatLineCounts{};
std::array<int, 7> BatToolLineIndex{};
std::string StartupToolsetName;
std::string ProgramDir;
std::string LastOpenDir;
std::string LastSaveDir;
std::string CommandLineFile;
std::string LastPreset;
int WordCounter = 0;

bool OptionOn(const std::string& options, int n) {
  return n >= 1 && static_cast<std::size_t>(n) <= options.size() && options[n - 1] == '1';
}

bool OptionOff(const std::string& options, int n) {
  return n >= 1 && static_cast<std::size_t>(n) <= options.size() && options[n - 1] == '0';
}
