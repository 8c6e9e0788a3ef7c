// The page button of the stage that runs shows the running picture and a
// hot-light caption until its stage ends.
#include "platform/vcl/Graphics.h"
#include "shell/QXWin.h"

namespace {

constexpr int kRestoreMark = 254;
const TGlyph kRunningGlyph{":/GLYPH/RUNNING", {}};

}  // namespace

void TQXWin::MarkRunningToolButton(int Tool) {
  if (Tool == kRestoreMark) {
    if (!MarkedToolButton) return;
    MarkedToolButton->SetGlyph(TempTabButtonImage);
    MarkedToolButton->SetFontColor(clWindowText);
    MarkedToolButton = nullptr;
    return;
  }
  if (Tool < 1 || Tool > 5) return;
  TSpeedButton* button = PageToolButtons[Tool];
  TempTabButtonImage = button->Glyph();
  // Our own picture, never the theme's: it must differ from the button's.
  button->SetGlyph(kRunningGlyph);
  button->SetFontColor(clHotLight);
  MarkedToolButton = button;
}
