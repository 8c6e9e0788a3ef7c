// Keys of the main menu as a user presses them on a desktop: they reach the
// menu wherever the focus is in the main window, a text field included,
// which would otherwise keep the keys it knows for itself.
#include <array>
#include <sstream>

#include "DesktopE2e.h"

namespace {

namespace fs = std::filesystem;

const std::string kMainTitle = "KVRT SHELL Professional";

class DesktopKeysTest : public DesktopE2eTest {
 protected:
  // Where a control lies on the screen (x, y, width, height), once the
  // shell's locate step has told.
  bool Located(const std::string& control, std::array<int, 4>& place) const {
    const std::string head = "locate " + control + " ";
    for (const std::string& line : ReadLines(root / "shell.input.log")) {
      if (line.rfind(head, 0) != 0) continue;
      std::istringstream in(line.substr(head.size()));
      return static_cast<bool>(in >> place[0] >> place[1] >> place[2] >> place[3]) &&
             place[2] > 0 && place[3] > 0;
    }
    return false;
  }
};

// Ctrl+A is «Сохранить как…»: clicked into the game's parameters and typed
// there, the key opens the save dialog, and the file saved holds what was
// typed.
TEST_F(DesktopKeysTest, CtrlAInATextFieldOpensTheSaveDialog) {
  ASSERT_NO_FATAL_FAILURE(UseDisplay());
  if (IsSkipped()) return;
  PrepareRun();
  const fs::path saved = root / "keys.qxp", placed = root / "placed", scrolled = root / "scrolled";
  shell = StartShell("shell", {"box ok", "save " + saved.string()},
                     {"wait " + placed.string(), "locate QXWin.General",
                      "wait " + scrolled.string(), "locate QXWin.HLparams"});
  // The start-up is over (the settings are on screen) once the agent is in;
  // the controls are looked for once the window manager has placed the window.
  ASSERT_TRUE(WaitTrace("QXAgent in send 101"));
  const unsigned long main = WaitWindow(kMainTitle);
  ASSERT_NE(main, 0u);
  ASSERT_TRUE(display->Xdotool({"windowactivate", "--sync", std::to_string(main)}));
  WriteWholeFile(placed, "");
  // The page scrolls: the wheel over its scroll bar brings the game's
  // fields at its bottom into view.
  std::array<int, 4> page{}, field{};
  ASSERT_TRUE(WaitUntil([&] { return Located("QXWin.General", page); }));
  ASSERT_TRUE(
      display->Xdotool({"mousemove", std::to_string(page[0] + page[2] - 5),
                        std::to_string(page[1] + page[3] / 2), "click", "--repeat", "10", "5"}));
  WriteWholeFile(scrolled, "");
  ASSERT_TRUE(WaitUntil([&] { return Located("QXWin.HLparams", field); }));

  ASSERT_TRUE(display->Xdotool({"mousemove", std::to_string(field[0] + field[2] / 2),
                                std::to_string(field[1] + field[3] / 2), "click", "1"}));
  ASSERT_TRUE(Keys(main, {"End", "q", "ctrl+a"}));
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(saved); })) << "Ctrl+A opened no save dialog";
  std::string boxes;
  for (const std::string& line : Boxes("shell")) boxes += line + "\n";
  EXPECT_NE(boxes.find("save\t"), std::string::npos) << boxes;
  // The letter went into the field: the focus was there when Ctrl+A came.
  EXPECT_NE(ReadWholeFile(saved).find("-consoleq\r\n"), std::string::npos) << ReadWholeFile(saved);
}

}  // namespace
