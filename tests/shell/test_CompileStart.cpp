// The Compile command: the plan the agent reads, byte for byte, the checks
// of the required files, the start message and the lock of the controls.
#include <filesystem>
#include <vector>

#include "CommandLineFixture.h"
#include "common/qx_Dialogs.h"
#include "common/qx_MesWin.h"
#include "common/qx_defines.h"
#include "common/qx_messages.h"
#include "common/qx_msgcodes.h"
#include "platform/os/LocalClock.h"
#include "platform/os/Paths.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Timer.h"
#include "shell/compile/CompileTimeText.h"
#include "shell/compile/ScheduleTimes.h"

namespace {

// The default toolset is bound, with fixed tool and output folders and a temporary folder where
// Plan() writes plan.tmp.
class CompileStartTest : public CommandLineTest {
 protected:
  CompileStartTest() {
    // Binds the fourth built-in toolset. The plans below expect its executables, hlcsg.exe to
    // hlrad.exe.
    Bind(kBuiltInToolsets[3]);
    win->DrovanPath->SetText("C:\\tools\\");
    win->FBSPpath->SetText("C:\\out\\");
    // folder is the Windows form of the temporary folder. The error box joins it directly to the
    // file name, so it must end with a backslash.
    folder = ToWindowsPath(dir.Native());
    if (folder.back() != '\\') folder += '\\';
  }
  // Replaces the batch template list that the plan is built from.
  void SetTemplate(std::initializer_list<std::string> lines) {
    batWin->BatList->Items().Clear();
    for (const std::string& line : lines) batWin->BatList->Items().Add(line);
  }
  // Writes the plan into the temporary folder, fails the test if the write reports failure, and
  // returns the bytes written.
  std::string Plan() {
    EXPECT_TRUE(win->WriteCompileTmp(folder, "plan.tmp"));
    return dir.Read("plan.tmp");
  }

