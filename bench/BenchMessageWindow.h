#pragma once
// The message window as the message-window benchmarks measure it: shown,
// silent, with its colour file in the benchmark's folder.
#include <stdlib.h>

#include <string>

#include "common/qx_MesWin.h"
#include "platform/vcl/Application.h"

inline TMessageWin* MakeBenchMessageWindow(const std::string& folder) {
  setenv("QX_SOUND_LOG", "/dev/null", 1);
  TMessageWin* win = Application->CreateForm<TMessageWin>();
  win->CreateDefaultAttributes("Z:" + folder + "\\mwattrib.rtf");
  win->Show();
  return win;
}
