// The programs' icons as a desktop shows them: the icon each window hands
// the window manager for its title bar and task bar, and the pictures in the
// notification area, each program's own.
#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>

#include "DesktopE2e.h"
#include "support/ProgramIcons.h"

namespace {

namespace fs = std::filesystem;

const std::string kMainTitle = "KVRT SHELL Professional";
const std::string kMessagesTitle = "Окно сообщений KVRT SHELL";
const std::string kAgentTitle = "KVRT SHELL Agent";

class ProgramIconsTest : public DesktopE2eTest {
 protected:
  // The icon the window hands the window manager (_NET_WM_ICON: for each
  // size its width, its height and its pixels, ARGB), by size.
  std::map<int, QImage> WindowIcon(unsigned long window) const {
    std::map<int, QImage> icons;
    std::string out;
    if (!display->Xprop({"-id", std::to_string(window), "-notype", "-f", "_NET_WM_ICON", "32c",
                         " = $0+", "_NET_WM_ICON"},
                        &out))
      return icons;
    const std::size_t eq = out.find(" = ");
    if (eq == std::string::npos) return icons;
    std::vector<std::uint32_t> values;
    std::istringstream numbers(out.substr(eq + 3));
    for (std::string word; std::getline(numbers, word, ',');) values.push_back(std::stoul(word));
    for (std::size_t at = 0; at + 2 <= values.size();) {
      const int width = static_cast<int>(values[at]), height = static_cast<int>(values[at + 1]);
      at += 2;
      if (width <= 0 || height <= 0 || at + std::size_t(width) * height > values.size()) break;
      QImage image(width, height, QImage::Format_ARGB32);
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, values[at++]);
      icons[width] = image;
    }
    return icons;
  }

  struct TTrayIconWindow {
    unsigned long Id = 0;
    int Width = 0, Height = 0;
  };
  // The shown icons of a program in the notification area: the small
  // windows the tray holds named after it.
  std::vector<TTrayIconWindow> TrayIcons(const std::string& program) const {
    std::vector<TTrayIconWindow> icons;
    std::string out;
    if (!display->Xwininfo({"-root", "-tree"}, &out)) return icons;
    std::istringstream lines(out);
    const std::string named = "\"" + program + "\": (\"" + program + "\"";
    for (std::string line; std::getline(lines, line);) {
      if (line.find(named) == std::string::npos) continue;
      TTrayIconWindow icon;
      int x = 0, y = 0;
      if (std::sscanf(line.c_str() + line.rfind(')') + 1, " %dx%d+%d+%d", &icon.Width, &icon.Height,
                      &x, &y) != 4 ||
          icon.Width > 64)
        continue;
      icon.Id = std::stoul(line.substr(line.find("0x")), nullptr, 16);
      std::string state;
      if (display->Xwininfo({"-id", std::to_string(icon.Id)}, &state) &&
          state.find("IsViewable") != std::string::npos)
        icons.push_back(icon);
    }
    return icons;
  }
  // What the icon's window shows on the screen.
  QImage Capture(unsigned long window) const {
    const fs::path file = root / ("tray-" + std::to_string(window) + ".png");
    int code = -1;
    if (!RunToEnd({"/usr/bin/import", "-window", std::to_string(window), file.string()}, root,
                  {{"DISPLAY", display->Name()}}, root / "import.out", &code) ||
        code != 0)
      return {};
    return QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_ARGB32);
  }
  // The drawn picture of the icon's size lies on the tray's background
  // where the icon's window shows it: its opaque pixels are on the screen.
  static bool Shows(const QImage& screen, const QImage& drawn, std::string* why) {
    if (screen.isNull()) {
      *why = "no picture of the window";
      return false;
    }
    const int left = (screen.width() - drawn.width()) / 2,
              top = (screen.height() - drawn.height()) / 2;
    int compared = 0;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x) {
        const QColor want = drawn.pixelColor(x, y);
        if (want.alpha() < 255) continue;
        const QColor got = screen.pixelColor(left + x, top + y);
        ++compared;
        if (std::abs(want.red() - got.red()) > 6 || std::abs(want.green() - got.green()) > 6 ||
            std::abs(want.blue() - got.blue()) > 6) {
          std::ostringstream text;
          text << "pixel " << x << "," << y << " is " << std::hex << got.rgb() << " not "
               << want.rgb();
          *why = text.str();
          return false;
        }
      }
    return compared > drawn.width() * drawn.height() / 3;
  }
  // The one shown icon of the program in the tray shows the drawn picture.
  void ExpectTrayShows(const std::string& program, const std::string& picture) const {
    SCOPED_TRACE(program + " in the tray");
    std::vector<TTrayIconWindow> icons;
    ASSERT_TRUE(WaitUntil([&] { return (icons = TrayIcons(program)).size() == 1; }))
        << icons.size() << " icons";
    const TTrayIconWindow icon = icons[0];
    const int size = std::min(icon.Width, icon.Height);
    const QImage drawn = DrawnIcon(picture, size);
    ASSERT_FALSE(drawn.isNull()) << "no picture drawn at " << size;
    std::string why;
    // The icon may be painted a moment after its window is shown.
    EXPECT_TRUE(WaitUntil([&] { return Shows(Capture(icon.Id), drawn, &why); })) << why;
  }
};