  TTempDir dir;
  std::string folder;
};

// The four header lines every plan starts with, each ended by CRLF.
const char* const kHeader =
    "ExeDir=C:\\tools\\\r\n"
    "TargetDir=C:\\out\\\r\n"
    "MapName=de_x.map\r\n"
    "HL=C:\\Games\\Half-Life\\hl.exe\r\n";

// Each stage's pair of block markers. These appear in the plan even when the stage is unticked,
// with no stage line before them.
const char* const kEmptyBlocks =
    "[CSGMIDLINES]\r\n[END_CSGMIDLINES]\r\n"
    "[BSPMIDLINES]\r\n[END_BSPMIDLINES]\r\n"
    "[VISMIDLINES]\r\n[END_VISMIDLINES]\r\n"
    "[NETVISMIDLINES]\r\n[END_NETVISMIDLINES]\r\n"
    "[RADMIDLINES]\r\n[END_RADMIDLINES]\r\n"
    "[HLMIDLINES]\r\n[END_HLMIDLINES]\r\n";

// One template and the plan it must produce after the header.
struct TPlanCase {
  const char* What;
  std::vector<std::string> Template;
  const char* Stages;  // the plan after the four header lines
};

TEST_F(CompileStartTest, PlanOfTheDefaultToolsetByteForByte) {
  // A ticked stage gets a line with its executable and the quoted map path without extension, then
  // its block. NETVIS, unticked here, gets only its block.
  const TPlanCase cases[] = {
      {"default template",
       {"%CSG%", "%BSP%", "%VIS%", "%NETVIS%", "%RAD%", "%HL%"},
       "CSG=hlcsg.exe \"C:\\maps\\de_x\"\r\n[CSGMIDLINES]\r\n[END_CSGMIDLINES]\r\n"
       "BSP=hlbsp.exe \"C:\\maps\\de_x\"\r\n[BSPMIDLINES]\r\n[END_BSPMIDLINES]\r\n"
       "VIS=hlvis.exe \"C:\\maps\\de_x\"\r\n[VISMIDLINES]\r\n[END_VISMIDLINES]\r\n"
       "[NETVISMIDLINES]\r\n[END_NETVISMIDLINES]\r\n"
       "RAD=hlrad.exe \"C:\\maps\\de_x\"\r\n[RADMIDLINES]\r\n[END_RADMIDLINES]\r\n"
       "[HLMIDLINES]\r\n[END_HLMIDLINES]\r\n"},
      {"a utility between the CSG and BSP markers belongs to BSP",
       {"%CSG%", "copy a b", "%BSP%", "%VIS%", "%NETVIS%", "%RAD%", "%HL%"},
       "CSG=hlcsg.exe \"C:\\maps\\de_x\"\r\n[CSGMIDLINES]\r\n[END_CSGMIDLINES]\r\n"
       "BSP=hlbsp.exe \"C:\\maps\\de_x\"\r\n[BSPMIDLINES]\r\ncopy a b\r\n[END_BSPMIDLINES]\r\n"
       "BEFOREBSP\r\n"
       "VIS=hlvis.exe \"C:\\maps\\de_x\"\r\n[VISMIDLINES]\r\n[END_VISMIDLINES]\r\n"
       "[NETVISMIDLINES]\r\n[END_NETVISMIDLINES]\r\n"
       "RAD=hlrad.exe \"C:\\maps\\de_x\"\r\n[RADMIDLINES]\r\n[END_RADMIDLINES]\r\n"
       "[HLMIDLINES]\r\n[END_HLMIDLINES]\r\n"},
      {"the map name and SET variables expanded, empty lines dropped, markers in any case, "
       "nothing after the game's marker",
       {"SET T=C:\\util", "", "\"%T%\\wad  tool.exe\"   -x   %mapname%", "%csg%", "", "%BSP%",
        "%VIS%", "%NETVIS%", "%RAD%", "pause  now", "%HL%", "after.exe"},
       "CSG=hlcsg.exe \"C:\\maps\\de_x\"\r\n[CSGMIDLINES]\r\nSET T=C:\\util\r\n"
       "\"C:\\util\\wad  tool.exe\" -x \"C:\\maps\\de_x\"\r\n[END_CSGMIDLINES]\r\nBEFORECSG\r\n"
       "BSP=hlbsp.exe \"C:\\maps\\de_x\"\r\n[BSPMIDLINES]\r\n[END_BSPMIDLINES]\r\n"
       "VIS=hlvis.exe \"C:\\maps\\de_x\"\r\n[VISMIDLINES]\r\n[END_VISMIDLINES]\r\n"
       "[NETVISMIDLINES]\r\n[END_NETVISMIDLINES]\r\n"
       "RAD=hlrad.exe \"C:\\maps\\de_x\"\r\n[RADMIDLINES]\r\n[END_RADMIDLINES]\r\n"
       "[HLMIDLINES]\r\npause now\r\n[END_HLMIDLINES]\r\nBEFOREHL\r\n"},
  };
  for (const TPlanCase& c : cases) {
    SCOPED_TRACE(c.What);
    batWin->BatList->Items().Clear();
    for (const std::string& line : c.Template) batWin->BatList->Items().Add(line);
    // The second case shows a line before a marker going into that stage's block, followed by a
    // BEFOREBSP line. The third shows several things: runs of spaces collapse outside quotes but
    // stay inside them; SET variables and the map name are expanded; empty lines and lines after
    // the game marker are dropped; markers match in any case.
    EXPECT_EQ(Plan(), std::string(kHeader) + c.Stages);
  }
  // Building a valid plan shows no box.
  EXPECT_TRUE(env.Dialogs.Shown().empty());
}

// Unticking stages 1 to 5 leaves only the header and the six empty block pairs.
TEST_F(CompileStartTest, StagesWithoutTheirUseBoxHaveOnlyTheirBlocks) {
  for (int stage = 1; stage <= 5; ++stage) win->UseBoxes[stage]->SetChecked(false);
  EXPECT_EQ(Plan(), std::string(kHeader) + kEmptyBlocks);
  // The template the user edits is not touched by the preparation.
  EXPECT_EQ(batWin->BatList->Items().Count(), 6);
}

// A read-only file makes the write fail. WriteCompileTmp returns false, shows one box naming the
// folder and file, and keeps the old bytes.
TEST_F(CompileStartTest, APlanThatCannotBeSavedIsReportedAndLeavesTheOldFile) {
  dir.Write("plan.tmp", "old\r\n");
  std::filesystem::permissions(dir.Path() / "plan.tmp", std::filesystem::perms::owner_read);
  env.Dialogs.Answer(IDOK);
  EXPECT_FALSE(win->WriteCompileTmp(folder, "plan.tmp"));
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Text, "Ошибка создания файла \""_cp + folder + "plan.tmp\".");
  EXPECT_EQ(dir.Read("plan.tmp"), "old\r\n");
}

