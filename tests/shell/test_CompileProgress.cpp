// The agent's stage reports in the shell: the stage start and end, the run
// end with its lines, copies, box and after-compile action, and the reports
// that come outside a run.
#include <errno.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "CompileProgressFixture.h"
#include "common/qx_Dialogs.h"
#include "common/qx_defines.h"
#include "common/qx_messages.h"
#include "common/qx_msgcodes.h"
#include "common/qx_stages.h"
#include "platform/os/Paths.h"
#include "platform/os/PowerOff.h"
#include "platform/os/Process.h"
#include "platform/os/SysError.h"
#include "platform/text/Cp1251.h"
#include "platform/text/CpLiteral.h"

namespace {

namespace fs = std::filesystem;

// Stage reports sent with no run started add no message line and write no plan. The value 7 is
// sent with the done code only here, outside a run, and it is not among the in-run strays below.
TEST_F(CompileProgressTest, ReportsOutsideARunOrOutOfRangeAreIgnored) {
  for (int code : {QXM_STAGESTART, QXM_STAGEDONE}) Send(code, 1);
  Send(QXM_STAGEDONE, 7);
  EXPECT_TRUE(env.Messages.Lines.empty());
  EXPECT_FALSE(fs::exists(prog.Path() / "qx_compile.tmp"));

  Start();
  // Values below the first stage or past the last one used by these tests. Each one must leave the
  // run going and the controls locked, with no line added.
  const std::pair<int, int> strays[] = {
      {QXM_STAGESTART, 0}, {QXM_STAGESTART, 6}, {QXM_STAGESTART, 7}, {QXM_STAGESTART, -1},
      {QXM_STAGEDONE, 0},  {QXM_STAGEDONE, 6},  {QXM_STAGEDONE, 8},  {QXM_STAGEDONE, 254}};
  for (const auto& [code, value] : strays) {
    // Puts the failing code and value in the output, since every pair goes through the same
    // checks.
    SCOPED_TRACE(std::to_string(code) + " " + std::to_string(value));
    Send(code, value);
    EXPECT_TRUE(env.Messages.Lines.empty());
    EXPECT_TRUE(win->CompileRunning);
    EXPECT_FALSE(win->CompileButton->Enabled());
  }
}

TEST_F(CompileProgressTest, AStageStartsAndEndsWithItsLinesPageAndReports) {
  Start();
  // Removed so that the check after the stage start proves the start writes the plan again, rather
  // than finding the one Start() left.
  fs::remove(prog.Path() / "qx_compile.tmp");
  Send(QXM_STAGESTART, STAGE_BSP);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Запуск компиляции BSP..."_cp});
  EXPECT_TRUE(win->CompilerTimer->Counting());
  EXPECT_FALSE(win->UseBoxes[STAGE_BSP]->Enabled());
  EXPECT_FALSE(win->ToolPresetBoxes[STAGE_BSP]->Enabled());
  // The stage start also leaves both batch files in the tools folder.
  EXPECT_TRUE(fs::exists(prog.Path() / "tools" / "qx_compile.bat"));
  EXPECT_TRUE(fs::exists(prog.Path() / "tools" / "qx_midcompile.bat"));
  EXPECT_TRUE(fs::exists(prog.Path() / "qx_compile.tmp")) << "the plan is written again";

  // Gives the reports new contents, so the log page can show they were loaded at the stage's end.
  WriteOutputs({".log", ".err"});
  env.Messages.Lines.clear();
  Send(QXM_STAGEDONE, STAGE_BSP);
  EXPECT_FALSE(win->CompilerTimer->Counting());
  ASSERT_EQ(env.Messages.Lines.size(), 2u);
  EXPECT_EQ(env.Messages.Lines[0].Text, "Компиляция BSP завершена."_cp);
  // rfind with position 0 tests only the prefix. The last seconds digit after it depends on how
  // long the test took.
  EXPECT_EQ(env.Messages.Lines[1].Text.rfind("Длительность компиляции BSP: Дней (0) 0:00:0"_cp, 0),
            0u);
  EXPECT_EQ(win->LOGfile->Lines().Text(), "new.log\r\n");
  EXPECT_EQ(win->ERRORfile->Lines().Text(), "new.err\r\n");
  EXPECT_EQ(win->MapPathLogLabel->Caption(), "de_x.map");
  // The page stays greyed until the run ends.
  EXPECT_FALSE(win->ToolPresetBoxes[STAGE_BSP]->Enabled());
  EXPECT_TRUE(win->CompileRunning);
}

TEST_F(CompileProgressTest, TheRunEndUnlocksWarnsOfErrorsAndCopiesTheOutputs) {
  // An old map is put in the output folder so the run end can be seen to replace it with the new
  // one.
  prog.Write("out/de_x.bsp", "old\r\n");
  Start();
  Send(QXM_STAGESTART, STAGE_CSG);
  // No ".prt": a clean run's, passed over without a line.
  WriteOutputs({".log", ".err", ".bsp"});
  Send(QXM_STAGEDONE, STAGE_CSG);
  env.Messages.Lines.clear();
  // The done report for the whole run is what ends it.
  Send(QXM_STAGEDONE, STAGE_ALL);

  EXPECT_FALSE(win->CompileRunning);
  EXPECT_FALSE(win->CompileTimer->Counting());
  EXPECT_TRUE(win->CompileButton->Enabled());
  EXPECT_TRUE(win->DrovanType->Enabled());
  EXPECT_TRUE(win->ToolPresetBoxes[STAGE_CSG]->Enabled());
  // source and target build the expected copy lines. There is one pair per output copied, in the
  // order err, log, bsp.
  const std::string source = ProgramDir + "maps\\de_x";
  const std::string target = "\" в \""_cp + ProgramDir + "out\"";
  const std::vector<std::string> expected = {
      "Процесс компиляции завершен!"_cp,
      "Отчет \"de_x.err\" о компиляции карты свидетельствует о том, что в процессе компиляции были обнаружены ошибки!"_cp,
      env.Messages.Lines.size() > 2 ? env.Messages.Lines[2].Text : std::string(),
      std::string(512, '*'),
      "Копирование \""_cp + source + ".err" + target,
      "Копирование завершено"_cp,
      "Копирование \""_cp + source + ".log" + target,
      "Копирование завершено"_cp,
      "Копирование \""_cp + source + ".bsp" + target,
      "Копирование завершено"_cp};
  EXPECT_EQ(Texts(), expected);
  // Guards the index used on the next lines.
  ASSERT_GT(env.Messages.Lines.size(), 2u);
  EXPECT_EQ(env.Messages.Lines[2].Text.rfind("Общая длительность процесса компиляции: "_cp, 0), 0u);
  // Under a second, before the run timer's first tick: a time all the same.
  EXPECT_TRUE(env.Messages.Lines[2].Text.ends_with(" Дней (0) 0:00:00"_cp))
      << env.Messages.Lines[2].Text;
  // Only the errors warning is checked as a popup.
  EXPECT_TRUE(env.Messages.Lines[1].Popup);
  EXPECT_EQ(env.Messages.Lines[1].Kind, MSG_WARNING);
  EXPECT_EQ(prog.Read("out/de_x.bsp"), "new.bsp\r\n");
  EXPECT_EQ(prog.Read("out/de_x.err"), "new.err\r\n");
  EXPECT_FALSE(fs::exists(prog.Path() / "out" / "de_x.prt"));
  EXPECT_TRUE(env.Dialogs.Shown().empty()) << "no end box while the option is off";
  // starts and powerOffs record game starts and power-offs; neither may happen in this run.
  EXPECT_TRUE(starts.empty());
  EXPECT_EQ(powerOffs, 0);
}

// A good run's copy: a missing ".prt" or ".err" is a clean run's and says
// nothing, a missing ".log" or ".bsp" is an error; what this run did not
// make leaves the output folder either way.
TEST_F(CompileProgressTest, TheCopyFaultsOnlyTheOutputsEveryRunMakes) {
  // One copy scenario: the outputs the run made, and the words its copy lines must reduce to.
  struct TCase {
    const char* What;
    std::vector<const char*> Made;
    // The copy lines, one word each: the extension copied, "done", "missing".
    std::vector<std::string> Said;
  };
  // Copying goes in the order prt, err, log, bsp. A missing prt or err is passed over silently, so
  // "nothing made" yields only the log and bsp pairs, both missing.
  const TCase cases[] = {
      {"a clean run", {".log", ".bsp"}, {".log", "done", ".bsp", "done"}},
      {"a run with a leak and errors",
       {".prt", ".err", ".log", ".bsp"},
       {".prt", "done", ".err", "done", ".log", "done", ".bsp", "done"}},
      {"no map made", {".err", ".log"}, {".err", "done", ".log", "done", ".bsp", "missing"}},
      {"nothing made", {}, {".log", "missing", ".bsp", "missing"}},
  };
  // The prefix of every copy-start line; the four characters after it are the extension, for
  // example ".log".
  const std::string copying = "Копирование \""_cp + ProgramDir + "maps\\de_x";
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // Each case starts with no outputs next to the map and a stale "old" copy of each output in
    // the output folder.
    for (const char* ext : {".prt", ".err", ".log", ".bsp"}) {
      fs::remove(prog.Path() / "maps" / (std::string("de_x") + ext));
      prog.Write(std::string("out/de_x") + ext, "old\r\n");
    }
    Start();
    for (const char* ext : c.Made) prog.Write(std::string("maps/de_x") + ext, "new\r\n");
    Send(QXM_STAGEDONE, STAGE_ALL);
    std::vector<std::string> said;
    // Set at the first copy line, so lines written before the copying are not taken as unexpected.
    bool copyLines = false;
    for (const auto& line : env.Messages.Lines) {
      if (line.Text.rfind(copying, 0) == 0) {
        copyLines = true;
        said.push_back(line.Text.substr(copying.size(), 4));
      } else if (copyLines && line.Text == "Копирование завершено"_cp) {
        said.push_back("done");
      } else if (copyLines && line.Text == "Файл не найден! Копирование прервано!"_cp) {
        said.push_back("missing");
        EXPECT_EQ(line.Kind, MSG_ERROR);
        EXPECT_TRUE(line.Popup);
      } else if (copyLines) {
        ADD_FAILURE() << "unexpected line: " << Cp1251ToUtf8(line.Text);
      }
    }
    EXPECT_EQ(said, c.Said);
    // Made outputs are in the output folder. Those this run did not make are gone from it rather
    // than left as stale copies.
    for (const char* ext : {".prt", ".err", ".log", ".bsp"}) {
      const bool made = std::find(c.Made.begin(), c.Made.end(), std::string(ext)) != c.Made.end();
      EXPECT_EQ(fs::exists(prog.Path() / "out" / (std::string("de_x") + ext)), made) << ext;
    }
  }
}

