// Loading a toolset description into CONFIG, DescriptionFormatVer and the
// five tool lists; a missing file is first restored from the built-in copy.
#include "common/qx_Dialogs.h"
#include "common/qx_ListProc.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "platform/os/Files.h"
#include "platform/text/CpLiteral.h"
#include "shell/QXWin.h"
#include "shell/toolsets/ToolsetDescription.h"

bool TQXWin::LoadToolsetDescription(const std::string& FileName) {
  ClearListBox(CONFIG->Items());
  if (!FileExists(FileName)) {
    if (AskBox(
            "Файл конфигурирования дрована \""_cp + FileName +
                "\" не найден. Дальнейшая работа с программой будет невозможна! Создать файл автоматически?"_cp,
            ShellCaption, MB_YESNO | MB_ICONERROR) != IDYES) {
      QuitProgram();
      return false;
    }
    RestoreBuiltInDescription(FileName);
  }
  if (!LoadListBoxFromFile(CONFIG->Items(), FileName, true)) return false;
  DescriptionFormatVer = CONFIG->Items().Values("Formatver");
  // Every block is read before any list changes: a broken one leaves the
  // lists as the last good description filled them.
  const std::array<TStringList, 6> blocks = ReadToolBlocks(CONFIG->Items());
  for (int tool = 1; tool <= 5; ++tool) ToolCfgLists[tool]->Items().Assign(blocks[tool]);
  return true;
}
