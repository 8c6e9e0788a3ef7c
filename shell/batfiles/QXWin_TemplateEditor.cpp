// The command that opens the batch-template editor.
#include "shell/QXWin.h"
#include "shell/windows/BatFormWin.h"

void TQXWin::MMitemFormBatClick(TComponent*) { BatFormWin->ShowModal(); }

void TQXWin::ShowBatFormButtonClick(TComponent* Sender) { MMitemFormBatClick(Sender); }