// The outputs are written once and kept for every target, so a copy onto itself that lost or
// emptied them would show in the reads below.
TEST_F(CompileProgressTest, TheOutputFolderThatIsTheMapFolderGetsNoCopies) {
  WriteOutputs({".prt", ".err", ".log", ".bsp"});
  // A directory link to the maps folder. With it as the target, copy lines are expected, yet no
  // error and no loss of the map's outputs.
  fs::create_directory_symlink(prog.Path() / "maps", prog.Path() / "linked");
  const std::string maps = ProgramDir + "maps";
  // The same folder by name, in another case, and through a link.
  const std::pair<std::string, bool> targets[] = {{maps + "\\", false},
                                                  {maps, false},
                                                  {ProgramDir + "MAPS\\", false},
                                                  {ProgramDir + "linked", true}};
  for (const auto& [target, lines] : targets) {
    SCOPED_TRACE(target);
    win->FBSPpath->SetText(target);
    Start();
    Send(QXM_STAGEDONE, STAGE_ALL);
    bool copyLines = false;
    for (const std::string& text : Texts())
      if (text.rfind("Копирование"_cp, 0) == 0) copyLines = true;
    EXPECT_EQ(copyLines, lines);
    // No error line is allowed with any of these targets, whether copying was done or not.
    for (const auto& line : env.Messages.Lines) EXPECT_NE(line.Kind, MSG_ERROR) << line.Text;
    // The map's own outputs are never lost.
    for (const char* ext : {".prt", ".err", ".log", ".bsp"})
      EXPECT_EQ(prog.Read(std::string("maps/de_x") + ext), std::string("new") + ext + "\r\n");
  }
}

