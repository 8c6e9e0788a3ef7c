/*
 * Covers TQXPgeneralBlock, the [GENERAL] part of a preset. WriteTo appends the block's lines to a
 * TStringList in a fixed order. The path setters keep the current value when given empty text.
 * LoadFromSettings reads the values from the global SettingsList. The GeneralBlockSettings fixture
 * points that global at its own list for one test and then puts the old pointer back, so a load
 * test must fill settings before calling LoadFromSettings.
 */
#include <gtest/gtest.h>

#include "common/qx_GCR.h"
#include "common/qx_qxpspc.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/Exception.h"
#include "platform/text/StringList.h"

namespace {

// Points SettingsList at a list of the test's own for its duration.
class GeneralBlockSettings : public ::testing::Test {
 protected:
  // The old pointer is saved before the swap and restored in the destructor, so no test leaves
  // SettingsList pointing at a destroyed member.
  GeneralBlockSettings() : saved_(SettingsList) { SettingsList = &settings; }
  ~GeneralBlockSettings() override { SettingsList = saved_; }

  static TStringList FullSettings() {
    return {"QXINI",
            "[GENERAL]",
            "Map Path=C:\\maps\\de_x.map",
            "Bsp Path=C:\\out\\",
            "Drovan Path=C:\\tools\\",
            "CSG File=hlcsg.exe",
            "BSP File=hlbsp.exe",
            "RAD File=hlrad.exe",
            "VIS File=hlvis.exe",
            "NETVIS File=netvis.exe",
            "RIPENT File=other.exe",
            "AFTER COMPILE=2",
            "HL Path=C:\\Half-life",
            "HL.EXE Path=C:\\Half-life\\hl.exe",
            "HL PARAMS=-dev -console",
            "[END_GENERAL]"};
  }

  TStringList settings;

 private:
  TStringList* saved_;
};

// WriteTo appends, so a fresh list holds just the block's lines and tests can index them: [5] is
// CSG File and [11] is AFTER COMPILE.
std::vector<std::string> Written(const TQXPgeneralBlock& b) {
  TStringList l;
  b.WriteTo(l);
  return l.Lines();
}

}  // namespace

TEST(TQXPgeneralBlock, FreshBlockWritesEmptyValuesAndTheFixedLines) {
  TQXPgeneralBlock b;
  // WriteTo does not look for a [GENERAL] already in the list, so the header appears twice.
  TStringList l{"before", "[GENERAL]"};
  b.WriteTo(l);
  EXPECT_EQ(l.Lines(), (std::vector<std::string>{
                           "before", "[GENERAL]", "[GENERAL]", "Programver=", "Map Path=",
                           "Bsp Path=", "Drovan Path=", "CSG File=", "BSP File=", "RAD File=",
                           "VIS File=", "NETVIS File=", "RIPENT File=ripent.exe", "AFTER COMPILE=0",
                           "HL Path=", "HL.EXE Path=", "HL PARAMS=", "[END_GENERAL]"}));
}

TEST(TQXPgeneralBlock, WritesEveryFieldInBlockOrder) {
  TQXPgeneralBlock b;
  b.ProgramVer = "9";
  b.MapPath = "m";
  b.BspPath = "o";
  b.ToolsPath = "t";
  // Index 0 is never written. Indexes 1 to 5 are CSG, BSP, VIS, NETVIS and RAD, and the block
  // writes RAD before VIS.
  b.ToolFiles = {"unused", "csg", "bsp", "vis", "netvis", "rad"};
  b.AfterCompileChoice = 3;
  b.HLPath = "g";
  b.HLExePath = "g\\hl.exe";
  b.HLParams = "+map \"Карта\""_cp;
  EXPECT_EQ(Written(b),
            (std::vector<std::string>{
                "[GENERAL]", "Programver=9", "Map Path=m", "Bsp Path=o", "Drovan Path=t",
                "CSG File=csg", "BSP File=bsp", "RAD File=rad", "VIS File=vis",
                "NETVIS File=netvis", "RIPENT File=ripent.exe", "AFTER COMPILE=3", "HL Path=g",
                "HL.EXE Path=g\\hl.exe", "HL PARAMS=+map \"Карта\""_cp, "[END_GENERAL]"}));
  b.AfterCompileChoice = -1;
  EXPECT_EQ(Written(b)[11], "AFTER COMPILE=-1");
}

TEST(TQXPgeneralBlock, SettersIgnoreEmptyValues) {
  using Setter = void (TQXPgeneralBlock::*)(const std::string&);
  struct Case {
    Setter set;
    std::string TQXPgeneralBlock::*field;
  } cases[] = {
      {&TQXPgeneralBlock::SetMapPath, &TQXPgeneralBlock::MapPath},
      {&TQXPgeneralBlock::SetBspPath, &TQXPgeneralBlock::BspPath},
      {&TQXPgeneralBlock::SetToolsPath, &TQXPgeneralBlock::ToolsPath},
      {&TQXPgeneralBlock::SetHLPath, &TQXPgeneralBlock::HLPath},
      {&TQXPgeneralBlock::SetHLExePath, &TQXPgeneralBlock::HLExePath},
  };
  for (const auto& c : cases) {
    TQXPgeneralBlock b;
    (b.*c.set)("first");
    EXPECT_EQ(b.*c.field, "first");
    (b.*c.set)("");
    EXPECT_EQ(b.*c.field, "first");
    (b.*c.set)(" ");
    // Only the empty string is ignored; a single blank is stored.
    EXPECT_EQ(b.*c.field, " ");
  }
}

