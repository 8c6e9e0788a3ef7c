// The settings file and a full preset as the shell writes them, byte for
// byte against files written by an earlier build: every path field of the
// General page set through its own command, option strings of the settings
// read into the options window and written back from it, the preset saved
// under a new name and the shell closed; then the preset opened again and
// saved unchanged.
#include <signal.h>

#include "ShellE2e.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(QX_E2E_SHELL_FIXTURES) / "written";

class WrittenFilesTest : public ShellE2eTest {
 protected:
  bool AllStepsTaken(const std::string& run) const {
    return WaitForLine([&] { return ReadLines(root / (run + ".input.log")); },
                       "wait " + root.string());
  }
  void End(std::unique_ptr<TChild>& shell) {
    shell->Signal(SIGTERM);
    ASSERT_TRUE(shell->WaitEnded());
    EXPECT_EQ(shell->ExitCode(), 0);
  }
  // A line of the settings file replaced, as a user edits it by hand.
  void SetSetting(const std::string& key, const std::string& value) {
    std::string text = ReadWholeFile(prog / "kvrt shell.ini");
    const std::size_t at = text.find("\r\n" + key + "=");
    ASSERT_NE(at, std::string::npos) << key;
    const std::size_t from = at + 3 + key.size();
    text.replace(from, text.find("\r\n", from) - from, value);
    WriteWholeFile(prog / "kvrt shell.ini", text);
  }
  fs::path Preset() const { return root / "drive" / "Пресеты" / "полная проба.qxp"; }
};

TEST_F(WrittenFilesTest, SettingsAndAFullPresetAreWrittenAsBefore) {
  // The preset goes to a drive of its own, so that no folder of this run
  // stands in the files.
  fs::create_directories(root / "drive");
  fs::create_directory(prog / "dosdevices");
  fs::create_directory_symlink(root / "drive", prog / "dosdevices" / "d:");

  // The first start makes the settings.
  std::unique_ptr<TChild> shell = StartShell("first", {"box ok", "box yes"});
  ASSERT_TRUE(WaitTrace("QXAgent in send 101")) << Diagnostics();
  End(shell);
  // Option strings of other lengths and values than the built-in ones (the
  // messages' string one short), read into the options window's lists and
  // written back from them; another after-compile choice.
  ASSERT_NO_FATAL_FAILURE(SetSetting("Confirm", "010110"));
  ASSERT_NO_FATAL_FAILURE(SetSetting("General", "01110001010"));
  ASSERT_NO_FATAL_FAILURE(SetSetting("AFTER COMPILE", "2"));

  // Each path field of the General page set through its own command, each
  // to a value of its own; the sounds switched off in the options window.
  const std::vector<std::string> answers = {
      "open C:\\Карты\\de_проба.map",
      "folder C:\\Игры\\Half-Life\\valve\\maps",
      "folder C:\\Игры\\Half-Life\\текстуры",
      "open C:\\Игры\\Half-Life\\hl_мод.exe",
      "folder C:\\Дрованы\\KVRT 3.0",
      "open C:\\Дрованы\\KVRT 3.0\\мой_csg.exe",
      "open C:\\Дрованы\\KVRT 3.0\\мой_bsp.exe",
      "open C:\\Дрованы\\KVRT 3.0\\мой_vis.exe",
      "open C:\\Дрованы\\KVRT 3.0\\мой_netvis.exe",
      "open C:\\Дрованы\\KVRT 3.0\\мой_rad.exe",
      "open C:\\Дрованы\\KVRT 3.0\\мой_ripent.exe",
      "save:1 D:\\Пресеты\\полная проба",
  };
  const std::vector<std::string> steps = {
      "click QXWin.BrowseFMAP",
      "click QXWin.BrowseFBSP",
      "click QXWin.BrowseHLdir",
      "click QXWin.BrowseHL",
      "click QXWin.BrowseDrovanPath",
      "click QXWin.BrowseCSG",
      "click QXWin.BrowseBSP",
      "click QXWin.BrowseVIS",
      "click QXWin.BrowseNETVIS",
      "click QXWin.BrowseRAD",
      "click QXWin.browseRIPENT",
      "type QXWin.HLparams +map %mapfile% -dev -проба",
      "click QXWin.Estimate",
      "click QXWin.MMenuTabRight",
      "click QXWin.N16",
      "click PrefWin.SoundsEnabled",
      "click PrefWin.OptionsOK",
      "click QXWin.SaveasButton",
      "wait " + root.string(),
  };
  shell = StartShell("edit", answers, steps);
  ASSERT_TRUE(AllStepsTaken("edit")) << Diagnostics();
  End(shell);
  EXPECT_EQ(ReadWholeFile(Preset()), ReadWholeFile(kFixtures / "saved.qxp"));
  EXPECT_EQ(ReadWholeFile(prog / "kvrt shell.ini"), ReadWholeFile(kFixtures / "saved.ini"));

  // Opened again and saved unchanged: the game's parameters typed were
  // never taken into the settings (the field was not left), so the kept
  // paths bring back the settings' ones; the rest as saved.
  shell = StartShell("resave", {"open D:\\Пресеты\\полная проба.qxp"},
                     {"click QXWin.openButton", "click QXWin.MMenuSave", "wait " + root.string()});
  ASSERT_TRUE(AllStepsTaken("resave")) << Diagnostics();
  End(shell);
  EXPECT_EQ(ReadWholeFile(Preset()), ReadWholeFile(kFixtures / "resaved.qxp"));
  EXPECT_EQ(ReadWholeFile(prog / "kvrt shell.ini"), ReadWholeFile(kFixtures / "saved.ini"));
  // Nothing but the open dialog: no box about the file.
  EXPECT_EQ(Boxes("resave").size(), 1u) << Diagnostics();
}

}  // namespace
