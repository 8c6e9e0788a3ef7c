#pragma once
// The "[GENERAL]" block of a preset: paths and program names of a compile
// configuration, collected from the settings and then from whatever the
// caller knows better, written in the block's fixed line order.
#include <array>
#include <string>

#include "common/qx_GeneralFields.h"

class TStringList;

// The block format's version, written as "Programver=".
inline const std::string GeneralBlockVersion = "1.0.0.1";

class TQXPgeneralBlock {
 public:
  std::string ProgramVer;
  std::string MapPath;
  std::string BspPath;
  std::string ToolsPath;
  // Indexed by stage number 1..5: CSG, BSP, VIS, NETVIS, RAD.
  std::array<std::string, 6> ToolFiles;
  // Not read from the settings: a block made for a batch file names the
  // tool family's own program; the main window writes its field.
  std::string RipentFile = "ripent.exe";
  int AfterCompileChoice = 0;
  std::string HLPath;
  std::string HLExePath;
  std::string HLParams;

  // An empty value leaves the field as it is.
  void SetMapPath(const std::string& value);
  void SetBspPath(const std::string& value);
  void SetToolsPath(const std::string& value);
  void SetHLPath(const std::string& value);
  void SetHLExePath(const std::string& value);

  // A field as its line writes it, and set from such a text (the choice
  // read as a whole number: StrToInt's error for anything else).
  std::string Value(TGeneralField field) const;
  void SetValue(TGeneralField field, const std::string& value);

  // Fills the block from SettingsList. A non-integer "AFTER COMPILE" raises
  // the conversion error of StrToInt.
  void LoadFromSettings();
  // Appends the sixteen lines "[GENERAL]" ... "[END_GENERAL]" to l.
  void WriteTo(TStringList& l) const;
};
