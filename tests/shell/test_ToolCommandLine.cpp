// The tool command lines built from the bound sheets of every built-in
// toolset, in their plan and batch forms, and the game's line.
#include <algorithm>
#include <functional>

#include "CommandLineFixture.h"
#include "platform/os/CommandLine.h"
#include "platform/text/Cp1251.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/UserInput.h"
#include "shell/cmdline/MapName.h"
#include "shell/cmdline/ToolCommandLine.h"

namespace {

class ToolCommandLineTest : public CommandLineTest {
 protected:
  // dynamic_cast gives nullptr when the control named "_CSGWadincludeList" is not a list box, so a
  // wrong name shows up as a null dereference in the test that uses it.
  TListBox* Wads() { return dynamic_cast<TListBox*>(C("_CSGWadincludeList")); }
};

// After a binding with defaults, every built-in toolset yields only the bare executable for each
// tool: no switch is on by default. The batch form ends in the placeholder, and the plan form ends
// in the quoted map path without its extension.
TEST_F(ToolCommandLineTest, DefaultsOfEveryBuiltInToolset) {
  for (const TToolsetFiles& files : kBuiltInToolsets) {
    SCOPED_TRACE(files.Toolset);
    Bind(files);
    // Tools are numbered 1 to 5, and index 4 is the NETVIS sheet.
    for (int tool = 1; tool <= 5; ++tool) {
      SCOPED_TRACE(tool);
      // NETVIS is off by default, so its line is a remark.
      const std::string head = std::string(tool == 4 ? "REM " : "") + files.Exe[tool];
      // The batch form leaves the map to the %mapname% variable, which the batch file fills in
      // when it runs.
      EXPECT_EQ(Batch(tool), head + " %mapname%");
      // The plan form writes the map path itself, quoted, so a blank in it would not split the
      // word.
      EXPECT_EQ(Plan(tool), head + " \"C:\\maps\\de_x\"");
    }
  }
  // A clean binding and build must report nothing at all.
  EXPECT_TRUE(env.Messages.Lines.empty());
}

// One row of the switch table: a label for SCOPED_TRACE, the tool index, a lambda that changes the
// controls, and the batch line expected afterwards.
struct TSwitchCase {
  const char* What;
  int Tool;
  std::function<void()> Set;
  const char* Line;  // batch form
};

// Every row starts from a fresh binding of the fourth built-in toolset, so no row depends on
// another's changes.
TEST_F(ToolCommandLineTest, SwitchesOfTheKvrtSheets) {
  const TSwitchCase cases[] = {
      {"estimate, threads, blank priority", 1,
       [this]() {
         // The priority combo is left at its first item, and the expected line shows that this
         // item adds no switch.
         Box("CSGEstimate")->SetChecked(true);
         Box("CSGThreads")->SetChecked(true);
         Spin("_CSGThreads")->SetValue(2);
       },
       "hlcsg.exe -estimate -Threads 2 %mapname%"},
      {"dev level is a parameter without a dash", 5,
       [this]() {
         // The value 3 comes from the combo's chosen item and follows -Dev as a separate word
         // without a dash.
         Box("RADDev")->SetChecked(true);
         Combo("_RADDev")->SetItemIndex(3);
       },
       "hlrad.exe -Dev 3 %mapname%"},
      {"priority choice is a switch", 2, [this]() { Combo("BSPPriority")->SetItemIndex(2); },
       "hlbsp.exe -High %mapname%"},
      {"a parameter alone adds nothing while its option is off", 2,
       [this]() { Spin("_BSPsubdivide")->SetValue(128); }, "hlbsp.exe %mapname%"},
      {"an option turned off again takes its parameter with it", 1,
       [this]() {
         // Checking and then unchecking the box must leave nothing behind, not even the
         // parameter's default value.
         Box("CSGBrushunion")->SetChecked(true);
         Box("CSGBrushunion")->SetChecked(false);
       },
       "hlcsg.exe %mapname%"},
      {"numeric and spin parameters", 1,
       [this]() {
         // Tiny is written before Brushunion, and each switch carries its own value: 32 from a
         // numeric edit and 5 from a spin edit.
         Box("CSGTiny")->SetChecked(true);
         Num("_CSGTiny")->SetValue(32);
         Box("CSGBrushunion")->SetChecked(true);
         Spin("_CSGBrushunion")->SetValue(5);
       },
       "hlcsg.exe -Tiny 32 -Brushunion 5 %mapname%"},
      {"real numbers with the point the tools read", 5,
       [this]() {
         // The fraction 0.5 must appear with a decimal point, whatever separator the machine's
         // locale uses.
         Box("RADcoring")->SetChecked(true);
         Num("_RADcoring")->SetValue(0.5);
       },
       "hlrad.exe -coring 0.5 %mapname%"},
      {"a value stands behind its own switch only", 5,
       [this]() {
         // _RADscale holds 1.5, but its box is off, so only -dscale and its value 2 appear.
         Num("_RADscale")->SetValue(1.5);
         Num("_RADdscale")->SetValue(2);
         Box("RADdscale")->SetChecked(true);
       },
       "hlrad.exe -dscale 2 %mapname%"},
      {"scale on, dscale on and off again: scale keeps its value", 5,
       [this]() {
         // Unchecking RADdscale must not switch off _RADscale, even though the two names differ by
         // one letter.
         Num("_RADscale")->SetValue(1.5);
         Box("RADscale")->SetChecked(true);
         Box("RADdscale")->SetChecked(true);
         Box("RADdscale")->SetChecked(false);
       },
       "hlrad.exe -scale 1.5 %mapname%"},
      {"an active parameter whose option is off adds nothing", 5,
       [this]() {
         // The active bit forced on a value whose box is unchecked adds nothing; only -chop
         // appears, with its default 1.
         Box("RADchop")->SetChecked(true);
         SetTagBit(C("_RADscale"), TagActive, true);
         SetTagBit(C("_RADbounce"), TagActive, true);
       },
       "hlrad.exe -chop 1 %mapname%"},
      {"an option's value is written although its own bit was lost", 5,
       [this]() {
         // The value is written while its box is checked even with its active bit cleared; here it
         // is the default 0.
         Box("RADscale")->SetChecked(true);
         SetTagBit(C("_RADscale"), TagActive, false);
       },
       "hlrad.exe -scale 0 %mapname%"},
      {"description order, not click order", 3,
       [this]() {
         // The switches come out in the description's order, nolog, maxdistance and then the mode,
         // not in the order they were set.
         Combo("VISmode")->SetItemIndex(2);
         Box("VISmaxdistance")->SetChecked(true);
         Spin("_VISmaxdistance")->SetValue(4000);
         Box("VISNolog")->SetChecked(true);
       },
       "hlvis.exe -nolog -maxdistance 4000 -Full %mapname%"},
      {"edit parameters as typed", 4,
       [this]() {
         // NETVIS is off by default, so its use box is checked first; otherwise the line would
         // start with REM. The address text goes onto the line as typed, and the port keeps its
         // default 21212.
         win->UseBoxes[4]->SetChecked(true);
         Box("NETVISclient")->SetChecked(true);
         EditOf("_NETVISclient")->SetText("10.0.0.2");
         Box("NETVISPort")->SetChecked(true);
       },
       "netvis.exe -Connect 10.0.0.2 -Port 21212 %mapname%"},
      {"blank switch name adds only the free text", 1,
       [this]() {
         // The free-text option has no switch name of its own, so only the typed text follows the
         // executable.
         Box("CSGadditional")->SetChecked(true);
         EditOf("_CSGadditional")->SetText("-cliptype precise");
       },
       "hlcsg.exe -cliptype precise %mapname%"},
      {"unused stage is a remark with its switches as set", 5,
       [this]() {
         // An unchecked use box still builds the line with its switches, only prefixed by REM.
         Box("RADextra")->SetChecked(true);
         win->UseBoxes[5]->SetChecked(false);
       },
       "REM hlrad.exe -extra %mapname%"},
      {"the group combo gives its text", 1,
       [this]() {
         // The group combo contributes its item's text, so item index 1 of these items gives
         // "halflife".
         Box("CSGwadconfig")->SetChecked(true);
         Combo("CSGwadconfigpreset")->Items().SetText("noname\r\nhalflife\r\n");
         Combo("CSGwadconfigpreset")->SetItemIndex(1);
       },
       "hlcsg.exe -wadconfig halflife %mapname%"},
  };
  // Each row rebinds before applying its lambda, and must build without a single message.
  for (const TSwitchCase& c : cases) {
    SCOPED_TRACE(c.What);
    Bind(kBuiltInToolsets[3]);
    c.Set();
    EXPECT_EQ(Batch(c.Tool), c.Line);
    EXPECT_TRUE(env.Messages.Lines.empty());
  }
}

// A program chosen with the browse button may hold a blank: quoted, it
// stays one word for the agent and the batch interpreter.
TEST_F(ToolCommandLineTest, AnExecutableWithABlankStaysOneWord) {
  // There is one binding for all rows. Each row overwrites the executable field, so no state
  // carries over that matters here.
  Bind(kBuiltInToolsets[3]);
  const struct {
    int Tool;
    const char* Executable;
    const char* Batch;
    const char* Plan;
  } cases[] = {
      {1, "my csg.exe", "\"my csg.exe\" %mapname%", "\"my csg.exe\" \"C:\\maps\\de_x\""},
      {1, "\"my csg.exe\"", "\"my csg.exe\" %mapname%", "\"my csg.exe\" \"C:\\maps\\de_x\""},
      {2, "hl bsp", "\"hl bsp\" %mapname%", "\"hl bsp\" \"C:\\maps\\de_x\""},
      {4, "net vis.exe", "REM \"net vis.exe\" %mapname%", "REM \"net vis.exe\" \"C:\\maps\\de_x\""},
      {3, "hlvis.exe", "hlvis.exe %mapname%", "hlvis.exe \"C:\\maps\\de_x\""},
  };
  // The rows show the quoting rule. A name with a blank is quoted; a name already quoted is not
  // quoted twice; NETVIS keeps REM in front of the quoted name; a name without a blank stays bare.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Executable);
    win->ExecutableField(c.Tool)->SetText(c.Executable);
    EXPECT_EQ(Batch(c.Tool), c.Batch);
    EXPECT_EQ(Plan(c.Tool), c.Plan);
  }
}

