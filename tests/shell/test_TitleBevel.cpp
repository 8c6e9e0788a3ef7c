// The line under the page title follows the page chosen by the page buttons.
#include "ShellFixture.h"
#include "platform/vcl/UserInput.h"

namespace {

TEST_F(ShellTest, TitleLineGoesWithThePageButtonsButNotWithLog) {
  EXPECT_EQ(win->ComTitleBevel->Parent(), win->Pages[0]);
  TUserInput::Click(win->PageToolButtons[3]);
  EXPECT_EQ(win->Page->ActivePageIndex(), 3);
  EXPECT_EQ(win->ComTitleBevel->Parent(), win->Pages[3]);
  TUserInput::Click(win->PageLOG);
  EXPECT_EQ(win->Page->ActivePageIndex(), 6);
  EXPECT_EQ(win->ComTitleBevel->Parent(), win->Pages[3]);
  // Any other sender keeps the page and brings the line to it.
  win->PageGeneralClick(win->DrovanType);
  EXPECT_EQ(win->Page->ActivePageIndex(), 6);
  EXPECT_EQ(win->ComTitleBevel->Parent(), win->Pages[6]);
  TUserInput::Click(win->PageGeneral);
  EXPECT_EQ(win->ComTitleBevel->Parent(), win->Pages[0]);
  EXPECT_EQ(win->Pages[0]->Controls(win->Pages[0]->ControlCount() - 1), win->ComTitleBevel);
}

}  // namespace
