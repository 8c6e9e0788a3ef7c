// What another program (the agent, or anyone of the same user) and the
// user's drops can still do while a run is under way or a modal window of
// the shell is open: the agent's commands go off with the first window and
// come back with the last; a start, a preset choice or an open request is
// refused with one line however often it comes; dropped files leave a
// run's map, tools and configuration alone.
#include <QTimer>
#include <algorithm>
#include <functional>

#include "CompileProgressFixture.h"
#include "common/qx_Dialogs.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/UserInput.h"
#include "shell/batchimport/BatImportWindows.h"
#include "shell/toolsets/ToolsetDescription.h"
#include "shell/windows/SelBatLinesWin.h"
#include "shell/windows/SelMapnameWin.h"

namespace {

using TReceived = std::vector<std::pair<std::int64_t, std::int64_t>>;

const std::string kStartBehind = "Открыто диалоговое окно: запуск компиляции отклонён."_cp;
const std::string kPresetBehind = "Открыто диалоговое окно: выбор настройки отклонён."_cp;
const std::string kOpenBehind =
    "Открыто диалоговое окно: открытие файла конфигурации отклонено."_cp;
const std::string kStartInRun = "Компиляция уже выполняется: повторный запуск отклонён."_cp;
const std::string kPresetInRun = "Компиляция уже выполняется: выбор настройки отклонён."_cp;
const std::string kOpenInRun =
    "Компиляция уже выполняется: открытие файла конфигурации отклонено."_cp;

class OutsideRequestsTest : public CompileProgressTest {
 protected:
  OutsideRequestsTest() {
    // The toolset as a preset names it, the fields as the run's fixture has them.
    RestoreBuiltInDescription(ToolsetDescriptionPath("KVRT 2.5.3-1.7.dvn"));
    win->DrovanType->SetText("KVRT 2.5.3-1.7");
    win->SelectToolset("KVRT 2.5.3-1.7", true, false);
    win->DrovanPath->SetText(ProgramDir + "tools");
    win->FBSPpath->SetText(ProgramDir + "out");
    // A full preset of another map: what code 51 would put on screen.
    win->Ini->Items().Add("[FULL_PST]");
    win->Ini->Items().Add("[END_FULL_PST]");
    std::filesystem::create_directories(prog.Path() / "Presets" / "Full");
    win->FMAPpath->SetText(ProgramDir + "maps\\other.map");
    EXPECT_TRUE(win->SaveFullPreset("Other", ProgramDir + "Presets\\Full", "", true));
    win->FMAPpath->SetText(ProgramDir + "maps\\de_x.map");
    ConfigModified = false;
    Application->EnsureForm(SelMapnameWin);
    Application->EnsureForm(SelBatLinesWin);
    Application->ProcessMessages();
    received.clear();
    StartupCompleted = true;
  }
  int Count(const std::string& text) const {
    return static_cast<int>(
        std::count_if(env.Messages.Lines.begin(), env.Messages.Lines.end(),
                      [&](const TRecordedMessage& m) { return m.Text == text; }));
  }
  // The codes 2, 51 (the preset of another map) and 52, each twice.
  void EveryRequestTwice() {
    for (int i = 0; i < 2; ++i) {
      Send(QXM_STARTCOMPILE, 0);
      Send(QXM_SELECTPRESET, 0);
      Send(QXM_OPENCONFIG, 0);
    }
  }
  // The batch import's map-name window, with act run while it is open
  // (shown and activated); it is closed with OK afterwards.
  void MapNameWindowOpen(const std::function<void()>& act) {
    SelMapnameWin->OnShow = [act](TComponent*) {
      QTimer::singleShot(0, [act] {
        QTimer::singleShot(0, [act] {
          act();
          SelMapnameWin->SetModalResult(mrOk);
        });
      });
    };
    TBatImportWindows().ChooseMapPath("VIS", "C:\\maps\\a", "C:\\maps\\b");
    SelMapnameWin->OnShow = nullptr;
  }
  TReceived Received() {
    Application->ProcessMessages();
    return received;
  }
};

TEST_F(OutsideRequestsTest, EveryModalWindowHoldsTheAgentsCommandsUntilTheLastCloses) {
  struct TCase {
    const char* What;
    std::function<void()> Show;
  };
  const TCase cases[] = {
      {"box",
       [this] {
         env.Dialogs.Answer(IDOK);
         ErrorBox("x");
       }},
      {"the shared open dialog of a browse button",
       [this] {
         env.Dialogs.Cancel(TDialogKind::Open);
         win->BrowseFMAPClick(win->BrowseFMAP);
       }},
      {"the folder browser",
       [this] {
         env.Dialogs.Cancel(TDialogKind::Folder);
         win->BrowseFBSPClick(win->BrowseFBSP);
       }},
      {"the import's map-name window", [this] { MapNameWindowOpen([] {}); }},
      {"the import's line-choice window",
       [] {
         SelBatLinesWin->OnShow = [](TComponent*) {
           QTimer::singleShot(0, [] { SelBatLinesWin->SetModalResult(mrCancel); });
         };
         TBatLineList lines;
         TBatImportWindows().ChooseLaunchLines(lines);
         SelBatLinesWin->OnShow = nullptr;
       }},
      // Nested windows must not bring the commands back before the outer closes.
      {"a box over the map-name window",
       [this] {
         MapNameWindowOpen([this] {
           env.Dialogs.Answer(IDOK);
           ErrorBox("x");
           EXPECT_EQ(received, (TReceived{{QXM_DISABLEAGENT, 0}}));
         });
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    received.clear();
    c.Show();
    EXPECT_EQ(Received(), (TReceived{{QXM_DISABLEAGENT, 0}, {QXM_ENABLEAGENT, 0}}));
  }
}

TEST_F(OutsideRequestsTest, BeforeTheStartUpHasEndedNothingRunsOrChanges) {
  StartupCompleted = false;
  EveryRequestTwice();
  EXPECT_FALSE(win->CompileRunning);
  EXPECT_FALSE(std::filesystem::exists(prog.Path() / "qx_compile.tmp"));
  EXPECT_EQ(win->FMAPpath->Text(), ProgramDir + "maps\\de_x.map");
  EXPECT_TRUE(env.Dialogs.Shown().empty());
  EXPECT_TRUE(env.Messages.Lines.empty());
}

TEST_F(OutsideRequestsTest, RequestsBehindAWindowAreRefusedInOneLineEachAndNothingRuns) {
  MapNameWindowOpen([this] {
    EveryRequestTwice();
    win->TrayCompileClick(win->TrayCompile);
  });
  EXPECT_EQ(Count(kStartBehind), 1);
  EXPECT_EQ(Count(kPresetBehind), 1);
  EXPECT_EQ(Count(kOpenBehind), 1);
  EXPECT_EQ(env.Messages.Lines.size(), 3u);
  EXPECT_FALSE(win->CompileRunning);
  EXPECT_FALSE(std::filesystem::exists(prog.Path() / "qx_compile.tmp"));
  EXPECT_EQ(win->FMAPpath->Text(), ProgramDir + "maps\\de_x.map");
  EXPECT_EQ(Received(), (TReceived{{QXM_DISABLEAGENT, 0}, {QXM_ENABLEAGENT, 0}}));

  // The next window says it again, once.
  MapNameWindowOpen([this] { EveryRequestTwice(); });
  EXPECT_EQ(Count(kStartBehind), 2);
  EXPECT_EQ(env.Messages.Lines.size(), 6u);

  // With no window open the preset is chosen.
  Send(QXM_SELECTPRESET, 0);
  EXPECT_EQ(win->FMAPpath->Text(), ProgramDir + "maps\\other.map");
}

TEST_F(OutsideRequestsTest, DuringARunStartsPresetsAndOpensAreRefusedOnceAndTheRunKeepsItsMap) {
  Start();
  for (int i = 0; i < 10000; ++i) Send(QXM_STARTCOMPILE, 0);
  EveryRequestTwice();
  EXPECT_EQ(Count(kStartInRun), 1);
  EXPECT_EQ(Count(kPresetInRun), 1);
  EXPECT_EQ(Count(kOpenInRun), 1);
  EXPECT_EQ(env.Messages.Lines.size(), 3u);
  EXPECT_EQ(win->FMAPpath->Text(), ProgramDir + "maps\\de_x.map");
  EXPECT_TRUE(win->CompileRunning);
  // The shell's own second start shares the line.
  win->StartCompile(false);
  EXPECT_EQ(Count(kStartInRun), 1);

  // A box during a run leaves the agent's commands off, as the run does.
  Application->ProcessMessages();
  received.clear();
  env.Dialogs.Answer(IDOK);
  ErrorBox("x");
  EXPECT_TRUE(Received().empty());

  // The next run says it again, once.
  Send(QXM_ABORTCOMPILE, 0);
  Start();
  EveryRequestTwice();
  EXPECT_EQ(Count(kStartInRun), 1);
  EXPECT_EQ(Count(kPresetInRun), 1);
  EXPECT_EQ(Count(kOpenInRun), 1);
  Send(QXM_ABORTCOMPILE, 0);

  // After the run the preset is chosen.
  env.Messages.Lines.clear();
  Send(QXM_SELECTPRESET, 0);
  EXPECT_EQ(win->FMAPpath->Text(), ProgramDir + "maps\\other.map");
  EXPECT_EQ(Count(kPresetInRun), 0);
}

TEST_F(OutsideRequestsTest, FilesDroppedDuringARunAreRefusedAndAfterItTakeEffect) {
  prog.Write("other.qxp", prog.Read("Presets/Full/" + win->GetPresetFileName("FULL_PST", "Other")));
  const std::vector<std::string> dropped = {prog.Native("maps/new.map"), "/elsewhere/hlvis.exe",
                                            "/game/hl.exe", prog.Native("other.qxp")};
  const std::string tools = win->DrovanPath->Text(), game = win->HLEXEpath->Text();
  const std::string current = CurrentPresetName;
  Start();
  TUserInput::DropFiles(win, dropped);
  TUserInput::DropFiles(win, {dropped[0], "/docs/notes.txt"});
  ASSERT_EQ(env.Messages.Lines.size(), 5u);
  const std::string refused[] = {ProgramDir + "maps\\new.map", "Z:\\elsewhere\\hlvis.exe",
                                 "Z:\\game\\hl.exe", ProgramDir + "other.qxp"};
  for (std::size_t i = 0; i < std::size(refused); ++i)
    EXPECT_EQ(env.Messages.Lines[i].Text, "(Перетаскивание файла \""_cp + refused[i] +
                                              "\") Компиляция уже выполняется: файл не принят."_cp);
  EXPECT_EQ(env.Messages.Lines[0].Kind, MSG_WARNING);
  // A file that changes nothing is reported as ever.
  EXPECT_NE(env.Messages.Lines[4].Text.find("неизвестного формата"_cp), std::string::npos);
  EXPECT_EQ(win->FMAPpath->Text(), ProgramDir + "maps\\de_x.map");
  EXPECT_EQ(win->DrovanPath->Text(), tools);
  EXPECT_EQ(win->VISpath->Text(), "hlvis.exe");
  EXPECT_EQ(win->HLEXEpath->Text(), game);
  EXPECT_EQ(CurrentPresetName, current);

  Send(QXM_ABORTCOMPILE, 0);
  env.Messages.Lines.clear();
  TUserInput::DropFiles(win, {dropped[0], dropped[1], dropped[2]});
  EXPECT_TRUE(env.Messages.Lines.empty());
  EXPECT_EQ(win->FMAPpath->Text(), ProgramDir + "maps\\new.map");
  EXPECT_EQ(win->DrovanPath->Text(), "Z:\\elsewhere");
  EXPECT_EQ(win->HLEXEpath->Text(), "Z:\\game\\hl.exe");
}

}  // namespace
