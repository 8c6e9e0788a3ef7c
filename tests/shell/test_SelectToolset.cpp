// Choosing the toolset: the binding of all five pages with the settings line,
// the status bar and the information memo; a broken description replaced on
// the user's word and bound again; the toolset combo's handlers.
#include <QTimer>

#include "ShellFixture.h"
#include "common/qx_SpecSysProc.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/vcl/UserInput.h"
#include "shell/toolsets/ToolsetDescription.h"
#include "shell/windows/SetOtherKVRTwin.h"

namespace {

// The top bit of a control's Tag; Described tests only this bit, so a control counts as bound by
// the current description whenever it is set, whatever the lower bits hold.
constexpr std::uint32_t kDescribed = 0x80000000u;

// Builds the exact text of the yes/no box shown for a description file that cannot be read, with
// the file name in quotes; the broken-file tests compare the shown box with it character for
// character.
std::string BrokenQuestion(const std::string& fileName) {
  return "Ошибка формата файла конфигурирования дрована \""_cp + fileName +
         "\". Дальнейшая работа с программой будет невозможна! Создать новый корректный файл?"_cp;
}

class SelectToolsetTest : public ShellTest {
 protected:
  // Puts the built-in descriptions of all four toolsets back in place so each test starts from
  // good files, then gives the settings memo a minimal text with no DROVAN VERSION line, which is
  // why the first selection appends that line.
  SelectToolsetTest() {
    for (const char* name : {"QTOOLS", "KVRT 2.5.3-1.6", "KVRT 2.5.3-1.6.1", "KVRT 2.5.3-1.7"})
      RestoreBuiltInDescription(ToolsetDescriptionPath(std::string(name) + ".dvn"));
    win->Ini->Items().SetText("QXINI\r\n[GENERAL]\r\nMap Path=C:\\maps\\\r\n[END_GENERAL]\r\n");
  }
  // What the start-up and File/New do: the combo set, then the selection.
  void Select(const std::string& name, bool setDefaults = true) {
    win->DrovanType->SetText(name);
    win->SelectToolset(name, setDefaults, false);
  }
  template <class T = TControl>
  T* Control(const std::string& name) const {
    // A missing name or a control of another type records a failure but still returns null, so a
    // caller that dereferences the result crashes after the failure is recorded.
    auto* c = dynamic_cast<T*>(win->FindComponent(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  bool Described(const std::string& name) const {
    return (static_cast<std::uint32_t>(Control(name)->Tag()) & kDescribed) != 0;
  }
  std::string Dvn(const std::string& name) const { return prog.Read("Drovans/" + name + ".dvn"); }
  // Reads a description from the executable's resources; the broken cases damage this text, and
  // the rebuilt file must equal it byte for byte.
  static std::string BuiltInDvn(const char* resource) {
    return LoadResourceBytes("EXEFILE", resource);
  }
};

TEST_F(SelectToolsetTest, SelectionBindsAllPagesAndRecordsTheChoice) {
  // A WAD line added before the selection; the check further down shows the selection empties this
  // list.
  Control<TListBox>("_CSGWadincludeList")->Items().Add("\"C:\\wads\\a.wad\"");
  Select("KVRT 2.5.3-1.7");
  EXPECT_TRUE(env.Dialogs.Shown().empty());
  EXPECT_FALSE(QuitProgramCalled());
  const TStringList& ini = win->Ini->Items();
  EXPECT_EQ(ini.Get(ini.Count() - 1), "DROVAN VERSION=KVRT 2.5.3-1.7");  // appended
  EXPECT_EQ(win->StatusBar->Panels(5).Text(), "KVRT 2.5.3-1.7");
  // KVRT 2.5.3-1.7 stands at combo index 3, QTOOLS at 0 and KVRT 2.5.3-1.6 at 1.
  EXPECT_EQ(win->PrevToolsetIndex, 3);
  EXPECT_TRUE(ConfigModified);
  EXPECT_EQ(DescriptionFormatVer, "0.996");
  EXPECT_EQ(Control<TListBox>("_CSGWadincludeList")->Items().Count(), 0);
  ASSERT_EQ(win->DrovanInfo->Lines().Count(), 8);
  EXPECT_EQ(win->DrovanInfo->Lines()[0], "Название утилит: KVRT"_cp);
  EXPECT_EQ(win->DrovanInfo->Lines()[1], "Версия: 2.5.3-1.7"_cp);
  // One control of each page's block, and the use boxes' defaults.
  for (const char* name :
       {"_CSGThreads", "BSPmaxnodesize", "VISmaxdistance", "_NETVISPort", "RADcolourjitter"})
    EXPECT_TRUE(Described(name)) << name;
  // With setDefaults left true, the selection switches use boxes 1, 2, 3 and 5 on and box 4 off.
  for (int tool : {1, 2, 3, 5}) EXPECT_TRUE(win->UseBoxes[tool]->Checked()) << tool;
  EXPECT_FALSE(win->UseBoxes[4]->Checked());

  // Another toolset replaces the line where it stands.
  const int lines = ini.Count();
  Select("QTOOLS");
  // An unchanged line count shows that the existing DROVAN VERSION line was replaced rather than a
  // second one appended.
  EXPECT_EQ(ini.Count(), lines);
  EXPECT_EQ(ini.Values("DROVAN VERSION"), "QTOOLS");
  EXPECT_EQ(win->DrovanInfo->Lines()[0], "Название утилит: QTOOLS"_cp);
  EXPECT_EQ(win->DrovanInfo->Lines()[1], "Версия: 3.4"_cp);
  // QTOOLS does not describe this control, so rebinding clears bits left by the previous toolset
  // instead of only adding new ones.
  EXPECT_FALSE(Described("VISmaxdistance"));
  EXPECT_EQ(win->PrevToolsetIndex, 0);
}

TEST_F(SelectToolsetTest, ExecutableNamesFollowTheDescriptionOnlyWhenOptionTenIsOn) {
  struct Case {
    const char* options;
    const char* toolset;
    std::vector<std::string> names;  // CSG, BSP, RAD, VIS, NETVIS, RIPENT
  };
  // Option ten is the tenth character of GeneralOptions. "1111111110" has a 0 there, so the fields
  // keep my.exe. "000000000" has only nine characters, so option ten reads as off. "0000000001"
  // replaces each field with the name the chosen description gives.
  const Case cases[] = {
      {"0000000000",
       "KVRT 2.5.3-1.7",
       {"my.exe", "my.exe", "my.exe", "my.exe", "my.exe", "my.exe"}},
      {"1111111110", "QTOOLS", {"my.exe", "my.exe", "my.exe", "my.exe", "my.exe", "my.exe"}},
      {"000000000",
       "QTOOLS",
       {"my.exe", "my.exe", "my.exe", "my.exe", "my.exe", "my.exe"}},  // too short: off
      {"0000000001",
       "KVRT 2.5.3-1.6",
       {"hlcsg.exe", "hlbsp.exe", "hlrad.exe", "hlvis.exe", "netvis.exe", "ripent.exe"}},
      {"0000000001",
       "QTOOLS",
       {"qcsg.exe", "qbsp2.exe", "qrad.exe", "vis.exe", "netvis.exe", "ripent.exe"}},
  };
  for (const Case& c : cases) {
    GeneralOptions = c.options;
    TEdit* fields[] = {win->CSGpath, win->BSPpath,    win->RADpath,
                       win->VISpath, win->NETVISpath, win->RIPENTpath};
    // my.exe marks every field, so a kept value can be told apart from a name taken from the
    // description.
    for (TEdit* field : fields) field->SetText("my.exe");
    Select(c.toolset);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(fields[i]->Text(), c.names[i]) << c.options << " " << c.toolset << " " << i;
  }
}

struct BrokenCase {
  const char* name;
  std::string (*breakIt)(std::string);
  // When bindingBox is set, the failed binding shows its own box first, and that box needs its own
  // scripted answer before the rebuild question.
  bool bindingBox;  // the binding's own box comes first
};

// Lets gtest print a case by its name in failure messages and test names.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenDescription : public SelectToolsetTest,
                          public testing::WithParamInterface<BrokenCase> {};

// Inserts a line naming a control called nothing right after the Noskyclip line; no such control
// exists, so the binding shows the null-component box. If the anchor is absent, find returns npos
// and replace throws std::out_of_range.
std::string WithUnknownControl(std::string text) {
  const std::string at = "0CH 6=Noskyclip\r\n";
  return text.replace(text.find(at), at.size(), at + "0CH 57=nothing\r\n");
}

// Removes the BSP block's end marker, so that block never closes; erase throws std::out_of_range
// if the marker is not found.
std::string WithoutBlockEnd(std::string text) {
  const std::string at = "[END_BSP]\r\n";
  return text.erase(text.find(at), at.size());
}

// Inserts an empty line directly after the RAD block's header.
std::string WithEmptyLine(std::string text) {
  const std::string at = "[RAD]\r\n";
  return text.replace(text.find(at), at.size(), at + "\r\n");
}

TEST_P(BrokenDescription, YesWritesTheBuiltInCopyAndBindsIt) {
  const std::string broken = GetParam().breakIt(BuiltInDvn("KVRT25317DVN"));
  prog.Write("Drovans/KVRT 2.5.3-1.7.dvn", broken);
  // Scripted answers are used in the order the boxes appear: OK for the binding's box, then YES
  // for the rebuild question.
  if (GetParam().bindingBox) env.Dialogs.Answer(IDOK);
  env.Dialogs.Answer(IDYES);
  Select("KVRT 2.5.3-1.7");

  const auto& shown = env.Dialogs.Shown();
  // ASSERT rather than EXPECT, so that shown[0] and shown.back() below refer to existing entries.
  ASSERT_EQ(shown.size(), GetParam().bindingBox ? 2u : 1u);
  if (GetParam().bindingBox) {
    EXPECT_EQ(shown[0].Text, "Component pointer is null");
  }
  EXPECT_EQ(shown.back().Text, BrokenQuestion("KVRT 2.5.3-1.7.dvn"));
  EXPECT_EQ(shown.back().Caption, "KVRT SHELL Professional");
  EXPECT_EQ(shown.back().Flags, MB_YESNO | MB_ICONERROR);
  EXPECT_FALSE(QuitProgramCalled());
  // YES writes the built-in copy in place of the broken file and keeps the broken text beside it
  // under the .bak suffix.
  EXPECT_EQ(Dvn("KVRT 2.5.3-1.7"), BuiltInDvn("KVRT25317DVN"));
  EXPECT_EQ(prog.Read("Drovans/KVRT 2.5.3-1.7.dvn.bak"), broken);
  // Bound again from the new file: no page stays as the failed binding left it.
  for (const char* name :
       {"CSGNoskyclip", "_BSPmaxnodesize", "VISmaxdistance", "NETVISclient", "RADsoftlight"})
    EXPECT_TRUE(Described(name)) << name;
  // The tool-2 configuration list ends with the line the good description gives it, so it was
  // filled again from the new file rather than left as the failed binding stopped.
  EXPECT_EQ(win->ToolCfgLists[2]->Items().Get(win->ToolCfgLists[2]->Items().Count() - 1),
            "2ED 2=255| ");
  EXPECT_EQ(win->DrovanInfo->Lines()[1], "Версия: 2.5.3-1.7"_cp);
}

TEST_P(BrokenDescription, NoEndsTheProgramAndLeavesTheFile) {
  const std::string broken = GetParam().breakIt(BuiltInDvn("KVRT25317DVN"));
  prog.Write("Drovans/KVRT 2.5.3-1.7.dvn", broken);
  if (GetParam().bindingBox) env.Dialogs.Answer(IDOK);
  env.Dialogs.Answer(IDNO);
  Select("KVRT 2.5.3-1.7");
  // NO quits, leaves the broken file as it was and writes no backup.
  EXPECT_TRUE(QuitProgramCalled());
  EXPECT_EQ(Dvn("KVRT 2.5.3-1.7"), broken);
  EXPECT_FALSE(std::filesystem::exists(prog.Path() / "Drovans/KVRT 2.5.3-1.7.dvn.bak"));
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenDescription,
                         testing::Values(BrokenCase{"UnknownControl", WithUnknownControl, true},
                                         BrokenCase{"BlockWithoutEnd", WithoutBlockEnd, false},
                                         BrokenCase{"EmptyLine", WithEmptyLine, false}),
                         [](const testing::TestParamInfo<BrokenCase>& info) {
                           // Each test name takes its case's name as a suffix.
                           return std::string(info.param.name);
                         });

TEST_F(SelectToolsetTest, BuiltInCopyThatFailsTooEndsTheProgramWithoutAskingAgain) {
  // No group box of the CSG sheet carries page 5 any more: no file can bind.
  Control("CSGbrushes")->SetTag(0);
  // YES to the rebuild question, then OK to the closing message; once the built-in copy fails too,
  // the question is not asked a second time, which is why exactly two boxes are shown.
  env.Dialogs.Answer(IDYES);
  env.Dialogs.Answer(IDOK);
  Select("KVRT 2.5.3-1.7");
  const auto& shown = env.Dialogs.Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Text, BrokenQuestion("KVRT 2.5.3-1.7.dvn"));
  EXPECT_EQ(shown[1].Text,
            "Ошибка формата файла конфигурирования дрована \"KVRT 2.5.3-1.7.dvn\". "
            "Дальнейшая работа с программой будет невозможна!"_cp);
  // Only the error-icon bit is checked; the box may carry other flags.
  EXPECT_EQ(shown[1].Flags & MB_ICONERROR, MB_ICONERROR);
  EXPECT_TRUE(QuitProgramCalled());
}

TEST_F(SelectToolsetTest, MissingDescriptionIsRestoredAndBoundAfterYes) {
  // Removing the whole Drovans folder leaves the selected description missing; one YES is enough
  // to restore it and bind it.
  std::filesystem::remove_all(prog.Path() / "Drovans");
  env.Dialogs.Answer(IDYES);
  Select("KVRT 2.5.3-1.6.1");
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(Dvn("KVRT 2.5.3-1.6.1"), BuiltInDvn("KVRT253161DVN"));
  EXPECT_TRUE(Described("_CSGThreads"));
  // The built-in 1.6.1 description carries a longer version text than the plain toolset name.
  EXPECT_EQ(win->DrovanInfo->Lines()[1], "Версия: 2.5.3-1.6.1 Custom build"_cp);
}

class ToolsetComboTest : public SelectToolsetTest {
 protected:
  // Each combo test starts with KVRT 2.5.3-1.7 bound and ConfigModified cleared, so the tests see
  // only what the combo itself changes.
  ToolsetComboTest() {
    Select("KVRT 2.5.3-1.7");
    ConfigModified = false;
  }
};

TEST_F(ToolsetComboTest, ChoosingAnOlderToolsetKeepsTheUsersValuesAndAsksNothing) {
  auto* threads = Control<TCheckBox>("CSGThreads");
  auto* threadCount = Control<TSpinEdit>("_CSGThreads");
  auto* autodetect = Control<TCheckBox>("CSGwadautodetect");
  // Values the user set before switching toolsets.
  threads->SetChecked(true);
  threadCount->SetValue(5);
  autodetect->SetChecked(true);

  TUserInput::Select(win->DrovanType, 1);  // "KVRT 2.5.3-1.6"
  EXPECT_TRUE(env.Dialogs.Shown().empty());
  EXPECT_EQ(win->PrevToolsetIndex, 1);
  EXPECT_EQ(win->Ini->Items().Values("DROVAN VERSION"), "KVRT 2.5.3-1.6");
  EXPECT_TRUE(ConfigModified);
  // Controls that both toolsets describe keep the user's values; CSGwadautodetect, which 1.6 does
  // not describe, ends up disabled and unchecked.
  EXPECT_TRUE(threads->Checked());
  EXPECT_EQ(threadCount->Value(), 5);
  EXPECT_FALSE(Described("CSGwadautodetect"));
  EXPECT_FALSE(autodetect->Enabled());
  EXPECT_FALSE(autodetect->Checked());
}

TEST_F(ToolsetComboTest, TheLoadedItemAndOtherLoadNothing) {
  // Without its file any load would ask: no box means no load.
  std::filesystem::remove(prog.Path() / "Drovans/KVRT 2.5.3-1.7.dvn");
  // Index 3 is the toolset already loaded.
  TUserInput::Select(win->DrovanType, 3);
  EXPECT_TRUE(env.Dialogs.Shown().empty());
  EXPECT_FALSE(ConfigModified);

  // "Другая" only explains how to use another toolset.
  TSetOtherKVRTwin explanation;
  bool explained = false;
  explanation.OnShow = [&](TComponent*) {
    // BitBtn1 closes the explanation; the editor stays hidden, as checked below.
    explained = true;
    QTimer::singleShot(0, [&] { TUserInput::Click(explanation.BitBtn1); });
  };
  TUserInput::Select(win->DrovanType, 4);
  EXPECT_TRUE(explained);
  EXPECT_TRUE(env.Dialogs.Shown().empty());
  EXPECT_FALSE(batWin->Visible());
  // Its OK opens the batch-template editor; still nothing is loaded.
  explanation.OnShow = [&](TComponent*) {
    QTimer::singleShot(0, [&] { TUserInput::Click(explanation.BitBtn2); });
  };
  bool edited = false;
  const TNotifyEvent editorShow = batWin->OnShow;
  batWin->OnShow = [&](TComponent* s) {
    if (editorShow) editorShow(s);
    edited = true;
    // Cancelling the editor lets the combo handler return.
    QTimer::singleShot(0, [&] { batWin->SetModalResult(mrCancel); });
  };
  TUserInput::Select(win->DrovanType, 4);
  EXPECT_TRUE(edited);
  EXPECT_TRUE(env.Dialogs.Shown().empty());
  // After the editor closes, the combo returns to the loaded item and no state changes.
  EXPECT_EQ(win->DrovanType->ItemIndex(), 3);
  EXPECT_EQ(win->PrevToolsetIndex, 3);
  EXPECT_EQ(win->StatusBar->Panels(5).Text(), "KVRT 2.5.3-1.7");
  EXPECT_EQ(win->Ini->Items().Values("DROVAN VERSION"), "KVRT 2.5.3-1.7");
  EXPECT_FALSE(ConfigModified);
}

TEST_F(ToolsetComboTest, ClosingTheListRunsTheFiveUseBoxHandlersInOrder) {
  std::vector<TComponent*> senders;
  for (int tool = 1; tool <= 5; ++tool)
    win->UseBoxes[tool]->OnClick = [&](TComponent* sender) { senders.push_back(sender); };
  win->Show();
  TUserInput::DropDownAndClose(win->DrovanType);
  EXPECT_EQ(senders, (std::vector<TComponent*>{win->UseBoxes[1], win->UseBoxes[2], win->UseBoxes[3],
                                               win->UseBoxes[4], win->UseBoxes[5]}));
}

TEST_F(ToolsetComboTest, ClosingTheListBringsEachPageBackToItsUseBox) {
  // Use box 3 stays checked and box 2 is unchecked, while the pages are set the other way round.
  win->UseBoxes[2]->SetChecked(false);
  // The pages greyed and enabled behind their use boxes' backs.
  win->SetPageEnabled(win->Pages[3], false);
  win->SetPageEnabled(win->Pages[2], true);
  ASSERT_FALSE(Control("VISmaxdistance")->Enabled());
  ASSERT_TRUE(Control("BSPnofill")->Enabled());
  win->DrovanTypeCloseUp(win->DrovanType);
  // On close-up, each page follows its use box again: the VIS page is enabled and the BSP page is
  // disabled.
  EXPECT_TRUE(Control("VISmaxdistance")->Enabled());
  EXPECT_FALSE(Control("BSPnofill")->Enabled());
}

}  // namespace