// The start itself, in a program folder of its own (the plan goes to the
// current folder), with a window in the agent's place.
class CompileStartRunTest : public CompileStartTest {
 protected:
  // The current folder becomes the program folder because the plan is written there. The old one
  // is kept for the destructor.
  CompileStartRunTest() {
    before = std::filesystem::current_path();
    ProgramTitle = "KVRT SHELL Professional";
    std::filesystem::current_path(prog.Path());
    MainWnd = win->Handle();
    // A map and the four tool files exist, so only what a case removes or renames is missing.
    prog.Write("de_x.map", "{}\r\n");
    std::filesystem::create_directory(prog.Path() / "tools");
    for (const char* exe : {"hlcsg.exe", "hlbsp.exe", "hlvis.exe", "hlrad.exe"})
      prog.Write(std::string("tools/") + exe, "");
    win->FMAPpath->SetText(ProgramDir + "de_x.map");
    win->DrovanPath->SetText(ProgramDir + "tools");
  }
  // Unregisters the window StartAgent registered, if any, and restores the globals and the current
  // folder the constructor changed.
  ~CompileStartRunTest() override {
    if (agent != 0) UnregisterWindowEndpoint(agent);
    AgentWnd = 0;
    MainWnd = 0;
    ProgramTitle.clear();
    std::filesystem::current_path(before);
  }
  void StartAgent() {
    // Registers a window under the agent's class and title that records each code and value it
    // receives. It then hands the shell an agent-ready message, as a connecting agent would.
    agent = RegisterWindowEndpoint("TQXAgentWin", "KVRT SHELL Agent",
                                   [this](unsigned, std::int64_t code, std::int64_t value) {
                                     // The notices around the boxes are test_OutsideRequests.cpp's.
                                     if (code != QXM_DISABLEAGENT && code != QXM_ENABLEAGENT)
                                       received.push_back({code, value});
                                     return std::int64_t{0};
                                   });
    // ASSERT in a void helper returns only from the helper, not from the test.
    ASSERT_NE(agent, 0);
    AgentWnd = agent;
    TMessage ready{WM_USER, QXM_AGENTREADY, 0, 0};
    win->WMUser(ready);
  }
  // The texts of the error-kind message lines, in order.
  std::vector<std::string> ErrorLines() const {
    std::vector<std::string> lines;
    for (const auto& line : env.Messages.Lines)
      if (line.Kind == MSG_ERROR) lines.push_back(line.Text);
    return lines;
  }
  bool PlanWritten() const { return std::filesystem::exists(prog.Path() / "qx_compile.tmp"); }

  std::filesystem::path before;
  HWND agent = 0;
  std::vector<std::pair<std::int64_t, std::int64_t>> received;
};

