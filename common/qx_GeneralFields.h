#pragma once
// The fields of the "[GENERAL]" block, shared by the settings file and every
// preset: each field's key, kind and built-in value, named here once. The
// entries stand in the order of the block's lines.
#include <array>
#include <string>

enum class TGeneralField : int {
  ProgramVer,
  MapPath,
  BspPath,
  DrovanPath,
  CsgFile,
  BspFile,
  RadFile,
  VisFile,
  NetvisFile,
  RipentFile,
  AfterCompile,
  HLPath,
  HLExePath,
  HLParams,
};
inline constexpr int GeneralFieldCount = 14;

enum class TGeneralFieldKind {
  Version,   // the block format's version; no line of the settings
  Path,      // must be given by the settings; an empty value leaves a block's field
  ToolFile,  // an executable name; must be given by the settings, taken even when empty
  Text,      // may be empty
  Choice,    // an item index, a whole number
};

struct TGeneralFieldSpec {
  TGeneralField Field;
  std::string Key;
  TGeneralFieldKind Kind;
  // ToolFile: the stage (1..5) whose executable it names; 0 for one that
  // belongs to no stage.
  int Tool;
  // The General option that keeps the paths on a preset's load keeps this
  // field on screen; the others always come from the preset.
  bool KeptOnPresetLoad;
  // The value of the built-in settings; empty for the version.
  std::string Default;
};

extern const std::array<TGeneralFieldSpec, GeneralFieldCount> GeneralFields;

const TGeneralFieldSpec& GeneralFieldSpec(TGeneralField field);
inline const std::string& GeneralFieldKey(TGeneralField field) {
  return GeneralFieldSpec(field).Key;
}
// A line of the settings file; the version is a preset's own.
inline bool InSettings(const TGeneralFieldSpec& spec) {
  return spec.Kind != TGeneralFieldKind::Version;
}
