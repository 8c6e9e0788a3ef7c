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

void TQXPgeneralBlock::LoadFromSettings() {
  const TStringList& s = *SettingsList;
  ProgramVer = "1.0.0.1";
  SetMapPath(s.Values("Map Path"));
  SetBspPath(s.Values("Bsp Path"));
  SetToolsPath(s.Values("Drovan Path"));
  // Executable names are taken even when empty.
  ToolFiles[1] = s.Values("CSG File");
  ToolFiles[2] = s.Values("BSP File");
  ToolFiles[5] = s.Values("RAD File");
  ToolFiles[3] = s.Values("VIS File");
  ToolFiles[4] = s.Values("NETVIS File");
  AfterCompileChoice = StrToInt(s.Values("AFTER COMPILE"));
  SetHLPath(s.Values("HL Path"));
  SetHLExePath(s.Values("HL.EXE Path"));
  HLParams = s.Values("HL PARAMS");
}

void TQXPgeneralBlock::WriteTo(TStringList& l) const {
  l.Add("[GENERAL]");
  l.Add("Programver=" + ProgramVer);
  l.Add("Map Path=" + MapPath);
  l.Add("Bsp Path=" + BspPath);
  l.Add("Drovan Path=" + ToolsPath);
  l.Add("CSG File=" + ToolFiles[1]);
  l.Add("BSP File=" + ToolFiles[2]);
  // RAD stands before VIS and NETVIS here; readers expect this order.
  l.Add("RAD File=" + ToolFiles[5]);
  l.Add("VIS File=" + ToolFiles[3]);
  l.Add("NETVIS File=" + ToolFiles[4]);
  l.Add("RIPENT File=ripent.exe");
  l.Add("AFTER COMPILE=" + IntToStr(AfterCompileChoice));
  l.Add("HL Path=" + HLPath);
  l.Add("HL.EXE Path=" + HLExePath);
  l.Add("HL PARAMS=" + HLParams);
  l.Add("[END_GENERAL]");
}
