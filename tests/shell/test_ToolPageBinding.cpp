// Binding the tool blocks of a description to the five tool sheets.
#include "ToolPagesFixture.h"
#include "platform/text/CpLiteral.h"
#include "shell/toolpages/ToolBindError.h"
#include "shell/toolpages/ToolSheetSearch.h"

namespace {

// These toolset names are handed to BindBuiltIn.
const char* const kToolsets[] = {"QTOOLS", "KVRT 2.5.3-1.6", "KVRT 2.5.3-1.6.1", "KVRT 2.5.3-1.7"};

// Every numbered control of every sheet, for walking the tree.
template <class F>
void ForEachNumbered(TWinControl* container, F f) {
  // A control that AsFilledContainer turns into a container is walked into instead of visited. Any
  // other control is passed to f when its Tag is nonzero and its class is not a container class.
  for (int i = 0; i < container->ControlCount(); ++i) {
    TControl* c = container->Controls(i);
    if (TWinControl* inner = AsFilledContainer(c)) {
      ForEachNumbered(inner, f);
      continue;
    }
    if (c->Tag() != 0 && !IsContainerClass(c->ClassName())) f(c);
  }
}

TEST_F(ToolPagesTest, EveryBuiltInToolsetBindsAllFiveSheets) {
  for (const char* toolset : kToolsets) {
    SCOPED_TRACE(toolset);
    // Binding a built-in toolset must not throw, show a dialog or report a message.
    ASSERT_NO_THROW(BindBuiltIn(toolset));
    EXPECT_TRUE(env.Dialogs.Shown().empty());
    EXPECT_TRUE(env.Messages.Lines.empty());
    // Every line that names a control left it described.
    for (int tool = 1; tool <= 5; ++tool) {
      TWinControl* group = nullptr;
      const TStringList& block = win->ToolCfgLists[tool]->Items();
      for (int i = 0; i < block.Count(); ++i) {
        const std::string line = block.Get(i);
        // A line starting with '@' opens a group. The number after it names a container on the
        // tool's page, and the lines that follow are looked up inside it.
        if (line[0] == '@') {
          // With false, the search stays out of nested containers; a group is looked up directly
          // on its page.
          group = AsFilledContainer(
              FindControlByNumber(win->Pages[tool], ParseComponentNumber(line), false));
          ASSERT_NE(group, nullptr) << line;
          // A group gets both the described bit and the active bit.
          EXPECT_TRUE(HasTagBit(group, TagDescribed) && HasTagBit(group, TagActive)) << line;
          continue;
        }
        // With true, the search goes into nested containers, which option controls placed inside a
        // page control's sheets need.
        TControl* c = FindControlByNumber(group, ParseComponentNumber(line), true);
        ASSERT_NE(c, nullptr) << line;
        EXPECT_TRUE(HasTagBit(c, TagDescribed)) << line;
      }
      // What no line names is disabled, check boxes unchecked.
      ForEachNumbered(win->Pages[tool], [&](TControl* c) {
        if (HasTagBit(c, TagDescribed) || IsSpecialTag(c)) return;
        const std::string kind = c->ClassName();
        if (kind == "TPBNumEdit") return;
        EXPECT_FALSE(c->Enabled()) << c->Name();
        if (auto* box = dynamic_cast<TCheckBox*>(c)) {
          EXPECT_FALSE(box->Checked()) << c->Name();
        }
      });
    }
  }
}

// KVRT 2.5.3-1.6 does not describe these newer CSG options. Even rebound without defaults, a
// checked box that it does not describe ends unchecked and disabled.
TEST_F(ToolPagesTest, OlderKvrtLeavesTheNewerCsgOptionsOff) {
  BindBuiltIn("KVRT 2.5.3-1.7");
  for (const char* name :
       {"CSGNoclipeconomy", "CSGwadautodetect", "CSGwadconfig", "CSGwadcfgfile", "CSGnonulltex"})
    Box(name)->SetChecked(true);
  BindBuiltIn("KVRT 2.5.3-1.6", false);
  for (const char* name :
       {"CSGNoclipeconomy", "CSGdraw", "CSGglview", "CSGv", "CSGwadautodetect", "CSGwadcfgfile",
        "_CSGwadcfgfile", "CSGwadconfig", "CSGwadconfigpreset", "CSGnonulltex"}) {
    EXPECT_FALSE(Described(name)) << name;
    EXPECT_FALSE(Enabled(name)) << name;
    if (auto* box = dynamic_cast<TCheckBox*>(C(name))) {
      EXPECT_FALSE(box->Checked()) << name;
    }
  }
  // Options that both versions describe stay described.
  EXPECT_TRUE(Described("CSGWadinclude"));
  EXPECT_TRUE(Described("CSGnowadtextures"));
}

TEST_F(ToolPagesTest, QtoolsWithoutPageFiveLeavesTheNumericEditAlone) {
  BindBuiltIn("KVRT 2.5.3-1.7");
  // The numeric edit is enabled by hand. Binding QTOOLS leaves it undescribed but enabled, while
  // the CSG boxes are disabled.
  Num("_CSGTiny")->SetEnabled(true);
  BindBuiltIn("QTOOLS");
  for (const char* name : {"CSGTiny", "CSGBrushunion", "_CSGBrushunion", "CSGnonulltex"})
    EXPECT_FALSE(Enabled(name)) << name;
  EXPECT_FALSE(Described("_CSGTiny"));
  EXPECT_TRUE(Enabled("_CSGTiny"));
}

TEST_F(ToolPagesTest, QtoolsNetvisHasOnlyItsAdditionalOptions) {
  BindBuiltIn("QTOOLS");
  int described = 0;
  // On the QTOOLS NETVIS page only the additional-options box and its edit are described; every
  // other numbered control is disabled.
  ForEachNumbered(win->Pages[4], [&](TControl* c) {
    if (HasTagBit(c, TagDescribed)) {
      ++described;
      EXPECT_TRUE(c->Name() == "NETVISadditional" || c->Name() == "_NETVISadditional") << c->Name();
    } else {
      EXPECT_FALSE(c->Enabled()) << c->Name();
    }
  });
  EXPECT_EQ(described, 2);
}

TEST_F(ToolPagesTest, WadPageFindsTheBoxBehindThePageControl) {
  // The '#CO' line gives the combo's value as text. The combo's item with that text, "noname",
  // becomes the chosen item, at index 1.
  SetBlock(1, {"@4", "0CH 1=wadautodetect", "~CH 4=wadinclude", "1CH 6=wadconfig", "#CO 7=noname"});
  Combo("CSGwadconfigpreset")->Items().Add("first");
  Combo("CSGwadconfigpreset")->Items().Add("noname");
  // The box checked beforehand is unchecked by a binding with defaults.
  Box("CSGWadinclude")->SetChecked(true);
  win->InstallToolOptions(1, true);
  EXPECT_TRUE(Described("CSGwadautodetect"));
  // The wadinclude line binds like any option line: marked, default off.
  EXPECT_TRUE(Described("CSGWadinclude") && Active("CSGWadinclude"));
  EXPECT_FALSE(Checked("CSGWadinclude"));
  // Not a drop-down list: the whole value is the combo's text.
  EXPECT_EQ(Combo("CSGwadconfigpreset")->ItemIndex(), 1);
  EXPECT_TRUE(Described("CSGwadconfigpreset"));
  // The combo is described but not marked active.
  EXPECT_FALSE(Active("CSGwadconfigpreset"));
}

TEST_F(ToolPagesTest, LimitsAndDefaultsOfTheValueControls) {
  BindBuiltIn("KVRT 2.5.3-1.7");
  TSpinEdit* threads = Spin("_CSGThreads");
  // The spin edit's length, minimum, maximum and value come from its description line: 6, 1,
  // 999999 and 1.
  EXPECT_EQ(threads->MaxLength(), 6);
  EXPECT_EQ(threads->MinValue(), 1);
  EXPECT_EQ(threads->MaxValue(), 999999);
  EXPECT_EQ(threads->Value(), 1);
  // The first binding of fresh controls still gets the whole range.
  TPBNumEdit* tiny = Num("_CSGTiny");
  EXPECT_EQ(tiny->MaxLength(), 4);
  EXPECT_EQ(tiny->MinValue(), 16);
  EXPECT_EQ(tiny->MaxValue(), 1024);
  EXPECT_EQ(tiny->Value(), 64);
  EXPECT_EQ(EditOf("_CSGHullfile")->MaxLength(), 255);
  EXPECT_EQ(EditOf("_CSGHullfile")->Text(), "\"hulls.txt\"");
  EXPECT_EQ(EditOf("_RADambient")->Text(), "1.0  1.0  1.0");
  EXPECT_EQ(EditOf("_NETVISclient")->Text(), "Имя_или_IPадрес_сервера"_cp);
  EXPECT_EQ(Spin("_NETVISPort")->Value(), 21212);
  EXPECT_EQ(Combo("_CSGDev")->ItemIndex(), 0);
  EXPECT_EQ(Combo("RADPriority")->ItemIndex(), 0);
  // Limits change even in a binding without defaults: the subdivide maximum is 512 under 1.7 and
  // 240 under 1.6.1.
  EXPECT_EQ(Spin("_BSPsubdivide")->MaxValue(), 512);
  BindBuiltIn("KVRT 2.5.3-1.6.1", false);
  EXPECT_EQ(Spin("_BSPsubdivide")->MaxValue(), 240);
}

// A binding without defaults keeps boxes, values and combo choices. A binding with defaults resets
// all of them, and their dependents follow the unchecked boxes into inactive and disabled.
TEST_F(ToolPagesTest, RebindingWithoutDefaultsKeepsTheUsersValues) {
  BindBuiltIn("KVRT 2.5.3-1.7");
  Box("CSGThreads")->SetChecked(true);
  Spin("_CSGThreads")->SetValue(4);
  Box("CSGHullfile")->SetChecked(true);
  EditOf("_CSGHullfile")->SetText("my.txt");
  Num("_RADsmooth")->SetValue(45);
  Combo("_VISDev")->SetItemIndex(3);
  Combo("VISmode")->SetItemIndex(2);
  BindBuiltIn("KVRT 2.5.3-1.6.1", false);
  EXPECT_TRUE(Checked("CSGThreads"));
  EXPECT_EQ(Spin("_CSGThreads")->Value(), 4);
  EXPECT_TRUE(Active("_CSGThreads") && Enabled("_CSGThreads"));
  EXPECT_TRUE(Checked("CSGHullfile"));
  EXPECT_EQ(EditOf("_CSGHullfile")->Text(), "my.txt");
  EXPECT_EQ(Num("_RADsmooth")->Value(), 45);
  EXPECT_EQ(Combo("_VISDev")->ItemIndex(), 3);
  EXPECT_EQ(Combo("VISmode")->ItemIndex(), 2);
  // With defaults everything goes back, and the values follow their boxes.
  BindBuiltIn("KVRT 2.5.3-1.7");
  EXPECT_FALSE(Checked("CSGThreads"));
  EXPECT_FALSE(Active("_CSGThreads") || Enabled("_CSGThreads"));
  EXPECT_FALSE(Checked("CSGHullfile"));
  // The Hullfile edit and its browse button are both disabled after the reset.
  EXPECT_FALSE(Enabled("_CSGHullfile") || Enabled("_CSGHullfilebr"));
  EXPECT_EQ(EditOf("_CSGHullfile")->Text(), "\"hulls.txt\"");
  EXPECT_EQ(Combo("VISmode")->ItemIndex(), 0);
}

TEST_F(ToolPagesTest, UseBoxesAfterABindingWithDefaults) {
  // A binding with defaults checks every use box except NETVIS's, undoing the inverse set here,
  // and disables the NETVIS sheet.
  for (int tool = 1; tool <= 5; ++tool) win->UseBoxes[tool]->SetChecked(tool == 4);
  BindBuiltIn("KVRT 2.5.3-1.7");
  for (int tool = 1; tool <= 5; ++tool)
    EXPECT_EQ(win->UseBoxes[tool]->Checked(), tool != 4) << tool;
  EXPECT_FALSE(Enabled("NETVISEstimate"));
  EXPECT_FALSE(Enabled("NETVISmode"));
  EXPECT_TRUE(Enabled("VISEstimate"));
  EXPECT_TRUE(Enabled("VISmode"));
  // Without defaults the use boxes stay as the user left them.
  win->UseBoxes[2]->SetChecked(false);
  // A binding without defaults leaves the use boxes alone, and the BSP sheet stays disabled under
  // its unchecked box.
  BindAll(false);
  EXPECT_FALSE(win->UseBoxes[2]->Checked());
  EXPECT_FALSE(Enabled("BSPEstimate"));
}

TEST_F(ToolPagesTest, DefaultFlagChecksTheBox) {
  // A '+' after the kind checks the box. The ';' line, the line of kind XX and "Q@5" describe
  // nothing and do not stop the binding, so CSGChart and CSGVerbose stay undescribed.
  SetBlock(1, {"@1", "0CH+1=estimate", "0CH 2=nolog", ";0CH+3=chart", "0XX 4=x", "Q@5"});
  win->InstallToolOptions(1, true);
  EXPECT_TRUE(Checked("CSGEstimate"));
  EXPECT_FALSE(Checked("CSGNolog"));
  EXPECT_FALSE(Described("CSGChart"));
  EXPECT_FALSE(Described("CSGVerbose"));
}

TEST_F(ToolPagesTest, BadNumbersAreReportedAndReplaced) {
  // Each bad number is reported and replaced: four messages, each naming the CSG options. The spin
  // edit ends at 1, and the numeric edit's maximum, written as 1024.5, ends as 0.
  SetBlock(1,
           {"@2", "1CH 1=Threads", "#SP 2=6 1 999999", "@5", "1CH 1=Tiny", "#NE 2=4 16 1024.5 64"});
  win->InstallToolOptions(1, true);
  EXPECT_EQ(Spin("_CSGThreads")->Value(), 1);
  EXPECT_EQ(Num("_CSGTiny")->MaxValue(), 0);
  ASSERT_EQ(env.Messages.Lines.size(), 4u);
  for (const TRecordedMessage& line : env.Messages.Lines)
    EXPECT_NE(line.Text.find("Настройка опций компилятора CSG"_cp), std::string::npos) << line.Text;
}

// A failing line is placed between a line that binds and a line that should never be reached. box
// holds the expected dialog text, or nullptr when the failure shows none.
struct FailCase {
  const char* name;
  std::vector<std::string> lines;
  const char* box;  // the box shown before the failure, or nullptr
};

// gtest prints the case by its name instead of its bytes.
void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class BindFailure : public ToolPagesTest, public testing::WithParamInterface<FailCase> {};

TEST_P(BindFailure, FailsAtTheLineAndLeavesTheRestUnbound) {
  const FailCase& c = GetParam();
  TStringList& list = win->ToolCfgLists[1]->Items();
  list.Clear();
  list.Add("@1");
  list.Add("0CH 1=estimate");
  for (const std::string& line : c.lines) list.Add(line);
  list.Add("0CH 2=nolog");
  // The dialog stub gets its IDOK answer in advance, so the error box does not wait for a user.
  if (c.box) env.Dialogs.Answer(IDOK);
  EXPECT_ANY_THROW(win->InstallToolOptions(1, true));
  if (c.box) {
    ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
    EXPECT_EQ(env.Dialogs.Shown()[0].Text, c.box);
    EXPECT_EQ(env.Dialogs.Shown()[0].Flags, MB_OK | MB_ICONERROR);
  }
  // Lines before the failure stay bound; lines after it are never reached.
  EXPECT_TRUE(Described("CSGEstimate"));
  EXPECT_FALSE(Described("CSGNolog"));
  // The undescribed controls were not disabled: the binding stopped first.
  EXPECT_TRUE(Enabled("CSGNolog"));
}

// Number 256 fails like 0 because its low byte is zero. Missing pages, empty lines, non-numeric
// numbers and a kind that does not match the control throw without a dialog.
INSTANTIATE_TEST_SUITE_P(
    Cases, BindFailure,
    testing::Values(FailCase{"NoSuchPage", {"@9"}, nullptr}, FailCase{"EmptyLine", {""}, nullptr},
                    FailCase{"NumberNotWhole", {"0CH x=chart"}, nullptr},
                    FailCase{"NoSuchControl", {"0CH 12=chart"}, "Component pointer is null"},
                    FailCase{"NumberNull", {"0CH 0=chart"}, "Component number is null"},
                    FailCase{"LowByteNull", {"0CH 256=chart"}, "Component number is null"},
                    FailCase{"PageNull", {"@0"}, "Component number is null"},
                    FailCase{"WrongKind", {"0ED 3=255|x"}, nullptr}),
    [](const testing::TestParamInfo<FailCase>& info) { return std::string(info.param.name); });

// An option line before any '@' has no group to search, and binding throws EToolBindError.
TEST_F(ToolPagesTest, OptionLineBeforeAnyPageFails) {
  SetBlock(1, {"0CH 1=estimate"});
  EXPECT_THROW(win->InstallToolOptions(1, true), EToolBindError);
}

TEST_F(ToolPagesTest, ComponentNumbers) {
  // The number is taken from the digits after '@' or after the kind, up to '=' or the end, so
  // "0CH+4" gives 4. No digits, or non-digits there, throw EConvertError.
  EXPECT_EQ(ParseComponentNumber("@12"), 12);
  EXPECT_EQ(ParseComponentNumber("1CH 25=scale"), 25);
  EXPECT_EQ(ParseComponentNumber("#ED 33=255|1.0  1.0  1.0"), 33);
  EXPECT_EQ(ParseComponentNumber("0CH+4"), 4);
  EXPECT_THROW(ParseComponentNumber("0CH x=y"), EConvertError);
  EXPECT_THROW(ParseComponentNumber("0CH"), EConvertError);
}

TEST_F(ToolPagesTest, KindsByClassName) {
  // After the leading T the comparison ignores case, as "tpbnumedit" shows. "TCh" fails, so the
  // name must go beyond the prefix.
  EXPECT_TRUE(ClassNameStarts("TCheckBox", "Ch"));
  EXPECT_TRUE(ClassNameStarts("TSpeedButton", "Sp"));
  EXPECT_TRUE(ClassNameStarts("tpbnumedit", "PBNu"));
  EXPECT_FALSE(ClassNameStarts("TCh", "Ch"));
  EXPECT_FALSE(ClassNameStarts("TEdit", "Ma"));
  for (const char* kind : {"TGroupBox", "TPageControl", "TPageScroller", "TTabSheet", "TPanel"})
    EXPECT_TRUE(IsContainerClass(kind)) << kind;
  for (const char* kind : {"TCheckBox", "TPBNumEdit", "TListBox", "TComboBox"})
    EXPECT_FALSE(IsContainerClass(kind)) << kind;
}

TEST_F(ToolPagesTest, SearchIsDepthFirstInFormOrder) {
  // Number 1 of RAD page 5 lies inside the page control's first sheet.
  TWinControl* light = AsFilledContainer(FindControlByNumber(win->Pages[5], 5, false));
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->Name(), "RADLightParams");
  EXPECT_EQ(FindControlByNumber(light, 1, false), nullptr);
  EXPECT_EQ(FindControlByNumber(light, 1, true)->Name(), "RADbounce");
  // A number above 255 is found by the deep search as well: 256 + 44 gives RADnopaque.
  EXPECT_EQ(FindControlByNumber(light, 256 + 44, true)->Name(), "RADnopaque");
  // FindComponentByNumber also records its hit in FoundControl, and a miss resets FoundControl to
  // nullptr.
  EXPECT_EQ(win->FindComponentByNumber(light, 57, true)->Name(), "_RADmaxchop");
  EXPECT_EQ(win->FoundControl, C("_RADmaxchop"));
  EXPECT_EQ(win->FindComponentByNumber(light, 12, true), nullptr);
  EXPECT_EQ(win->FoundControl, nullptr);
}

}  // namespace
