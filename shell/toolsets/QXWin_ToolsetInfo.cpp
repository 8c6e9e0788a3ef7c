// The toolset information memo on the General page.
#include <utility>

#include "common/qx_ListProc.h"
#include "platform/text/CpLiteral.h"
#include "shell/QXWin.h"

// Fills the information memo with eight lines, each a fixed label followed by the value of its key
// in the loaded description, then leaves the memo with nothing selected.
void TQXWin::ShowToolsetInfo() {
  const std::pair<std::string, const char*> lines[] = {
      {"Название утилит: "_cp, "Name"},
      {"Версия: "_cp, "Version"},
      {"Описание: "_cp, "Description"},
      {"Дата выпуска: "_cp, "Release Date"},
      {"Автор: "_cp, "Autor"},
      {"Контакт с автором: "_cp, "Autor Contact"},
      {"Официальный сайт: "_cp, "Official WebPage"},
      {"Ссылка для скачки: "_cp, "Download Link"},
  };
  TStringList info;
  // Each line is its label joined to the value read from CONFIG under the paired key.
  for (const auto& [label, key] : lines) info.Add(label + CONFIG->Items().Values(key));
  DrovanInfo->Lines().Assign(info);
  DrovanInfo->SetSelStart(0);
  DrovanInfo->SetSelLength(0);
}