// F9 or a timer starts the run while the focus is still in the field the
// user typed into: the line, the batch file and a preset take the value the
// field shows, held to the field's own range.
TEST_F(ToolCommandLineTest, AValueTypedAndNotYetConfirmedIsTheOneWritten) {
  // Piece is the switch and value expected on the line. Value is what the same field holds when
  // set by code, and it produces the reference preset.
  const struct {
    int Tool;
    const char* Option;
    const char* Field;
    const char* Typed;
    const char* Piece;  // on the line
    double Value;       // the value a preset keeps
  } cases[] = {
      {5, "RADsmooth", "_RADsmooth", "1,5", "-smooth 1.5", 1.5},
      {5, "RADsmooth", "_RADsmooth", "2.5", "-smooth 2.5", 2.5},
      {1, "CSGTiny", "_CSGTiny", "100", "-Tiny 100", 100},
      // Out of its range a numeric edit takes its minimum, as on leaving it.
      {1, "CSGTiny", "_CSGTiny", "5000", "-Tiny 16", 16},
      {1, "CSGTexdata", "_CSGTexdata", "100", "-Texdata 2048", 2048},
      {5, "RADbounce", "_RADbounce", "-5", "-bounce 1", 1},
      {5, "RADbounce", "_RADbounce", "12", "-bounce 12", 12},
  };
  // The typed text is read the way leaving the field would read it. "1,5" becomes 1.5; 5000 is
  // above the maximum of _CSGTiny and becomes its minimum 16; -5 for bounce becomes 1; 100 for
  // Texdata becomes 2048.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Field) + " " + c.Typed);
    // The preset as it is with the value set by code...
    Bind(kBuiltInToolsets[3]);
    Box(c.Option)->SetChecked(true);
    // A field that is not a numeric edit makes Num return null, so its value goes through the spin
    // edit as an integer instead.
    if (Num(c.Field))
      Num(c.Field)->SetValue(c.Value);
    else
      Spin(c.Field)->SetValue(static_cast<int>(c.Value));
    TStringList expected;
    // This preset block, written from the value set by code, is the reference the typed case must
    // match exactly.
    win->WriteToolPresetBlock(expected, c.Tool, "p", false);
    // ...and with the value typed.
    Bind(kBuiltInToolsets[3]);
    Box(c.Option)->SetChecked(true);
    // TypeUtf8 types into the field but does not finish the edit, so the field still shows
    // unconfirmed text.
    TUserInput::TypeUtf8(C(c.Field), c.Typed);
    // The blanks around the piece keep "-Tiny 16" from matching inside "-Tiny 160" or a longer
    // switch name.
    EXPECT_NE(Batch(c.Tool).find(std::string(" ") + c.Piece + " "), std::string::npos)
        << Batch(c.Tool);
    EXPECT_NE(Plan(c.Tool).find(std::string(" ") + c.Piece + " "), std::string::npos)
        << Plan(c.Tool);
    TStringList preset;
    win->WriteToolPresetBlock(preset, c.Tool, "p", false);
    // The preset written from the typed value must equal the one written from the code-set value
    // line for line.
    EXPECT_EQ(preset.Lines(), expected.Lines());
  }
}

