// The agent window: start-up and the single-instance test, the shell's
// messages, the commands, and the reports of hiding and showing.
#include <algorithm>

#include "AgentFixture.h"
#include "agent/qx_agentlink.h"
#include "common/qx_Dialogs.h"
#include "common/qx_msgcodes.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/Process.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/TrayIcon.h"
#include "platform/vcl/UserInput.h"

namespace {

// Delivers a shell code synchronously, as WM_USER with the code in wParam and the value in lParam,
// so the agent has handled it before the next line checks its state.
void Send(TQXAgentWin* agent, int code, std::int64_t value = 0) {
  SendMessage(agent->Handle(), WM_USER, code, value);
}

// The agent greets a running shell with AGENTREADY and then AGENTSTARTED. The shell's handler for
// the second runs before that send returns, so the agent must already be findable and able to
// answer PRESETLIST and SHELLRESTORE in the middle of its own start.
TEST_F(AgentTest, StartWithAShellGreetsItAndTakesItsAnswers) {
  // The empty last line still becomes an item of the combo, as the expectation on the preset lines
  // shows.
  WriteProgramFile("qx_presets.tmp", {"first", "второй"_cp, ""});
  StartShell();
  // byTitle starts at 1, so a 0 afterwards proves the lookup by the final title ran and found
  // nothing.
  HWND byClass = 0, byTestTitle = 0, byTitle = 1;
  shell->OnCode[QXM_AGENTSTARTED] = [&](std::int64_t) {
    // During the greeting the window is found by its class and its interim title but not by the
    // final title, which is set only after the greeting.
    byClass = FindWindow("TQXAgentWin");
    byTestTitle = FindWindow("TQXAgentWin", "wofmpwome");
    byTitle = FindWindow("TQXAgentWin", "KVRT SHELL Agent");
    SendMessage(byClass, WM_USER, QXM_PRESETLIST, 0);
    SendMessage(byClass, WM_USER, QXM_SHELLRESTORE, 0);
  };
  MakeAgent();

  EXPECT_EQ(shell->Received,
            (std::vector<TShellMessage>{Sent(QXM_AGENTREADY), Sent(QXM_AGENTSTARTED)}));
  EXPECT_EQ(byClass, agent->Handle());
  EXPECT_EQ(byTestTitle, agent->Handle());
  EXPECT_EQ(byTitle, 0u);
  EXPECT_EQ(FindWindow("TQXAgentWin", "KVRT SHELL Agent"), agent->Handle());
  EXPECT_EQ(agent->Caption(), "KVRT SHELL Agent");
  EXPECT_EQ(agent->Presets->Items().Lines(), (std::vector<std::string>{"first", "второй"_cp, ""}));
  // The shell's SHELLRESTORE, answered during the start, leaves QXshow pressed.
  EXPECT_TRUE(agent->QXshow->Down());
  EXPECT_TRUE(agent->StartCompile->Enabled());
  EXPECT_TRUE(agent->Presets->Enabled());
  EXPECT_TRUE(agent->PopMenuStartCompile->Enabled());
  // The program folder as the system writes it: Z: is the root.
  std::string folder = "Z:" + dir.Native();
  std::replace(folder.begin(), folder.end(), '/', '\\');
  EXPECT_EQ(AgentDir, folder);
  EXPECT_EQ(ProgramTitle, "KVRT SHELL Agent");
  EXPECT_EQ(Application->Title(), "KVRT SHELL Agent");
  EXPECT_FALSE(Application->Terminated());
}

// With no shell, only the commands that need one are off; starting a shell and the tray button
// stay usable.
TEST_F(AgentTest, StartWithoutAShellKeepsTheCommandsOff) {
  MakeAgent();
  EXPECT_FALSE(agent->StartCompile->Enabled());
  EXPECT_FALSE(agent->QXshow->Enabled());
  EXPECT_FALSE(agent->OpenPreset->Enabled());
  EXPECT_FALSE(agent->Presets->Enabled());
  EXPECT_FALSE(agent->PopMenuStartCompile->Enabled());
  EXPECT_TRUE(agent->ExecShell->Enabled());
  EXPECT_TRUE(agent->TrayButton->Enabled());
  EXPECT_EQ(agent->Caption(), "KVRT SHELL Agent");
  EXPECT_FALSE(Application->Terminated());
}

// Another agent: an older one with its title, or one that holds the lock
// and has not set its title yet.
TEST_F(AgentTest, SecondAgentEndsAtOnceAndSendsNothing) {
  // Two ways of seeing another agent: the instance lock already held, or a window already
  // registered with the class and the final title, whose endpoint answers 0 to every message.
  for (const bool byLock : {false, true}) {
    SCOPED_TRACE(byLock ? "lock held" : "window found");
    Application->ResetForTests();
    StartShell();
    TInstanceLock lock;
    HWND other = 0;
    if (byLock)
      ASSERT_TRUE(lock.TryAcquire("TQXAgentWin", "KVRT SHELL Agent"));
    else
      other = RegisterWindowEndpoint(
          "TQXAgentWin", "KVRT SHELL Agent",
          [](unsigned, std::int64_t, std::int64_t) { return std::int64_t{0}; });
    // The form is still built, but the program is terminated at once, the window is left at -600,
    // keeps the interim caption and sends nothing to the shell.
    MakeAgent();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(shell->Received.empty());
    EXPECT_EQ(agent->Left(), -600);
    EXPECT_EQ(agent->Caption(), "wofmpwome");
    UnregisterWindowEndpoint(other);
  }
}

// Three items, so valid indexes are 0 to 2.
TEST_F(AgentTest, SelectPresetShowsTheItemOrNothing) {
  WriteProgramFile("qx_presets.tmp", {"a", "b", "c"});
  StartShell();
  MakeAgent();
  Send(agent, QXM_PRESETLIST);
  struct TCase {
    std::int64_t Index;
    int ItemIndex;
    std::string Text;
  };
  // Cases in order: 1 selects "b"; -1 clears; 0 selects "a"; 3 is past the end and clears; 1 << 40
  // also clears. Cut to an int it would become 0 and select "a", so this case shows the whole
  // 64-bit value is checked.
  for (const TCase& c : {TCase{1, 1, "b"}, TCase{-1, -1, ""}, TCase{0, 0, "a"}, TCase{3, -1, ""},
                         TCase{std::int64_t{1} << 40, -1, ""}}) {
    SCOPED_TRACE(c.Index);
    Send(agent, QXM_SELECTPRESET, c.Index);
    EXPECT_EQ(agent->Presets->ItemIndex(), c.ItemIndex);
    EXPECT_EQ(agent->Presets->Text(), c.Text);
  }
}

TEST_F(AgentTest, PresetListReloadReplacesOrEmptiesTheItems) {
  WriteProgramFile("qx_presets.tmp", {"a", "b"});
  StartShell();
  MakeAgent();
  Send(agent, QXM_PRESETLIST);
  ASSERT_EQ(agent->Presets->Items().Count(), 2);
  // A reload clears the combo: the name shown before may be gone.
  Send(agent, QXM_SELECTPRESET, 0);
  ASSERT_EQ(agent->Presets->Text(), "a");
  // Reversed order: had the index 0 been kept, "b" would now show. The expected -1 and the empty
  // text prove the selection is cleared.
  WriteProgramFile("qx_presets.tmp", {"b", "a"});
  Send(agent, QXM_PRESETLIST);
  EXPECT_EQ(agent->Presets->Items().Lines(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(agent->Presets->ItemIndex(), -1);
  EXPECT_EQ(agent->Presets->Text(), "");
  // An empty file is not an error: it leaves zero items, unlike a file that cannot be read.
  WriteProgramFile("qx_presets.tmp", {});
  Send(agent, QXM_PRESETLIST);
  EXPECT_EQ(agent->Presets->Items().Count(), 0);
  EXPECT_FALSE(Application->Terminated());
}

// No preset file is written here, so the reload cannot read one.
TEST_F(AgentTest, UnreadablePresetListEndsTheAgent) {
  StartShell();
  MakeAgent();
  shell->Received.clear();
  // The answer is queued before the box opens; the box must close for the agent to terminate.
  env.Dialogs.Answer(IDOK);
  Send(agent, QXM_PRESETLIST);
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Text, "Критическая ошибка при загрузке файла \""_cp +
                                             WinPath("qx_presets.tmp") +
                                             "\". Работа с программой будет прервана!"_cp);
  EXPECT_EQ(env.Dialogs.Shown()[0].Caption, "KVRT SHELL Agent");
  EXPECT_TRUE(Application->Terminated());
  // AGENTGONE is posted, not sent, so it reaches the shell only once the posts are handled.
  DrainPosts();
  EXPECT_EQ(shell->Received, (std::vector<TShellMessage>{Posted(QXM_AGENTGONE)}));
}

// Items "a", "" and "c". Choosing index 2 is reported with its index; choosing index 1, whose text
// is empty, sends nothing.
TEST_F(AgentTest, ChoosingAPresetSendsItsIndexUnlessItsTextIsEmpty) {
  WriteProgramFile("qx_presets.tmp", {"a", "", "c"});
  StartShell();
  MakeAgent();
  Send(agent, QXM_PRESETLIST);
  shell->Received.clear();
  TUserInput::Select(agent->Presets, 2);
  TUserInput::Select(agent->Presets, 1);
  EXPECT_EQ(shell->Received, (std::vector<TShellMessage>{Sent(QXM_SELECTPRESET, 2)}));
}

TEST_F(AgentTest, ShellMessagesSwitchTheCommands) {
  StartShell();
  MakeAgent();
  struct TCase {
    int Code;
    bool Enabled;
  };
  // Each case starts from the state the previous one left: closing turns the commands off, 108 on,
  // 107 off, a new shell on again. ExecShell stays on throughout.
  for (const TCase& c : {TCase{QXM_SHELLCLOSING, false}, TCase{QXM_ENABLEAGENT, true},
                         TCase{QXM_DISABLEAGENT, false}, TCase{QXM_SHELLSTARTED, true}}) {
    SCOPED_TRACE(c.Code);
    Send(agent, c.Code);
    EXPECT_EQ(agent->StartCompile->Enabled(), c.Enabled);
    EXPECT_EQ(agent->QXshow->Enabled(), c.Enabled);
    EXPECT_EQ(agent->OpenPreset->Enabled(), c.Enabled);
    EXPECT_EQ(agent->Presets->Enabled(), c.Enabled);
    EXPECT_EQ(agent->PopMenuStartCompile->Enabled(), c.Enabled);
    EXPECT_TRUE(agent->ExecShell->Enabled());
  }
}

// The agent is made before the shell, so it learns the shell's window only from SHELLSTARTED. Its
// answers are posted, so they show only after DrainPosts.
TEST_F(AgentTest, ShellStartedIsAnsweredWithReadyAndHide) {
  MakeAgent();
  StartShell();
  Send(agent, QXM_SHELLSTARTED);
  EXPECT_EQ(ShellWnd, shell->Handle());
  EXPECT_TRUE(agent->StartCompile->Enabled());
  DrainPosts();
  EXPECT_EQ(shell->Received,
            (std::vector<TShellMessage>{Posted(QXM_AGENTREADY), Posted(QXM_AGENTHIDE)}));
}

TEST_F(AgentTest, CommandsTellTheShell) {
  StartShell();
  MakeAgent();
  shell->Received.clear();
  TUserInput::Click(agent->StartCompile);
  // QXshow toggles: pressing it asks the shell to restore, releasing it asks the shell to
  // minimise.
  TUserInput::Click(agent->QXshow);  // down
  TUserInput::Click(agent->QXshow);  // up
  TUserInput::Click(agent->PopMenuStartCompile);
  TUserInput::Click(agent->OpenPreset);
  DrainPosts();
  // OpenPreset posts rather than sends, so its code comes last, after the drain.
  EXPECT_EQ(shell->Received,
            (std::vector<TShellMessage>{Sent(QXM_STARTCOMPILE), Sent(QXM_SHELLRESTORE),
                                        Sent(QXM_SHELLMINIMIZE), Sent(QXM_STARTCOMPILE),
                                        Posted(QXM_OPENCONFIG)}));
}

// Every change of visibility is told once, whether the desktop has a tray
// or the window minimises in its place; the hide the shell asks for is not.
TEST_F(AgentTest, HidingAndShowingAreReportedOnce) {
  // Each pass starts a fresh application, first on a desktop with a tray, then on one without.
  for (const int tray : {1, 0}) {
    SCOPED_TRACE(tray ? "tray" : "no tray");
    Application->ResetForTests();
    TTrayIcon::SetTrayAvailableForTests(tray);
    StartShell();
    MakeAgent();
    shell->Received.clear();
    // The window system settles between the user's actions.
    TUserInput::Click(agent->AgentTray);
    DrainPosts();
    EXPECT_TRUE(agent->ShownToUser());
    TUserInput::Click(agent->TrayButton);
    DrainPosts();
    EXPECT_FALSE(agent->ShownToUser());
    TUserInput::Click(agent->Restore2);
    DrainPosts();
    Send(agent, QXM_AGENTHIDE);
    DrainPosts();
    Send(agent, QXM_AGENTSHOW);
    DrainPosts();
    TUserInput::Click(agent->Restore1);
    DrainPosts();
    // The five reports map to: the tray click (show), TrayButton (hide), Restore2 (show), the
    // shell's own AGENTHIDE (no report), the shell's AGENTSHOW (show), and Restore1 on a shown
    // window (hide).
    EXPECT_EQ(shell->Received, (std::vector<TShellMessage>{Sent(QXM_AGENTSHOW), Sent(QXM_AGENTHIDE),
                                                           Sent(QXM_AGENTSHOW), Sent(QXM_AGENTSHOW),
                                                           Sent(QXM_AGENTHIDE)}));
    if (tray) {
      EXPECT_FALSE(agent->Showing());
    }
  }
}

// Without a tray, minimising is reported by a send and restoring by a post. The reports of the
// first tray click are cleared before the drain.
TEST_F(AgentTest, UserMinimiseAndRestoreAreReported) {
  TTrayIcon::SetTrayAvailableForTests(0);
  StartShell();
  MakeAgent();
  TUserInput::Click(agent->AgentTray);
  shell->Received.clear();
  DrainPosts();
  Application->Minimize();
  DrainPosts();
  Application->Restore();
  DrainPosts();
  EXPECT_EQ(shell->Received,
            (std::vector<TShellMessage>{Sent(QXM_AGENTHIDE), Posted(QXM_AGENTSHOW)}));
}

TEST_F(AgentTest, StartShellOnlyWhenNoneRuns) {
  std::vector<TProcessStart> started;
  // The starter only records what the agent asks for and reports success; no process runs.
  SetProcessStarter([&](const TProcessStart& s) {
    started.push_back(s);
    return true;
  });
  MakeAgent();

  // No shell and no shell program: the box, nothing started.
  env.Dialogs.Answer(IDOK);
  // No shell window and no program beside the agent, so only the error box appears.
  TUserInput::Click(agent->ExecShell);
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Text,
            "Файл \"QXpro.exe\" не найден - запуск оболочки невозможен!"_cp);
  EXPECT_EQ(env.Dialogs.Shown()[0].Caption, "KVRT SHELL Professional");
  EXPECT_TRUE(started.empty());

  // The program beside the agent: started restored.
  dir.Write("QXpro", "#!/bin/sh\n");
  std::filesystem::permissions(dir.Path() / "QXpro", std::filesystem::perms::owner_all);
  TUserInput::Click(agent->RunQX);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].Executable, dir.Native("QXpro"));
  EXPECT_EQ(started[0].ShowMode, SW_RESTORE);

  // A shell runs: the double click hides the agent and starts nothing.
  StartShell();
  // The shell is not announced to the agent here; the double click itself finds the shell's
  // window, takes it as ShellWnd, turns the commands on and hides the agent.
  TUserInput::DoubleClick(agent->AgentTray);
  EXPECT_EQ(started.size(), 1u);
  EXPECT_EQ(ShellWnd, shell->Handle());
  EXPECT_TRUE(agent->StartCompile->Enabled());
  EXPECT_FALSE(agent->ShownToUser());
}