TEST_F(ProgramIconsTest, EachProgramsWindowsAndTrayIconsShowItsOwnIcon) {
  ASSERT_NO_FATAL_FAILURE(UseDisplay());
  if (IsSkipped()) return;
  ASSERT_NO_FATAL_FAILURE(UseTray());
  if (IsSkipped()) return;
  if (!fs::exists("/usr/bin/import"))
    GTEST_SKIP() << "ImageMagick's import is needed to see the tray";
  // The compile icon in the tray while the agent is there (as built in),
  // the shell minimised into the tray (the seventh option).
  std::string general = "10011101110";
  general[0] = '0';  // no splash
  general[6] = '1';
  PrepareRun({{"General", general}});
  shell = StartShell("shell", {"box ok"},
                     {"click QXWin.ShowMesWinButton", "click QXWin.ShowAgentButton"});
  ASSERT_TRUE(WaitTrace("QXAgent in send 101")) << "the agent never connected";
  const unsigned long main = WaitWindow(kMainTitle);
  const unsigned long messages = WaitWindow(kMessagesTitle);
  const unsigned long agent = WaitWindow(kAgentTitle);
  ASSERT_NE(main, 0u);
  ASSERT_NE(messages, 0u);
  ASSERT_NE(agent, 0u) << "the agent's window never came up";

  const struct {
    unsigned long window;
    const char* picture;
  } windows[] = {{main, "shell"}, {messages, "shell"}, {agent, "agent"}};
  for (const auto& w : windows) {
    SCOPED_TRACE(w.picture + std::string(" window ") + std::to_string(w.window));
    const std::map<int, QImage> icon = WindowIcon(w.window);
    ASSERT_FALSE(icon.empty()) << "the window hands the window manager no icon";
    for (int size : {16, 24, 32, 48}) {
      ASSERT_TRUE(icon.count(size)) << "no icon of " << size << " pixels";
      std::string why;
      EXPECT_TRUE(AlikePictures(icon.at(size), DrawnIcon(w.picture, size), &why))
          << size << ": " << why;
    }
  }

  ExpectTrayShows("QXAgent", "agent");
  ExpectTrayShows("QXpro", "traycompile");
  // Minimised, the shell shows its own icon there beside the compile icon.
  const std::vector<TTrayIconWindow> before = TrayIcons("QXpro");
  ASSERT_TRUE(display->Xdotool({"windowminimize", std::to_string(main)}));
  std::vector<TTrayIconWindow> now;
  ASSERT_TRUE(WaitUntil([&] { return (now = TrayIcons("QXpro")).size() == 2; }))
      << now.size() << " icons";
  for (const TTrayIconWindow& icon : now) {
    if (!before.empty() && icon.Id == before[0].Id) continue;
    const QImage drawn = DrawnIcon("shell", std::min(icon.Width, icon.Height));
    std::string why;
    EXPECT_TRUE(WaitUntil([&] { return Shows(Capture(icon.Id), drawn, &why); })) << why;
  }
}

}  // namespace