TEST_F(CompileProgressTest, TheEndBoxAndTheAfterCompileActions) {
  // The second option character turns on the end box, which the run-end test without it never
  // sees.
  ConfirmOptions = "01";
  win->HLEXEpath->SetText(ProgramDir + "game\\hl.exe");
  win->HLparams->SetText("-game x +map %MAPFILE%");
  const std::string finished = UseFinishSound();
  struct TCase {
    int Action;
    const char* Line;  // the last line
    std::size_t Starts;
    int PowerOffs;
    int Closes;
  };
  // Action is the after-compile list index: 0 does nothing, 1 starts the game once, 2 asks the
  // window to close, and 3 powers off. Line is the prefix the last message must have, or null when
  // it is not checked.
  const TCase cases[] = {{0, nullptr, 0, 0, 0},
                         {1, "Запуск Half-life: ", 1, 0, 0},
                         {2, nullptr, 0, 0, 1},
                         {3, "Выключение питания компьютера...", 0, 1, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Action);
    starts.clear();
    powerOffs = 0;
    closeRequests = 0;
    env.Dialogs.Reset();
    // A new recorder for each case, so it counts only that case's sounds.
    TSoundRecorder sounds;
    win->AfterCompile->SetItemIndex(c.Action);
    Start();
    env.Dialogs.Answer(IDOK);
    Send(QXM_STAGEDONE, STAGE_ALL);
    ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
    EXPECT_EQ(env.Dialogs.Shown()[0].Text, "Компиляция карты завершена!"_cp);
    // The end box caption is the program title with a version appended.
    EXPECT_EQ(env.Dialogs.Shown()[0].Caption, "KVRT SHELL Professional1.0.0.1");
    EXPECT_EQ(starts.size(), c.Starts);
    EXPECT_EQ(powerOffs, c.PowerOffs);
    EXPECT_EQ(closeRequests, c.Closes);
    // The finish sound plays exactly once, whatever the action.
    EXPECT_EQ(std::count(sounds.Played.begin(), sounds.Played.end(), finished), 1);
    if (c.Line) {
      EXPECT_EQ(env.Messages.Lines.back().Text.rfind(Utf8ToCp1251(c.Line), 0), 0u);
    }
  }
}

