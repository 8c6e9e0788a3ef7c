// Where forms come up, what their title bars offer and the sizes they keep:
// centred on the main form with the title on the screen, the border icons
// the form names, fixed sizes that fit contents and caption.
#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "VclFixture.h"
#include "platform/vcl/FormPlacement.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/qt/QtCaption.h"

namespace {

using FormPlacementTest = VclTest;

// TFrameRect gives left, top, width and height. The frame is centred on the owner, then moved into
// the area. For an owner at 200,100 sized 800x600, the centre is 600,400, so a 400x300 frame goes
// to 400,250. Past the right and bottom, the centre 1250,1050 would give 1050,900, which is held
// to 1280-400 = 880 and 1024-300 = 724.
TEST(FormPlacement, FramesAreCentredOnTheOwnerAndKeptInTheArea) {
  const TFrameRect screen{0, 0, 1280, 1024};
  struct Case {
    const char* what;
    TFrameRect owner, area;
    int width, height;
    int left, top;
  } cases[] = {
      {"inside", {200, 100, 800, 600}, screen, 400, 300, 400, 250},
      {"owner at the corner: the title bar stays on the screen",
       {0, 0, 300, 200},
       screen,
       400,
       300,
       0,
       0},
      {"owner off the top and left", {-300, -200, 400, 300}, screen, 200, 100, 0, 0},
      {"owner past the right and bottom", {1100, 900, 300, 300}, screen, 400, 300, 880, 724},
      {"larger than the area: the top-left corner inside", screen, screen, 1500, 1200, 0, 0},
      {"work area below a panel", screen, {0, 24, 1280, 1000}, 1280, 1000, 0, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The -1 starting values show whether both outputs are written.
    int left = -1, top = -1;
    // A frame larger than the area keeps its top-left corner inside. A work area below a panel
    // starts at 24, so the top is held there.
    CentredFramePosition(c.owner, c.width, c.height, c.area, left, top);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(top, c.top);
  }
}

// frameGeometry includes the window frame and title bar, so the centres compare whole windows, not
// client areas.
QRect FrameOf(const TForm* form) { return WidgetOf(form)->frameGeometry(); }

// The position is worked out again at each showing, so moving the main form between showings moves
// where the form comes up.
TEST_F(FormPlacementTest, MainFormCentreFollowsTheMainFormAtEveryShowing) {
  TForm main(nullptr, "Main");
  Application->SetMainForm(&main);
  main.SetBounds(100, 80, 400, 300);
  main.Show();
  form->SetPosition(TPosition::poMainFormCenter);
  form->SetBorderStyle(TBorderStyle::bsDialog);
  form->SetBounds(0, 0, 200, 120);
  form->Show();
  EXPECT_EQ(FrameOf(form).center(), FrameOf(&main).center());
  form->Hide();

  main.SetBounds(250, 200, 400, 300);
  form->Show();
  EXPECT_EQ(FrameOf(form).center(), FrameOf(&main).center());
  form->Hide();

  // Near the screen's corner the frame moves in rather than off the screen.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // The form is taller than this main form, so centring alone would put its top above the area's
  // top edge.
  main.SetBounds(area.left(), area.top(), 200, 100);
  form->Show();
  EXPECT_GE(FrameOf(form).top(), area.top());
  EXPECT_GE(FrameOf(form).left(), area.left());
  form->Hide();
  Application->SetMainForm(nullptr);
}

// Without a shown main form, poMainFormCenter falls back to the centre of the screen's available
// area.
TEST_F(FormPlacementTest, WithoutAShownMainFormTheWindowIsCentredOnTheScreen) {
  form->SetPosition(TPosition::poMainFormCenter);
  form->SetBounds(0, 0, 300, 200);
  form->Show();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // The frame is not known before the first showing: centred within it.
  EXPECT_LE(std::abs(FrameOf(form).center().x() - area.center().x()), 4);
  EXPECT_LE(std::abs(FrameOf(form).center().y() - area.center().y()), 4);
}

TEST_F(FormPlacementTest, ScreenCentrePutsTheFrameInTheMiddleOfTheScreenEvenBesideAMainForm) {
  // A main form away from the middle does not draw the window to it.
  TForm main(nullptr, "Main");
  Application->SetMainForm(&main);
  main.SetBounds(10, 10, 300, 200);
  main.Show();
  form->SetPosition(TPosition::poScreenCenter);
  form->SetBounds(0, 0, 339, 64);
  form->Show();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(std::abs(FrameOf(form).center().x() - area.center().x()), 4);
  EXPECT_LE(std::abs(FrameOf(form).center().y() - area.center().y()), 4);
  form->Hide();
  Application->SetMainForm(nullptr);
}

// Whatever icons are asked for, a dialog or tool window offers at most a close button. A single
// border shows only the buttons asked for, and no icons at all leave just the title.
TEST_F(FormPlacementTest, TitleBarButtonsAreThoseTheFormNames) {
  struct Case {
    const char* what;
    TBorderStyle style;
    int icons;
    bool close, minimize, maximize;
  } cases[] = {
      {"sizeable, all icons", TBorderStyle::bsSizeable, biAll, true, true, true},
      {"single, no maximise", TBorderStyle::bsSingle, biSystemMenu | biMinimize, true, true, false},
      {"dialog: a close button at most", TBorderStyle::bsDialog, biAll, true, false, false},
      {"tool window: a close button at most", TBorderStyle::bsToolWindow, biAll, true, false,
       false},
      {"dialog without border icons", TBorderStyle::bsDialog, 0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TForm f(nullptr, "Flags");
    f.SetBorderStyle(c.style);
    f.SetBorderIcons(c.icons);
    const Qt::WindowFlags flags = WidgetOf(&f)->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), c.close);
    EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.minimize);
    EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), c.maximize);
  }
}

