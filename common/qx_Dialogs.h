#pragma once
// The program's boxes: fixed caption, one of three icons.
#include <string>

#include "common/qx_GlobalList.h"
#include "platform/vcl/DialogService.h"

// ProgramTitle: the caption of ErrorBox and WarningBox, empty until the
// program sets it. MsgBoxShown: true exactly while one of the boxes below
// is open.
#define QX_DIALOGS_GLOBALS(X)      \
  X(ProgramTitle, {}, std::string) \
  X(MsgBoxShown, false, bool)
QX_DIALOGS_GLOBALS(QX_DECLARE_GLOBAL)

void ErrorBox(const std::string& text);
void WarningBox(const std::string& text);
// Flags and result are the platform's values (MB_YESNO | MB_ICONQUESTION,
// IDYES ...).
int AskBox(const std::string& text, const std::string& caption, int flags);