// A stage's tool failed or never started: the run ends there, says so in
// its lines and its box, copies nothing, has no finish sound, and does no
// after-compile action at all.
TEST_F(CompileProgressTest, AFailedStageEndsTheRunWithoutCopiesOrAction) {
  // The same options as in the end box test, so the one box seen here is the failure box.
  ConfirmOptions = "01";
  win->HLEXEpath->SetText(ProgramDir + "game\\hl.exe");
  const std::string finished = UseFinishSound();
  struct TCase {
    int Action;
    // The stage in the low byte, above it the exit status, 256 + the
    // signal, or 512 + the error number.
    std::int64_t Argument;
    std::string Said;
  };
  // Worked decoding: 0x08602 has stage 2 (BSP) in the low byte and 0x086 = 134 above it, an exit
  // status. 0x10B05 is stage 5 with 0x10B = 267 = 256 + 11, so signal 11. 0x20D02 is stage 2 with
  // 0x20D = 525 = 512 + 13, EACCES. 0x20801 is stage 1 with 520 = 512 + 8, ENOEXEC.
  const TCase cases[] = {
      {1, 0x08602, "Компилятор BSP завершился с ошибкой (код 134)"_cp},
      {2, 0x00103, "Компилятор VIS завершился с ошибкой (код 1)"_cp},
      {3, 0x10B05, "Компилятор RAD завершился аварийно (сигнал 11)"_cp},
      {3, 0x20D02,
       "Компилятор BSP не запущен: "_cp + ProgramDir + "tools\\hlbsp.exe: " + SysErrorText(EACCES)},
      {2, 0x20801,
       "Компилятор CSG не запущен: "_cp + ProgramDir +
           "tools\\hlcsg.exe: " + SysErrorText(ENOEXEC)}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(Cp1251ToUtf8(c.Said));
    starts.clear();
    powerOffs = 0;
    closeRequests = 0;
    env.Dialogs.Reset();
    TSoundRecorder sounds;
    // A good map already sits in the output folder, and a failed run must not overwrite it.
    prog.Write("out/de_x.bsp", "good\r\n");
    win->AfterCompile->SetItemIndex(c.Action);
    Start();
    // The outputs exist, so the absence of copy lines comes from the failure and not from missing
    // files.
    WriteOutputs({".log", ".err", ".bsp", ".prt"});
    env.Dialogs.Answer(IDOK);
    // The arguments fit an int; the largest is 0x20D02.
    Send(QXM_STAGEFAILED, static_cast<int>(c.Argument));
    EXPECT_FALSE(win->CompileRunning);
    EXPECT_TRUE(win->CompileButton->Enabled());
    ASSERT_FALSE(env.Messages.Lines.empty());
    // The failure is the first line written, and it is an error that pops up.
    EXPECT_EQ(env.Messages.Lines[0].Text, c.Said);
    EXPECT_EQ(env.Messages.Lines[0].Kind, MSG_ERROR);
    EXPECT_TRUE(env.Messages.Lines[0].Popup);
    EXPECT_TRUE(HasLine("Процесс компиляции завершен с ошибкой!"_cp));
    EXPECT_FALSE(HasLine("Процесс компиляции завершен!"_cp));
    for (const auto& line : env.Messages.Lines) {
      EXPECT_EQ(line.Text.rfind("Копирование"_cp, 0), std::string::npos);
      EXPECT_EQ(line.Text.rfind("Выключение питания"_cp, 0), std::string::npos);
    }
    ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
    EXPECT_EQ(env.Dialogs.Shown()[0].Text, "Компиляция карты завершилась с ошибкой!"_cp);
    EXPECT_EQ(prog.Read("out/de_x.bsp"), "good\r\n");
    EXPECT_TRUE(starts.empty()) << "the game started";
    EXPECT_EQ(powerOffs, 0);
    EXPECT_EQ(closeRequests, 0);
    EXPECT_EQ(std::count(sounds.Played.begin(), sounds.Played.end(), finished), 0);
  }
}

