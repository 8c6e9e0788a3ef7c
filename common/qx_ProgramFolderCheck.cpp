#include "common/qx_ProgramFolderCheck.h"

#include "common/qx_Dialogs.h"
#include "platform/os/Paths.h"
#include "platform/text/CpLiteral.h"

// The folder's name cannot be shown in a box of the system's code page, so
// the box says what is wrong with it instead.
const std::string UnusableProgramFolderText =
    "Путь к папке программы содержит символы вне кодовой страницы 1251. "
    "Переместите программу в папку, путь к которой состоит только из символов этой кодовой "
    "страницы (латинские буквы без диакритических знаков, русские буквы, цифры и знаки "
    "препинания), и запустите её снова. Работа с программой будет прервана!"_cp;

bool CheckProgramFolder(const std::string& caption) {
  if (ProgramFolderHasSystemForm()) return true;
  AskBox(UnusableProgramFolderText, caption, MB_OK | MB_ICONERROR);
  return false;
}