// A file for a parameter that takes one file stays one word, whatever
// blanks it holds; values of several words and the free options do not.
TEST_F(ToolCommandLineTest, AFileParameterWithBlanksStaysOneWord) {
  // Word is what SplitCommandLine yields right after the switch. For a multi-word value it is only
  // the first word, for example "1.0" out of "1.0  0.5  1.0".
  const struct {
    int Tool;
    const char* Option;
    const char* Field;
    std::string Value;
    std::string Piece;
    std::string Word;  // the word the tool receives after the switch
  } cases[] = {
      {5, "RADlights", "_RADlights", "/home/me/Мои карты/new map/my lights.rad"_cp,
       "-lights \"/home/me/Мои карты/new map/my lights.rad\""_cp,
       "/home/me/Мои карты/new map/my lights.rad"_cp},
      {5, "RADlights", "_RADlights", "\"C:\\maps\\my lights.rad\"",
       "-lights \"C:\\maps\\my lights.rad\"", "C:\\maps\\my lights.rad"},
      {5, "RADlights", "_RADlights", "C:\\lights.rad", "-lights C:\\lights.rad", "C:\\lights.rad"},
      {1, "CSGHullfile", "_CSGHullfile", "C:\\my hulls\\hulls.txt",
       "-Hullfile \"C:\\my hulls\\hulls.txt\"", "C:\\my hulls\\hulls.txt"},
      // A folder's closing backslash must not make the quote a literal one.
      {1, "CSGwadcfgfile", "_CSGwadcfgfile", "C:\\my wads\\", "-wadcfgfile \"C:\\my wads\\\\\"",
       "C:\\my wads\\"},
      {5, "RADambient", "_RADambient", "1.0  0.5  1.0", "-ambient 1.0  0.5  1.0", "1.0"},
      {1, "CSGadditional", "_CSGadditional", "-cliptype precise", "-cliptype precise", "precise"},
  };
  // Each row rebinds, checks the option box and sets the edit text directly before looking at both
  // line forms.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Value);
    Bind(kBuiltInToolsets[3]);
    Box(c.Option)->SetChecked(true);
    // The values include Cyrillic folder names through the _cp literal, an already quoted path, a
    // path without blanks, and a folder ending in a backslash.
    EditOf(c.Field)->SetText(c.Value);
    // The batch line must hold the switch and its value as the Piece column gives them, quoted or
    // not.
    EXPECT_NE(Batch(c.Tool).find(" " + c.Piece + " "), std::string::npos) << Batch(c.Tool);
    // SplitCommandLine splits the plan line into the words the started program would receive.
    const std::vector<std::string> words = SplitCommandLine(Plan(c.Tool));
    // The switch word is the piece up to its first blank, such as "-lights" or "-cliptype".
    const std::string switchWord = c.Piece.substr(0, c.Piece.find(' '));
    const auto at = std::find(words.begin(), words.end(), switchWord);
    ASSERT_NE(at, words.end());
    // The switch must be followed by a word, or the next dereference would run past the end.
    ASSERT_NE(at + 1, words.end());
    // For the folder row, the piece ends in "\\\\\"", and splitting turns it back into the single
    // word C:\my wads\.
    EXPECT_EQ(*(at + 1), c.Word);
  }
}

