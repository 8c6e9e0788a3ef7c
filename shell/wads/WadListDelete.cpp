/*
 * Removes the selected items of a WAD list box, after warnings that stop on an empty list or on no
 * current item.
 */
#include "shell/wads/WadListDelete.h"

#include "common/qx_Dialogs.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/ListBox.h"

void DeleteSelectedWads(TListBox* list) {
  const std::string caption = "Удаление файла из списка"_cp;
  if (list->Count() == 0) {
    AskBox("В списке нет файлов!"_cp, caption, MB_OK | MB_ICONWARNING);
    return;
  }
  if (list->ItemIndex() < 0) {
    AskBox("Файл не выбран!"_cp, caption, MB_OK | MB_ICONWARNING);
    return;
  }
  // i moves on only past kept items, because Delete(i) shifts the next item into slot i.
  for (int i = 0; i < list->Count();) {
    if (list->Selected(i))
      list->Items().Delete(i);
    else
      ++i;
  }
  list->SetHint("");
}
