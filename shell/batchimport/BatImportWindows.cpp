/*
 * Puts the import's two questions to the user through modal windows, each window fetched with
 * EnsureForm. The window state is turned into the choice values the conversion acts on.
 */
#include "shell/batchimport/BatImportWindows.h"

#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"
#include "shell/batch/BatLineCheckList.h"
#include "shell/windows/SelBatLinesWin.h"
#include "shell/windows/SelMapnameWin.h"

bool TBatImportWindows::ChooseLaunchLines(TBatLineList& Lines) {
  WriteBatLines(*Application->EnsureForm(SelBatLinesWin)->BatLines, Lines);
  const bool chosen = SelBatLinesWin->ShowModal() == mrOk;
  // The lines are read back even on cancel, so the caller gets the list as the window left it.
  Lines = ReadBatLines(*SelBatLinesWin->BatLines);
  return chosen;
}

TMapPathChoice TBatImportWindows::ChooseMapPath(const std::string& StageName,
                                                const std::string& First,
                                                const std::string& Second) {
  TSelMapnameWin& win = *Application->EnsureForm(SelMapnameWin);
  win.SetCaption("Строка запуска компилятора "_cp + StageName);
  // The first path is preselected each time, so an earlier answer does not carry over to this
  // stage.
  win.SelPath1->SetChecked(true);
  win.Mapname1->SetText(First);
  win.Mapname2->SetText(Second);
  // Any close other than OK cancels the whole conversion.
  if (win.ShowModal() != mrOk) return TMapPathChoice::Cancel;
  if (win.SelPath1->Checked()) return TMapPathChoice::First;
  if (win.SelPath2->Checked()) return TMapPathChoice::Second;
  // With neither path checked, this line gives no map path.
  return TMapPathChoice::Skip;
}