// Each case changes fields and clicks Compile. It expects one error line per missing file, one box
// listing them, no plan, and no message to the agent.
TEST_F(CompileStartRunTest, MissingFilesAreListedInOrderAndNothingStarts) {
  StartAgent();
  struct TCase {
    const char* What;
    std::function<void()> Set;
    std::vector<std::string> Missing;
  };
  const std::string tools = ProgramDir + "tools\\";
  // The cases run in order on one window, so fields carry over. The second case's RAD name still
  // applies in the third, where RAD is unticked and so not needed.
  const TCase cases[] = {
      {"empty map field", [this] { win->FMAPpath->SetText(""); }, {""}},
      {"map and RAD missing, the unused NETVIS not asked for",
       [this] {
         win->FMAPpath->SetText(ProgramDir + "none.map");
         win->RADpath->SetText("gone.exe");
       },
       {ProgramDir + "none.map", tools + "gone.exe"}},
      {"an unticked stage's tool is not needed, the folder gets its backslash",
       [this] {
         win->FMAPpath->SetText(ProgramDir + "de_x.map");
         win->RADpath->SetText("gone.exe");
         win->UseBoxes[5]->SetChecked(false);
         win->BSPpath->SetText("nobsp.exe");
       },
       {tools + "nobsp.exe"}},
      {"a tool named with .exe is found as its native build",
       [this] {
         // An executable file named without the extension; the RAD name "native.exe" set below
         // must resolve to it.
         prog.Write("tools/native", "");
         std::filesystem::permissions(prog.Path() / "tools" / "native",
                                      std::filesystem::perms::owner_all);
         win->FMAPpath->SetText(ProgramDir + "none.map");
         win->BSPpath->SetText("hlbsp.exe");
         // RAD is ticked again, so its tool is needed and is found through that name.
         win->UseBoxes[5]->SetChecked(true);
         win->RADpath->SetText("native.exe");
       },
       {ProgramDir + "none.map"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    env.Messages.Lines.clear();
    env.Dialogs.Reset();
    c.Set();
    env.Dialogs.Answer(IDOK);
    win->CompileButtonClick(win->CompileButton);
    std::vector<std::string> lines;
    // The box text is a header, "\r\r", then each missing name followed by "\r".
    std::string box = "Компиляция невозможна - не найдены необходимые файлы:"_cp + "\r\r";
    for (const std::string& name : c.Missing) {
      lines.push_back("(Запуск компиляции) Файл \""_cp + name + "\" не найден!"_cp);
      box += name + "\r";
    }
    EXPECT_EQ(ErrorLines(), lines);
    // None of the lines pops up; the box is the only dialog.
    for (const auto& line : env.Messages.Lines) EXPECT_FALSE(line.Popup);
    ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
    EXPECT_EQ(env.Dialogs.Shown()[0].Text, box);
    EXPECT_EQ(env.Dialogs.Shown()[0].Caption, "KVRT SHELL Professional");
    EXPECT_FALSE(PlanWritten());
    EXPECT_TRUE(win->CompileButton->Enabled());
  }
  // Pumps the queue so that any posted start would have reached the recording window before
  // received is checked.
  Application->ProcessMessages();
  EXPECT_TRUE(received.empty());
}

TEST_F(CompileStartRunTest, AMapPathWithoutExtensionNamesTheMapFile) {
  StartAgent();
  // A map path without extension: the plan's stage line uses it as typed.
  win->FMAPpath->SetText(ProgramDir + "de_x");
  win->StartCompile(false);
  EXPECT_TRUE(ErrorLines().empty());
  ASSERT_TRUE(PlanWritten());
  EXPECT_NE(prog.Read("qx_compile.tmp").find("CSG=hlcsg.exe \"" + ProgramDir + "de_x\"\r\n"),
            std::string::npos);
  // Ended, so the next start is not a second start during a run.
  TMessage abort{WM_USER, QXM_ABORTCOMPILE, 0, 0};
  win->WMUser(abort);
  env.Messages.Lines.clear();
  // The ".map" file is what is missing, not the name as typed.
  std::filesystem::remove(prog.Path() / "qx_compile.tmp");
  // Only the file without the extension remains, and the check still looks for the ".map" name.
  std::filesystem::rename(prog.Path() / "de_x.map", prog.Path() / "de_x");
  env.Dialogs.Answer(IDOK);
  win->StartCompile(false);
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{"(Запуск компиляции) Файл \""_cp + ProgramDir +
                                                   "de_x.map\" не найден!"_cp});
  EXPECT_FALSE(PlanWritten());
}

TEST_F(CompileStartRunTest, AnUnfinishedLineStopsTheStartBeforeAnythingRuns) {
  StartAgent();
  // NETVIS needs its tool once its use box is ticked below.
  prog.Write("tools/netvis.exe", "");
  // A ticked option with an empty text field is an unfinished line for its stage.
  Box("CSGHullfile")->SetChecked(true);
  EditOf("_CSGHullfile")->SetText("");
  win->UseBoxes[4]->SetChecked(true);
  Box("NETVISclient")->SetChecked(true);
  EditOf("_NETVISclient")->SetText("");
  // An unused stage's line does not stop the start.
  Box("BSPadditional")->SetChecked(true);
  EditOf("_BSPadditional")->SetText("");
  // BSP is unticked, so its unfinished option is not listed.
  win->UseBoxes[2]->SetChecked(false);
  env.Dialogs.Answer(IDOK);
  win->StartCompile(false);
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  // The box lists each unfinished option by compiler and option name, each line ending in "\r".
  EXPECT_EQ(env.Dialogs.Shown()[0].Text,
            "Компиляция невозможна - не заданы параметры опций:\r\r"
            "компилятор CSG, опция \"-Hullfile\"\r"
            "компилятор NETVIS, опция \"-Connect\"\r"_cp);
  EXPECT_EQ(env.Dialogs.Shown()[0].Flags & MB_ICONERROR, MB_ICONERROR);
  // The builder's error lines, two for each option, and nothing else.
  EXPECT_EQ(ErrorLines().size(), 4u);
  // Nothing is written, nothing is locked, and the run timer is not started.
  EXPECT_FALSE(PlanWritten());
  EXPECT_TRUE(win->CompileButton->Enabled());
  EXPECT_TRUE(win->DrovanType->Enabled());
  EXPECT_FALSE(win->CompileTimer->Counting());
  Application->ProcessMessages();
  EXPECT_TRUE(received.empty());
  // Filled in, the same start goes.
  EditOf("_CSGHullfile")->SetText("hulls.txt");
  EditOf("_NETVISclient")->SetText("10.0.0.2");
  win->StartCompile(false);
  EXPECT_TRUE(PlanWritten());
  EXPECT_NE(prog.Read("qx_compile.tmp").find("CSG=hlcsg.exe -Hullfile hulls.txt \""),
            std::string::npos);
}

// With the first option on, a No to the start question stops everything before any check or line.
TEST_F(CompileStartRunTest, TheQuestionAnsweredNoStartsNothing) {
  StartAgent();
  ConfirmOptions = "1";
  env.Dialogs.Answer(IDNO);
  win->CompileButtonClick(win->CompileButton);
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Text, "Начать компиляцию?"_cp);
  EXPECT_EQ(env.Dialogs.Shown()[0].Flags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_FALSE(PlanWritten());
  EXPECT_TRUE(env.Messages.Lines.empty());
  EXPECT_TRUE(win->CompileButton->Enabled());
}

// Each case pairs a confirm string with the show mode the start message must carry: "110001" gives
// 6, the others 0.
TEST_F(CompileStartRunTest, AStartWritesThePlanLocksTheControlsAndTellsTheAgentTheShowMode) {
  StartAgent();
  struct TCase {
    const char* Confirm;
    int ShowMode;
  };
  for (const TCase& c : {TCase{"110001", 6}, TCase{"100000", 0}, TCase{"", 0}}) {
    SCOPED_TRACE(c.Confirm);
    ConfirmOptions = c.Confirm;
    received.clear();
    env.Messages.Lines.clear();
    std::filesystem::remove(prog.Path() / "qx_compile.tmp");
    // The controls are unlocked before each case, so the locked state checked below comes from
    // this start.
    win->EnableControls(true);
    // Asked only when the first option is on.
    if (c.Confirm[0] == '1') env.Dialogs.Answer(IDYES);
    // The scheduled-start box is ticked to show that a start clears it.
    win->SetStartTimeCompile->SetChecked(true);
    win->StartCompile(true);
    EXPECT_FALSE(win->SetStartTimeCompile->Checked());
    EXPECT_TRUE(PlanWritten());
    EXPECT_EQ(prog.Read("qx_compile.tmp").substr(0, 7), "ExeDir=");
    EXPECT_FALSE(win->CompileButton->Enabled());
    EXPECT_FALSE(win->RunCompile->Enabled());
    EXPECT_FALSE(win->DrovanType->Enabled());
    EXPECT_FALSE(win->Estimate->Enabled());
    EXPECT_FALSE(win->_Threads->Enabled());
    EXPECT_FALSE(win->Preset->Enabled());
    // Two lines: a separator of 512 stars, then the start line with the map path.
    ASSERT_EQ(env.Messages.Lines.size(), 2u);
    EXPECT_EQ(env.Messages.Lines[0].Text, std::string(512, '*'));
    EXPECT_EQ(env.Messages.Lines[1].Text,
              "Запуск компиляции карты \""_cp + ProgramDir + "de_x.map\"");
    EXPECT_TRUE(win->CompileTimer->Counting());
    Application->ProcessMessages();
    // The start message is read only after the queue has been pumped.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].first, QXM_STARTCOMPILE);
    EXPECT_EQ(received[0].second, c.ShowMode);
    // Ended, so the next case's start is not a second start during a run.
    TMessage abort{WM_USER, QXM_ABORTCOMPILE, 0, 0};
    win->WMUser(abort);
  }
}

// A start during a run adds one warning line and changes nothing else.
TEST_F(CompileStartRunTest, ASecondStartDuringARunIsRefusedWithALine) {
  StartAgent();
  ConfirmOptions = "100000";
  env.Dialogs.Answer(IDYES);
  win->StartCompile(true);
  ASSERT_TRUE(win->CompileRunning);
  const std::string plan = prog.Read("qx_compile.tmp");
  env.Messages.Lines.clear();
  // Pumps and discards the first start's message, so only a second one would show.
  Application->ProcessMessages();
  received.clear();
  // No question, no new plan, nothing to the agent.
  win->StartCompile(true);
  ASSERT_EQ(env.Messages.Lines.size(), 1u);
  EXPECT_EQ(env.Messages.Lines[0].Text,
            "Компиляция уже выполняется: повторный запуск отклонён."_cp);
  EXPECT_EQ(env.Messages.Lines[0].Kind, MSG_WARNING);
  EXPECT_EQ(prog.Read("qx_compile.tmp"), plan);
  Application->ProcessMessages();
  EXPECT_TRUE(received.empty());
  EXPECT_TRUE(win->CompileRunning);
}

// The window is unregistered without telling the shell, so the start message reaches no one.
TEST_F(CompileStartRunTest, AStartNoAgentTakesEndsAsAbortedAndUnlocks) {
  StartAgent();
  // The agent vanishes without a word.
  UnregisterWindowEndpoint(agent);
  agent = 0;
  win->StartCompile(false);
  EXPECT_TRUE(PlanWritten());
  // The run ends as aborted: one error line, with the run's time as the last line.
  std::vector<std::string> errors = ErrorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Компиляция прервана!"_cp);
  ASSERT_FALSE(env.Messages.Lines.empty());
  EXPECT_EQ(env.Messages.Lines.back().Text.rfind("Длительность компиляции: "_cp, 0), 0u);
  // Unlocked, but the agent's own commands follow the agent: it is gone.
  EXPECT_TRUE(win->DrovanType->Enabled());
  EXPECT_TRUE(win->Estimate->Enabled());
  EXPECT_FALSE(win->CompileButton->Enabled());
  EXPECT_FALSE(win->RunCompile->Enabled());
  EXPECT_FALSE(win->CompileTimer->Counting());
}

// An abort with no run, or after the run was already aborted, adds no line.
TEST_F(CompileStartRunTest, AnAbortWithoutARunChangesNothing) {
  StartAgent();
  TMessage abort{WM_USER, QXM_ABORTCOMPILE, 0, 0};
  win->WMUser(abort);
  EXPECT_TRUE(env.Messages.Lines.empty());
  // After a run has been aborted once, a repeated abort is stray too.
  win->StartCompile(false);
  win->WMUser(abort);
  env.Messages.Lines.clear();
  win->WMUser(abort);
  EXPECT_TRUE(env.Messages.Lines.empty());
}

TEST_F(CompileStartRunTest, APlanThatCannotBeWrittenAbortsWithoutLocking) {
  StartAgent();
  // A directory with the plan's name makes the write fail.
  std::filesystem::create_directory(prog.Path() / "qx_compile.tmp");
  env.Dialogs.Answer(IDOK);
  win->StartCompile(false);
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  // The box names the plan without a folder, since it goes to the current folder.
  EXPECT_EQ(env.Dialogs.Shown()[0].Text, "Ошибка создания файла \"qx_compile.tmp\"."_cp);
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{"Компиляция прервана!"_cp});
  // The failure leaves the controls unlocked and sends nothing to the agent.
  EXPECT_TRUE(win->CompileButton->Enabled());
  Application->ProcessMessages();
  EXPECT_TRUE(received.empty());
}

