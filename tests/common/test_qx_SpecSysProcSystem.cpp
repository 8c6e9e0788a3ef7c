/*
 * Tests the helpers that reach the system. ShutdownComputer plays the configured sound and then
 * requests power-off; recorders capture the sounds and requests. RequestPowerOff writes a line to
 * a log file named by an environment variable. AddToRecentDocs updates the XBEL recently used list
 * under a temporary home. ExtractResourceToFile writes Qt resources built at set-up. The fixtures
 * set environment variables and globals and undo them when each test ends.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QProcess>
#include <QResource>
#include <QUrl>
#include <QXmlStreamReader>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/qx_GCR.h"
#include "common/qx_SpecSysProc.h"
#include "platform/os/Paths.h"
#include "platform/os/PowerOff.h"
#include "platform/text/Exception.h"
#include "platform/text/StringList.h"
#include "support/ChildProcess.h"
#include "support/EnvScope.h"
#include "support/PowerOffRecorder.h"
#include "support/SoundRecorder.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class ShutdownTest : public ::testing::Test {
 protected:
  // Tests point the global SettingsList at Settings; clearing it here stops later tests from
  // reading the fixture's list after it is destroyed.
  void TearDown() override { SettingsList = nullptr; }
  TStringList Settings;
  TSoundRecorder Sounds;
  TPowerOffRecorder PowerOff;
};

TEST_F(ShutdownTest, TheWholeSoundPlaysBeforeThePowerGoes) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> played;
  } cases[] = {
      {{"USESOUNDS=1", "SOUND3="}, {""}},  // empty: the default sound
      {{"USESOUNDS=0", "SOUND3="}, {}},
  };
  for (const auto& c : cases) {
    Settings.Clear();
    for (const auto& l : c.lines) Settings.Add(l);
    SettingsList = &Settings;
    Sounds.Played.clear();
    PowerOff.Requests = 0;
    std::vector<std::string> playedBeforeRequest{"not asked"};
    // Sounds.Played is copied at the moment power-off is requested, so the check proves the sound
    // had finished by then. The starting value "not asked" makes a missing request fail.
    PowerOff.OnRequest = [&] { playedBeforeRequest = Sounds.Played; };
    ShutdownComputer();
    EXPECT_EQ(PowerOff.Requests, 1);
    EXPECT_EQ(playedBeforeRequest, c.played);
  }
}

TEST_F(ShutdownTest, ARefusalLeavesTheProgramRunning) {
  // Result false makes the recorder refuse the request; the refusal must not throw out of
  // ShutdownComputer.
  PowerOff.Result = false;
  EnableShutdownPrivilege();
  EXPECT_NO_THROW(ShutdownComputer());
  EXPECT_EQ(PowerOff.Requests, 1);
}

TEST(PowerOffLog, WholeProgramTestsGetALineInstead) {
  TTempDir temp;
  TEnvScope vars;
  // Should the log ever be ignored, the request still reaches no bus.
  vars.Set("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + temp.Native("no-bus"));
  vars.Set("QX_POWEROFF_LOG", temp.Native("poweroff.log"));
  // With QX_POWEROFF_LOG set, each request appends "poweroff\n" and reports success, so two calls
  // leave two lines.
  EXPECT_TRUE(RequestPowerOff());
  EXPECT_TRUE(RequestPowerOff());
  EXPECT_EQ(temp.Read("poweroff.log"), "poweroff\npoweroff\n");
}

// The recently used list of a temporary XDG home.
class RecentDocsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // canonical resolves any links in the temporary path, so Root equals the local paths read back
    // from the list's file URLs.
    Root = fs::canonical(Temp.Path()).string();
    Vars.Set("HOME", Root);
    Vars.Set("XDG_DATA_HOME", Root + "/data");
    fs::create_directories(Root + "/data");
    fs::create_directories(Root + "/maps");
  }
  std::string List() const { return Root + "/data/recently-used.xbel"; }
  void WriteList(const std::string& text) const { std::ofstream(List(), std::ios::binary) << text; }
  // Creates a one-byte file under maps and returns its Windows-style path, the form
  // AddToRecentDocs is given.
  std::string Map(const std::string& name) const {
    std::ofstream(Root + "/maps/" + name) << "x";
    return ToWindowsPath(Root + "/maps/" + name);
  }

  struct TBookmark {
    std::string LocalFile;
    std::vector<std::pair<std::string, int>> Apps;  // name, count
  };
  // The bookmarks of the list as a desktop would read them; empty when the
  // list does not parse.
  std::vector<TBookmark> Bookmarks() const {
    const std::string text = ReadWholeFile(List());
    QXmlStreamReader r(QByteArray::fromStdString(text));
    std::vector<TBookmark> marks;
    while (!r.atEnd()) {
      if (r.readNext() != QXmlStreamReader::StartElement) continue;
      if (r.name() == QLatin1String("bookmark")) {
        marks.push_back(
            {QUrl(r.attributes().value("href").toString()).toLocalFile().toStdString(), {}});
      } else if (r.name() == QLatin1String("application") && !marks.empty() &&
                 r.namespaceUri() ==
                     QLatin1String("http://www.freedesktop.org/standards/desktop-bookmarks")) {
        marks.back().Apps.emplace_back(r.attributes().value("name").toString().toStdString(),
                                       r.attributes().value("count").toInt());
      }
    }
    if (r.hasError()) return {};
    return marks;
  }

  TTempDir Temp;
  TEnvScope Vars;
  std::string Root;
};

// One entry, used three times by another application, plus the namespace declarations of a list a
// desktop writes.
const char* const kListWithOneEntry =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xbel version=\"1.0\"\n"
    "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
    "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
    ">\n"
    "  <bookmark href=\"file:///home/me/notes.txt\" added=\"2020-01-01T00:00:00Z\" "
    "modified=\"2020-01-01T00:00:00Z\" visited=\"2020-01-01T00:00:00Z\">\n"
    "    <info>\n"
    "      <metadata owner=\"http://freedesktop.org\">\n"
    "        <mime:mime-type type=\"text/plain\"/>\n"
    "        <bookmark:applications>\n"
    "          <bookmark:application name=\"gedit\" exec=\"&apos;gedit %u&apos;\" "
    "modified=\"2020-01-01T00:00:00Z\" count=\"3\"/>\n"
    "        </bookmark:applications>\n"
    "      </metadata>\n"
    "    </info>\n"
    "  </bookmark>\n"
    "</xbel>\n";

TEST_F(RecentDocsTest, AddsTheFileAndKeepsEverythingElse) {
  WriteList(kListWithOneEntry);
  // The name holds spaces and Cyrillic letters, so the entry must round-trip through URL encoding
  // back to the same local path.
  const std::string map = Map("de x карта.qxp");
  AddToRecentDocs(map);

  const auto marks = Bookmarks();
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].LocalFile, "/home/me/notes.txt");
  EXPECT_EQ(marks[0].Apps, (std::vector<std::pair<std::string, int>>{{"gedit", 3}}));
  EXPECT_EQ(marks[1].LocalFile, Root + "/maps/de x карта.qxp");
  ASSERT_EQ(marks[1].Apps.size(), 1u);
  EXPECT_EQ(marks[1].Apps[0].second, 1);
  // The other entry is kept as it was written.
  const std::string text = ReadWholeFile(List());
  EXPECT_NE(text.find("count=\"3\""), std::string::npos);
  EXPECT_NE(text.find("added=\"2020-01-01T00:00:00Z\""), std::string::npos);
}

TEST_F(RecentDocsTest, AFileUsedAgainIsMarkedNotRepeated) {
  WriteList(kListWithOneEntry);
  const std::string map = Map("a.qxp");
  AddToRecentDocs(map);
  // Adding the same file twice raises its count to 2 instead of adding a second bookmark.
  AddToRecentDocs(map);
  const auto marks = Bookmarks();
  ASSERT_EQ(marks.size(), 2u);
  ASSERT_EQ(marks[1].Apps.size(), 1u);
  EXPECT_EQ(marks[1].Apps[0].second, 2);

  // A file another program used gets this program beside it.
  const std::string notes = "<bookmark href=\"file:///home/me/notes.txt\"";
  std::string list = kListWithOneEntry;
  // The existing bookmark is pointed at b.qxp, so adding b.qxp must reuse that bookmark, keep the
  // other application's count of 3 and add this program with a count of 1.
  list.replace(list.find(notes), notes.size(),
               "<bookmark href=\"" +
                   QUrl::fromLocalFile(QString::fromStdString(Root + "/maps/b.qxp"))
                       .toString()
                       .toStdString() +
                   "\"");
  WriteList(list);
  AddToRecentDocs(Map("b.qxp"));
  const auto again = Bookmarks();
  ASSERT_EQ(again.size(), 1u);
  ASSERT_EQ(again[0].Apps.size(), 2u);
  EXPECT_EQ(again[0].Apps[0], (std::pair<std::string, int>{"gedit", 3}));
  EXPECT_EQ(again[0].Apps[1].second, 1);
}

TEST_F(RecentDocsTest, AListThatCannotBeReadIsLeftAlone) {
  const std::string map = Map("a.qxp");
  // A truncated list, a wrong root element, text that is not XML and an empty file must each stay
  // byte for byte as they were.
  const char* lists[] = {
      "<?xml version=\"1.0\"?>\n<xbel version=\"1.0\">\n  <bookmark href=\"file:///x\">\n",
      "<?xml version=\"1.0\"?>\n<other/>\n",
      "not xml at all",
      "",
  };
  for (const char* text : lists) {
    WriteList(text);
    AddToRecentDocs(map);
    EXPECT_EQ(ReadWholeFile(List()), text);
  }
}

TEST_F(RecentDocsTest, NoListNoChange) {
  AddToRecentDocs(Map("a.qxp"));
  EXPECT_FALSE(fs::exists(List()));
  // With both variables gone, no list location is known, and the call must still not throw.
  Vars.Unset("XDG_DATA_HOME");
  Vars.Unset("HOME");
  EXPECT_NO_THROW(AddToRecentDocs(Map("a.qxp")));
}

// Built-in resources of the test, compiled with Qt's resource compiler when
// it is installed (it is wherever this tree builds).
class ResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The explicit length of 21 keeps the embedded NUL and the two bytes after it, which a plain C
    // string would cut off at the NUL.
    Content = std::string("QXINI\r\n[GENERAL]\r\n\0\xC0\xFF", 21) + "end";
    Temp.Write("res/INI", Content);
    Temp.Write("res.qrc",
               "<RCC><qresource prefix=\"/EXEFILE\"><file alias=\"INI\">res/INI</file>"
               "</qresource></RCC>");
    // rcc is looked up in Qt's library executables folder, and the test is skipped when it is
    // absent.
    const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc";
    if (!fs::exists(rcc.toStdString())) GTEST_SKIP() << "no resource compiler";
    QProcess p;
    p.setWorkingDirectory(QString::fromStdString(Temp.Native()));
    // --binary builds a resource file that is registered at run time, giving res/INI the path
    // /EXEFILE/INI.
    p.start(rcc, {"--binary", "-o", "res.rcc", "res.qrc"});
    ASSERT_TRUE(p.waitForFinished());
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    Rcc = QString::fromStdString(Temp.Native("res.rcc"));
    ASSERT_TRUE(QResource::registerResource(Rcc));
  }
  void TearDown() override {
    // Rcc stays empty when set-up stopped before registering, so nothing is unregistered then.
    if (!Rcc.isEmpty()) QResource::unregisterResource(Rcc);
  }

  TTempDir Temp;
  std::string Content;
  QString Rcc;
};

TEST_F(ResourceTest, WritesTheResourceByteForByte) {
  Temp.Write("out/kvrt shell.ini", "old settings");
  const std::string target = ToWindowsPath(Temp.Native("out/kvrt shell.ini"));
  // The existing "old settings" file is replaced with the exact resource bytes.
  ExtractResourceToFile("EXEFILE", "INI", target);
  EXPECT_EQ(Temp.Read("out/kvrt shell.ini"), Content);
  // Resource names are found in any case.
  ExtractResourceToFile("exefile", "ini", ToWindowsPath(Temp.Native("out/copy.ini")));
  EXPECT_EQ(Temp.Read("out/copy.ini"), Content);
}

TEST_F(ResourceTest, FailuresReachTheCallerAndLeaveTheOldFile) {
  Temp.Write("out/kvrt shell.ini", "old settings");
  const std::string target = ToWindowsPath(Temp.Native("out/kvrt shell.ini"));
  // An unknown resource name throws EResNotFound and leaves the target as it was.
  EXPECT_THROW(ExtractResourceToFile("EXEFILE", "NOSUCH", target), EResNotFound);
  EXPECT_EQ(Temp.Read("out/kvrt shell.ini"), "old settings");

  Temp.Write("blocked", "a file where a folder should be");
  // The parent "blocked" is a file, so the target cannot be created and EFCreateError reaches the
  // caller.
  EXPECT_THROW(ExtractResourceToFile("EXEFILE", "INI", ToWindowsPath(Temp.Native("blocked/x.ini"))),
               EFCreateError);

  // A read-only file is not replaced behind the user's back.
  std::filesystem::permissions(Temp.Path() / "out/kvrt shell.ini", std::filesystem::perms(0444));
  EXPECT_THROW(ExtractResourceToFile("EXEFILE", "INI", target), EFCreateError);
  EXPECT_EQ(Temp.Read("out/kvrt shell.ini"), "old settings");
}

}  // namespace
