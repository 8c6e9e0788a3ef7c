// Button pictures: the desktop theme's icon by its freedesktop name, our
// own picture where the theme has none, and captions kept beside them.
#include <QApplication>
#include <QPixmap>
#include <QToolButton>

#include "VclFixture.h"
#include "platform/os/Paths.h"
#include "platform/vcl/SpeedButton.h"

namespace {

class GlyphTest : public VclTest {
 protected:
  GlyphTest() {
    QPixmap picture(16, 16);
    picture.fill(Qt::green);
    picture.save(QString::fromUtf8(dir.Native("own.png").c_str()));
  }
  std::string OwnPicture() const { return ToWindowsPath(dir.Native("own.png")); }
  TTempDir dir;
};

TEST_F(GlyphTest, AButtonShowsAPictureWhenTheThemeOrItsOwnFileHasOne) {
  struct Case {
    const char* themeName;
    bool ownFile;
    bool expected;
  };
  // No theme carries the made-up name, so only the own picture can answer.
  const Case cases[] = {
      {"", true, true},
      {"qx-no-such-icon", true, true},
      {"", false, false},
      {"qx-no-such-icon", false, false},
  };
  for (const Case& c : cases) {
    auto* button = new TSpeedButton(form, {});
    button->SetGlyph(c.ownFile ? OwnPicture() : ToWindowsPath(dir.Native("missing.png")),
                     c.themeName);
    EXPECT_EQ(button->HasGlyph(), c.expected) << c.themeName << " own file " << c.ownFile;
  }
}

TEST_F(GlyphTest, APictureKeepsTheCaptionBesideIt) {
  auto* captioned = new TSpeedButton(form, "captioned", "LOG");
  captioned->SetGlyph(OwnPicture(), "qx-no-such-icon");
  auto* bare = new TSpeedButton(form, "bare");
  bare->SetGlyph(OwnPicture(), "qx-no-such-icon");

  EXPECT_TRUE(captioned->HasGlyph());
  EXPECT_EQ(captioned->Caption(), "LOG");
  // The caption stays on screen beside the picture.
  QToolButton* shown = nullptr;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* b = qobject_cast<QToolButton*>(w); b && b->text() == "LOG") shown = b;
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
  EXPECT_FALSE(shown->icon().isNull());
  EXPECT_TRUE(bare->HasGlyph());
  EXPECT_EQ(bare->Caption(), "");
}

}  // namespace
