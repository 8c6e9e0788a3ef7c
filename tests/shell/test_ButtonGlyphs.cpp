// The tool bar's buttons are pictures; the page buttons keep their captions.
#include "ShellFixture.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/SpeedButton.h"

namespace {

TEST_F(ShellTest, ToolBarButtonsShowPicturesAndPageButtonsKeepTheirCaptions) {
  for (TSpeedButton* button : {win->CompileButton, win->ShowAgentButton, win->RunAgentButton,
                               win->ShowMesWinButton, win->SpeedButton1})
    EXPECT_TRUE(button->HasGlyph()) << button->Name();
  EXPECT_EQ(win->PageGeneral->Caption(), "Общие"_cp);
  EXPECT_EQ(win->PageLOG->Caption(), "LOG");
}

}  // namespace