TEST_F(ToolCommandLineTest, QtoolsBlankModeItemAddsNothing) {
  // In this toolset the mode combo's item 2 is blank and adds nothing, while item 1 gives -Fast.
  Bind(kBuiltInToolsets[0]);
  Combo("VISmode")->SetItemIndex(2);
  EXPECT_EQ(Batch(3), "vis.exe %mapname%");
  Combo("VISmode")->SetItemIndex(1);
  EXPECT_EQ(Batch(3), "vis.exe -Fast %mapname%");
}

TEST_F(ToolCommandLineTest, WadIncludeItemsComeLastAndOnlyForCsg) {
  // The list items are already quoted and are written exactly as they stand.
  Bind(kBuiltInToolsets[3]);
  Wads()->Items().Add("\"C:\\wads\\a b.wad\"");
  Wads()->Items().Add("\"C:\\wads\\c.wad\"");
  Box("CSGnowadtextures")->SetChecked(true);
  // While the Wadinclude box is off, the list items add nothing.
  EXPECT_EQ(Batch(1), "hlcsg.exe -nowadtextures %mapname%");
  Box("CSGWadinclude")->SetChecked(true);
  // Once the box is on, each item gets its own -wadinclude after every other switch, just before
  // the map.
  EXPECT_EQ(Batch(1),
            "hlcsg.exe -nowadtextures -wadinclude \"C:\\wads\\a b.wad\" -wadinclude "
            "\"C:\\wads\\c.wad\" %mapname%");
  EXPECT_EQ(
      Plan(1),
      "hlcsg.exe -nowadtextures -wadinclude \"C:\\wads\\a b.wad\" -wadinclude \"C:\\wads\\c.wad\" "
      "\"C:\\maps\\de_x\"");
  // Its active bit is not asked: the box alone decides.
  SetTagBit(Box("CSGWadinclude"), TagActive, false);
  EXPECT_NE(Batch(1).find("-wadinclude"), std::string::npos);
  // Only the CSG line receives the items; BSP still gets the bare executable.
  EXPECT_EQ(Batch(2), "hlbsp.exe %mapname%");
}

