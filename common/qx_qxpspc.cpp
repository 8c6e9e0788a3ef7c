#include "common/qx_qxpspc.h"

#include "common/qx_GCR.h"
#include "common/qx_SettingsKeys.h"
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

void TQXPgeneralBlock::LoadFromSettings() {
  const TStringList& s = *SettingsList;
  ProgramVer = GeneralBlockVersion;
  SetMapPath(s.Values(GeneralKey::MapPath));
  SetBspPath(s.Values(GeneralKey::BspPath));
  SetToolsPath(s.Values(GeneralKey::DrovanPath));
  // Executable names are taken even when empty.
  ToolFiles[1] = s.Values(GeneralKey::CsgFile);
  ToolFiles[2] = s.Values(GeneralKey::BspFile);
  ToolFiles[5] = s.Values(GeneralKey::RadFile);
  ToolFiles[3] = s.Values(GeneralKey::VisFile);
  ToolFiles[4] = s.Values(GeneralKey::NetvisFile);
  AfterCompileChoice = StrToInt(s.Values(GeneralKey::AfterCompile));
  SetHLPath(s.Values(GeneralKey::HLPath));
  SetHLExePath(s.Values(GeneralKey::HLExePath));
  HLParams = s.Values(GeneralKey::HLParams);
}

void TQXPgeneralBlock::WriteTo(TStringList& l) const {
  const auto line = [&l](const std::string& key, const std::string& value) {
    l.Add(key + "=" + value);
  };
  l.Add("[GENERAL]");
  line(GeneralKey::ProgramVer, ProgramVer);
  line(GeneralKey::MapPath, MapPath);
  line(GeneralKey::BspPath, BspPath);
  line(GeneralKey::DrovanPath, ToolsPath);
  line(GeneralKey::CsgFile, ToolFiles[1]);
  line(GeneralKey::BspFile, ToolFiles[2]);
  // RAD stands before VIS and NETVIS here; readers expect this order.
  line(GeneralKey::RadFile, ToolFiles[5]);
  line(GeneralKey::VisFile, ToolFiles[3]);
  line(GeneralKey::NetvisFile, ToolFiles[4]);
  line(GeneralKey::RipentFile, RipentFile);
  line(GeneralKey::AfterCompile, IntToStr(AfterCompileChoice));
  line(GeneralKey::HLPath, HLPath);
  line(GeneralKey::HLExePath, HLExePath);
  line(GeneralKey::HLParams, HLParams);
  l.Add("[END_GENERAL]");
}
