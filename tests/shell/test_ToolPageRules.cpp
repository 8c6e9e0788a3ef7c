// The rules that keep the tool sheets consistent while the user works.
#include <QApplication>

#include "ToolPagesFixture.h"
#include "common/qx_stages.h"
#include "platform/vcl/UserInput.h"
#include "shell/toolpages/OptionOwner.h"

namespace {

class ToolPageRules : public ToolPagesTest {
 protected:
  // Every test starts from a binding of KVRT 2.5.3-1.7 with defaults.
  ToolPageRules() { BindBuiltIn("KVRT 2.5.3-1.7"); }
  // A click of the user's: the box takes the focus first, as under the
  // mouse.
  void UserClick(TCheckBox* box) {
    // Shown without the start-up that the first activation runs.
    win->OnActivate = nullptr;
    win->OnShow = nullptr;
    win->Show();
    // The events are processed so the window is really shown before the focus is set, and again so
    // the focus has arrived before the click. The VIS/NETVIS rule depends on that focus.
    QApplication::processEvents();
    box->SetFocus();
    QApplication::processEvents();
    TUserInput::Click(box);
  }
};

// Unchecking the use box disables the whole sheet. Checking it again enables only controls whose
// active bit is set, so _CSGThreads returns under its checked box while _CSGTexdata and
// _CSGHullfile stay off.
TEST_F(ToolPageRules, UseBoxByHandDisablesTheSheetAndBringsBackOnlyActiveControls) {
  Box("CSGThreads")->SetChecked(true);
  win->UseBoxes[1]->SetChecked(false);
  for (const char* name :
       {"CSGEstimate", "CSGThreads", "_CSGThreads", "_CSGTexdata", "CSGPriority", "_CSGHullfile"})
    EXPECT_FALSE(Enabled(name)) << name;
  win->UseBoxes[1]->SetChecked(true);
  EXPECT_TRUE(Enabled("CSGEstimate"));
  EXPECT_TRUE(Enabled("CSGPriority"));
  EXPECT_TRUE(Enabled("_CSGThreads"));
  EXPECT_FALSE(Enabled("_CSGTexdata"));
  EXPECT_FALSE(Enabled("_CSGHullfile"));
  // Undescribed controls and the preset combo are never touched.
  EXPECT_FALSE(Enabled("CSGdraw"));
  // The use box leaves the preset combo and undescribed controls as they were.
  EXPECT_TRUE(win->ToolPresetBoxes[1]->Enabled());
}

struct UseCase {
  const char* name;
  int tool;
  bool followsWhileInstalling;  // the sheet follows while PagesInstalled is false
};

void PrintTo(const UseCase& c, std::ostream* os) { *os << c.name; }

class UseBoxWhileInstalling : public ToolPageRules, public testing::WithParamInterface<UseCase> {};

// While PagesInstalled is false, the BSP, VIS and NETVIS sheets still follow their use box, but
// CSG and RAD keep their enabled state.
TEST_P(UseBoxWhileInstalling, OnlyBspVisAndNetvisFollow) {
  const UseCase& c = GetParam();
  win->UseBoxes[c.tool]->SetChecked(true);
  // The estimate box is the compiler name plus "Estimate", except on RAD, whose box is spelled in
  // lower case.
  const std::string estimate =
      std::string(CompilerNames[c.tool]) + (c.tool == 5 ? "estimate" : "Estimate");
  EXPECT_TRUE(Enabled(estimate));
  PagesInstalled = false;
  win->UseBoxes[c.tool]->SetChecked(false);
  // The flag is restored before the check, so later tests run with it true; the enabled state was
  // already decided.
  PagesInstalled = true;
  EXPECT_EQ(Enabled(estimate), !c.followsWhileInstalling);
}

INSTANTIATE_TEST_SUITE_P(Cases, UseBoxWhileInstalling,
                         testing::Values(UseCase{"CSG", 1, false}, UseCase{"BSP", 2, true},
                                         UseCase{"VIS", 3, true}, UseCase{"NETVIS", 4, true},
                                         UseCase{"RAD", 5, false}),
                         [](const testing::TestParamInfo<UseCase>& info) {
                           return std::string(info.param.name);
                         });

// Checking by code, as a preset does, leaves both boxes checked. Only a user's click on a focused
// box unchecks the other one and disables its sheet.
TEST_F(ToolPageRules, VisAndNetvisExcludeEachOtherOnlyByTheUsersClick) {
  ASSERT_TRUE(win->UseBoxes[3]->Checked());
  // A preset checks both: nothing else changes.
  win->UseBoxes[4]->SetChecked(true);
  EXPECT_TRUE(win->UseBoxes[3]->Checked());
  EXPECT_TRUE(Enabled("NETVISEstimate"));
  // NETVIS is unchecked first, so the click checks it.
  win->UseBoxes[4]->SetChecked(false);
  UserClick(win->UseBoxes[4]);
  ASSERT_TRUE(win->UseBoxes[4]->Focused());
  EXPECT_TRUE(win->UseBoxes[4]->Checked());
  EXPECT_FALSE(win->UseBoxes[3]->Checked());
  EXPECT_FALSE(Enabled("VISEstimate"));
  EXPECT_TRUE(Enabled("NETVISEstimate"));
  UserClick(win->UseBoxes[3]);
  EXPECT_TRUE(win->UseBoxes[3]->Checked());
  EXPECT_FALSE(win->UseBoxes[4]->Checked());
  EXPECT_FALSE(Enabled("NETVISEstimate"));
}

struct DependentCase {
  const char* box;
  std::vector<const char*> follow;     // bit 30 and Enabled follow the box
  std::vector<const char*> untouched;  // bit 30 and Enabled stay as they were
};

void PrintTo(const DependentCase& c, std::ostream* os) { *os << c.box; }

class OptionDependents : public ToolPageRules, public testing::WithParamInterface<DependentCase> {};

// The untouched controls are marked active first. The box then goes on, off and on: every change
// must mark the configuration modified, move the follow list with it, and leave the neighbours
// active and enabled.
TEST_P(OptionDependents, FollowTheirBox) {
  const DependentCase& c = GetParam();
  for (const char* name : c.untouched) SetTagBit(C(name), TagActive, true);
  for (bool on : {true, false, true}) {
    SCOPED_TRACE(on);
    // The flag is cleared before each change, so each toggle has to set it again on its own.
    ConfigModified = false;
    Box(c.box)->SetChecked(on);
    EXPECT_TRUE(ConfigModified);
    for (const char* name : c.follow) {
      EXPECT_EQ(Active(name), on) << name;
      EXPECT_EQ(Enabled(name), on) << name;
    }
    for (const char* name : c.untouched) {
      EXPECT_TRUE(Active(name)) << name;
      EXPECT_TRUE(Enabled(name)) << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionDependents,
    testing::Values(DependentCase{"CSGHullfile", {"_CSGHullfile", "_CSGHullfilebr"}, {}},
                    DependentCase{"CSGThreads", {"_CSGThreads"}, {"CSGTexdata"}},
                    DependentCase{"CSGWadinclude",
                                  {"_CSGWadincludeList", "_CSGWadincludeADD", "_CSGWadincludeDEL"},
                                  {}},
                    DependentCase{"CSGwadconfig",
                                  {"CSGwadconfigpreset", "CSGwadconfigADD",
                                   "CSGwadconfigOPENWADCFG", "CSGwadconfigSAVEWADCFG"},
                                  {}},
                    DependentCase{"RADfade", {"_RADfade"}, {"RAD_fade"}},
                    DependentCase{"RADfalloff", {"_RADfalloff"}, {"RAD_falloff"}},
                    DependentCase{"RADscale", {"_RADscale"}, {"RADdscale"}},
                    DependentCase{"RADdscale", {"_RADdscale"}, {"RADscale"}},
                    DependentCase{"RAD_fade", {"_RAD_fade"}, {"RADfade"}},
                    DependentCase{"RAD_falloff", {"_RAD_falloff"}, {"RADfalloff"}},
                    DependentCase{"RADlights", {"_RADlights", "RADlightsbrowse"}, {}}),
    [](const testing::TestParamInfo<DependentCase>& info) { return std::string(info.param.box); });

TEST_F(ToolPageRules, CheckBoxBehindABoxKeepsItsOwnSwitch) {
  // Unchecking RADfade must not touch RAD_fade or the value that belongs to RAD_fade.
  Box("RAD_fade")->SetChecked(true);
  Box("RADfade")->SetChecked(true);
  Box("RADfade")->SetChecked(false);
  EXPECT_TRUE(Checked("RAD_fade"));
  EXPECT_TRUE(Active("RAD_fade"));
  EXPECT_TRUE(Enabled("RAD_fade"));
  // _RAD_fade belongs to RAD_fade only.
  EXPECT_TRUE(Active("_RAD_fade") && Enabled("_RAD_fade"));
}

TEST_F(ToolPageRules, AValueKeepsItsOwnBoxsStateWhateverItsNeighbourDoes) {
  // Boxes named one letter apart: each value follows its own box only.
  const std::pair<const char*, const char*> neighbours[] = {
      {"RADscale", "RADdscale"}, {"RADdscale", "RADscale"},     {"RADfade", "RAD_fade"},
      {"RAD_fade", "RADfade"},   {"RADfalloff", "RAD_falloff"}, {"RAD_falloff", "RADfalloff"}};
  // For each pair, the neighbour going on and off, or the own box going off, moves only its own
  // value. Both boxes end unchecked, so the next pair starts clean.
  for (const auto& [own, other] : neighbours) {
    SCOPED_TRACE(own);
    const std::string value = std::string("_") + own;
    const std::string otherValue = std::string("_") + other;
    Box(own)->SetChecked(true);
    Box(other)->SetChecked(true);
    Box(other)->SetChecked(false);
    EXPECT_TRUE(Active(value) && Enabled(value));
    EXPECT_FALSE(Active(otherValue) || Enabled(otherValue));
    Box(other)->SetChecked(true);
    Box(own)->SetChecked(false);
    EXPECT_FALSE(Active(value) || Enabled(value));
    EXPECT_TRUE(Active(otherValue) && Enabled(otherValue));
    Box(other)->SetChecked(false);
  }
}

// A name belongs to a box when, after at most one leading '_', it starts with the box's name, in
// any letter case as "_dev"/"Dev" shows. A shorter name, a second underscore or an empty box name
// never belongs.
TEST(OptionOwner, AControlBelongsToTheBoxItsNameBeginsWith) {
  struct {
    const char* Control;
    const char* Box;
    bool Belongs;
  } const cases[] = {
      {"_RADscale", "RADscale", true},
      {"_RADscale", "RADdscale", false},
      {"_RADdscale", "RADscale", false},
      {"_RAD_fade", "RADfade", false},
      {"_RADfade", "RAD_fade", false},
      {"_CSGHullfilebr", "CSGHullfile", true},
      {"CSGwadconfigADD", "CSGwadconfig", true},
      {"CSGwadconfigADD", "CSGwadcfgfile", false},
      {"_dev", "Dev", true},
      {"_RADthreads", "RADthreads", true},
      {"RADlightsbrowse", "RADlights", true},
      {"__RADscale", "RADscale", false},
      {"_RAD", "RADscale", false},
      {"_RADscale", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NameBelongsToBox(c.Control, c.Box), c.Belongs) << c.Control << " / " << c.Box;
}

TEST_F(ToolPageRules, WadGroupEditorNeedsItsBoxAndAChosenGroup) {
  // The rule alone, without the read of wad.cfg that chooses a group.
  Box("CSGwadconfig")->OnClick = [this](TComponent* s) { win->UpdateOptionDependents(s); };
  Box("CSGwadconfig")->SetChecked(true);
  // With no group chosen, the edit and WADS buttons stay disabled under a checked box.
  EXPECT_FALSE(Enabled("CSGwadconfigEDIT"));
  EXPECT_FALSE(Enabled("CSGwadconfigWADS"));
  // A group chosen: its buttons are active, and follow the box from then on.
  for (const char* name : {"CSGwadconfigEDIT", "CSGwadconfigWADS"})
    SetTagBit(C(name), TagActive, true);
  // Unchecking clears their active bits, so checking again leaves them inactive until a group is
  // chosen anew.
  Box("CSGwadconfig")->SetChecked(false);
  Box("CSGwadconfig")->SetChecked(true);
  EXPECT_FALSE(Active("CSGwadconfigEDIT"));
  EXPECT_FALSE(Enabled("CSGwadconfigEDIT"));
  SetTagBit(C("CSGwadconfigEDIT"), TagActive, true);
  Box("CSGwadconfig")->SetChecked(false);
  EXPECT_FALSE(Active("CSGwadconfigEDIT"));
  SetTagBit(C("CSGwadconfigEDIT"), TagActive, true);
  win->UpdateOptionDependents(Box("CSGwadconfig"));
  EXPECT_FALSE(Active("CSGwadconfigEDIT"));
  Box("CSGwadconfig")->SetChecked(true);
  SetTagBit(C("CSGwadconfigEDIT"), TagActive, true);
  // The buttons come on only when the box is checked and their own active bit is set at the moment
  // the rule runs.
  win->UpdateOptionDependents(Box("CSGwadconfig"));
  EXPECT_TRUE(Active("CSGwadconfigEDIT"));
  EXPECT_TRUE(Enabled("CSGwadconfigEDIT"));
}

// A box changed by code on a disabled sheet marks its dependents active but leaves them disabled.
// Checking the use box brings them back.
TEST_F(ToolPageRules, DisabledBoxChangedByCodeDisablesItsDependents) {
  win->UseBoxes[1]->SetChecked(false);
  Box("CSGHullfile")->SetChecked(true);
  EXPECT_TRUE(Active("_CSGHullfile"));
  EXPECT_FALSE(Enabled("_CSGHullfile"));
  EXPECT_FALSE(Enabled("_CSGHullfilebr"));
  win->UseBoxes[1]->SetChecked(true);
  EXPECT_TRUE(Enabled("_CSGHullfile"));
  EXPECT_TRUE(Enabled("_CSGHullfilebr"));
}

// Checking the server box unchecks the client box and disables its address edit, and the client
// box does the same in return.
TEST_F(ToolPageRules, NetvisServerAndClientExcludeEachOther) {
  win->UseBoxes[4]->SetChecked(true);
  Box("NETVISclient")->SetChecked(true);
  EXPECT_TRUE(Enabled("_NETVISclient"));
  Box("NETVISserver")->SetChecked(true);
  EXPECT_FALSE(Checked("NETVISclient"));
  EXPECT_FALSE(Enabled("_NETVISclient"));
  Box("NETVISclient")->SetChecked(true);
  EXPECT_FALSE(Checked("NETVISserver"));
  EXPECT_TRUE(Checked("NETVISclient"));
}

// The general threads box checks every tool's threads box and marks its value active. The spin
// value is copied to all five tools.
TEST_F(ToolPageRules, GeneralThreadsSwitchesEveryTool) {
  win->Threads->SetChecked(true);
  EXPECT_TRUE(win->_Threads->Enabled());
  for (const char* name : {"CSGThreads", "BSPThreads", "VISThreads", "NETVISThreads", "RADthreads"})
    EXPECT_TRUE(Checked(name)) << name;
  for (const char* name :
       {"_CSGThreads", "_BSPThreads", "_VISThreads", "_NETVISThreads", "_RADthreads"})
    EXPECT_TRUE(Active(name)) << name;
  // The NETVIS sheet is off: its box is disabled, so is its value.
  EXPECT_TRUE(Enabled("_CSGThreads"));
  // The value is active, yet it stays disabled, because the NETVIS sheet is disabled.
  EXPECT_FALSE(Enabled("_NETVISThreads"));
  win->_Threads->SetValue(3);
  for (const char* name :
       {"_CSGThreads", "_BSPThreads", "_VISThreads", "_NETVISThreads", "_RADthreads"})
    EXPECT_EQ(Spin(name)->Value(), 3) << name;
  // Unchecking the general box unchecks the tools' boxes and disables their values again.
  win->Threads->SetChecked(false);
  EXPECT_FALSE(win->_Threads->Enabled());
  EXPECT_FALSE(Checked("RADthreads"));
  EXPECT_FALSE(Enabled("_RADthreads"));
}

TEST_F(ToolPageRules, GeneralCombosSetEveryTool) {
  win->Dev->SetChecked(true);
  win->Priority->SetChecked(true);
  EXPECT_TRUE(win->_dev->Enabled());
  EXPECT_TRUE(win->_Priority->Enabled());
  ConfigModified = false;
  // A user's choice in the general combos is copied to all five tools and marks the configuration
  // modified.
  TUserInput::Select(win->_dev, 4);
  for (const char* name : {"_CSGDev", "_BSPDev", "_VISDev", "_NETVISDev", "_RADDev"})
    EXPECT_EQ(Combo(name)->ItemIndex(), 4) << name;
  TUserInput::Select(win->_Priority, 2);
  for (const char* name :
       {"CSGPriority", "BSPPriority", "VISPriority", "NETVISPriority", "RADPriority"})
    EXPECT_EQ(Combo(name)->ItemIndex(), 2) << name;
  EXPECT_TRUE(ConfigModified);
}

TEST_F(ToolPageRules, ResetGeneralPageUnchecksEverythingAndItsCounterparts) {
  for (TCheckBox* box : {win->Estimate, win->Nolog, win->Chart, win->Verbose, win->Noinfo, win->Dev,
                         win->Threads, win->Texdata, win->Priority})
    box->SetChecked(true);
  win->_Priority->SetItemIndex(2);
  win->AfterCompile->SetItemIndex(3);
  // The reset unchecks the general boxes and their counterparts on the tool sheets. It also
  // disables the priority combo and sets it and AfterCompile back to item 0.
  win->ResetGeneralPage();
  for (TCheckBox* box : {win->Estimate, win->Nolog, win->Chart, win->Verbose, win->Noinfo, win->Dev,
                         win->Threads, win->Texdata, win->Priority})
    EXPECT_FALSE(box->Checked()) << box->Name();
  for (const char* name : {"CSGEstimate", "BSPNolog", "VISChart", "NETVISVerbose", "RADnoinfo",
                           "RADDev", "CSGTexdata"})
    EXPECT_FALSE(Checked(name)) << name;
  EXPECT_FALSE(win->_Priority->Enabled());
  EXPECT_EQ(win->_Priority->ItemIndex(), 0);
  EXPECT_EQ(win->AfterCompile->ItemIndex(), 0);
}

struct ModifiedCase {
  const char* name;
  bool described;  // bound by the description
  bool marks;
};

void PrintTo(const ModifiedCase& c, std::ostream* os) { *os << c.name; }

class MarksModified : public ToolPageRules, public testing::WithParamInterface<ModifiedCase> {};

TEST_P(MarksModified, WhenTheUserChangesADescribedOption) {
  const ModifiedCase& c = GetParam();
  // The precondition makes sure each case really is described or undescribed as its row says.
  ASSERT_EQ(Described(c.name), c.described);
  // The control is enabled by hand, so the click reaches undescribed controls too; only a
  // described one marks the change.
  C(c.name)->SetEnabled(true);
  ConfigModified = false;
  TUserInput::Click(C(c.name));
  EXPECT_EQ(ConfigModified, c.marks);
}

INSTANTIATE_TEST_SUITE_P(Cases, MarksModified,
                         testing::Values(ModifiedCase{"CSGEstimate", true, true},
                                         ModifiedCase{"CSGdraw", false, false},
                                         ModifiedCase{"RADnodiffuse", true, true},
                                         ModifiedCase{"CSGnowadtextures", true, true},
                                         ModifiedCase{"RADmaxchop", false, false},
                                         ModifiedCase{"RADnolerp", true, true}),
                         [](const testing::TestParamInfo<ModifiedCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ToolPageRules, ComboChangedByTheUserMarksModified) {
  ConfigModified = false;
  // An index set by code leaves the flag alone; only the user's selection sets it.
  Combo("VISmode")->SetItemIndex(1);
  EXPECT_FALSE(ConfigModified);
  TUserInput::Select(Combo("VISmode"), 2);
  EXPECT_TRUE(ConfigModified);
}

TEST_F(ToolPageRules, InvalidEntryGoesBackToTheMinimum) {
  Box("RADfade")->SetChecked(true);
  TPBNumEdit* fade = Num("_RADfade");
  fade->SetValue(5);
  // Finishing an invalid entry restores the minimum: -3 on _RADfade gives 0. 2000 on _CSGTiny,
  // above its maximum 1024, also gives the minimum 16, not the maximum.
  TUserInput::TypeUtf8(fade, "-3");
  TUserInput::FinishEdit(fade);
  EXPECT_EQ(fade->Value(), 0);
  Box("CSGTiny")->SetChecked(true);
  TUserInput::TypeUtf8(Num("_CSGTiny"), "2000");
  TUserInput::FinishEdit(Num("_CSGTiny"));
  EXPECT_EQ(Num("_CSGTiny")->Value(), 16);
}

TEST_F(ToolPageRules, RunGreysTheRunningToolAndRestoreFollowsTheUseBoxes) {
  win->UseBoxes[2]->SetChecked(false);
  // Greying the running VIS tool disables its use box, its preset box and its controls, and leaves
  // the other sheets as they were.
  win->SetToolState(win->Pages[3], false, true);
  EXPECT_FALSE(win->UseBoxes[3]->Enabled());
  EXPECT_FALSE(win->ToolPresetBoxes[3]->Enabled());
  EXPECT_FALSE(Enabled("VISEstimate"));
  EXPECT_TRUE(Enabled("CSGEstimate"));
  // The restore enables every use box. Preset boxes and sheets then follow their use boxes: BSP,
  // unchecked here, and NETVIS, unchecked by the defaults, stay disabled.
  win->RestoreToolPagesEnabled();
  for (int tool = 1; tool <= 5; ++tool) EXPECT_TRUE(win->UseBoxes[tool]->Enabled()) << tool;
  EXPECT_TRUE(win->ToolPresetBoxes[3]->Enabled());
  EXPECT_TRUE(Enabled("VISEstimate"));
  EXPECT_FALSE(win->ToolPresetBoxes[2]->Enabled());
  EXPECT_FALSE(Enabled("BSPEstimate"));
  EXPECT_FALSE(win->ToolPresetBoxes[4]->Enabled());
  EXPECT_FALSE(Enabled("NETVISEstimate"));
  // SetPairEnabled enables both preset boxes at once.
  win->SetPairEnabled(win->ToolPresetBoxes[2], win->ToolPresetBoxes[4], true);
  EXPECT_TRUE(win->ToolPresetBoxes[2]->Enabled() && win->ToolPresetBoxes[4]->Enabled());
}

}  // namespace