// An empty value drops its switch, and the build goes on with the remaining switches.
TEST_F(ToolCommandLineTest, EmptyValueLeavesItsSwitchOutIsReportedAndTheRestStillBuilt) {
  Bind(kBuiltInToolsets[3]);
  Box("CSGEstimate")->SetChecked(true);
  Box("CSGHullfile")->SetChecked(true);
  EditOf("_CSGHullfile")->SetText("");
  Box("CSGnonulltex")->SetChecked(true);
  // BuildToolLineOf returns the text and the switches that could not be finished. The false
  // argument selects the batch form, ending in %mapname%.
  const TToolLine line = win->BuildToolLineOf(1, false);
  EXPECT_EQ(line.Text, "hlcsg.exe -estimate -nonulltex %mapname%");
  // Unfinished names the dropped switch.
  EXPECT_EQ(line.Unfinished, std::vector<std::string>{"-Hullfile"});
  // The message head shows the line as far as it was built, with <?> in place of the missing
  // value.
  const std::string head =
      "(Создание строки bat-файла для компилятора CSG: hlcsg.exe -estimate -Hullfile <?>) "_cp;
  // Two errors are expected, the first with its third field true and the second with it false.
  const std::vector<TRecordedMessage> expected = {
      {head + "Не задан параметр опции!"_cp, MSG_ERROR, true},
      {head + "Формирование строки для данного компилятора не завершено!"_cp, MSG_ERROR, false},
  };
  EXPECT_EQ(env.Messages.Lines, expected);

  // Every call reports again; an edit whose long hint is "0" only leaves its
  // blank.
  env.Messages.Lines.clear();
  // A long hint of "0" accepts the empty value, so the switch is written with nothing after it,
  // leaving a double blank.
  EditOf("_CSGHullfile")->SetHint("Файл|0"_cp);
  EXPECT_EQ(Batch(1), "hlcsg.exe -estimate -Hullfile  -nonulltex %mapname%");
  // The plan form, with true, has nothing unfinished either and adds no message.
  EXPECT_TRUE(win->BuildToolLineOf(1, true).Unfinished.empty());
  EXPECT_TRUE(env.Messages.Lines.empty());
}

