// The tool bar's buttons are pictures; the tool page buttons carry a picture
// beside their captions.
#include "ShellFixture.h"
#include "common/qx_stages.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/SpeedButton.h"

namespace {

TEST_F(ShellTest, ToolBarButtonsShowPicturesAndPageButtonsKeepTheirCaptions) {
  for (TSpeedButton* button : {win->CompileButton, win->ShowAgentButton, win->RunAgentButton,
                               win->ShowMesWinButton, win->SpeedButton1})
    EXPECT_TRUE(button->HasGlyph()) << button->Name();
  for (int stage = 1; stage <= 5; ++stage) {
    EXPECT_TRUE(win->PageToolButtons[stage]->HasGlyph()) << stage;
    EXPECT_EQ(win->PageToolButtons[stage]->Caption(), CompilerNames[stage]);
  }
  EXPECT_EQ(win->PageGeneral->Caption(), "Общие"_cp);
  EXPECT_EQ(win->PageLOG->Caption(), "LOG");
}

}  // namespace
