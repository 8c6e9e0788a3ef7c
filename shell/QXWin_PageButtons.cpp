// The page buttons that choose the option page, and the placement of their
// panel left or right of the pages, kept in the settings file.
#include "common/qx_ListProc.h"
#include "common/qx_SettingsKeys.h"
#include "shell/QXWin.h"

namespace {
constexpr int kLogPage = 6;
}  // namespace

// Both placements follow the sizes the window was built with.
void TQXWin::LeftTabsClick(TComponent*) {
  PageScroller->SetLeft(0);
  Page->SetLeft(PageScroller->Width() - 1);
  MMenuTabLeft->SetChecked(true);
}

void TQXWin::RightTabsClick(TComponent*) {
  PageScroller->SetLeft(Page->Width());
  Page->SetLeft(0);
  MMenuTabRight->SetChecked(true);
}

void TQXWin::MMenuTabLeftClick(TComponent* Sender) {
  LeftTabsClick(Sender);
  LeftTabs->SetDown(true);
}

void TQXWin::MMenuTabRightClick(TComponent* Sender) {
  RightTabsClick(Sender);
  RightTabs->SetDown(true);
}

void TQXWin::LoadTabAlign() {
  // Case matters here: only "Right" as written moves the panel.
  if (Ini->Items().Values(SettingsKey::TabPageAlign) != "Right") return;
  RightTabsClick(this);
  RightTabs->SetDown(true);
}

void TQXWin::SaveTabAlign() {
  Ini->Items().SetValue(SettingsKey::TabPageAlign, RightTabs->Down() ? "Right" : "Left");
  WriteSettingsFile();
}

void TQXWin::PageGeneralClick(TComponent* Sender) {
  if (dynamic_cast<TSpeedButton*>(Sender) || dynamic_cast<TMenuItem*>(Sender)) {
    const int index = Sender->Tag();
    if (index >= 0 && index < Page->PageCount()) Page->SetActivePageIndex(index);
  }
  ComTitleBevel->SetParent(Page->ActivePage());
}

// The title line stays on the page it was on.
void TQXWin::PageLOGClick(TComponent*) { Page->SetActivePageIndex(kLogPage); }
