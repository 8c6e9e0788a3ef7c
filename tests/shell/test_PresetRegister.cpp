// The quick-preset register: deletion removes the line and the preset's own
// file, and nothing a hand-edited register names outside the preset folder
// or that is not a regular file.
#include <filesystem>

#include "PresetFixture.h"

namespace {

class PresetRegisterTest : public PresetTest {
 protected:
  // Inserted directly after the block's start line, so each new entry comes first in the block.
  void Register(const std::string& kind, const std::string& line) {
    TStringList& ini = win->Ini->Items();
    ini.Insert(ini.IndexOf("[" + kind + "]") + 1, line);
  }
  bool Exists(const std::filesystem::path& relative) const {
    return std::filesystem::exists(prog.Path() / relative);
  }
};

// One entry names the preset's own file, one reaches out of the preset folder with "..", and one
// names a folder.
TEST_F(PresetRegisterTest, DeletionTakesOnlyThePresetsOwnRegularFile) {
  prog.Write("Presets/RAD/r.qxp", "QXP\r\n");
  prog.Write("Presets/keep.qxp", "QXP\r\n");
  // A folder whose name looks like a preset file.
  std::filesystem::create_directories(prog.Path() / "Presets" / "RAD" / "sub.qxp");
  Register("RAD_PST", "Own=r.qxp");
  Register("RAD_PST", "Outside=..\\keep.qxp");
  Register("RAD_PST", "Folder=sub.qxp");
  win->FillPresetCombo("RAD_PST");
  EXPECT_EQ(win->ToolPresetBoxes[5]->Items().Count(), 3);

  const struct {
    const char* name;
    std::filesystem::path file;
    bool fileStays;
  } cases[] = {
      {"Outside", "Presets/keep.qxp", true},
      {"Folder", "Presets/RAD/sub.qxp", true},
      {"Own", "Presets/RAD/r.qxp", false},
  };
  for (const auto& c : cases) {
    win->DeletePreset("RAD_PST", c.name);
    EXPECT_EQ(Exists(c.file), c.fileStays) << c.name;
    EXPECT_EQ(win->ToolPresetBoxes[5]->Items().IndexOf(c.name), -1) << c.name;
    // The register line is removed in every case, including the cases where the file stays.
    EXPECT_EQ(win->Ini->Items().IndexOfName(c.name), -1) << c.name;
  }
  EXPECT_EQ(win->ToolPresetBoxes[5]->Items().Count(), 0);
  EXPECT_TRUE(env.Dialogs.Shown().empty());
}

}  // namespace
