// The about window and the splash it serves as once at start, the start-up
// tips and the toolset explanation window.
#include <gtest/gtest.h>

#include <vector>

#include "SecondaryWindowsFixture.h"
#include "common/qx_defines.h"
#include "common/qx_special.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/UserInput.h"

namespace {

// Each splash wait asked for is recorded in seconds here, so the tests can check the delay without
// sleeping.
std::vector<int> g_waits;
void RecordWait(int seconds) { g_waits.push_back(seconds); }

class AboutWinTest : public SecondaryWindowsTest {
 protected:
  AboutWinTest() {
    g_waits.clear();
    // The real delay is swapped for the recorder; the destructor puts Delay back.
    SplashDelay = RecordWait;
    // Cleared so that ShowSplashOnce treats this call as the first one of the run.
    SplashShown = false;
  }
  ~AboutWinTest() override { SplashDelay = Delay; }

  TShowingScript script;
};

TEST_F(AboutWinTest, SplashRunsOnceAndLeavesTheWindowAsTheAboutBox) {
  GeneralOptions = "1";
  bool shownAsSplash = false;
  // The splash state is checked while the window is showing, because ShowSplashOnce has undone it
  // by the time it returns.
  aboutWin->OnShow = [&](TComponent*) {
    shownAsSplash = SplashMode && !aboutWin->AboutPages->Visible() &&
                    aboutWin->Splash->Parent() == aboutWin &&
                    aboutWin->BorderStyle() == TBorderStyle::bsNone;
  };
  win->ShowSplashOnce();
  EXPECT_TRUE(shownAsSplash);
  // Exactly one wait, of 4 seconds.
  EXPECT_EQ(g_waits, std::vector<int>{4});
  EXPECT_TRUE(SplashShown);
  EXPECT_FALSE(SplashMode);
  EXPECT_FALSE(aboutWin->Visible());
  // Back as the about box, with the splash's caption from now on.
  EXPECT_EQ(aboutWin->Caption(), "KVRT SHELL Professional");
  EXPECT_EQ(aboutWin->Splash->Parent(), aboutWin->PageSplash);
  EXPECT_TRUE(aboutWin->AboutPages->Visible());
  EXPECT_EQ(aboutWin->BorderStyle(), TBorderStyle::bsToolWindow);
  EXPECT_EQ(aboutWin->Width(), 401);
  EXPECT_EQ(aboutWin->Height(), 343);

  aboutWin->OnShow = nullptr;
  // With SplashShown now set, a second call shows nothing and asks for no further wait.
  win->ShowSplashOnce();
  EXPECT_EQ(g_waits.size(), 1u);
}

TEST_F(AboutWinTest, TheWindowIsMadeWhenFirstWantedAndThenKept) {
  // Deleting the fixture's window leaves the global AboutWin null, so the splash has to create a
  // fresh one.
  delete aboutWin;
  aboutWin = nullptr;
  ASSERT_EQ(AboutWin, nullptr);
  GeneralOptions = "1";
  win->ShowSplashOnce();
  ASSERT_NE(AboutWin, nullptr);
  EXPECT_EQ(g_waits, std::vector<int>{4});
  // EnsureAboutWin hands back the window already made rather than creating another.
  EXPECT_EQ(EnsureAboutWin(), AboutWin);
  FreeAboutWin();
  EXPECT_EQ(AboutWin, nullptr);
}

TEST_F(AboutWinTest, NoSplashWhenTheOptionIsOff) {
  GeneralOptions = "0";
  win->ShowSplashOnce();
  EXPECT_TRUE(g_waits.empty());
  EXPECT_TRUE(SplashShown);
  EXPECT_EQ(aboutWin->Caption(), "О программе"_cp);
}

TEST_F(AboutWinTest, AboutOpensOnTheSplashPageAndAClickOnThePictureClosesIt) {
  // The menu item and the tray menu's item show the same window.
  script.Then(aboutWin, [&] {
    EXPECT_EQ(aboutWin->AboutPages->ActivePage(), aboutWin->PageSplash);
    // Tab 1 is selected before the picture is clicked; the second showing still opens on the
    // splash page, so every showing resets the page.
    TUserInput::SelectTab(aboutWin->AboutPages, 1);
    TUserInput::Click(aboutWin->Splash);
  });
  script.Then(aboutWin, [&] {
    EXPECT_EQ(aboutWin->AboutPages->ActivePage(), aboutWin->PageSplash);
    // While the about box is up, both tray items are disabled, and they are enabled again once it
    // closes.
    EXPECT_FALSE(win->TrayMenuAbout->Enabled());
    EXPECT_FALSE(win->TrayMenuRestore->Enabled());
    TUserInput::Close(aboutWin);
  });
  TUserInput::Click(win->About);
  win->TrayMenuAboutClick(win->TrayMenuAbout);
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(win->TrayMenuAbout->Enabled());
  EXPECT_TRUE(win->TrayMenuRestore->Enabled());
  // An about box closes without the splash's wait.
  EXPECT_TRUE(g_waits.empty());
}

TEST_F(AboutWinTest, CreditsScrollUpwardsFromTheProductLine) {
  const TBanner* credits = aboutWin->Autors;
  EXPECT_TRUE(credits->Run());
  EXPECT_EQ(credits->Direction(), tDirection::dirBottomTop);
  EXPECT_EQ(credits->Lines()[0], "KVRT SHELL PRO");
  EXPECT_EQ(credits->Color(), RgbColor(33, 105, 90));
  EXPECT_TRUE(credits->Font().Bold);
  EXPECT_EQ(credits->Font().Color, clWhite);
}

TEST_F(AboutWinTest, TipsCheckBoxFollowsIntoTheConfirmOptions) {
  // Confirm option 6 mirrors the tips box: three clicks toggle it off, on and off again.
  prefWin->Confirms->SetChecked(6, true);
  script.Then(startupWin, [&] {
    TUserInput::Click(startupWin->ShowOnStartup);
    EXPECT_FALSE(prefWin->Confirms->Checked(6));
    TUserInput::Click(startupWin->ShowOnStartup);
    EXPECT_TRUE(prefWin->Confirms->Checked(6));
    TUserInput::Click(startupWin->ShowOnStartup);
    TUserInput::Click(startupWin->Closebut);
  });
  // The close button ends the tips window with mrOk.
  EXPECT_EQ(startupWin->ShowModal(), mrOk);
  EXPECT_FALSE(prefWin->Confirms->Checked(6));
}

TEST_F(AboutWinTest, ToolsetExplanationAnswersWithItsTwoButtons) {
  // BitBtn2 answers mrOk and BitBtn1 answers mrCancel, each shown on its own showing.
  script.Then(setOtherWin, [&] { TUserInput::Click(setOtherWin->BitBtn2); });
  EXPECT_EQ(setOtherWin->ShowModal(), mrOk);
  script.Then(setOtherWin, [&] { TUserInput::Click(setOtherWin->BitBtn1); });
  EXPECT_EQ(setOtherWin->ShowModal(), mrCancel);
}

}  // namespace
