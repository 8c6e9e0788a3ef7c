// Files dropped on the main window: configurations are opened, a map and
// the tools' executables fill their fields; none of them during a run.
#include "common/qx_SpecSysProc.h"
#include "platform/os/Paths.h"
#include "platform/text/CpLiteral.h"
#include "shell/QXWin.h"
#include "shell/filecmds/DroppedFileKind.h"
#include "shell/paths/PathParts.h"

void TQXWin::DragFilesDrop(TComponent*) {
  const TStringList files = DragFiles->Files();
  for (int i = 0; i < files.Count(); ++i) {
    const std::string path = files.Get(i);
    const std::string context = "(Перетаскивание файла \""_cp + path + "\") ";
    const TDroppedFileKind kind = DroppedFileKindOf(path);
    // A run keeps its map, tools and configuration to its end, as the
    // browse commands locked meanwhile do.
    if (CompileRunning && kind != TDroppedFileKind::Unknown) {
      AddRunRefusal(context + "Компиляция уже выполняется: файл не принят."_cp);
      continue;
    }
    if (kind == TDroppedFileKind::Config) {
      OpenConfigFile(path, false, true);
      continue;
    }
    if (kind == TDroppedFileKind::Unknown) {
      AddWarningMessage(context + "Получена ссылка на файл неизвестного формата!"_cp, false);
      continue;
    }
    // The map and the tools go into command lines and batch files.
    if (!CarriesOnCommandLine(path)) {
      AddWarningMessage(context + UncarriablePathText(), false);
      continue;
    }
    TEdit* tool = nullptr;
    switch (kind) {
      case TDroppedFileKind::Map: FMAPpath->SetText(path); break;
      case TDroppedFileKind::Game: HLEXEpath->SetText(path); break;
      case TDroppedFileKind::CSG: tool = CSGpath; break;
      case TDroppedFileKind::BSP: tool = BSPpath; break;
      case TDroppedFileKind::NETVIS: tool = NETVISpath; break;
      case TDroppedFileKind::VIS: tool = VISpath; break;
      case TDroppedFileKind::RAD: tool = RADpath; break;
      default: break;
    }
    if (tool) {
      DrovanPath->SetText(ExtractFileDir(path));
      tool->SetText(ExtractFileName(path));
    }
  }
  DragFiles->ClearFiles();
}
