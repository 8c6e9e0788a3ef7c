#include "common/qx_defines.h"

#include "common/qx_SettingsKeys.h"

const std::array<std::string, 4> CompileOutputExts = {".prt", ".err", ".log", ".bsp"};
const std::array<std::string, 2> QxpFileKinds = {"QXP", "BAT"};
const std::array<std::string, 13> GeneralSettingKeys = {
    GeneralKey::MapPath,    GeneralKey::BspPath,    GeneralKey::DrovanPath,   GeneralKey::CsgFile,
    GeneralKey::BspFile,    GeneralKey::RadFile,    GeneralKey::VisFile,      GeneralKey::NetvisFile,
    GeneralKey::RipentFile, GeneralKey::HLPath,     GeneralKey::HLExePath,    GeneralKey::HLParams,
    GeneralKey::AfterCompile};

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
