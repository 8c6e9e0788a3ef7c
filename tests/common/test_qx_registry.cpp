#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/qx_registry.h"
#include "platform/os/DesktopIntegration.h"
#include "platform/os/Paths.h"
#include "platform/text/CpLiteral.h"
#include "support/ChildProcess.h"
#include "support/EnvScope.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Every file under a folder with its content.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  if (!fs::exists(folder)) return files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file())
      files[fs::relative(e.path(), folder).string()] = ReadWholeFile(e.path());
  return files;
}

// The value of key in the [Desktop Entry] group.
std::string EntryValue(const std::string& text, const std::string& key) {
  std::istringstream in(text);
  std::string line;
  bool inMain = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '[')
      inMain = line == "[Desktop Entry]";
    else if (inMain && line.rfind(key + "=", 0) == 0)
      return line.substr(key.size() + 1);
  }
  return {};
}

// How a launcher reads an Exec value back into words: string escapes first,
// then the quoting rules; "%%" is a literal percent, quoted or not.
std::vector<std::string> ParseExec(const std::string& value) {
  std::string s;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) {
      const char n = value[++i];
      s += n == 's' ? ' ' : n == 'n' ? '\n' : n == 't' ? '\t' : n == 'r' ? '\r' : n;
    } else {
      s += value[i];
    }
  }
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '%' && i + 1 < s.size() && s[i + 1] == '%') {
      word += '%';
      ++i;
    } else if (quoted) {
      if (c == '\\' && i + 1 < s.size())
        word += s[++i];
      else if (c == '"')
        quoted = false;
      else
        word += c;
    } else if (c == '"') {
      quoted = any = true;
    } else if (c == ' ') {
      if (any || !word.empty()) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
    }
  }
  if (any || !word.empty()) words.push_back(word);
  return words;
}

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Home = fs::canonical(Temp.Path()).string();
    Vars.Set("HOME", Home + "/home");
    Vars.Set("XDG_DATA_HOME", Home + "/data-home");
    Vars.Set("XDG_CONFIG_HOME", Home + "/config-home");
  }
  // A program folder (native) with the shell and agent binaries in it.
  std::string ProgramFolder(const std::string& name) const {
    const std::string folder = Home + "/" + name + "/";
    fs::create_directories(folder);
    for (const char* program : {"QXpro", "QXAgent"}) std::ofstream(folder + program) << "x";
    return folder;
  }
  fs::path Data() const { return Home + "/data-home"; }
  fs::path Config() const { return Home + "/config-home"; }

  TTempDir Temp;
  TEnvScope Vars;
  std::string Home;
};

TEST_F(RegistryTest, RegistersThePresetTypeForTheShell) {
  const std::string folder = ProgramFolder("qx");
  RegisterFileType(ToWindowsPath(folder) + "QXpro.exe", "QXP");

  const std::string package = ReadWholeFile(Data() / "mime/packages/qx-qxp.xml");
  EXPECT_NE(package.find("<mime-type type=\"application/x-qx-qxp\">"), std::string::npos);
  EXPECT_NE(package.find("<comment>Настройка компиляции KVRT SHELL</comment>"), std::string::npos);
  EXPECT_NE(package.find("pattern=\"*.qxp\""), std::string::npos);
  EXPECT_NE(package.find("case-sensitive=\"false\""), std::string::npos);

  const std::string entry = ReadWholeFile(Data() / "applications/qx-qxp.desktop");
  EXPECT_EQ(EntryValue(entry, "Type"), "Application");
  EXPECT_EQ(EntryValue(entry, "MimeType"), "application/x-qx-qxp;");
  EXPECT_EQ(EntryValue(entry, "Comment"), "Настройка компиляции KVRT SHELL");
  EXPECT_EQ(EntryValue(entry, "Icon"), "qxpro");
  EXPECT_EQ(ParseExec(EntryValue(entry, "Exec")),
            (std::vector<std::string>{folder + "QXpro", "%f"}));
  EXPECT_NE(entry.find("Name=This is our default action"), std::string::npos);
  EXPECT_NE(entry.find("Name=This is our second action"), std::string::npos);

  // Where the desktop's tool is installed, it accepted the package.
  if (fs::exists(Data() / "mime/globs2")) {
    EXPECT_NE(ReadWholeFile(Data() / "mime/globs2").find("application/x-qx-qxp:*.qxp"),
              std::string::npos);
  }
}

