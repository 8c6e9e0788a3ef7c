// The full preset that the built-in settings register is what our writer
// makes of the default toolset at a first start, and it is installed with
// the settings without replacing a user's own file of that name.
#include <filesystem>
#include <fstream>

#include "PresetFixture.h"
#include "common/qx_Dialogs.h"
#include "platform/text/CpLiteral.h"
#include "shell/presets/BuiltInPreset.h"

namespace {

const std::string kName = "Шаблон настройки kvrt 2.5.3-1.7p"_cp;

class BuiltInPresetTest : public PresetTest {
 protected:
  std::string Shipped() const { return LoadResourceBytes("EXEFILE", "FULLPST"); }
  // A first start: no settings file, Yes to creating it.
  void FirstStart() {
    env.Dialogs.Answer(IDYES);
    win->LoadSettings();
  }
};

TEST_F(BuiltInPresetTest, ShippedFileIsWhatTheWriterMakesOfTheDefaultToolset) {
  FirstStart();
  Select("KVRT 2.5.3-1.7");
  win->DefaultCompilePathes();
  ASSERT_TRUE(win->SaveFullPreset(kName, Folder("made"), BuiltInPresetFile, false));
  const std::string made = ReadPreset(std::string("made/") + BuiltInPresetFile);
  if (made != Shipped()) {
    const std::string copy = testing::TempDir() + BuiltInPresetFile;
    std::ofstream(copy, std::ios::binary) << made;
    ADD_FAILURE() << "resources/presets/" << BuiltInPresetFile
                  << " differs from the writer's file, kept in " << copy;
  }
  EXPECT_EQ(win->Ini->Items().Values(kName), BuiltInPresetFile);
}

TEST_F(BuiltInPresetTest, FirstStartInstallsItWhereTheRegisterPointsAndItLoads) {
  FirstStart();
  EXPECT_EQ(ReadPreset(std::string("Presets/Full/") + BuiltInPresetFile), Shipped());
  Select("KVRT 2.5.3-1.7");
  win->FillPresetCombo("FULL_PST");
  EXPECT_TRUE(win->LoadPresetFile("FULL_PST", kName, Folder("Presets\\Full"), ""));
  EXPECT_EQ(env.Dialogs.Shown().size(), 1u);  // only the question of the first start
}

TEST_F(BuiltInPresetTest, AUsersOwnFileOfThatNameIsKept) {
  prog.Write(std::string("Presets/Full/") + BuiltInPresetFile, "mine");
  FirstStart();
  EXPECT_EQ(ReadPreset(std::string("Presets/Full/") + BuiltInPresetFile), "mine");
}

}  // namespace
