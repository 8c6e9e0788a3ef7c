// Every option of the options window's check lists reads whole, at the
// scales the window is used at. A scale holds for a whole application, so
// each runs in a child of this test program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <cstdlib>
#include <filesystem>

#include "platform/vcl/Application.h"
#include "platform/vcl/PageControl.h"
#include "shell/windows/PrefWin.h"
#include "support/ChildProcess.h"
#include "support/TestSupport.h"

namespace {

const char kChildMark[] = "QX_PREFWIN_ITEMS_CHILD";

// The widget behind a control.
struct TWidgetPeek : TControl {
  static QWidget* Of(const TControl* control) { return (control->*(&TWidgetPeek::Widget))(); }
};

void Settle() {
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
}

// The room the style gives an item's text, as the list draws it.
QRect TextRoom(QListWidget* view, QListWidgetItem* item) {
  QStyleOptionViewItem option;
  option.initFrom(view);
  option.rect = view->visualItemRect(item);
  option.font = view->font();
  option.text = item->text();
  option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasCheckIndicator |
                    QStyleOptionViewItem::WrapText;
  option.decorationPosition = QStyleOptionViewItem::Left;
  option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  const QRect room = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
  // The margin the style keeps on either side of the text.
  const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, view) + 1;
  return room.adjusted(margin, 0, -margin, 0);
}

}  // namespace

TEST(PrefWinItemsAtScale, EveryOptionReadsWhole) {
  if (!std::getenv(kChildMark)) GTEST_SKIP() << "run by PrefWinItems at each scale";
  auto* prefWin = new TPrefWin;
  // As the start-up gives them.
  for (TListBox* list :
       {static_cast<TListBox*>(prefWin->General), static_cast<TListBox*>(prefWin->Confirms)})
    list->SetHorizontalExtent(1000);
  prefWin->Show();
  Settle();
  const struct {
    TTabSheet* Page;
    TCheckListBox* List;
  } pages[] = {{prefWin->PageGeneral, prefWin->General},
               {prefWin->PageConfirms, prefWin->Confirms}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.List->Name());
    prefWin->Options->SetActivePage(p.Page);
    Settle();
    auto* view = qobject_cast<QListWidget*>(TWidgetPeek::Of(p.List));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    const QFontMetrics metrics(view->font());
    for (int i = 0; i < view->count(); ++i) {
      QListWidgetItem* item = view->item(i);
      SCOPED_TRACE(item->text().toStdString());
      // On view without scrolling.
      EXPECT_TRUE(view->viewport()->rect().contains(view->visualItemRect(item)));
      const QRect room = TextRoom(view, item);
      const QRect needed =
          metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, item->text());
      EXPECT_LE(needed.width(), room.width());
      EXPECT_LE(needed.height(), room.height());
    }
  }
  delete prefWin;
  Application->ResetForTests();
}

TEST(PrefWinItems, EveryOptionReadsWholeAtScaleOneAndOneAndAHalf) {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  TTempDir dir;
  for (const char* scale : {"1", "1.5"}) {
    SCOPED_TRACE(scale);
    const std::filesystem::path out = dir.Path() / (std::string("child-") + scale + ".txt");
    int code = -1;
    ASSERT_TRUE(RunToEnd({self.string(), "--gtest_filter=PrefWinItemsAtScale.*"}, dir.Path(),
                         {{"QT_SCALE_FACTOR", scale},
                          {kChildMark, "1"},
                          // The child runs its one test whatever share this run has.
                          {"GTEST_TOTAL_SHARDS", "1"},
                          {"GTEST_SHARD_INDEX", "0"}},
                         out, &code, 5 * kWaitMs));
    const std::string text = ReadWholeFile(out);
    EXPECT_EQ(code, 0) << text;
    EXPECT_NE(text.find("[  PASSED  ] 1 test."), std::string::npos) << text;
  }
}
