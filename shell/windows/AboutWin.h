#pragma once
// The about window, which also serves once as the start-up splash: a page
// with the splash picture and a page with the scrolling credits.
#include "common/components/Banner.h"
#include "common/qx_GlobalList.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/PageControl.h"

// SplashMode: the about window is showing as the splash; its close then
// waits (a list of qx_GlobalList.h).
#define QX_ABOUTWIN_GLOBALS(X) X(SplashMode, false, bool)
QX_ABOUTWIN_GLOBALS(QX_DECLARE_GLOBAL)
// The splash's wait in whole seconds (Delay); tests put their own here, and
// the environment may take it away (not a start value to go back to).
extern void (*SplashDelay)(int seconds);
// QX_SPLASH_WAIT=0 in the environment: the splash closes without its wait,
// so that whole-program tests do not each pay four seconds.
void SetSplashWaitFromEnvironment();

class TAboutWin : public TForm {
 public:
  explicit TAboutWin(TComponent* owner = nullptr);
  ~TAboutWin() override;
  std::string ClassName() const override { return "TAboutWin"; }

  void FormClose(TComponent* Sender, TCloseAction& Action);
  void SplashClick(TComponent* Sender);

  TPageControl* AboutPages;
  TTabSheet* PageSplash;
  TImage* Splash;
  TTabSheet* PageAutors;
  TImage* Image1;
  TImage* Image2;
  TImage* Image3;
  TBanner* Autors;
};

extern TAboutWin* AboutWin;

// The about window is made when first wanted (its pictures cost start-up
// time) and lives to FreeAboutWin; a window made elsewhere is taken as is.
TAboutWin* EnsureAboutWin();
void FreeAboutWin();
