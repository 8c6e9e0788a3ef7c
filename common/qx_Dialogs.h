#pragma once
// The program's boxes: fixed caption, one of three icons.
#include <string>

#include "platform/vcl/DialogService.h"

// Caption of ErrorBox and WarningBox; empty until the program sets it.
extern std::string ProgramTitle;
// True exactly while one of the boxes below is open.
extern bool MsgBoxShown;

void ErrorBox(const std::string& text);
void WarningBox(const std::string& text);
// Flags and result are the platform's values (MB_YESNO | MB_ICONQUESTION,
// IDYES ...).
int AskBox(const std::string& text, const std::string& caption, int flags);
