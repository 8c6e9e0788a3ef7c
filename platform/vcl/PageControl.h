#pragma once
// A page control and its tab sheets. The sheets are its children in page
// order; a sheet's tab may be hidden (TabVisible), and the whole tab row
// may be hidden when other controls choose the page. OnChange runs when the
// user picks another tab (a click, the arrows on the focused tabs, or
// Ctrl+Tab, Ctrl+PgDn and the reverse from inside the control), not when
// code sets ActivePage. OnChanging runs for the same choices just before,
// while ActivePage is still the page shown; AllowChange false keeps it.
#include <functional>
#include <vector>

#include "platform/vcl/Controls.h"

class QShortcut;
class QTabWidget;
class TTabRows;
class TTabSheet;

using TTabChangingEvent = std::function<void(TComponent* Sender, bool& AllowChange)>;

class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TWinControl* parent, const std::string& name = {});
  std::string ClassName() const override { return "TPageControl"; }

  int PageCount() const;
  TTabSheet* Pages(int index) const;
  TTabSheet* ActivePage() const;
  void SetActivePage(TTabSheet* sheet);
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  void SetShowTabs(bool value);
  // Tabs that do not fit the width wrap into further rows instead of
  // scrolling.
  void SetMultiLine(bool value);

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

 protected:
  void PlaceChild(TControl* child) override;

 private:
  friend class TTabSheet;
  friend struct TUserInput;
  void TabsChanged();
  // The tab bar has a new current tab; its page is not shown yet.
  void TabChosen();
  void PageShown();
  QTabWidget* tabs_;
  TTabRows* rows_ = nullptr;
  std::vector<QShortcut*> pageKeys_;  // Ctrl+Tab, Ctrl+PgDn and the reverse
  bool showTabs_ = true;
  bool codeChanges_ = false;
  int refusedBackTo_ = -1;  // the page to go back to once the refused one shows
};

class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TPageControl* pageControl, const std::string& name = {},
                     const std::string& caption = {});
  ~TTabSheet() override;
  std::string ClassName() const override { return "TTabSheet"; }

  TPageControl* PageControl() const { return pageControl_; }
  int PageIndex() const;
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool value);
  void SetEnabled(bool value) override;
  // The sheet's page is the one shown.
  bool Showing() const override;
  // Content larger than the page scrolls. Only before the sheet has
  // children; later calls do nothing.
  void SetScrollable();

 protected:
  void ApplyText() override;
  void ApplyVisible() override {}
  QWidget* ClientWidget() const override { return content_ ? content_ : page_; }

 private:
  friend class TPageControl;
  TPageControl* pageControl_;
  QWidget* page_;
  QWidget* content_ = nullptr;  // inside the scroll area of a scrollable sheet
  bool tabVisible_ = true;
};