TEST_F(GeneralBlockSettings, LoadsFromSettingsAndWritesTheSameValues) {
  settings = FullSettings();
  TQXPgeneralBlock b;
  // The load leaves index 0 empty and places each tool name by index, e.g. RAD File at 5 and VIS
  // File at 3.
  b.LoadFromSettings();
  EXPECT_EQ(b.ToolFiles, (std::array<std::string, 6>{"", "hlcsg.exe", "hlbsp.exe", "hlvis.exe",
                                                     "netvis.exe", "hlrad.exe"}));
  EXPECT_EQ(Written(b), (std::vector<std::string>{
                            "[GENERAL]", "Programver=1.0.0.1", "Map Path=C:\\maps\\de_x.map",
                            "Bsp Path=C:\\out\\", "Drovan Path=C:\\tools\\", "CSG File=hlcsg.exe",
                            "BSP File=hlbsp.exe", "RAD File=hlrad.exe", "VIS File=hlvis.exe",
                            "NETVIS File=netvis.exe", "RIPENT File=ripent.exe", "AFTER COMPILE=2",
                            "HL Path=C:\\Half-life", "HL.EXE Path=C:\\Half-life\\hl.exe",
                            "HL PARAMS=-dev -console", "[END_GENERAL]"}));
}

TEST_F(GeneralBlockSettings, EmptySettingsKeepPathsButClearNamesAndParams) {
  settings = {
      "map path=", "Bsp Path=",    "Drovan Path=",    "CSG File=", "BSP File=",    "RAD File=",
      "VIS File=", "NETVIS File=", "AFTER COMPILE=1", "HL Path=",  "HL.EXE Path=", "HL PARAMS="};
  TQXPgeneralBlock b;
  b.MapPath = "keep map";
  b.BspPath = "keep bsp";
  b.ToolsPath = "keep tools";
  b.HLPath = "keep hl";
  b.HLExePath = "keep exe";
  b.ToolFiles = {"x", "csg", "bsp", "vis", "netvis", "rad"};
  b.HLParams = "old";
  // Empty path values leave the paths as they were, like the setters do, while the tool names 1 to
  // 5 and HL PARAMS become empty. The lower-case "map path" key still matches.
  b.LoadFromSettings();
  EXPECT_EQ(b.MapPath, "keep map");
  EXPECT_EQ(b.BspPath, "keep bsp");
  EXPECT_EQ(b.ToolsPath, "keep tools");
  EXPECT_EQ(b.HLPath, "keep hl");
  EXPECT_EQ(b.HLExePath, "keep exe");
  EXPECT_EQ(b.ToolFiles, (std::array<std::string, 6>{"x", "", "", "", "", ""}));
  EXPECT_EQ(b.HLParams, "");
  EXPECT_EQ(b.AfterCompileChoice, 1);
  EXPECT_EQ(Written(b)[5], "CSG File=");
}

TEST_F(GeneralBlockSettings, SetterAfterLoadKeepsTheSettingsValueForEmptyText) {
  settings = FullSettings();
  TQXPgeneralBlock b;
  b.LoadFromSettings();
  b.SetMapPath("");
  b.SetHLPath("D:\\Game");
  EXPECT_EQ(b.MapPath, "C:\\maps\\de_x.map");
  EXPECT_EQ(b.HLPath, "D:\\Game");
}

TEST_F(GeneralBlockSettings, KeysMatchWholeWithoutRegardToCase) {
  settings = {"Map Path =wrong", "MAP PATH=C:\\a.map", "Map Path=second", "csg file=x=y.exe",
              "after compile= 3"};
  TQXPgeneralBlock b;
  // The first key equal to the name, case ignored, wins. "Map Path " with its trailing blank is
  // another key, and the later "Map Path" is not read. The value is everything after the first
  // '=', and " 3" gives 3.
  b.LoadFromSettings();
  EXPECT_EQ(b.MapPath, "C:\\a.map");
  EXPECT_EQ(b.ToolFiles[1], "x=y.exe");
  EXPECT_EQ(b.AfterCompileChoice, 3);
}

TEST_F(GeneralBlockSettings, AfterCompileThatIsNotAnIntegerFails) {
  const char* values[] = {"AFTER COMPILE=", "AFTER COMPILE=one", "AFTER COMPILE=1,5",
                          "AFTER COMPILE=2x", nullptr};
  for (const char* line : values) {
    settings = FullSettings();
    // AFTER COMPILE is removed and, unless the entry is null, added back with a bad value. An
    // empty value, a non-integer or a missing key each make LoadFromSettings throw EConvertError.
    settings.Delete(settings.IndexOfName("AFTER COMPILE"));
    if (line) settings.Add(line);
    TQXPgeneralBlock b;
    EXPECT_THROW(b.LoadFromSettings(), EConvertError) << (line ? line : "no key");
  }
}
