/*
 * Picks texture archives through the open dialog and checks each against the drive of the toolset
 * folder, asking the user about any file that lies elsewhere.
 */
#include "shell/wads/WadFileChoice.h"

#include <cctype>

#include "common/qx_Dialogs.h"
#include "common/qx_defines.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/DialogService.h"

namespace {

char Folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

bool OnToolsetDrive(const std::string& file, const std::string& toolsetFolder) {
  if (toolsetFolder.empty()) return true;
  // Only the first characters are compared: "d:\maps\a.wad" against "D:\tools" gives true, and an
  // empty file name gives false.
  return !file.empty() && Folded(file[0]) == Folded(toolsetFolder[0]);
}

std::vector<std::string> ChooseWadFiles(const std::string& toolsetFolder) {
  TFileDialogOptions options;
  options.Filter = "Файлы текстур Half-life (*.wad)|*.wad"_cp;
  options.AllowMultiSelect = true;
  TFileDialogResult result;
  std::vector<std::string> chosen;
  if (!Dialogs().OpenDialog(options, result)) return chosen;
  for (const std::string& file : result.Files) {
    if (!OnToolsetDrive(file, toolsetFolder)) {
      const int answer = AskBox(
          "Файл текстур \""_cp + file + "\" должен находится на диске "_cp + toolsetFolder[0] +
              ",т.е. на том же диске где установлены утилиты дрована!\r\n"_cp +
              "Всё равно добавить в список?"_cp,
          ShellCaption, MB_YESNOCANCEL | MB_ICONWARNING);
      // Files accepted before the cancel are still returned.
      if (answer == IDCANCEL) break;
      if (answer != IDYES) continue;
    }
    chosen.push_back(file);
  }
  return chosen;
}