// A run aborted (code 10) or cancelled at the pause question has no end to
// act on either.
TEST_F(CompileProgressTest, AnAbortedOrCancelledRunHasNoActionOrFinishSound) {
  win->HLEXEpath->SetText(ProgramDir + "game\\hl.exe");
  const std::string finished = UseFinishSound();
  // Two ways a run ends without finishing: an abort message, or the pause question at the BSP
  // start answered No.
  const std::function<void()> ends[] = {[this] { Send(QXM_ABORTCOMPILE, 0); },
                                        [this] {
                                          // The button held down is a pause request, so the stage
                                          // start that follows asks the question.
                                          win->CompilePauseButton->SetDown(true);
                                          env.Dialogs.Answer(IDNO);
                                          Send(QXM_STAGESTART, STAGE_BSP);
                                        }};
  // Actions 1 to 3, each tried with both endings. None of them may start the game, power off or
  // ask to close.
  for (int action = 1; action <= 3; ++action) {
    for (std::size_t end = 0; end < std::size(ends); ++end) {
      SCOPED_TRACE(std::to_string(action) + (end == 0 ? " aborted" : " cancelled"));
      starts.clear();
      powerOffs = 0;
      closeRequests = 0;
      TSoundRecorder sounds;
      win->AfterCompile->SetItemIndex(action);
      Start();
      ends[end]();
      EXPECT_FALSE(win->CompileRunning);
      EXPECT_TRUE(starts.empty()) << "the game started";
      EXPECT_EQ(powerOffs, 0);
      EXPECT_EQ(closeRequests, 0);
      EXPECT_EQ(std::count(sounds.Played.begin(), sounds.Played.end(), finished), 0);
    }
  }
}

