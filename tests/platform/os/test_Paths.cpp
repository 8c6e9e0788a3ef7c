/*
 * Tests the mapping between Windows-style paths and native ones. Drive letters are links in the
 * program folder's dosdevices/, and Z: stands for the root. Each name is looked up without regard
 * to case, and native paths go back under the drive whose target holds them. PathsTest builds a
 * data/ tree reached through drives C:, D: and E:. Other tests cover absolute paths, the program
 * folder override, the current folder and splitting a path into folder and name.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "ProgramFolderScope.h"
#include "platform/os/Paths.h"
#include "platform/text/Cp1251.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/Exception.h"

namespace fs = std::filesystem;

namespace {

// Layout: data/ is drive C: (an absolute link), data/maps/ is drive D: (a
// link named in upper case), E: points at data/ through a relative link.
class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Env.MakeDir("data/maps");
    Env.MakeDir("data/mapsX");
    Env.Temp.Write("data/maps/de_x.map", "map");
    Env.Link("c:", Env.Temp.Native("data"));
    // The link is named in upper case, yet lower-case "d:" paths still reach it.
    Env.Link("D:", Env.Temp.Native("data/maps"));
    // This relative target is read from prog/dosdevices: "../.." leads to the temporary root, and
    // from there to data.
    Env.Link("e:", "../../data");
  }
  std::string Native(const std::string& relative) const { return Env.Temp.Native(relative); }

  TProgramFolderScope Env;
};

TEST_F(PathsTest, DrivesMapToTheirLinkTargets) {
  struct Case {
    std::string windows, native;
  } cases[] = {
      {"Z:\\", "/"},
      {"z:\\usr\\bin", "/usr/bin"},
      {"C:\\maps\\de_x.map", Native("data/maps/de_x.map")},
      {"c:\\maps\\de_x.map", Native("data/maps/de_x.map")},
      {"C:", Native("data")},
      {"C:\\", Native("data") + "/"},
      {"C:\\maps\\", Native("data/maps") + "/"},
      {"D:\\de_x.map", Native("data/maps/de_x.map")},
      {"d:\\de_x.map", Native("data/maps/de_x.map")},
      {"E:\\maps\\de_x.map", Native("data/maps/de_x.map")},
      {"C:/maps/de_x.map", Native("data/maps/de_x.map")},
      // Missing names are kept as written, so new files can be made there.
      {"C:\\maps\\New.map", Native("data/maps/New.map")},
      {"C:\\MAPS\\New\\Sub\\", Native("data/maps/New/Sub/")},
  };
  for (const auto& c : cases) EXPECT_EQ(ToNativePath(c.windows), c.native) << c.windows;
}

TEST_F(PathsTest, AnUnknownDriveGivesAPathThatDoesNotExist) {
  const std::string native = ToNativePath("Q:\\maps\\de_x.map");
  EXPECT_FALSE(fs::exists(fs::symlink_status(native))) << native;
  // The unknown drive still gives a path under dosdevices, in lower case, that does not exist, so
  // any later open fails in the usual way.
  EXPECT_NE(native.find("/dosdevices/q:/"), std::string::npos) << native;
}

TEST_F(PathsTest, NamesAreFoundWithoutRegardToCase) {
  Env.MakeDir("data/Карты/Ёлки");
  Env.Temp.Write("data/Карты/Уровень.MAP", "x");
  // This file sits in the folder being searched, and its name has no CP1251 form; the lookup must
  // get past it.
  Env.Temp.Write("data/日本", "not a CP1251 name");
  Env.Temp.Write("data/maps/Twin", "1");
  Env.Temp.Write("data/maps/twin", "2");
  struct Case {
    std::string windows, native;
  } cases[] = {
      {"C:\\MAPS\\DE_X.MAP", Native("data/maps/de_x.map")},
      {"C:\\карты\\уровень.map"_cp, Native("data/Карты/Уровень.MAP")},
      {"C:\\КАРТЫ\\ёлки\\"_cp, Native("data/Карты/Ёлки/")},
      {"C:\\карты\\нет\\уровень.map"_cp, Native("data/Карты/нет/уровень.map")},
      // An exact name wins; otherwise the bytewise first of several.
      {"C:\\maps\\twin", Native("data/maps/twin")},
      {"C:\\maps\\TWIN", Native("data/maps/Twin")},
      // Whole names only.
      {"C:\\map\\de_x.map", Native("data/map/de_x.map")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToNativePath(c.windows), c.native) << Cp1251ToUtf8(c.windows);
}

TEST_F(PathsTest, RelativePathsStayRelativeToTheCurrentFolder) {
  ASSERT_EQ(chdir(Native("data").c_str()), 0);
  // Components are still matched by case inside the current folder; ".." passes through, and
  // "DATA" then finds data.
  EXPECT_EQ(ToNativePath("MAPS\\De_X.map"), "maps/de_x.map");
  EXPECT_EQ(ToNativePath("..\\DATA\\Maps\\"), "../data/maps/");
  EXPECT_EQ(ToNativePath("new\\file.txt"), "new/file.txt");
  EXPECT_EQ(ToNativePath(""), "");
}

TEST_F(PathsTest, ExecutablesAreFoundWithoutTheirExeExtension) {
  Env.Temp.Write("data/tools/hlcsg", "");
  Env.Temp.Write("data/tools/QXAgent", "");
  Env.Temp.Write("data/tools/real.exe", "");
  Env.Temp.Write("data/tools/both", "");
  Env.Temp.Write("data/tools/both.exe", "");
  Env.MakeDir("data/tools/folder");
  struct Case {
    std::string windows, native;
  } cases[] = {
      {"C:\\tools\\hlcsg.exe", Native("data/tools/hlcsg")},
      {"C:\\TOOLS\\HLCSG.EXE", Native("data/tools/hlcsg")},
      {"C:\\tools\\QXAgent.exe", Native("data/tools/QXAgent")},
      {"C:\\tools\\qxagent.exe", Native("data/tools/QXAgent")},
      {"C:\\tools\\real.exe", Native("data/tools/real.exe")},
      {"C:\\tools\\both.exe", Native("data/tools/both.exe")},
      {"C:\\tools\\none.exe", Native("data/tools/none.exe")},
      {"C:\\tools\\folder.exe", Native("data/tools/folder.exe")},
      {"C:\\tools\\hlcsg", Native("data/tools/hlcsg")},
  };
  for (const auto& c : cases) EXPECT_EQ(ToNativeExecutablePath(c.windows), c.native) << c.windows;
  // Only programs get the rule.
  EXPECT_EQ(ToNativePath("C:\\tools\\hlcsg.exe"), Native("data/tools/hlcsg.exe"));
  ASSERT_EQ(chdir(Native("data/tools").c_str()), 0);
  EXPECT_EQ(ToNativeExecutablePath("hlcsg.exe"), "hlcsg");
}

TEST_F(PathsTest, NativePathsGoUnderTheLongestMatchingDrive) {
  Env.MakeDir("real/x");
  // F: points at alias, a link to real, so paths through either name come back under F:.
  fs::create_symlink(Native("real"), Native("alias"));
  Env.Link("f:", Native("alias"));
  struct Case {
    std::string native, windows;
  } cases[] = {
      {Native("data/maps/de_x.map"), "D:\\de_x.map"},
      {Native("data/maps/sub/"), "D:\\sub\\"},
      {Native("data/maps"), "D:\\"},
      // C: and E: both stand for data/: the first letter wins.
      {Native("data/other.txt"), "C:\\other.txt"},
      {Native("data"), "C:\\"},
      {Native("data") + "/", "C:\\"},
      // Whole components: mapsX is not under maps.
      {Native("data/mapsX/a"), "C:\\mapsX\\a"},
      {Native("data/Карты"), "C:\\Карты"_cp},
      // The real folder behind a link target counts too.
      {Native("real/x"), "F:\\x"},
      {Native("alias/x"), "F:\\x"},
      {"/", "Z:\\"},
      {"/usr/bin/env", "Z:\\usr\\bin\\env"},
      {"/usr/share/", "Z:\\usr\\share\\"},
      {"maps/de_x.map", "maps\\de_x.map"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToWindowsPath(c.native), c.windows) << c.native;
}

TEST_F(PathsTest, NamesCp1251CannotHoldAreRefused) {
  // Each of these names has characters outside CP1251 or bytes that are not valid UTF-8.
  for (const std::string native : {"/tmp/日本.map", "/tmp/ä", "relative/\xFF", "/tmp/\xC3"})
    EXPECT_THROW(ToWindowsPath(native), ECodePageError) << native;
}

TEST(Paths, AbsoluteMeansADrivePathOrANativeRoot) {
  struct Case {
    const char* path;
    bool absolute;
  } cases[] = {
      {"C:\\maps", true},        {"c:", true},      {"Z:\\", true}, {"/home", true},
      {"maps\\de_x.map", false}, {"\\maps", false}, {"", false},    {"x", false},
      {"maps\\C:", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsAbsolutePath(c.path), c.absolute) << c.path;
}

TEST_F(PathsTest, ProgramFolderFollowsTheOverride) {
  // Under the override the native form ends in "/". The Windows form puts "Z:" before that path
  // and uses backslashes.
  EXPECT_EQ(ProgramFolderNative(), Native("prog") + "/");
  std::string zForm = "Z:" + Native("prog") + "\\";
  std::replace(zForm.begin(), zForm.end(), '/', '\\');
  EXPECT_EQ(ProgramFolder(), zForm);

  // An empty override falls back to the folder of the running program, as read from
  // /proc/self/exe.
  SetProgramFolderNative("");
  const std::string real = ProgramFolderNative();
  EXPECT_EQ(real, fs::read_symlink("/proc/self/exe").parent_path().string() + "/");
  EXPECT_EQ(ProgramFolder().back(), '\\');
}

TEST_F(PathsTest, CurrentFolderIsChangedThroughTheMapping) {
  ASSERT_TRUE(SetCurrentDir("C:\\MAPS"));
  EXPECT_EQ(fs::current_path(), fs::canonical(Native("data/maps")));
  // The folder is read back through the reverse mapping, so data/maps is given as "D:\\", the
  // longest match.
  EXPECT_EQ(GetCurrentDir(), "D:\\");
  ASSERT_TRUE(SetCurrentDir("C:\\mapsx\\"));
  // The name comes back in its case on disk, mapsX, not in the case it was asked for.
  EXPECT_EQ(GetCurrentDir(), "C:\\mapsX\\");

  EXPECT_FALSE(SetCurrentDir("C:\\missing"));
  EXPECT_FALSE(SetCurrentDir("C:\\maps\\de_x.map"));
  // A missing folder and a regular file are both refused, and the current folder stays where it
  // was.
  EXPECT_EQ(GetCurrentDir(), "C:\\mapsX\\");
}

}  // namespace

TEST(PathPartsTest, APathSplitsAtItsLastSeparator) {
  struct Case {
    const char* Path;
    const char* WithSeparator;
    const char* Folder;
    const char* Name;
  } cases[] = {
      {"C:\\maps\\de_x.map", "C:\\maps\\", "C:\\maps", "de_x.map"},
      {"C:\\de_x.map", "C:\\", "C:", "de_x.map"},
      {"C:/maps/de_x.map", "C:/maps/", "C:/maps", "de_x.map"},
      {"C:de_x.map", "C:", "C:", "de_x.map"},
      {"de_x.map", "", "", "de_x.map"},
      {"", "", "", ""},
      {"C:\\maps\\", "C:\\maps\\", "C:\\maps", ""},
      // A colon that is no drive letter's is part of the name.
      {"Z:\\home\\me\\map:v2.qxp", "Z:\\home\\me\\", "Z:\\home\\me", "map:v2.qxp"},
      {"Z:\\a:b\\c:d.map", "Z:\\a:b\\", "Z:\\a:b", "c:d.map"},
      {"map:v2.qxp", "", "", "map:v2.qxp"},
      {"/home/me/a:b.qxp", "/home/me/", "/home/me", "a:b.qxp"},
      {"1:x", "", "", "1:x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtractFilePath(c.Path), c.WithSeparator) << c.Path;
    EXPECT_EQ(ExtractFileDir(c.Path), c.Folder) << c.Path;
    EXPECT_EQ(ExtractFileName(c.Path), c.Name) << c.Path;
  }
}
