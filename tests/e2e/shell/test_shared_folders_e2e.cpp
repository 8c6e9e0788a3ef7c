// A run whose folders others may write (mode 1777): links another user
// planted under the names the shell writes lead to the user's private
// files. The shell puts its own files in their place and never writes
// through them.
#include <sys/stat.h>
#include <unistd.h>

#include "CompileE2e.h"
#include "platform/text/CpLiteral.h"

namespace {

namespace fs = std::filesystem;

class SharedFoldersTest : public CompileE2eTest {
 protected:
  // The superuser hands the links to "nobody"; anyone else tells the
  // programs to take the user's own files for another user's.
  void Plant(const fs::path& link, const fs::path& target) {
    fs::create_symlink(target, link);
    if (geteuid() == 0) {
      ASSERT_EQ(lchown(link.c_str(), 65534, 65534), 0) << link;
    } else if (extraEnv.empty()) {
      extraEnv.push_back({"QX_EXPECTED_OWNER_UID", std::to_string(geteuid() + 1)});
    }
  }
  // A private file of the user's outside the shared folders.
  fs::path Private(const std::string& name) {
    fs::create_directories(root / "private");
    const fs::path file = root / "private" / name;
    WriteWholeFile(file, "private " + name);
    fs::permissions(file, fs::perms(0600));
    return file;
  }
  static void ExpectOwnRegularFile(const fs::path& file) {
    struct stat st {};
    ASSERT_EQ(lstat(file.c_str(), &st), 0) << file;
    EXPECT_TRUE(S_ISREG(st.st_mode)) << file;
    EXPECT_EQ(st.st_uid, geteuid()) << file;
  }
};

TEST_F(SharedFoldersTest, PlantedLinksAreReplacedAndTheirTargetsKept) {
  PrepareRun();
  const fs::path out = prog / "out", tools = prog / "tools";
  for (const fs::path& folder : {out, tools, prog}) fs::permissions(folder, fs::perms(01777));
  // The outputs copied at the run end: to a file, to a name not there yet.
  const fs::path bsp = Private("de_x.bsp"), log = Private("de_x.log");
  Plant(out / "de_x.bsp", bsp);
  Plant(out / "de_x.log", log);
  Plant(out / "de_x.prt", root / "private" / "made.prt");
  // The files the shell writes in the program and the toolset folders.
  const char* const written[][2] = {{"", "qx_messages.log"},
                                    {"", "qx_compile.tmp"},
                                    {"", "qx_presets.tmp"},
                                    {"tools", "qx_compile.bat"},
                                    {"tools", "qx_midcompile.bat"}};
  for (const auto& [folder, name] : written) Plant(prog / folder / name, Private(name));

  ASSERT_TRUE(StartRunningShell()) << "the start-up never reached the agent";
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitRunEnd()) << "the run never ended";
  ASSERT_TRUE(WaitUntil([&] { return ReadWholeFile(out / "de_x.bsp") == "hlrad\n"; }))
      << Diagnostics();

  for (const char* ext : {".prt", ".err", ".bsp"}) {
    ExpectOwnRegularFile(out / (std::string("de_x") + ext));
    EXPECT_EQ(ReadWholeFile(out / (std::string("de_x") + ext)), "hlrad\n") << ext;
  }
  ExpectOwnRegularFile(out / "de_x.log");
  EXPECT_EQ(ReadWholeFile(out / "de_x.log"), "hlcsg\nhlbsp\nhlvis\nhlrad\n");
  const std::string messages = ReadWholeFile(prog / "qx_messages.log");
  EXPECT_NE(messages.find("Процесс компиляции завершен!"_cp), std::string::npos) << messages;
  EXPECT_EQ(messages.find("Копирование завершилось неудачей!"_cp), std::string::npos) << messages;
  EXPECT_EQ(messages.find("Ошибка при"_cp), std::string::npos) << messages;
  EXPECT_EQ(ReadWholeFile(prog / "qx_compile.tmp").rfind("ExeDir=", 0), 0u);
  for (const auto& [folder, name] : written) ExpectOwnRegularFile(prog / folder / name);

  // What the links named is as it was.
  EXPECT_FALSE(fs::exists(root / "private" / "made.prt"));
  for (const fs::path& file : fs::directory_iterator(root / "private")) {
    EXPECT_EQ(ReadWholeFile(file), "private " + file.filename().string()) << file;
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600)) << file;
  }
}

}  // namespace