// The entries name the program's icon as a freedesktop desktop looks it
// up: a picture "<name>.png" in the user's hicolor theme, in a folder of
// its size, at each size the programs are drawn at.
TEST_F(RegistryTest, EachEntryNamesItsProgramsIconInstalledInTheUsersTheme) {
  const std::string folder = ToWindowsPath(ProgramFolder("qx"));
  RegisterFileType(folder + "QXpro.exe", "QXP");
  SetAutoRun("QXAgent", folder + "QXAgent.exe", false, false);
  const struct {
    fs::path entry;
    std::string icon;
  } cases[] = {{Data() / "applications/qx-qxp.desktop", "qxpro"},
               {Config() / "autostart/QXAgent.desktop", "qxagent"}};
  std::map<std::string, std::string> pictures;  // the 16-pixel one of each
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry.string());
    ASSERT_EQ(EntryValue(ReadWholeFile(c.entry), "Icon"), c.icon);
    for (int size : {16, 22, 24, 32, 48, 64, 128}) {
      const std::string dim = std::to_string(size);
      const fs::path file =
          Data() / "icons/hicolor" / (dim + "x" + dim) / "apps" / (c.icon + ".png");
      ASSERT_TRUE(fs::is_regular_file(file)) << file;
      const std::string png = ReadWholeFile(file);
      ASSERT_GE(png.size(), 24u);
      EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
      // The picture is of the size its folder says.
      const auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) |
               (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) |
               static_cast<unsigned char>(png[at + 3]);
      };
      EXPECT_EQ(be32(16), static_cast<unsigned>(size)) << file;
      EXPECT_EQ(be32(20), static_cast<unsigned>(size)) << file;
      if (size == 16) pictures[c.icon] = png;
    }
  }
  EXPECT_NE(pictures["qxpro"], pictures["qxagent"]);

  // A program the resources hold no icon for gets an entry without one.
  std::ofstream(Home + "/qx/other") << "x";
  SetAutoRun("Other", folder + "other.exe", false, false);
  const std::string other = ReadWholeFile(Config() / "autostart/Other.desktop");
  EXPECT_EQ(other.find("Icon="), std::string::npos);
  EXPECT_EQ(ParseExec(EntryValue(other, "Exec")), (std::vector<std::string>{Home + "/qx/other"}));
}

// The icon only adorns an entry: where it cannot be written the entry is
// still written, naming none, and names it once it can be.
TEST_F(RegistryTest, AnIconThatCannotBeWrittenLeavesTheEntryWithoutOne) {
  const std::string folder = ToWindowsPath(ProgramFolder("qx"));
  fs::create_directories(Data());
  std::ofstream(Data() / "icons") << "not a folder";
  SetAutoRun("QXAgent", folder + "QXAgent.exe", false, false);
  RegisterFileType(folder + "QXpro.exe", "QXP");
  for (const fs::path& entry :
       {Config() / "autostart/QXAgent.desktop", Data() / "applications/qx-qxp.desktop"}) {
    const std::string text = ReadWholeFile(entry);
    EXPECT_NE(EntryValue(text, "Exec"), "") << entry;
    EXPECT_EQ(text.find("Icon="), std::string::npos) << entry;
  }
  EXPECT_EQ(ReadWholeFile(Data() / "icons"), "not a folder");

  fs::remove(Data() / "icons");
  SetAutoRun("QXAgent", folder + "QXAgent.exe", false, false);
  EXPECT_EQ(EntryValue(ReadWholeFile(Config() / "autostart/QXAgent.desktop"), "Icon"), "qxagent");
  EXPECT_TRUE(fs::is_regular_file(Data() / "icons/hicolor/16x16/apps/qxagent.png"));
}

