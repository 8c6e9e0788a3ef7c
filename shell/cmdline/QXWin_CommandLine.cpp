// The main window's command lines: the inputs of each stage gathered from
// its controls for the builder.
#include "common/qx_SpecStr.h"
#include "platform/vcl/CheckBox.h"
#include "shell/QXWin.h"
#include "shell/cmdline/MapName.h"
#include "shell/cmdline/ToolCommandLine.h"

namespace {

// Index of the after-compile choice that launches the map; any other choice makes the game line
// start with "REM ".
constexpr int kLaunchMapItem = 1;

}  // namespace

TEdit* TQXWin::ExecutableField(int Stage) const {
  // Slot 0 stays empty so the stage number indexes the array directly; stage 6, the game, has no
  // field here.
  const std::array<TEdit*, 6> fields = {nullptr, CSGpath, BSPpath, VISpath, NETVISpath, RADpath};
  return Stage >= 1 && Stage <= 5 ? fields[Stage] : nullptr;
}

// A run compiles the map it was started with to its end.
std::string TQXWin::GetMapNameNoExt() {
  return MapPathNoExt(CompileRunning ? RunMapPath : FMAPpath->Text());
}

std::string TQXWin::BuildToolCommandLine(int Tool, bool ForPlan) {
  // Stage 6 is the game: its line is built from the game fields and the map field's path, not from
  // a description block.
  if (Tool == 6)
    return BuildGameLine(HLEXEpath->Text(), HLparams->Text(), FMAPpath->Text(),
                         AfterCompile->ItemIndex() == kLaunchMapItem);
  return BuildToolLineOf(Tool, ForPlan).Text;
}

TToolLine TQXWin::BuildToolLineOf(int Tool, bool ForPlan) {
  if (Tool < 1 || Tool > 5) return {};
  TToolLineSource source;
  source.Stage = Tool;
  source.Block = &ToolCfgLists[Tool]->Items();
  source.Sheet = Pages[Tool];
  source.Use = UseBoxes[Tool]->Checked();
  source.Executable = ExecutableField(Tool)->Text();
  if (Tool == 1) {
    auto* wadInclude = dynamic_cast<TCheckBox*>(FindComponent("CSGWadinclude"));
    auto* wads = dynamic_cast<TListBox*>(FindComponent("_CSGWadincludeList"));
    source.WadInclude = wadInclude && wadInclude->Checked();
    source.WadItems = wads ? &wads->Items() : nullptr;
  }
  // The plan gets the quoted map path itself; a batch file gets %mapname%, the variable its SET
  // MAPNAME line defines.
  source.MapArgument = ForPlan ? QuoteString(GetMapNameNoExt()) : "%mapname%";
  return BuildToolLine(source);
}
