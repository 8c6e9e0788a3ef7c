// Folders whose names CP1251 cannot hold: the current folder is saved and
// restored by its native name, and the program folder is told usable or not.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ProgramFolderScope.h"
#include "platform/os/Paths.h"
#include "platform/text/Exception.h"

namespace fs = std::filesystem;

namespace {

TEST(CurrentDirNative, ASavedFolderComesBackWhateverItsName) {
  TProgramFolderScope env;
  for (const std::string name : {"josé", "日本", "Карты"}) {
    SCOPED_TRACE(name);
    env.MakeDir(name);
    const fs::path folder = fs::canonical(env.Temp.Path() / name);
    fs::current_path(folder);
    const TSavedDir saved = SaveCurrentDir();
    EXPECT_EQ(saved.Native, folder.string());

    ASSERT_TRUE(SetCurrentDir("Z:\\"));
    ASSERT_TRUE(RestoreCurrentDir(saved));
    EXPECT_EQ(fs::current_path(), folder);
  }
  // Only the system form fails there: a run that asked for it never came
  // back to the folder.
  fs::current_path(env.Temp.Path() / "josé");
  EXPECT_THROW(GetCurrentDir(), ECodePageError);
}

TEST(CurrentDirNative, AFolderGoneSinceItWasSavedLeavesTheCurrentOne) {
  TProgramFolderScope env;
  env.MakeDir("josé");
  fs::current_path(env.Temp.Path() / "josé");
  const TSavedDir saved = SaveCurrentDir();
  fs::current_path(env.Temp.Path());
  fs::remove(env.Temp.Path() / "josé");

  EXPECT_FALSE(RestoreCurrentDir(saved));
  EXPECT_FALSE(RestoreCurrentDir(TSavedDir{}));
  EXPECT_EQ(fs::current_path(), fs::canonical(env.Temp.Path()));
}

TEST(CurrentDirNative, TheProgramFolderNeedsASystemForm) {
  TProgramFolderScope env;
  struct Case {
    std::string folder;
    bool driveLinkToItself;
    bool usable;
  } cases[] = {
      {"prog", false, true},
      {"Программы/prog", false, true},
      {"josé/prog", false, false},
      {"日本", false, false},
      // A drive that stands for the folder leaves no name to convert.
      {"josé/linked", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    env.MakeDir(c.folder + "/dosdevices");
    const std::string native = env.Temp.Native(c.folder);
    if (c.driveLinkToItself) fs::create_symlink(native, native + "/dosdevices/c:");
    SetProgramFolderNative(native);
    EXPECT_EQ(ProgramFolderHasSystemForm(), c.usable);
    if (c.usable) {
      EXPECT_NO_THROW(ProgramFolder());
    }
  }
}

}  // namespace
