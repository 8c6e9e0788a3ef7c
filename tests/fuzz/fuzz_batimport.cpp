// The batch import on any batch file: the file read as the loader reads it,
// its reserved lines taken out, converted into a full preset against one of
// the four built-in descriptions (by the input's length) and made the batch
// template. The conversion either gives a preset that starts with the
// preset header or reports why it cannot. The choice windows answer at
// once: the launch lines as they are, the map path first, second, skip in
// turn.
#include <array>
#include <cstdint>
#include <string>

#include "FuzzShell.h"
#include "FuzzSupport.h"
#include "common/qx_GCR.h"
#include "common/qx_ListProc.h"
#include "common/qx_SpecStr.h"
#include "common/qx_defines.h"
#include "platform/os/Paths.h"
#include "platform/os/Resources.h"
#include "platform/text/Exception.h"
#include "platform/vcl/Application.h"
#include "shell/QXWin.h"
#include "shell/batch/BatLineCheckList.h"
#include "shell/batchimport/BatToPreset.h"
#include "shell/batfiles/BatTemplateMarkers.h"
#include "shell/toolsets/ToolsetDescription.h"
#include "shell/windows/SelBatLinesWin.h"

namespace {

class TAnsweredChoices : public TBatImportChoices {
 public:
  bool ChooseLaunchLines(TBatLineList&) override { return true; }
  TMapPathChoice ChooseMapPath(const std::string&, const std::string&,
                               const std::string&) override {
    static constexpr TMapPathChoice kTurns[] = {TMapPathChoice::First, TMapPathChoice::Second,
                                                TMapPathChoice::Skip};
    return kTurns[turn_++ % 3];
  }

 private:
  unsigned turn_ = 0;
};

const char* const kToolsets[] = {"QTOOLS", "KVRT 2.5.3-1.6", "KVRT 2.5.3-1.6.1", "KVRT 2.5.3-1.7"};

const std::array<std::string, 4>& Descriptions() {
  static const std::array<std::string, 4> texts = [] {
    std::array<std::string, 4> t;
    for (int i = 0; i < 4; ++i)
      t[i] =
          LoadResourceBytes("EXEFILE", BuiltInDescriptionName(std::string(kToolsets[i]) + ".dvn"));
    return t;
  }();
  return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TQXWin& win = FuzzShellWindow();
  const std::string path = ToWindowsPath(FuzzProgramFile("fuzz.bat"));
  WriteFuzzFile(FuzzProgramFile("fuzz.bat"),
                std::string(reinterpret_cast<const char*>(data), size));

  TCheckListBox* list = Application->EnsureForm(SelBatLinesWin)->BatLines;
  LoadListBoxFromFile(list->Items(), path, false);
  if (list->Count() == 0) return 0;
  win.RemoveReservedBatLines(list, "fuzz");

  const std::size_t which = size % 4;
  TBatLineList lines = ReadBatLines(*list);
  TAnsweredChoices choices;
  TStringList preset;
  const bool converted = ConvertBatLinesToPreset(
      lines, preset, "fuzz", kToolsets[which], choices,
      [&](TStringList& description) {
        description.SetText(Descriptions()[which]);
        return true;
      },
      ExtractFileDir(path));
  WriteBatLines(*list, lines);
  if (!converted) return 0;
  Check(preset.Count() > 0 && SameTextOem(preset.Get(0), QxpFileKinds[0]));
  win.CheckBatTemplateOrder(list, false);
  BatTemplateList->Assign(list->Items());
  RepairTemplateMarkers(*BatTemplateList, "fuzz");
  return 0;
}