// The days come from the elapsed seconds; the clock text is used as given. 86465 s is 1 whole day,
// shown with the "0:01:05" passed in.
TEST(CompileTimeTextTest, DaysComeFromTheTickCountAndTheClockTextStaysAsGiven) {
  EXPECT_EQ(TimerTimeText(0, "0:00:00"), " Дней (0) 0:00:00"_cp);
  EXPECT_EQ(TimerTimeText(86399, "23:59:59"), " Дней (0) 23:59:59"_cp);
  // Beyond a day the clock text starts again while the days go on.
  EXPECT_EQ(TimerTimeText(86400 + 65, "0:01:05"), " Дней (1) 0:01:05"_cp);
}

TEST(ScheduleTimesTest, NextTimeOfDayAndDeadlines) {
  // day is a date counted in days, and s is one second as a fraction of a day.
  const double day = 46000;
  const double s = 1.0 / 86400;
  struct TCase {
    const char* What;
    double Now, TimeOfDay, Expected;
  };
  // NextTimeOfDay gives today's time if it has not yet passed, including exactly now, and
  // otherwise tomorrow's. At 7201 s past midnight, a 7200 s time gives day + 1 + 7200 s.
  const TCase cases[] = {
      {"later today", day + 3600 * s, 7200 * s, day + 7200 * s},
      {"this very second", day + 7200 * s, 7200 * s, day + 7200 * s},
      {"already passed today: tomorrow", day + 7201 * s, 7200 * s, day + 1 + 7200 * s},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // A tolerance of a tenth of a second absorbs floating-point error.
    EXPECT_NEAR(NextTimeOfDay(c.Now, c.TimeOfDay), c.Expected, s / 10);
  }
  // DeadlineReached is true once now is at or past the deadline.
  EXPECT_FALSE(DeadlineReached(day + 99 * s, day + 100 * s));
  EXPECT_TRUE(DeadlineReached(day + 100 * s, day + 100 * s));
  EXPECT_TRUE(DeadlineReached(day + 105 * s, day + 100 * s));
  // TwoDigitHours pads a one-digit hour with a zero and leaves a two-digit hour as it is.
  EXPECT_EQ(TwoDigitHours("9:59:59"), "09:59:59");
  EXPECT_EQ(TwoDigitHours("10:00:00"), "10:00:00");
}