// Every kind of empty value drops its option and reports it. The kinds are a combo without items
// or text, an emptied edit, and emptied free text on a toolset's plain page or on an option line.
TEST_F(ToolCommandLineTest, EveryKindOfEmptyValueLeavesItsOptionOut) {
  struct {
    const char* What;
    int Toolset;
    int Tool;
    std::function<void()> Set;
    const char* Line;
    const char* Option;
  } const cases[] = {
      {"wad.cfg holds no group", 3, 1,
       [this] {
         Box("CSGwadconfig")->SetChecked(true);
         Combo("CSGwadconfigpreset")->Items().Clear();
         Combo("CSGwadconfigpreset")->SetText("");
       },
       "hlcsg.exe %mapname%", "-wadconfig"},
      {"the server address emptied", 3, 4,
       [this] {
         // Only the address goes; the port switch that follows is still written.
         win->UseBoxes[4]->SetChecked(true);
         Box("NETVISclient")->SetChecked(true);
         EditOf("_NETVISclient")->SetText("");
         Box("NETVISPort")->SetChecked(true);
       },
       "netvis.exe -Port 21212 %mapname%", "-Connect"},
      {"free text emptied", 1, 3,
       [this] {
         // This case uses the second built-in toolset.
         Box("VISadditional")->SetChecked(true);
         EditOf("_VISadditional")->SetText("");
       },
       "hlvis.exe %mapname%", "Дополнительные опции"},
      {"free text of an option line emptied", 3, 2,
       [this] {
         Box("BSPadditional")->SetChecked(true);
         EditOf("_BSPadditional")->SetText("");
       },
       "hlbsp.exe %mapname%", "Дополнительные опции"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Bind(kBuiltInToolsets[c.Toolset]);
    c.Set();
    // Messages from binding and setting are cleared, so only the build's own two messages are
    // counted.
    env.Messages.Lines.clear();
    const TToolLine line = win->BuildToolLineOf(c.Tool, false);
    EXPECT_EQ(line.Text, c.Line);
    // For free text, Unfinished holds the option's caption instead of a switch. The expected text
    // is converted to the code page the window's strings use.
    EXPECT_EQ(line.Unfinished, std::vector<std::string>{Utf8ToCp1251(c.Option)});
    EXPECT_EQ(env.Messages.Lines.size(), 2u);
  }
}

// An empty map path leaves the plan as the executable followed by a single blank, while the batch
// form still names the variable.
TEST_F(ToolCommandLineTest, EmptyMapPathLeavesATrailingBlankInThePlan) {
  Bind(kBuiltInToolsets[2]);
  win->FMAPpath->SetText("");
  EXPECT_EQ(Plan(1), "hlcsg.exe ");
  EXPECT_EQ(Batch(1), "hlcsg.exe %mapname%");
  // The dot belongs to a folder name, so the path has no extension and is used whole.
  win->FMAPpath->SetText("C:\\my.maps\\x");
  EXPECT_EQ(Plan(2), "hlbsp.exe \"C:\\my.maps\\x\"");
  EXPECT_EQ(win->GetMapNameNoExt(), "C:\\my.maps\\x");
}

// Tool 6 is the game. %mapfile% is replaced by the map's base name without extension, in any
// letter case; an executable with a blank is quoted once; both forms give the same line.
TEST_F(ToolCommandLineTest, GameLine) {
  struct {
    const char* Exe;
    const char* Params;
    const char* Map;
    int After;
    const char* Line;
  } const cases[] = {
      {"C:\\Games\\hl.exe", "+map %MAPFILE% -console", "C:\\maps\\de_x.map", 1,
       "\"C:\\Games\\hl.exe\" +map de_x -console"},
      {"C:\\Games\\hl.exe", "+map %mapfile% -console", "C:\\maps\\de_x.map", 0,
       "REM \"C:\\Games\\hl.exe\" +map de_x -console"},
      {"\"C:\\Half Life\\hl.exe\"", "%MapFile% %mapfile%", "C:\\my.maps\\de_x.v2.map", 1,
       "\"C:\\Half Life\\hl.exe\" de_x.v2 de_x.v2"},
      {"", "+map %mapfile%", "de_x", 3, "REM  +map de_x"},
  };
  // The AfterCompile item decides the REM prefix: items 0 and 3 turn the line into a remark, item
  // 1 does not. An empty executable leaves two blanks after REM.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    win->HLEXEpath->SetText(c.Exe);
    win->HLparams->SetText(c.Params);
    win->FMAPpath->SetText(c.Map);
    win->AfterCompile->SetItemIndex(c.After);
    EXPECT_EQ(win->BuildToolCommandLine(6, false), c.Line);
    EXPECT_EQ(win->BuildToolCommandLine(6, true), c.Line);
  }
}

