/*
 * Tests the message box helpers, the MsgBoxShown flag that is set only while a box is up, the
 * message shortcuts and QuitProgram. TScriptedEnvironment plays the answer queued for each box and
 * records each box and message. On destruction it fails the test for a box with no queued answer
 * or for an answer that was never used.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "common/qx_Dialogs.h"
#include "common/qx_MessageTarget.h"
#include "common/qx_SpecSysProc.h"
#include "support/TestSupport.h"

TEST(Boxes, CaptionIconAndShownFlag) {
  TScriptedEnvironment env;
  bool shownWhileOpen = false;
  // WhileOpen runs while the box is displayed, so it sees MsgBoxShown as it is then; checking
  // after the call shows that the flag has been cleared.
  env.Dialogs.WhileOpen = [&] { shownWhileOpen = MsgBoxShown; };

  env.Dialogs.Answer(IDOK);
  ErrorBox("before the title");  // no caption yet
  EXPECT_EQ(env.Dialogs.Shown().back().Caption, "");
  EXPECT_TRUE(shownWhileOpen);
  EXPECT_FALSE(MsgBoxShown);

  ProgramTitle = "KVRT SHELL Agent";
  env.Dialogs.Answer(IDOK);
  WarningBox("w");
  EXPECT_EQ(env.Dialogs.Shown().back().Caption, "KVRT SHELL Agent");
  // WarningBox takes its caption from ProgramTitle and pairs the OK button with the warning icon.
  EXPECT_EQ(env.Dialogs.Shown().back().Flags, MB_OK | MB_ICONWARNING);

  for (int answer : {IDYES, IDNO, IDCANCEL}) {
    shownWhileOpen = false;
    env.Dialogs.Answer(answer);
    // AskBox returns the scripted answer unchanged and uses its own caption argument instead of
    // ProgramTitle.
    EXPECT_EQ(AskBox("q", "c", MB_YESNOCANCEL | MB_ICONQUESTION), answer);
    EXPECT_TRUE(shownWhileOpen);
    EXPECT_FALSE(MsgBoxShown);
    EXPECT_EQ(env.Dialogs.Shown().back().Caption, "c");
  }
}

TEST(Boxes, ShownFlagClearedWhenTheBoxThrows) {
  TScriptedEnvironment env;
  env.Dialogs.WhileOpen = [] { throw std::runtime_error("gone"); };
  // The throw comes from inside the open box, so the flag must be cleared on the unwinding path as
  // well.
  EXPECT_THROW(ErrorBox("x"), std::runtime_error);
  EXPECT_FALSE(MsgBoxShown);
}

TEST(MessageShortcuts, DeliverKindAndPopup) {
  TScriptedEnvironment env;
  AddErrorMessage("e", true);
  AddWarningMessage("w", false);
  AddTextMessage("t", false);
  EXPECT_EQ(env.Messages.Lines,
            (std::vector<TRecordedMessage>{
                {"e", MSG_ERROR, true}, {"w", MSG_WARNING, false}, {"t", MSG_TEXT, false}}));
}

TEST(QuitProgram, RunsTheProgramsHandler) {
  TScriptedEnvironment env;
  int calls = 0;
  SetQuitProgramHandler([&] { ++calls; });
  QuitProgram();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(QuitProgramCalled());
  SetQuitProgramHandler(nullptr);
}

TEST(ScriptedEnvironment, FailsTheTestOnABoxNobodyExpected) {
  // The environment lives inside the checked block, so its destructor runs there and reports:
  // first a box nobody queued an answer for, then a queued answer nobody used.
  EXPECT_NONFATAL_FAILURE(
      {
        TScriptedEnvironment env;
        ErrorBox("surprise");
      },
      "unexpected box");
  EXPECT_NONFATAL_FAILURE(
      {
        TScriptedEnvironment env;
        env.Dialogs.Answer(IDYES);
      },
      "scripted answers were not used");
}