TEST(ScheduleTimesTest, OnlyATimeOfDayIsReadFromTheTimeField) {
  const double s = 1.0 / 86400;
  struct TCase {
    const char* Text;
    bool Read;
    double Time;
  };
  // Only three fields within one day are read. "09:05:07" is 9·3600 + 5·60 + 7 = 32707 s and
  // "1:2:3" is 3723 s. Two or four fields, spaces, an out-of-range part, a three-digit part or an
  // empty part all fail.
  const TCase cases[] = {
      {"0:00:00", true, 0},
      {"0:10:00", true, 600 * s},
      {"09:05:07", true, 32707 * s},
      {"23:59:59", true, 86399 * s},
      {"1:2:3", true, 3723 * s},
      {"0:10", false, 0},
      {"abc", false, 0},
      {"-1:00:00", false, 0},
      {"24:00:00", false, 0},
      {"0:60:00", false, 0},
      {"0:00:60", false, 0},
      {"", false, 0},
      {"1:00:00 ", false, 0},
      {" 1:00:00", false, 0},
      {"100:00:00", false, 0},
      {"1:000:00", false, 0},
      {"1::00", false, 0},
      {"1:00:00:00", false, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    // -1 marks the value untouched; a failed read must leave it so.
    double time = -1;
    EXPECT_EQ(ReadTimeOfDay(c.Text, time), c.Read);
    if (c.Read)
      EXPECT_NEAR(time, c.Time, s / 10);
    else
      EXPECT_EQ(time, -1);
  }
}

// Timers driven by hand on a clock of the test's own.
class CompileTimersTest : public CompileStartRunTest {
 protected:
  CompileTimersTest() {
    // The shell's clock reads now, which Seconds advances together with the manual timers.
    SetLocalNowSource([this] { return now; });
  }
  // Clears the clock source set in the constructor.
  ~CompileTimersTest() override { SetLocalNowSource({}); }
  // Advances the clock and the timers one second at a time, so each timer tick sees its own
  // second.
  void Seconds(int n) {
    for (int i = 0; i < n; ++i) {
      now += 1.0 / 86400;
      timers.Advance(1000);
    }
  }
  // Picks countdown or time-of-day mode, sets the time text, then ticks the scheduled-start box,
  // which is the step that arms it.
  void Arm(bool countdown, const std::string& time) {
    (countdown ? win->RBstartCompileThrough : win->RBstartCompileIn)->SetChecked(true);
    win->TimeOfStartCompile->SetText(time);
    win->SetStartTimeCompile->SetChecked(true);
  }

  // 46000 days plus half a day.
  double now = 46000 + 0.5;  // noon
  TManualTimers timers;
};

TEST_F(CompileTimersTest, TheRunTimerShowsAndKeepsTheWholeRunTime) {
  StartAgent();
  win->StartCompile(false);
  Seconds(3);
  // Status panel 7 shows the run time, and CompileTimeText holds the same text.
  EXPECT_EQ(win->StatusBar->Panels(7).Text(), " Дней (0) 0:00:03"_cp);
  EXPECT_EQ(CompileTimeText, " Дней (0) 0:00:03"_cp);
  win->StopCompileTimer();
  Seconds(2);
  // Stopped and disabled: the total stays.
  EXPECT_EQ(CompileTimeText, " Дней (0) 0:00:03"_cp);
}

TEST_F(CompileTimersTest, ACountdownStartsTheCompileAtItsEnd) {
  StartAgent();
  Arm(true, "0:10:00");
  // "0:10:00" is 600 s. One second leaves 00:09:59, after 599 s there is still no plan, and the
  // 600th second writes it, unticks the box and stops the process timer.
  EXPECT_EQ(win->StartCompileLabelMode->Caption(), "Осталось до запуска"_cp);
  Seconds(1);
  EXPECT_EQ(win->StartCompileRemain->Caption(), "00:09:59");
  Seconds(598);
  EXPECT_FALSE(PlanWritten());
  Seconds(1);
  EXPECT_TRUE(PlanWritten());
  EXPECT_FALSE(win->SetStartTimeCompile->Checked());
  EXPECT_FALSE(win->ProcessTimer->Enabled());
  Application->ProcessMessages();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].first, QXM_STARTCOMPILE);
}

