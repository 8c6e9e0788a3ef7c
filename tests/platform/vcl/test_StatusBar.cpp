// Status panels show their whole text at the desktop's font, and the last
// one reaches the bar's right edge.
#include <QApplication>
#include <QLabel>

#include "VclFixture.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/StatusBar.h"

namespace {

QLabel* LabelShowing(const QString& text) {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* label = qobject_cast<QLabel*>(w); label && label->text() == text) return label;
  return nullptr;
}

TEST_F(VclTest, StatusPanelsShowTheirWholeTextAndTheLastReachesTheEdge) {
  form->SetBounds(0, 0, 700, 120);
  auto* bar = new TStatusBar(form, "StatusBar");
  bar->AddPanel(120).SetText(" Сообщений: 5"_cp);
  bar->AddPanel(40).SetText(" Предупреждений: 12345"_cp);
  bar->AddPanel(50).SetText(" Таймер: Дней (0) 0:12:34"_cp);
  form->Show();
  QApplication::processEvents();

  QLabel* first = LabelShowing(QString::fromUtf8(" Сообщений: 5"));
  QLabel* narrow = LabelShowing(QString::fromUtf8(" Предупреждений: 12345"));
  QLabel* last = LabelShowing(QString::fromUtf8(" Таймер: Дней (0) 0:12:34"));
  ASSERT_TRUE(first && narrow && last);
  EXPECT_EQ(first->width(), 120);
  for (QLabel* label : {narrow, last})
    EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()))
        << label->text().toStdString();
  EXPECT_GE(last->geometry().right(), last->parentWidget()->width() - 12);
  // A longer text later makes its panel grow; the designed width stays the least.
  bar->Panels(0).SetText(" Сообщений: 1234567890"_cp);
  QApplication::processEvents();
  QLabel* grown = LabelShowing(QString::fromUtf8(" Сообщений: 1234567890"));
  ASSERT_NE(grown, nullptr);
  EXPECT_GE(grown->contentsRect().width(), grown->fontMetrics().horizontalAdvance(grown->text()));
  EXPECT_EQ(bar->Panels(0).Width(), 120);
}

}  // namespace