// The program as the shell names it: the toolset folder, with one backslash
// between it and the executable field as typed.
TEST_F(CompileProgressTest, ANotStartedStageNamesItsProgramAsTheShellKnowsIt) {
  // One not-started case: the toolset folder as typed, the stage, its failure argument, and the
  // program path the line must name.
  struct TCase {
    const char* Folder;  // under the program folder
    int Stage;
    std::int64_t Argument;  // the stage, and 512 + ENOENT above it
    const char* Compiler;
    const char* Executable;
    const char* Program;  // under the program folder
  };
  // 0x20202 is stage 2 with 0x202 = 514 = 512 + 2, ENOENT; the other two decode the same way for
  // stages 4 and 1. The second folder already ends in a backslash and must not get another. The
  // third name keeps its space and is not quoted.
  const TCase cases[] = {
      {"tools", STAGE_BSP, 0x20202, "BSP", "hlbsp.exe", "tools\\hlbsp.exe"},
      {"tools\\", STAGE_NETVIS, 0x20204, "NETVIS", "netvis.exe", "tools\\netvis.exe"},
      {"tools", STAGE_CSG, 0x20201, "CSG", "my csg.exe", "tools\\my csg.exe"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Program);
    // The executable exists, so the line comes from the failure argument and not from a
    // missing-file check.
    prog.Write(std::string("tools/") + c.Executable, "");
    // Restored after the case, so the next cases see the field's own text.
    const std::string kept = win->ExecutableField(c.Stage)->Text();
    win->DrovanPath->SetText(ProgramDir + c.Folder);
    win->ExecutableField(c.Stage)->SetText(c.Executable);
    Start();
    Send(QXM_STAGEFAILED, static_cast<int>(c.Argument));
    win->ExecutableField(c.Stage)->SetText(kept);
    ASSERT_FALSE(env.Messages.Lines.empty());
    EXPECT_EQ(env.Messages.Lines[0].Text, "Компилятор "_cp + c.Compiler + " не запущен: "_cp +
                                              ProgramDir + c.Program + ": " + SysErrorText(ENOENT));
    EXPECT_FALSE(win->CompileRunning);
  }
}

TEST_F(CompileProgressTest, TheGameStartsWithTheMapNameInItsParameters) {
  win->HLEXEpath->SetText(ProgramDir + "game\\hl.exe");
  win->HLparams->SetText("-game x +map %MAPFILE% -dev");
  // Index 1 starts the game after a good run.
  win->AfterCompile->SetItemIndex(1);
  Start();
  Send(QXM_STAGEDONE, STAGE_ALL);
  EXPECT_EQ(env.Messages.Lines.back().Text,
            "Запуск Half-life: "_cp + ProgramDir + "game\\hl.exe -game x +map de_x -dev");
  ASSERT_EQ(starts.size(), 1u);
  // The game is started without waiting for it to end.
  EXPECT_FALSE(starts[0].Wait);
}

