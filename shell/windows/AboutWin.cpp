/*
 * Builds the about window, a tabbed form with a splash picture page and a page of scrolling
 * credits, and keeps the global AboutWin pointing at the live instance. EnsureAboutWin creates and
 * owns one only when none exists, and FreeAboutWin destroys that owned one. When SplashMode is
 * set, closing first waits through SplashDelay, which tests or the environment may replace with a
 * no-op.
 */
#include "shell/windows/AboutWin.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "common/qx_special.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/CharFormat.h"

TAboutWin* AboutWin = nullptr;
QX_ABOUTWIN_GLOBALS(QX_DEFINE_GLOBAL)
void (*SplashDelay)(int seconds) = Delay;

// Only the exact text "0" removes the wait; an unset, empty or other value keeps Delay. It must
// run before the splash closes to take effect.
void SetSplashWaitFromEnvironment() {
  const char* wait = std::getenv("QX_SPLASH_WAIT");
  if (wait && std::strcmp(wait, "0") == 0) SplashDelay = [](int) {};
}

namespace {

// Holds the window only when EnsureAboutWin made it; a window constructed elsewhere is not owned
// here.
std::unique_ptr<TAboutWin> ownAboutWin;

constexpr int kWidth = 401;
constexpr int kHeight = 343;

// Creates a stretched image under parent, loaded from source and placed at the given bounds.
TImage* Picture(TWinControl* parent, const std::string& name, const std::string& source, int left,
                int top, int width, int height) {
  auto* image = new TImage(parent, name);
  image->LoadPicture(source);
  image->SetStretch(true);
  image->SetBounds(left, top, width, height);
  return image;
}

}  // namespace

TAboutWin::TAboutWin(TComponent* owner) : TForm(owner, "AboutWin") {
  SetCaption("О программе"_cp);
  SetBorderStyle(TBorderStyle::bsToolWindow);
  SetPosition(TPosition::poMainFormCenter);
  SetBounds(0, 0, kWidth, kHeight);

  AboutPages = new TPageControl(this, "AboutPages");
  AboutPages->SetAlign(TAlign::alClient);
  PageSplash = new TTabSheet(AboutPages, "PageSplash", "KVRT SHELL PRO (1.0.0.1)");
  Splash = new TImage(PageSplash, "Splash");
  Splash->LoadPicture(":/ABOUT/SPLASH");
  Splash->SetStretch(true);
  Splash->SetAlign(TAlign::alClient);
  Splash->OnClick = [this](TComponent* s) { SplashClick(s); };

  PageAutors = new TTabSheet(AboutPages, "PageAutors", "Авторы"_cp);
  PageAutors->SetLayout(TLayoutKind::lkNone);
  Image1 = Picture(PageAutors, "Image1", ":/ABOUT/HEADER", 0, 0, 489, 68);
  Image2 = Picture(PageAutors, "Image2", ":/ABOUT/SIDE", 0, 68, 197, 229);
  // Wider than designed: the page is wider here than two side pictures.
  Image3 = Picture(PageAutors, "Image3", ":/ABOUT/SIDE", 196, 68, 215, 229);
  Autors = new TBanner(PageAutors, "Autors");
  Autors->SetBounds(28, 84, 341, 193);
  Autors->SetSpeed(200);
  Autors->SetGap(18);
  Autors->SetJump(1);
  Autors->SetDirection(tDirection::dirBottomTop);
  Autors->SetAlignment(TAlignment::taCenter);
  Autors->SetTransparent(false);
  Autors->SetColor(RgbColor(33, 105, 90));
  TCharFormat font;
  font.FontName = "MS Sans Serif";
  font.Size = 8;
  font.Bold = true;
  font.Color = clWhite;
  Autors->SetFont(font);
  Autors->SetLines(
      TStringList({"KVRT SHELL PRO", "", "Оболочка компиляции карт"_cp, "", "Программирование"_cp,
                   "Команда KVRT SHELL"_cp, "", "Тестирование"_cp, "Пользователи KVRT SHELL"_cp, "",
                   "Спасибо, что выбрали нас!"_cp}));
  Autors->SetRun(true);

  OnClose = [this](TComponent* s, TCloseAction& action) { FormClose(s, action); };
  // Bound to nothing, as the window has always had it.
  OnHide = [](TComponent*) {};
  AboutWin = this;
}

TAboutWin::~TAboutWin() {
  // Clears the global only if it still names this window, so destroying an older instance leaves a
  // newer one registered.
  if (AboutWin == this) AboutWin = nullptr;
}

void TAboutWin::FormClose(TComponent*, TCloseAction&) {
  // The wait runs inside the close handler, so the splash stays on screen through it; clearing
  // SplashMode makes later closes immediate.
  if (SplashMode) SplashDelay(4);
  SplashMode = false;
  // Restores the designed size and the splash page, so the next opening starts as first built.
  SetBounds(Left(), Top(), kWidth, kHeight);
  AboutPages->SetActivePage(PageSplash);
}

void TAboutWin::SplashClick(TComponent*) { Close(); }

TAboutWin* EnsureAboutWin() {
  // The constructor sets AboutWin, so after make_unique the global is non-null and this module
  // owns it.
  if (!AboutWin) ownAboutWin = std::make_unique<TAboutWin>();
  return AboutWin;
}

void FreeAboutWin() { ownAboutWin.reset(); }
