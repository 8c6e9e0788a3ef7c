// The tool bar's buttons are pictures; the tool page buttons carry a picture
// beside their captions.
#include "ShellFixture.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/SpeedButton.h"

namespace {

TEST_F(ShellTest, ToolBarButtonsShowPicturesAndPageButtonsKeepTheirCaptions) {
  for (TSpeedButton* button : {win->CompileButton, win->ShowAgentButton, win->RunAgentButton,
                               win->ShowMesWinButton, win->SpeedButton1})
    EXPECT_TRUE(button->HasGlyph()) << button->Name();
  const char* const captions[] = {"", "CSG", "BSP", "VIS", "NETVIS", "RAD"};
  for (int stage = 1; stage <= 5; ++stage) {
    EXPECT_TRUE(win->PageToolButtons[stage]->HasGlyph()) << stage;
    EXPECT_EQ(win->PageToolButtons[stage]->Caption(), captions[stage]);
  }
  EXPECT_EQ(win->PageGeneral->Caption(), "Общие"_cp);
  EXPECT_EQ(win->PageLOG->Caption(), "LOG");
}

}  // namespace
