#pragma once
// The window benchmarks' set-up: offscreen unless a platform is asked for,
// a program folder of their own, and boxes that would mean a command did
// not run as measured.
#include <stdlib.h>

#include <QtGlobal>
#include <string>

#include "platform/vcl/DialogService.h"
#include "platform/vcl/ScriptedDialogs.h"

// Made under /tmp, with the window messages kept inside it; empty when it
// cannot be made. To be called before the application is made.
inline std::string MakeBenchProgramFolder() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  char folder[] = "/tmp/qx-bench-XXXXXX";
  if (!mkdtemp(folder)) return {};
  setenv("QX_IPC_DIR", folder, 1);
  return folder;
}

// Answers every box for as long as it lives, noting that one was shown.
struct TNotedBoxes {
  TNotedBoxes() {
    Dialogs.OnUnexpected = [this](const TShownBox&) { Shown = true; };
    SetDialogService(&Dialogs);
  }
  ~TNotedBoxes() { SetDialogService(nullptr); }
  TNotedBoxes(const TNotedBoxes&) = delete;
  TNotedBoxes& operator=(const TNotedBoxes&) = delete;
  TScriptedDialogs Dialogs;
  bool Shown = false;
};
