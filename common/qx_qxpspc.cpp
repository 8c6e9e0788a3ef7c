/*
 * Maps each general field to the block member that holds it. Value, SetValue, LoadFromSettings and
 * WriteTo all go through TextOf and the GeneralFields table rather than naming members. Text
 * fields are reached through a string pointer. Any field that TextOf does not map falls to the
 * integer AfterCompileChoice. LoadFromSettings dereferences SettingsList, so it must run only
 * after the settings are loaded.
 */
#include "common/qx_qxpspc.h"

#include "common/qx_GCR.h"
#include "platform/text/NumberText.h"
#include "platform/text/StringList.h"

namespace {
void SetIfNotEmpty(std::string& field, const std::string& value) {
  if (!value.empty()) field = value;
}
}  // namespace

void TQXPgeneralBlock::SetMapPath(const std::string& value) { SetIfNotEmpty(MapPath, value); }
void TQXPgeneralBlock::SetBspPath(const std::string& value) { SetIfNotEmpty(BspPath, value); }
void TQXPgeneralBlock::SetToolsPath(const std::string& value) { SetIfNotEmpty(ToolsPath, value); }
void TQXPgeneralBlock::SetHLPath(const std::string& value) { SetIfNotEmpty(HLPath, value); }
void TQXPgeneralBlock::SetHLExePath(const std::string& value) { SetIfNotEmpty(HLExePath, value); }

namespace {

// The text member holding a field; nullptr for the choice, a number.
template <class Block>
auto* TextOf(Block& b, TGeneralField field) {
  const TGeneralFieldSpec& spec = GeneralFieldSpec(field);
  // A tool-file field is found in ToolFiles by its stage number. One with Tool 0 falls through to
  // the switch below.
  if (spec.Kind == TGeneralFieldKind::ToolFile && spec.Tool != 0) return &b.ToolFiles[spec.Tool];
  switch (field) {
    case TGeneralField::ProgramVer: return &b.ProgramVer;
    case TGeneralField::MapPath: return &b.MapPath;
    case TGeneralField::BspPath: return &b.BspPath;
    case TGeneralField::DrovanPath: return &b.ToolsPath;
    case TGeneralField::RipentFile: return &b.RipentFile;
    case TGeneralField::HLPath: return &b.HLPath;
    case TGeneralField::HLExePath: return &b.HLExePath;
    case TGeneralField::HLParams: return &b.HLParams;
    // The cast gives nullptr the same pointer type as the other returns, so the auto return type
    // can be deduced. For a const block that type is const std::string*, which is what Value
    // needs.
    default: return static_cast<decltype(&b.MapPath)>(nullptr);
  }
}

}  // namespace

std::string TQXPgeneralBlock::Value(TGeneralField field) const {
  const std::string* text = TextOf(*this, field);
  return text ? *text : IntToStr(AfterCompileChoice);
}

void TQXPgeneralBlock::SetValue(TGeneralField field, const std::string& value) {
  if (std::string* text = TextOf(*this, field))
    *text = value;
  else
    AfterCompileChoice = StrToInt(value);
}

void TQXPgeneralBlock::LoadFromSettings() {
  const TStringList& s = *SettingsList;
  // The version comes from the constant, not the settings, so the Version case below does nothing.
  ProgramVer = GeneralBlockVersion;
  for (const TGeneralFieldSpec& spec : GeneralFields) {
    const std::string value = s.Values(spec.Key);
    switch (spec.Kind) {
      case TGeneralFieldKind::Version: break;
      // A path keeps its current value when the setting is missing or empty.
      case TGeneralFieldKind::Path: SetIfNotEmpty(*TextOf(*this, spec.Field), value); break;
      case TGeneralFieldKind::ToolFile:
        // A block made for a batch file names the tool family's own
        // program for a tool of no stage.
        if (spec.Tool != 0) SetValue(spec.Field, value);
        break;
      case TGeneralFieldKind::Text:
      // Text and choice fields take the setting even when it is empty, overwriting any earlier
      // value.
      case TGeneralFieldKind::Choice: SetValue(spec.Field, value); break;
    }
  }
}

void TQXPgeneralBlock::WriteTo(TStringList& l) const {
  l.Add("[GENERAL]");
  // One "Key=value" line per entry, in GeneralFields order, including the choice as a decimal
  // number.
  for (const TGeneralFieldSpec& spec : GeneralFields) l.Add(spec.Key + "=" + Value(spec.Field));
  l.Add("[END_GENERAL]");
}
