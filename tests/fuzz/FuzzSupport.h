#pragma once
// What the fuzz targets of the windows' readers share: the application on
// the offscreen platform, a program folder and a desktop home of the
// process's own, boxes answered at once, message lines thrown away.
#include <string>

#include "FuzzCheck.h"
#include "common/qx_MessageTarget.h"
#include "platform/vcl/DialogService.h"

// Every box takes its cautious answer (No, Cancel, else OK); every dialog
// is cancelled. Nothing is kept, so a million runs cost no memory.
class TAnswerEveryBox : public TDialogService {
 public:
  int MessageBox(const std::string& text, const std::string& caption, int flags) override;
  bool OpenDialog(const TFileDialogOptions&, TFileDialogResult&) override { return false; }
  bool SaveDialog(const TFileDialogOptions&, TFileDialogResult&) override { return false; }
  bool BrowseForFolder(const std::string&, std::string&) override { return false; }
  bool FontDialog(TCharFormat&) override { return false; }
  bool ColorDialog(TColor&) override { return false; }
  bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
  int Boxes = 0;
};

class TDiscardMessages : public TMessageTarget {
 public:
  void AddMessage(const std::string&, int, bool) override {}
};

// Makes the application (offscreen unless QT_QPA_PLATFORM says otherwise),
// a fresh program folder under TMPDIR (best a memory file system) with HOME and the XDG folders
// inside it, and a message folder; installs the box answerer and the message sink. Once per
// process; everything goes when the process ends.
void StartFuzzApplication();
// Native path of the program folder, with its trailing '/'.
const std::string& FuzzProgramFolder();
TAnswerEveryBox& FuzzBoxes();
// Writes the bytes over the file (native path).
void WriteFuzzFile(const std::string& nativePath, const std::string& bytes);
