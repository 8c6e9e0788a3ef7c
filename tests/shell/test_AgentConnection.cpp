// The agent's codes as the controls show them.
#include "ShellFixture.h"
#include "common/qx_Dialogs.h"
#include "common/qx_messages.h"
#include "common/qx_msgcodes.h"
#include "platform/text/CpLiteral.h"
#include "support/SoundRecorder.h"

namespace {

// The code goes straight to the window's WM_USER handler with a value of 0, without passing
// through any message queue.
void Code(TQXWin* win, int code) {
  TMessage message{WM_USER, code, 0, 0};
  win->WMUser(message);
}

// A window of the agent's class that answers every message with 0.
struct TAgentWindow {
  // Registers an endpoint under the agent's class and caption, which is what the shell looks for
  // when it searches for the agent.
  TAgentWindow()
      : Handle(RegisterWindowEndpoint(
            "TQXAgentWin", "KVRT SHELL Agent",
            [](unsigned, std::int64_t, std::int64_t) { return std::int64_t{0}; })) {}
  ~TAgentWindow() {
    UnregisterWindowEndpoint(Handle);
    // AgentWnd is also cleared so that no later code reaches the handle after it has been
    // unregistered.
    AgentWnd = 0;
  }
  HWND Handle;
};

// True only when all ten compile controls are enabled; AnyCompileControlOn is true when at least
// one of them is.
bool CompileControlsOn(TQXWin* win) {
  return win->CompileButton->Enabled() && win->RunCompile->Enabled() &&
         win->ShowAgentButton->Enabled() && win->MmenuAgent->Enabled() &&
         win->SetStartTimeCompile->Enabled() && win->RBstartCompileIn->Enabled() &&
         win->RBstartCompileThrough->Enabled() && win->TimeOfStartCompile->Enabled() &&
         win->StartCompileLabelTime->Enabled() && win->StartCompileLabelMode->Enabled();
}

bool AnyCompileControlOn(TQXWin* win) {
  return win->CompileButton->Enabled() || win->RunCompile->Enabled() ||
         win->ShowAgentButton->Enabled() || win->MmenuAgent->Enabled() ||
         win->SetStartTimeCompile->Enabled() || win->RBstartCompileIn->Enabled() ||
         win->RBstartCompileThrough->Enabled() || win->TimeOfStartCompile->Enabled() ||
         win->StartCompileLabelTime->Enabled() || win->StartCompileLabelMode->Enabled();
}

TEST_F(ShellTest, AFreshWindowWaitsForTheAgentWithEveryCompileControlOff) {
  // The scheduled start too: armed before any agent, it would lock the shell.
  EXPECT_FALSE(AnyCompileControlOn(win));
  EXPECT_EQ(win->StartCompileRemain->FontColor(), clGrayText);
  EXPECT_FALSE(win->TrayCompile->IconVisible());
  // Only the controls for starting the agent are on while the window waits.
  EXPECT_TRUE(win->RunAgentButton->Enabled());
  EXPECT_TRUE(win->MMenuStartAgent->Enabled());
}

TEST_F(ShellTest, ReadyAndGoneSwitchTheCompileControlsWithTheirSounds) {
  WriteSettings(BuiltIn());
  win->LoadSettings();
  win->InitControlTables();
  prog.Write("on.wav", TinyWaveFile());
  prog.Write("off.wav", TinyWaveFile());
  // SOUND4 is the path played when the agent becomes ready and SOUND5 the one played when it goes.
  win->Ini->Items().SetValue("SOUND4", ProgramDir + "on.wav");
  win->Ini->Items().SetValue("SOUND5", ProgramDir + "off.wav");
  TSoundRecorder sounds;
  const TAgentWindow agent;
  // AgentWnd is set by hand, so the ready code on its own is enough to switch the controls on.
  AgentWnd = agent.Handle;
  EXPECT_FALSE(win->CompileButton->Enabled());
  Code(win, QXM_AGENTREADY);
  EXPECT_TRUE(CompileControlsOn(win));
  EXPECT_EQ(win->StartCompileRemain->FontColor(), clWindowText);
  // General option 6 is on in the built-in settings.
  EXPECT_TRUE(win->TrayCompile->IconVisible());
  Code(win, QXM_AGENTSHOW);
  // QXM_AGENTSHOW presses the button and checks the menu item together.
  EXPECT_TRUE(win->ShowAgentButton->Down());
  EXPECT_TRUE(win->MmenuAgent->Checked());
  Code(win, QXM_AGENTGONE);
  EXPECT_FALSE(AnyCompileControlOn(win));
  EXPECT_EQ(win->StartCompileRemain->FontColor(), clGrayText);
  EXPECT_FALSE(win->ShowAgentButton->Down());
  EXPECT_FALSE(win->MmenuAgent->Checked());
  EXPECT_FALSE(win->TrayCompile->IconVisible());
  // One sound for ready and one for gone, in that order.
  ASSERT_EQ(sounds.Played.size(), 2u);
  EXPECT_EQ(sounds.Played[0], ProgramDir + "on.wav");
  EXPECT_EQ(sounds.Played[1], ProgramDir + "off.wav");
}

// A starting agent says it is ready (1) before the shell holds its window
// (3): Compile comes on only with the window, and the sound plays once.
TEST_F(ShellTest, CompileWaitsForTheAgentsWindow) {
  WriteSettings(BuiltIn());
  win->LoadSettings();
  win->InitControlTables();
  prog.Write("on.wav", TinyWaveFile());
  win->Ini->Items().SetValue("SOUND4", ProgramDir + "on.wav");
  TSoundRecorder sounds;
  const TAgentWindow agent;
  // The agent window exists but AgentWnd is still unset, so ready alone leaves every control off.
  Code(win, QXM_AGENTREADY);
  EXPECT_FALSE(AnyCompileControlOn(win));
  // QXM_AGENTSTARTED makes the shell take up the agent's handle, and only then do the controls
  // come on and the sound play.
  Code(win, QXM_AGENTSTARTED);
  EXPECT_EQ(AgentWnd, agent.Handle);
  EXPECT_TRUE(CompileControlsOn(win));
  EXPECT_EQ(sounds.Played, (std::vector<std::string>{ProgramDir + "on.wav"}));
}

TEST_F(ShellTest, AgentHideAndShowKeepButtonAndMenuInStep) {
  // No settings are loaded and no agent window exists here; only the show and hide state is
  // checked.
  Code(win, QXM_AGENTREADY);
  Code(win, QXM_AGENTSHOW);
  Code(win, QXM_AGENTHIDE);
  EXPECT_FALSE(win->ShowAgentButton->Down());
  EXPECT_FALSE(win->MmenuAgent->Checked());
  // The menu item toggles itself and takes the button along.
  win->MmenuAgentClick(win->MmenuAgent);
  EXPECT_TRUE(win->MmenuAgent->Checked());
  EXPECT_TRUE(win->ShowAgentButton->Down());
  win->MmenuAgentClick(win->MmenuAgent);
  EXPECT_FALSE(win->ShowAgentButton->Down());
}

TEST_F(ShellTest, RunAgentWithoutTheProgramShowsTheNotFoundBox) {
  ProgramTitle = "KVRT SHELL Professional";
  // One OK is scripted for the single box that is expected.
  env.Dialogs.Answer(IDOK);
  win->RunAgentButtonClick(win->RunAgentButton);
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Text,
            "Файл \"QXAgent.exe\" не найден - запуск Агента невозможен!"_cp);
  // The box's caption is taken from ProgramTitle.
  EXPECT_EQ(env.Dialogs.Shown()[0].Caption, "KVRT SHELL Professional");
}

}  // namespace