TEST_F(CompileProgressTest, RunningABatchFileByHandIsRefused) {
  env.Dialogs.Answer(IDOK);
  // Called directly with no sender. The refusal box is shown and nothing is started.
  win->RunBatFileClick(nullptr);
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_NE(env.Dialogs.Shown()[0].Text.find("Bat"), std::string::npos);
  EXPECT_TRUE(starts.empty());
}

}  // namespace

namespace {

TEST_F(CompileProgressTest, TheLogPageKeepsItsTextWhenTheReportIsMissing) {
  WriteOutputs({".log", ".err"});
  // A null sender is the program's own reload, which loads both reports silently.
  win->ViewLogFileClick(nullptr);
  EXPECT_EQ(win->LOGfile->Lines().Text(), "new.log\r\n");
  fs::remove(prog.Path() / "maps" / "de_x.log");
  fs::remove(prog.Path() / "maps" / "de_x.err");
  // The program's own reload says nothing; the user's click is told.
  win->ViewLogFileClick(nullptr);
  EXPECT_TRUE(env.Dialogs.Shown().empty());
  env.Dialogs.Answer(IDOK);
  // The memo as sender counts as a user's click, which gets the missing-report box.
  win->ViewLogFileClick(win->LOGfile);
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Text, "Файл отчёта компиляции для данной карты отсутствует!"_cp);
  // With the reports missing, both memos keep their last loaded text.
  EXPECT_EQ(win->LOGfile->Lines().Text(), "new.log\r\n");
  EXPECT_EQ(win->ERRORfile->Lines().Text(), "new.err\r\n");
  // ClearLogView empties the memo and the map name label.
  win->ClearLogView();
  EXPECT_EQ(win->LOGfile->Lines().Count(), 0);
  EXPECT_EQ(win->MapPathLogLabel->Caption(), "");
}

}  // namespace

namespace {

// "Вывести" loads the current map's reports; "Шрифт" gives both memos the
// font chosen, which starts fixed-pitch for the tools' tables.
TEST_F(CompileProgressTest, TheLogPageButtonsLoadTheReportsAndChooseTheirFont) {
  EXPECT_EQ(win->ViewLogFile->Caption(), "Вывести"_cp);
  EXPECT_EQ(win->ViewLogFont->Caption(), "Шрифт"_cp);
  for (TMemo* memo : {win->LOGfile, win->ERRORfile}) EXPECT_EQ(memo->Font().Pitch, FIXED_PITCH);
  WriteOutputs({".log", ".err"});
  // OnClick is called with the button as sender, the way a user's click calls it.
  win->ViewLogFile->OnClick(win->ViewLogFile);
  EXPECT_EQ(win->LOGfile->Lines().Text(), "new.log\r\n");
  EXPECT_EQ(win->ERRORfile->Lines().Text(), "new.err\r\n");
  EXPECT_EQ(win->MapPathLogLabel->Caption(), "de_x.map");

  // Starts from the memos' font, so only the fields changed below differ.
  TCharFormat chosen = win->LOGfile->Font();
  chosen.FontName = "Arial";
  chosen.Size = 12;
  chosen.Bold = true;
  chosen.Pitch = DEFAULT_PITCH;
  // The next font dialog returns this font.
  env.Dialogs.AnswerFont(chosen);
  win->ViewLogFont->OnClick(win->ViewLogFont);
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Kind, TDialogKind::Font);
  EXPECT_EQ(env.Dialogs.Shown()[0].Font.Pitch, FIXED_PITCH) << "opens on the memos' font";
  EXPECT_EQ(win->LOGfile->Font(), chosen);
  EXPECT_EQ(win->ERRORfile->Font(), chosen);
  // A cancelled dialog changes nothing.
  env.Dialogs.Cancel(TDialogKind::Font);
  win->ViewLogFont->OnClick(win->ViewLogFont);
  EXPECT_EQ(win->LOGfile->Font(), chosen);
}

}  // namespace