// Each fixed border pins the minimum and maximum to the size shown. That size is wide enough for
// the caption and tall enough for the layout's minimum hint, even though only 120x60 was asked
// for.
TEST_F(FormPlacementTest, FixedBordersKeepOneSizeThatFitsContentsAndCaption) {
  for (TBorderStyle style :
       {TBorderStyle::bsSingle, TBorderStyle::bsDialog, TBorderStyle::bsToolWindow}) {
    SCOPED_TRACE(static_cast<int>(style));
    TForm f(nullptr, "Fixed");
    f.SetBorderStyle(style);
    f.SetCaption("A caption long enough to need more room than the window was given");
    f.SetBounds(0, 0, 120, 60);
    auto* label = new TLabel(&f, "Label", "Short");
    f.Show();
    QWidget* w = WidgetOf(&f);
    const QSize shown = w->size();
    EXPECT_EQ(w->minimumSize(), shown);
    EXPECT_EQ(w->maximumSize(), shown);
    EXPECT_GE(shown.width(), CaptionWidth(w->windowTitle()));
    EXPECT_GE(shown.height(), w->minimumSizeHint().height());
    // Contents that grow later leave the window as it came up.
    label->SetCaption(std::string(300, 'W'));
    // processEvents lets any pending layout run before the size is checked again.
    QApplication::processEvents();
    EXPECT_EQ(w->size(), shown);
    EXPECT_LE(w->minimumWidth(), w->maximumWidth());
    f.Hide();
  }
}

// A sizeable border has limits on both sides of the 300 pixels asked for, so the user can shrink
// or grow the window.
TEST_F(FormPlacementTest, SizeableBordersStayFreeToResize) {
  form->SetBounds(0, 0, 300, 200);
  form->Show();
  QWidget* w = WidgetOf(form);
  EXPECT_LT(w->minimumWidth(), 300);
  EXPECT_GT(w->maximumWidth(), 300);
}

// bsNone is fixed too. New bounds set while the form is hidden become the new size and limit,
// 260x180, replacing the first showing's 200x150.
TEST_F(FormPlacementTest, ABoundsChangeOfAFixedWindowIsTheNewFixedSize) {
  form->SetBorderStyle(TBorderStyle::bsNone);
  form->SetBounds(0, 0, 200, 150);
  form->Show();
  form->Hide();
  form->SetBounds(0, 0, 260, 180);
  EXPECT_EQ(WidgetOf(form)->size(), QSize(260, 180));
  EXPECT_EQ(WidgetOf(form)->maximumSize(), QSize(260, 180));
}

}  // namespace
