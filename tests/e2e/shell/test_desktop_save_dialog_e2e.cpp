// «Сохранить как…» through the real save dialog on a desktop, at the usual
// scale and at 1.5: the file type the user picks in the dialog's type list
// decides whether a batch file or a full preset is written.
#include "DesktopE2e.h"

namespace {

namespace fs = std::filesystem;

const std::string kMainTitle = "KVRT SHELL Professional";

class DesktopSaveDialogTest : public DesktopE2eTest,
                              public testing::WithParamInterface<const char*> {
 protected:
  unsigned long WaitDialog(unsigned long main) const {
    unsigned long id = 0;
    WaitUntil([&] {
      const auto ids = ShownWindowsOf(shell->Pid(), main);
      id = ids.size() == 1 ? ids[0] : 0;
      return id != 0;
    });
    return id;
  }
};

TEST_P(DesktopSaveDialogTest, TheFileTypePickedInTheDialogDecidesWhatIsWritten) {
  ASSERT_NO_FATAL_FAILURE(UseDisplay());
  if (IsSkipped()) return;
  extraEnv.push_back({"QT_SCALE_FACTOR", GetParam()});
  // No script: the boxes and dialogs are the real ones.
  extraEnv.push_back({"QX_SCRIPTED_DIALOGS", ""});
  PrepareRun();
  shell = StartShell("shell", {});
  // The first start tells that the message window's colour file was
  // missing: the box, over the main window, answered as a user does.
  unsigned long box = 0;
  ASSERT_TRUE(WaitUntil([&] {
    for (unsigned long window : Windows(kMainTitle)) {
      std::string owner;
      if (display->Xprop({"-id", std::to_string(window), "WM_TRANSIENT_FOR"}, &owner) &&
          owner.find("window id") != std::string::npos)
        box = window;
    }
    return box != 0;
  })) << "no box at the first start";
  ASSERT_TRUE(Keys(box, {"Return"}));
  ASSERT_TRUE(WaitTrace("QXAgent in send 101"));
  const unsigned long main = WaitWindow(kMainTitle);
  ASSERT_NE(main, 0u);

  // The batch type first; then, the dialog offering the batch type since
  // the file saved last is one, the preset type.
  struct Case {
    const char* name;
    const char* typeKey;  // on the type list: End the last entry, Home the first
    const char* written;
    const char* notWritten;
    bool bat;
  } cases[] = {
      {"asbat", "End", "asbat.bat", "asbat.qxp", true},
      {"asqxp", "Home", "asqxp.qxp", "asqxp.bat", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Keys(main, {"ctrl+a"}));
    const unsigned long dialog = WaitDialog(main);
    ASSERT_NE(dialog, 0u) << "Ctrl+A opened no save dialog";
    // The name field has the focus; Tab goes on to the type list.
    ASSERT_TRUE(Keys(dialog, {"ctrl+a", "BackSpace"}));
    ASSERT_TRUE(display->Xdotool({"type", c.name}));
    ASSERT_TRUE(Keys(dialog, {"Tab", c.typeKey, "Return"}));
    ASSERT_TRUE(WaitUntil([&] {
      return fs::exists(prog / c.written) || fs::exists(prog / c.notWritten);
    })) << "nothing was written";
    EXPECT_FALSE(fs::exists(prog / c.notWritten)) << c.notWritten << " was written";
    ASSERT_TRUE(fs::exists(prog / c.written));
    // A batch file sets the map for its tool lines; a preset begins with
    // its kind.
    const std::string text = ReadWholeFile(prog / c.written);
    EXPECT_EQ(text.find("SET MAPNAME=") != std::string::npos, c.bat) << text;
    EXPECT_EQ(text.rfind("QXP\r\n", 0) == 0, !c.bat) << text;
    ASSERT_TRUE(WaitUntil([&] { return ShownWindowsOf(shell->Pid(), main).empty(); }));
  }
}

INSTANTIATE_TEST_SUITE_P(Desktop, DesktopSaveDialogTest, testing::Values("1", "1.5"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string("AtScale") + (info.param[1] ? "1_5" : "1");
                         });

}  // namespace
