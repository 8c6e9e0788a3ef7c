// The configuration a start opens: the file named on the command line, else
// the last one when the user asked for it.
#include <signal.h>

#include <chrono>
#include <thread>

#include "ShellE2e.h"
#include "platform/text/Cp1251.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kFreshFolder = {"box ok", "box yes"};

class StartupOpenE2eTest : public ShellE2eTest {
 protected:
  std::string Settings() const { return Cp1251ToUtf8(ReadWholeFile(prog / "kvrt shell.ini")); }
  void SetSettings(const std::string& text) {
    WriteWholeFile(prog / "kvrt shell.ini", Utf8ToCp1251(text));
  }
  // The value of key in the settings text replaced.
  static void SetValue(std::string& ini, const std::string& key, const std::string& value) {
    const std::size_t at = ini.find("\r\n" + key + "=");
    ASSERT_NE(at, std::string::npos) << key;
    const std::size_t from = at + 3 + key.size();
    ini.replace(from, ini.find("\r\n", from) - from, value);
  }
  // One start to its end: the start-up tips, the last step of a start, are
  // shown and closed, then the shell is ended; the settings as it left them.
  std::string RunOnce(const std::string& name, const std::vector<std::string>& answers,
                      const std::vector<std::string>& args) {
    auto shell = StartShellWithArgs(name, answers, args, {"click StartupWin.Closebut"});
    const fs::path log = root / (name + ".input.log");
    for (int i = 0; i < 600 && ReadLines(log).empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(ReadLines(log).empty()) << Diagnostics();
    shell->Signal(SIGTERM);
    EXPECT_TRUE(shell->WaitEnded());
    EXPECT_EQ(shell->ExitCode(), 0);
    return Settings();
  }
  // A first start in the fresh folder, the tips switched on; a copy of the
  // shipped full preset outside the program folder, in its Windows form.
  std::string PresetCopy(const std::string& name) {
    auto shell = StartShell("first", kFreshFolder);
    EXPECT_TRUE(WaitTrace("QXAgent in send 101")) << Diagnostics();
    shell->Signal(SIGTERM);
    EXPECT_TRUE(shell->WaitEnded());
    std::string ini = Settings();
    SetValue(ini, "Confirm", "1001111");
    SetValue(ini, "General", "00011101110");  // the later starts without the splash
    SetSettings(ini);
    fs::copy_file(prog / "Presets" / "Full" / "160368729.qxp", root / name);
    std::string windowsForm = "Z:" + (root / name).string();
    for (char& c : windowsForm)
      if (c == '/') c = '\\';
    return windowsForm;
  }
};

TEST_F(StartupOpenE2eTest, AFileOnTheCommandLineIsOpenedAndBecomesTheRecentOne) {
  const std::string file = PresetCopy("mine.qxp");
  const std::string ini = RunOnce("shell", {}, {(root / "mine.qxp").string()});
  EXPECT_NE(ini.find("\r\nLast Preset=" + file + "\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("\r\nHotfile-1=" + file + "\r\n"), std::string::npos) << ini;
  EXPECT_TRUE(Boxes("shell").empty());
}

TEST_F(StartupOpenE2eTest, TheLastFileIsOpenedOnlyByTheUsersChoice) {
  const std::string file = PresetCopy("last.qxp");
  std::string ini = Settings();
  SetValue(ini, "Last Preset", file);
  SetSettings(ini);
  // The built-in General option 11 is off: nothing is opened.
  ini = RunOnce("off", {}, {});
  EXPECT_EQ(ini.find("Hotfile-1=" + file), std::string::npos) << ini;

  SetValue(ini, "General", "00011101111");
  SetSettings(ini);
  ini = RunOnce("on", {}, {});
  EXPECT_NE(ini.find("\r\nHotfile-1=" + file + "\r\n"), std::string::npos) << ini;
  EXPECT_TRUE(Boxes("on").empty());
}

}  // namespace
