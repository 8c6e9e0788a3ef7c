/*
 * Sets up, once per process, a temporary folder holding the program folder, a home with its XDG
 * folders, a message folder and an empty bin folder. It points the environment at these folders
 * and creates the application with the box answerer and message sink installed. A non-empty
 * g_folder marks the setup as done, and the folder is removed at exit. FuzzProgramFolder caches
 * its value on its first call, so it must first be called after StartFuzzApplication.
 */
#include "FuzzSupport.h"

#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>

#include "common/qx_SpecSysProc.h"
#include "platform/os/Paths.h"
#include "platform/vcl/Application.h"

namespace {

std::string g_folder;
TAnswerEveryBox g_boxes;
TDiscardMessages g_discard;

void RemoveFolder() {
  std::error_code ec;
  if (!g_folder.empty()) std::filesystem::remove_all(g_folder, ec);
}

}  // namespace

int TAnswerEveryBox::MessageBox(const std::string&, const std::string&, int flags) {
  ++Boxes;
  // The low four bits select the button set; for example MB_YESNOCANCEL gets IDNO rather than
  // Cancel. Every box is counted, so targets can check whether one was shown.
  switch (flags & 0x0F) {
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_OKCANCEL:
    case MB_RETRYCANCEL: return IDCANCEL;
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDNO;
    default: return IDOK;
  }
}

void StartFuzzApplication() {
  if (!g_folder.empty()) return;
  // Files are written whole and synced: a memory file system (TMPDIR)
  // keeps the runs fast.
  std::string folder = (std::filesystem::temp_directory_path() / "qx-fuzz-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, which is why the string's own buffer is passed; failure
  // aborts.
  Check(mkdtemp(folder.data()) != nullptr);
  g_folder = folder + "/";
  std::atexit(RemoveFolder);
  for (const char* sub : {"prog", "home", "ipc", "bin"})
    std::filesystem::create_directories(g_folder + sub);
  // Only the owner may use the message folder.
  std::filesystem::permissions(g_folder + "ipc", std::filesystem::perms::owner_all);
  setenv("HOME", (g_folder + "home").c_str(), 1);
  setenv("XDG_DATA_HOME", (g_folder + "home/data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (g_folder + "home/config").c_str(), 1);
  setenv("QX_IPC_DIR", (g_folder + "ipc").c_str(), 1);
  // Programs are looked for on PATH, folder by folder: an empty one keeps
  // each run short.
  setenv("PATH", (g_folder + "bin").c_str(), 1);
  setenv("QX_POWEROFF_LOG", "/dev/null", 1);
  setenv("QX_SOUND_LOG", "/dev/null", 1);
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);

  // QApplication keeps references to argc and argv, so they are static and outlive it.
  static int argc = 1;
  static char name[] = "qxfuzz";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives as long as the process
  Application->Initialize(argc, argv);
  SetProgramFolderNative(g_folder + "prog/");
  SetDialogService(&g_boxes);
  SetMessageTarget(&g_discard);
  ResetQuitProgramCalled();
}

const std::string& FuzzProgramFolder() {
  // Computed on the first call; called before StartFuzzApplication it would stay "prog/" for good.
  static const std::string prog = g_folder + "prog/";
  return prog;
}

TAnswerEveryBox& FuzzBoxes() { return g_boxes; }

void WriteFuzzFile(const std::string& nativePath, const std::string& bytes) {
  FILE* f = std::fopen(nativePath.c_str(), "wb");
  Check(f != nullptr);
  Check(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
  Check(std::fclose(f) == 0);
}
