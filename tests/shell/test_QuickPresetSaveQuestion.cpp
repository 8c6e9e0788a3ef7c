// Choosing a full preset over an unsaved configuration asks first; Cancel
// keeps what is on screen and empties the combo's text.
#include "PresetFixture.h"
#include "common/qx_Dialogs.h"
#include "platform/vcl/UserInput.h"

namespace {

TEST_F(PresetTest, CancelAtTheSaveQuestionLoadsNoPreset) {
  Select("KVRT 2.5.3-1.7");
  win->FMAPpath->SetText("C:\\maps\\saved.map");
  ASSERT_TRUE(win->SaveFullPreset("Alpha", Folder("Presets\\Full"), "", true));
  win->FMAPpath->SetText("C:\\maps\\changed.map");
  ConfigModified = true;

  env.Dialogs.Answer(IDCANCEL);
  TUserInput::Select(win->Preset, 0);
  EXPECT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\changed.map");
  EXPECT_EQ(win->Preset->Text(), "");
  EXPECT_TRUE(ConfigModified);
}

}  // namespace