TEST_F(RegistryTest, RegisteringTwiceLeavesTheSameFiles) {
  const std::string exe = ToWindowsPath(ProgramFolder("qx")) + "QXpro.exe";
  RegisterFileType(exe, "QXP");
  const auto first = Snapshot(Data());
  RegisterFileType(exe, "QXP");
  EXPECT_EQ(Snapshot(Data()), first);
  EXPECT_EQ(Snapshot(Data() / "mime/packages").size(), 1u);
  EXPECT_EQ(Snapshot(Data() / "applications").size(), 1u);
}

TEST_F(RegistryTest, AProgramFolderWithBlanksAndOddCharactersStillOpensTheFile) {
  const char* names[] = {
      "my programs/KVRT SHELL", "quote \"x\"", "cost $HOME `id`", "100% sure", "Программы",
      " leading blank"};
  for (const char* name : names) {
    const std::string folder = ProgramFolder(name);
    RegisterFileType(ToWindowsPath(folder) + "QXpro.exe", "QXP");
    const std::string entry = ReadWholeFile(Data() / "applications/qx-qxp.desktop");
    EXPECT_EQ(ParseExec(EntryValue(entry, "Exec")),
              (std::vector<std::string>{folder + "QXpro", "%f"}))
        << name;
    EXPECT_EQ(EntryValue(entry, "Icon").find('\n'), std::string::npos) << name;
  }
}

TEST_F(RegistryTest, TheAgentsAutostartEntryComesAndGoes) {
  const std::string folder = ProgramFolder("my qx");
  const std::string agent = ToWindowsPath(folder) + "QXAgent.exe";
  fs::create_directories(Config() / "autostart");
  std::ofstream(Config() / "autostart/other.desktop") << "[Desktop Entry]\n";

  SetAutoRun("QXAgent", agent, false, false);
  const std::string entry = ReadWholeFile(Config() / "autostart/QXAgent.desktop");
  EXPECT_EQ(EntryValue(entry, "Type"), "Application");
  EXPECT_EQ(EntryValue(entry, "Name"), "QXAgent");
  EXPECT_EQ(ParseExec(EntryValue(entry, "Exec")), (std::vector<std::string>{folder + "QXAgent"}));
  // The agent starts in its program folder, not in the session's home.
  EXPECT_EQ(EntryValue(entry, "Path"), Home + "/my qx");

  SetAutoRun("QXAgent", agent, false, false);
  EXPECT_EQ(ReadWholeFile(Config() / "autostart/QXAgent.desktop"), entry);

  SetAutoRun("QXAgent", agent, false, true);
  EXPECT_FALSE(fs::exists(Config() / "autostart/QXAgent.desktop"));
  // Removing what is not there changes nothing.
  const auto before = Snapshot(Config());
  EXPECT_NO_THROW(SetAutoRun("QXAgent", agent, false, true));
  EXPECT_EQ(Snapshot(Config()), before);
  EXPECT_TRUE(fs::exists(Config() / "autostart/other.desktop"));
}

TEST_F(RegistryTest, ThereIsNoRunOnceList) {
  const std::string agent = ToWindowsPath(ProgramFolder("qx")) + "QXAgent.exe";
  EXPECT_THROW(SetAutoRun("QXAgent", agent, true, false), ERegistryException);
  EXPECT_NO_THROW(SetAutoRun("QXAgent", agent, true, true));
  EXPECT_TRUE(Snapshot(Config()).empty());
}

TEST_F(RegistryTest, FailuresReachTheCaller) {
  const std::string folder = ToWindowsPath(ProgramFolder("qx"));
  // The lists' folders are blocked by plain files.
  std::ofstream(Home + "/data-home") << "x";
  std::ofstream(Home + "/config-home") << "x";
  EXPECT_THROW(RegisterFileType(folder + "QXpro.exe", "QXP"), Exception);
  EXPECT_THROW(SetAutoRun("QXAgent", folder + "QXAgent.exe", false, false), Exception);
  // Names that would leave the lists' folders.
  fs::remove(Home + "/config-home");
  fs::remove(Home + "/data-home");
  EXPECT_THROW(SetAutoRun("../QXAgent", folder + "QXAgent.exe", false, false), ERegistryException);
  EXPECT_THROW(RegisterFileType(folder + "QXpro.exe", "../QXP"), ERegistryException);
  EXPECT_FALSE(fs::exists(Home + "/QXAgent.desktop"));
}

