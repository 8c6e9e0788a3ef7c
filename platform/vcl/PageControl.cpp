#include "platform/vcl/PageControl.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

#include "platform/vcl/EventBoundary.h"
#include "platform/vcl/qt/QtText.h"
#include "platform/vcl/qt/TabRows.h"

namespace {

// A page that was never on screen asks for no room while its page control
// has a size of its own (set by code, so that no page's wish changes it):
// measuring the texts of every hidden page was most of a window's first
// show. The page asks again when it appears.
class TSheetPage : public QWidget {
 public:
  explicit TSheetPage(const QWidget* pageControl) : pageControl_(pageControl) {}
  QSize sizeHint() const override { return Measured() ? QWidget::sizeHint() : QSize(0, 0); }
  QSize minimumSizeHint() const override {
    return Measured() ? QWidget::minimumSizeHint() : QSize(0, 0);
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::Show && !measured_) {
      measured_ = true;
      updateGeometry();
    }
    return QWidget::event(event);
  }

 private:
  // The current page (the one not hidden) is measured from the start.
  bool Measured() const {
    if (!measured_)
      measured_ = !isHidden() || pageControl_->minimumSize() != pageControl_->maximumSize();
    return measured_;
  }
  const QWidget* pageControl_;
  mutable bool measured_ = false;
};

// Qt's tab widget pages on Ctrl+Tab from inside, whether its tabs are shown
// or not; the control's own page keys stand in for that. Its tab bar tells
// of every new current tab first, before the tab widget shows the page:
// every way of choosing a tab ends on the tab bar.
class TPageTabs : public QTabWidget {
 public:
  explicit TPageTabs(const std::function<void()>& tabChosen) {
    auto* bar = new QTabBar;
    bar->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
    bar->setDrawBase(false);
    QObject::connect(bar, &QTabBar::currentChanged, this, [tabChosen](int) { tabChosen(); });
    setTabBar(bar);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

}  // namespace

TPageControl::TPageControl(TWinControl* parent, const std::string& name)
    : TWinControl(FormOf(parent), parent, name), tabs_(new TPageTabs([this] { TabChosen(); })) {
  // A frame around the tabs, so that rows of tabs can stand above them.
  auto* frame = new QWidget;
  auto* box = new QVBoxLayout(frame);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  box->addWidget(tabs_);
  SetWidget(frame);
  QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [this](int) { PageShown(); });
  // The page keys wherever the focus is inside the control, also where the
  // focused field has a use of its own for the plain key (a list's PgDn).
  const std::pair<QKeyCombination, int> keys[] = {{Qt::CTRL | Qt::Key_Tab, 1},
                                                  {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
                                                  {Qt::CTRL | Qt::Key_PageDown, 1},
                                                  {Qt::CTRL | Qt::Key_PageUp, -1}};
  for (const auto& [key, step] : keys) {
    auto* shortcut = new QShortcut(QKeySequence(key), frame);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, tabs_,
                     [this, step = step] { ChooseNeighbourPage(tabs_, step); });
    pageKeys_.push_back(shortcut);
  }
}

void TPageControl::PlaceChild(TControl* child) {
  auto* sheet = dynamic_cast<TTabSheet*>(child);
  if (!sheet) return TWinControl::PlaceChild(child);
  codeChanges_ = true;
  tabs_->addTab(sheet->page_, ToQString(sheet->Caption()));
  codeChanges_ = false;
  TabsChanged();
}

void TPageControl::TabChosen() {
  if (codeChanges_ || !OnChanging) return;
  bool allow = true;
  const int shown = ActivePageIndex();
  RunGuarded([&] { OnChanging(this, allow); });
  if (!allow) refusedBackTo_ = shown;
}

void TPageControl::PageShown() {
  if (codeChanges_) return;
  if (refusedBackTo_ >= 0) {
    // The tab widget has just shown the refused page, before anything was
    // drawn: the page shown before comes back.
    const int back = refusedBackTo_;
    refusedBackTo_ = -1;
    codeChanges_ = true;
    tabs_->setCurrentIndex(back);
    codeChanges_ = false;
    return;
  }
  Fire(OnChange);
}