// Only the last extension of the file name itself is stripped, as in de_x.v2.map giving de_x.v2.
TEST(MapName, PathAndBaseWithoutTheLastExtension) {
  struct {
    const char* Path;
    const char* NoExt;
    const char* Base;
    const char* File;  // the file the tools read
  } const cases[] = {
      {"C:\\maps\\de_x.map", "C:\\maps\\de_x", "de_x", "C:\\maps\\de_x.map"},
      {"C:\\my.maps\\x", "C:\\my.maps\\x", "x", "C:\\my.maps\\x.map"},
      {"C:\\maps\\de_x.v2.map", "C:\\maps\\de_x.v2", "de_x.v2", "C:\\maps\\de_x.v2.map"},
      {"de_x.map", "de_x", "de_x", "de_x.map"},
      {"de_x", "de_x", "de_x", "de_x.map"},
      {".map", ".map", ".map", ".map.map"},
      {"C:\\maps\\de_x.", "C:\\maps\\de_x", "de_x", "C:\\maps\\de_x."},
      {"C:\\maps\\", "C:\\maps\\", "", "C:\\maps\\"},
      {"", "", "", ""},
  };
  // MapFileOf adds .map where there is no extension: "de_x" becomes "de_x.map", and ".map" becomes
  // ".map.map" because a leading dot does not count as one. "de_x." keeps its trailing dot for the
  // file but loses it in NoExt. A folder path gives an empty base.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    EXPECT_EQ(MapPathNoExt(c.Path), c.NoExt);
    EXPECT_EQ(MapBaseName(c.Path), c.Base);
    EXPECT_EQ(MapFileOf(c.Path), c.File);
  }
}

}  // namespace