TEST_F(RegistryTest, WithoutXdgVariablesTheHomeFolderIsUsed) {
  Vars.Unset("XDG_DATA_HOME");
  Vars.Unset("XDG_CONFIG_HOME");
  EXPECT_EQ(XdgDataHome(), Home + "/home/.local/share");
  EXPECT_EQ(XdgConfigHome(), Home + "/home/.config");
  // A relative value is not a valid base folder.
  Vars.Set("XDG_CONFIG_HOME", "relative/config");
  EXPECT_EQ(XdgConfigHome(), Home + "/home/.config");
}

}  // namespace

namespace {

// The desktop's caches are rebuilt when a registration changes something,
// not at every start of the shell that repeats it unchanged.
TEST_F(RegistryTest, TheCachesAreRefreshedOnlyWhenTheRegistrationChanged) {
  const fs::path tools = Home + "/tools";
  fs::create_directories(tools);
  const std::string log = Home + "/refreshed";
  for (const char* tool : {"update-mime-database", "update-desktop-database"}) {
    const fs::path script = tools / tool;
    std::ofstream(script) << "#!/bin/sh\necho " << tool << " >> '" << log << "'\n";
    fs::permissions(script, fs::perms::owner_all);
  }
  Vars.Set("PATH",
           tools.string() + ":" + std::string(getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin"));
  const std::string first = ToWindowsPath(ProgramFolder("qx")) + "QXpro.exe";
  RegisterFileType(first, "QXP");
  EXPECT_EQ(ReadWholeFile(log), "update-mime-database\nupdate-desktop-database\n");
  RegisterFileType(first, "QXP");
  EXPECT_EQ(ReadWholeFile(log), "update-mime-database\nupdate-desktop-database\n");
  // The program moved: only the launcher entry names it.
  RegisterFileType(ToWindowsPath(ProgramFolder("moved")) + "QXpro.exe", "QXP");
  EXPECT_EQ(ReadWholeFile(log),
            "update-mime-database\nupdate-desktop-database\nupdate-desktop-database\n");
}

}  // namespace

namespace {

// A user's theme folder that keeps a cache is read from the cache alone by
// some desktops: new pictures rebuild it, unchanged ones do not.
TEST_F(RegistryTest, AnIconCacheOfTheUsersThemeIsRebuiltWhenTheIconChanges) {
  const fs::path tools = Home + "/tools";
  fs::create_directories(tools);
  const std::string log = Home + "/refreshed";
  std::ofstream(tools / "gtk-update-icon-cache") << "#!/bin/sh\necho \"$@\" >> '" << log << "'\n";
  fs::permissions(tools / "gtk-update-icon-cache", fs::perms::owner_all);
  Vars.Set("PATH",
           tools.string() + ":" + std::string(getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin"));
  const fs::path theme = Data() / "icons/hicolor";
  const std::string agent = ToWindowsPath(ProgramFolder("qx")) + "QXAgent.exe";

  SetAutoRun("QXAgent", agent, false, false);  // no cache yet: none is made
  EXPECT_FALSE(fs::exists(log));
  EXPECT_FALSE(fs::exists(theme / "icon-theme.cache"));

  fs::remove_all(theme);
  fs::create_directories(theme);
  std::ofstream(theme / "icon-theme.cache") << "cache";
  SetAutoRun("QXAgent", agent, false, false);
  EXPECT_EQ(ReadWholeFile(log), "-q -t -f " + theme.string() + "\n");
  SetAutoRun("QXAgent", agent, false, false);
  EXPECT_EQ(ReadWholeFile(log), "-q -t -f " + theme.string() + "\n");
}

}  // namespace