void TPageControl::TabsChanged() {
  if (rows_) rows_->Refresh();
}

int TPageControl::PageCount() const { return tabs_->count(); }

TTabSheet* TPageControl::Pages(int index) const {
  QWidget* page = tabs_->widget(index);
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* sheet = dynamic_cast<TTabSheet*>(Controls(i)); sheet && sheet->page_ == page)
      return sheet;
  return nullptr;
}

// The page shown, which the tab bar's current tab is not yet while
// OnChanging runs.
TTabSheet* TPageControl::ActivePage() const { return Pages(ActivePageIndex()); }

void TPageControl::SetActivePage(TTabSheet* sheet) {
  if (!sheet || sheet->pageControl_ != this) return;
  codeChanges_ = true;
  tabs_->setCurrentWidget(sheet->page_);
  codeChanges_ = false;
}

int TPageControl::ActivePageIndex() const { return tabs_->indexOf(tabs_->currentWidget()); }

void TPageControl::SetActivePageIndex(int index) { SetActivePage(Pages(index)); }

void TPageControl::SetShowTabs(bool value) {
  showTabs_ = value;
  // Pages chosen by other controls are not the user's to page through.
  for (QShortcut* shortcut : pageKeys_) shortcut->setEnabled(value);
  tabs_->tabBar()->setVisible(value && !rows_);
  if (rows_) rows_->setVisible(value);
}

void TPageControl::SetMultiLine(bool value) {
  if (value == (rows_ != nullptr)) return;
  if (value) {
    rows_ = new TTabRows(tabs_);
    static_cast<QVBoxLayout*>(tabs_->parentWidget()->layout())->insertWidget(0, rows_);
    // The tabs come first of the control in the focus order, as a tab bar's:
    // right after the frame, which Qt moves nothing after while it takes no
    // focus itself.
    QWidget* frame = tabs_->parentWidget();
    frame->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(frame, rows_);
    frame->setFocusPolicy(Qt::NoFocus);
  } else {
    delete rows_;
    rows_ = nullptr;
  }
  SetShowTabs(showTabs_);
}

TTabSheet::TTabSheet(TPageControl* pageControl, const std::string& name, const std::string& caption)
    : TWinControl(FormOf(pageControl), pageControl, name),
      pageControl_(pageControl),
      page_(new TSheetPage(pageControl->Widget())) {
  text_ = caption;
  SetWidget(page_);
  RebuildLayout();
}

TTabSheet::~TTabSheet() {
  // Taking the tab away is no choice of the user's.
  pageControl_->codeChanges_ = true;
  const int index = PageIndex();
  if (index >= 0) pageControl_->tabs_->removeTab(index);
  pageControl_->codeChanges_ = false;
  pageControl_->TabsChanged();
}

int TTabSheet::PageIndex() const { return pageControl_->tabs_->indexOf(page_); }

void TTabSheet::SetTabVisible(bool value) {
  tabVisible_ = value;
  pageControl_->codeChanges_ = true;
  pageControl_->tabs_->setTabVisible(PageIndex(), value);
  pageControl_->codeChanges_ = false;
  pageControl_->TabsChanged();
}

void TTabSheet::SetEnabled(bool value) {
  TWinControl::SetEnabled(value);
  pageControl_->tabs_->setTabEnabled(PageIndex(), value);
  pageControl_->TabsChanged();
}

void TTabSheet::SetScrollable() {
  if (content_ || ControlCount() > 0) return;
  auto* area = new QScrollArea;
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  content_ = new QWidget;
  // Never squeezed below the height its controls ask for: it scrolls instead.
  content_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  area->setWidget(content_);
  delete page_->layout();
  auto* box = new QVBoxLayout(page_);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(area);
  RebuildLayout();
}

bool TTabSheet::Showing() const {
  return pageControl_->ActivePage() == this && Visible() && pageControl_->Showing();
}

void TTabSheet::ApplyText() {
  const int index = PageIndex();
  if (index >= 0) pageControl_->tabs_->setTabText(index, ToQString(text_));
  pageControl_->TabsChanged();
}