TEST_F(CompileTimersTest, AClockTimeFiresEvenWhenTheTickSkipsItsSecond) {
  StartAgent();
  // It is noon, with a clock start set for 12:00:05. After two seconds the caption shows the
  // current time, 12:00:02.
  Arm(false, "12:00:05");
  Seconds(2);
  EXPECT_EQ(win->StartCompileRemain->Caption(), "12:00:02");
  // A busy event loop: the next tick comes four seconds late.
  now += 4.0 / 86400;
  // The clock is at 12:00:06 and this tick sees 12:00:07. The start fires because the deadline has
  // passed, not because the second matched.
  Seconds(1);
  EXPECT_TRUE(PlanWritten());
  EXPECT_FALSE(win->SetStartTimeCompile->Checked());
}

TEST_F(CompileTimersTest, SwitchingTheModeDisarms) {
  StartAgent();
  Arm(true, "0:00:05");
  // Changing the mode unticks the box, stops the process timer and shows the current-time label.
  win->RBstartCompileIn->SetChecked(true);
  EXPECT_FALSE(win->SetStartTimeCompile->Checked());
  EXPECT_FALSE(win->ProcessTimer->Enabled());
  EXPECT_EQ(win->StartCompileLabelMode->Caption(), "Текущее время"_cp);
  Seconds(10);
  EXPECT_FALSE(PlanWritten());
}

