#pragma once
// A main window bound to a built-in toolset, with the batch import's two
// choice windows answered by a script, and a batch template of its own.
#include <memory>
#include <string>
#include <vector>

#include "ChoiceWindowScript.h"
#include "PresetFixture.h"
#include "common/qx_GCR.h"
#include "common/qx_ListProc.h"
#include "platform/text/CpLiteral.h"
#include "shell/batfiles/BatTemplateOrder.h"

class BatImportTest : public PresetTest {
 protected:
  BatImportTest() {
    BatTemplateList = &batTemplate;
    ResetBatTemplate(batTemplate);
    SettingsList = &win->Ini->Items();
  }
  ~BatImportTest() override { BatTemplateList = nullptr; }

  std::string BatPath(const std::string& name) const { return Folder("in") + "\\" + name; }
  std::string Context(const std::string& name) const {
    return "Преобразование файла \""_cp + BatPath(name) + "\" в QXP-формат"_cp;
  }
  // The file read and converted as the loader does it.
  bool Convert(const std::string& name, const std::string& bytes, TStringList& dest) {
    prog.Write("in/" + name, bytes);
    TCheckListBox* list = linesWin->BatLines;
    LoadListBoxFromFile(list->Items(), BatPath(name), false);
    win->RemoveReservedBatLines(list, "Загрузка файла \""_cp + BatPath(name) + "\"");
    return win->ConvertBatToPreset(list, dest, Context(name));
  }
  std::vector<std::string> Converted(const std::string& bytes) {
    TStringList dest;
    EXPECT_TRUE(Convert("x.bat", bytes, dest));
    return dest.Lines();
  }
  bool Load(const std::string& name, const std::string& bytes) {
    prog.Write("in/" + name, bytes);
    return win->LoadPresetFile("", "", Folder("in"), name);
  }
  // The conversion's message lines, their context written as "(*)".
  std::vector<std::string> ErrorLines(const std::string& name = "x.bat") const {
    const std::string head = "(" + Context(name) + ")";
    std::vector<std::string> lines;
    for (const TRecordedMessage& m : env.Messages.Lines)
      if (m.Text.rfind(head, 0) == 0) lines.push_back("(*)" + m.Text.substr(head.size()));
    return lines;
  }
  std::vector<std::string> BatLines() const { return linesWin->BatLines->Items().Lines(); }

  TStringList batTemplate;
  std::unique_ptr<TSelBatLinesWin> linesWin = std::make_unique<TSelBatLinesWin>();
  std::unique_ptr<TSelMapnameWin> mapWin = std::make_unique<TSelMapnameWin>();
  TChoiceWindowScript windows{*linesWin, *mapWin};
};
