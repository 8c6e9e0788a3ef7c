// A run the shell takes over (code 56): it reads the run's map and output
// folder from the plan, and whatever stands at the plan's name (a pipe, a
// device, a file far too large) neither holds the shell nor passes for a plan.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "CompileProgressFixture.h"
#include "common/qx_MessageTarget.h"
#include "common/qx_msgcodes.h"
#include "common/qx_stages.h"
#include "platform/text/CpLiteral.h"

namespace {

namespace fs = std::filesystem;

const std::string kStars(512, '*');

class CompileTakeoverTest : public CompileProgressTest {};

TEST_F(CompileTakeoverTest, ThePlanNamesTheRunsMapAndOutputFolder) {
  prog.Write("qx_compile.tmp",
             "ExeDir=C:\\tools\r\nTargetDir=C:\\out2\r\nMapName=de_y.map\r\nHL=\r\n"
             "CSG=hlcsg.exe \"C:\\maps\\de_y\"\r\n[CSGMIDLINES]\r\n[END_CSGMIDLINES]\r\n");
  Send(QXM_RUNINPROGRESS, STAGE_CSG);
  EXPECT_EQ(env.Messages.Lines,
            (std::vector<TRecordedMessage>{
                {kStars, MSG_TEXT, false},
                {"Агент выполняет начатую ранее компиляцию карты \"C:\\maps\\de_y.map\""_cp,
                 MSG_TEXT, false},
                {"Выполняется компиляция CSG..."_cp, MSG_TEXT, false}}));
  EXPECT_EQ(win->RunMapPath, "C:\\maps\\de_y.map");
  EXPECT_EQ(win->RunTargetPath, "C:\\out2");
  EXPECT_TRUE(win->CompileRunning);
}

TEST_F(CompileTakeoverTest, WhatIsNoPlanIsReportedAndTheFieldsNameTheRun) {
  const fs::path plan = prog.Path() / "qx_compile.tmp";
  const struct {
    const char* Name;
    std::function<void()> Put;
  } cases[] = {
      {"missing", [] {}},
      {"pipe", [&] { ASSERT_EQ(mkfifo(plan.c_str(), 0600), 0); }},
      {"link to /dev/zero", [&] { fs::create_symlink("/dev/zero", plan); }},
      {"folder", [&] { fs::create_directory(plan); }},
      // One byte past the cap, though every line of it is a plan's.
      {"too large",
       [&] {
         prog.Write("qx_compile.tmp", "TargetDir=C:\\out2\r\nCSG=hlcsg.exe \"C:\\maps\\de_y\"\r\n");
         fs::resize_file(plan, 16 * 1024 * 1024 + 1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    fs::remove_all(plan);
    c.Put();
    env.Messages.Lines.clear();
    Send(QXM_RUNINPROGRESS, 0);
    EXPECT_EQ(
        env.Messages.Lines,
        (std::vector<TRecordedMessage>{
            {kStars, MSG_TEXT, false},
            {"Ошибка при загрузке файла \""_cp + ProgramDir + "qx_compile.tmp\"", MSG_ERROR, false},
            {"Агент выполняет начатую ранее компиляцию карты \""_cp + ProgramDir +
                 "maps\\de_x.map\"",
             MSG_TEXT, false}}));
    EXPECT_EQ(win->RunMapPath, ProgramDir + "maps\\de_x.map");
    EXPECT_EQ(win->RunTargetPath, ProgramDir + "out");
    EXPECT_TRUE(win->CompileRunning);
    EXPECT_FALSE(win->CompileButton->Enabled());
    // The run ends as the agent says, and the next case starts afresh.
    Send(QXM_ABORTCOMPILE, 0);
    ASSERT_FALSE(win->CompileRunning);
  }
}

}  // namespace