TEST_F(AgentTest, ExitAndCloseTellTheShellQuitDoesNot) {
  struct TCase {
    const char* Name;
    std::function<void(TQXAgentWin*)> Act;
    std::vector<TShellMessage> Told;
  };
  // Exit1 and the shell's 105 both post AGENTGONE before ending. The 110 ends the agent without
  // telling the shell.
  const std::vector<TCase> cases{
      {"Exit1", [](TQXAgentWin* a) { TUserInput::Click(a->Exit1); }, {Posted(QXM_AGENTGONE)}},
      {"105", [](TQXAgentWin* a) { Send(a, QXM_AGENTCLOSE); }, {Posted(QXM_AGENTGONE)}},
      {"110", [](TQXAgentWin* a) { Send(a, QXM_AGENTQUIT); }, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Application->ResetForTests();
    StartShell();
    MakeAgent();
    shell->Received.clear();
    c.Act(agent);
    EXPECT_TRUE(Application->Terminated());
    DrainPosts();
    EXPECT_EQ(shell->Received, c.Told);
  }
}

}  // namespace

namespace {

TEST_F(AgentTest, WindowGoesWithTheForm) {
  MakeAgent();
  const HWND handle = agent->Handle();
  ASSERT_NE(handle, 0u);
  EXPECT_EQ(FindWindow("TQXAgentWin"), handle);
  // Resetting the application destroys the form, so the pointer is cleared rather than left
  // dangling.
  Application->ResetForTests();
  agent = nullptr;
  EXPECT_EQ(FindWindow("TQXAgentWin"), 0u);
  // A send to the old handle finds no window and returns 0.
  EXPECT_EQ(SendMessage(handle, WM_USER, QXM_AGENTSHOW, 0), 0);
}

}  // namespace