TEST_F(CompileTimersTest, AScheduleDueWithoutAnAgentIsReportedAndDisarmed) {
  StartAgent();
  Arm(true, "0:00:02");
  TMessage gone{WM_USER, QXM_AGENTGONE, 0, 0};
  // The agent-gone message comes before the countdown ends. At its end, the start is refused with
  // one popup error line and the schedule is disarmed.
  win->WMUser(gone);
  Seconds(2);
  EXPECT_FALSE(PlanWritten());
  EXPECT_FALSE(win->SetStartTimeCompile->Checked());
  EXPECT_FALSE(win->ProcessTimer->Enabled());
  ASSERT_EQ(ErrorLines().size(), 1u);
  EXPECT_TRUE(env.Messages.Lines.back().Popup);
  // Nothing was locked.
  EXPECT_TRUE(win->DrovanType->Enabled());
}

// Read as no time, such a text started the compile at once (countdown)
// or at midnight (clock), with whatever was to follow the run.
TEST_F(CompileTimersTest, ATimeFieldWithoutATimeIsRefusedWithABoxAndStaysUnarmed) {
  StartAgent();
  for (const bool countdown : {true, false}) {
    // Texts that ReadTimeOfDay refuses, tried in both modes.
    for (const char* text : {"0:10", "abc", "-1:00:00", "24:00:00", ""}) {
      SCOPED_TRACE(std::string(countdown ? "countdown " : "clock ") + text);
      // Two seconds before midnight.
      now = 46000 + 86398.0 / 86400;
      env.Dialogs.Reset();
      env.Dialogs.Answer(IDOK);
      // Ticking the box with a bad time shows the error box and leaves the box unticked. The five
      // seconds that follow cross midnight and still write no plan.
      Arm(countdown, text);
      ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
      EXPECT_EQ(env.Dialogs.Shown()[0].Text,
                "Неверно указано время запуска компиляции \""_cp + text +
                    "\" - часовой механизм не включён!\r\n"
                    "Время указывается в виде Ч:ММ:СС (от 0:00:00 до 23:59:59)."_cp);
      EXPECT_EQ(env.Dialogs.Shown()[0].Flags & MB_ICONERROR, MB_ICONERROR);
      EXPECT_FALSE(win->SetStartTimeCompile->Checked());
      EXPECT_FALSE(win->ProcessTimer->Enabled());
      Seconds(5);
      EXPECT_FALSE(PlanWritten());
    }
  }
  // A good time arms as before.
  Arm(true, "0:00:02");
  EXPECT_TRUE(win->SetStartTimeCompile->Checked());
  Seconds(2);
  EXPECT_TRUE(PlanWritten());
}

TEST_F(CompileTimersTest, AStartDueBehindAWindowWaitsForItsClose) {
  StartAgent();
  Arm(true, "0:00:02");
  env.Dialogs.Answer(IDOK);
  // While the box is open, five seconds pass, beyond the two-second due time.
  env.Dialogs.WhileOpen = [this] { Seconds(5); };
  ErrorBox("x");
  env.Dialogs.WhileOpen = nullptr;
  EXPECT_FALSE(PlanWritten());
  EXPECT_TRUE(win->SetStartTimeCompile->Checked());
  // The first tick after the box closes starts the compile.
  Seconds(1);
  EXPECT_TRUE(PlanWritten());
  EXPECT_FALSE(win->SetStartTimeCompile->Checked());
}

}  // namespace
