#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/vcl/QtDialogs.h"

TEST(QtDialogs, FiltersBecomeQtNameFilters) {
  struct Case {
    std::string filter;
    std::vector<std::string> expected;
  } cases[] = {
      {"", {}},
      {"Maps (*.map)|*.map", {"Maps (*.map) (*.map)"}},
      {"All(*.*)|*.*", {"All(*.*) (*)"}},
      {"A|*.qxp|B|*.bat", {"A (*.qxp)", "B (*.bat)"}},
      {"Pictures|*.bmp; *.jpg;", {"Pictures (*.bmp *.jpg)"}},
      {"No mask", {"No mask (*)"}},
      {"\xCA\xE0\xF0\xF2\xFB|*.map", {"Карты (*.map)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(QtNameFilters(c.filter), c.expected) << c.filter;
}

namespace {

struct TSeenBox {
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QStringList Buttons;
  QString Default;
  QString Text;
  QString Caption;
};

// Looks at the box once it is open, then presses its default button.
int ShowAndPressDefault(int flags, TSeenBox& seen) {
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      ADD_FAILURE() << "no box open";
      return;
    }
    seen.Icon = box->icon();
    for (QAbstractButton* b : box->buttons()) seen.Buttons << b->text();
    seen.Buttons.sort();
    if (box->defaultButton()) seen.Default = box->defaultButton()->text();
    seen.Text = box->text();
    seen.Caption = box->windowTitle();
    box->defaultButton()->click();
  });
  TQtDialogs dialogs;
  return dialogs.MessageBox("line 1\r\nline 2 <b>", "Caption", flags);
}

}  // namespace

TEST(QtDialogs, MessageBoxesShowTheIconAndButtonsTheFlagsAskFor) {
  struct Case {
    int flags;
    QMessageBox::Icon icon;
    QStringList buttons;  // sorted
    const char* defaultButton;
    int result;
  } cases[] = {
      {MB_OK | MB_ICONERROR, QMessageBox::Critical, {"ОК"}, "ОК", IDOK},
      {MB_OKCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2, QMessageBox::Information,
       {"ОК", "Отмена"}, "Отмена", IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, QMessageBox::Question, {"Да", "Нет"}, "Да", IDYES},
      {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, QMessageBox::Question, {"Да", "Нет"}, "Нет",
       IDNO},
      {MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON3, QMessageBox::Warning,
       {"Да", "Нет", "Отмена"}, "Отмена", IDCANCEL},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, QMessageBox::NoIcon,
       {"Повторить", "Прервать", "Пропустить"}, "Повторить", IDRETRY},
      {MB_RETRYCANCEL, QMessageBox::NoIcon, {"Отмена", "Повторить"}, "Повторить", IDRETRY},
  };
  for (const Case& c : cases) {
    TSeenBox seen;
    EXPECT_EQ(ShowAndPressDefault(c.flags, seen), c.result) << c.flags;
    EXPECT_EQ(seen.Icon, c.icon) << c.flags;
    EXPECT_EQ(seen.Buttons, c.buttons) << c.flags;
    EXPECT_EQ(seen.Default, QString::fromUtf8(c.defaultButton)) << c.flags;
    EXPECT_EQ(seen.Text, QStringLiteral("line 1\nline 2 <b>"));
    EXPECT_EQ(seen.Caption, QStringLiteral("Caption"));
  }
}

// As on the platform, Esc answers only a box with Cancel or a single button.
TEST(QtDialogs, OnlyCancelOrASingleButtonAnswersEscape) {
  struct Case {
    int flags;
    int result;  // what Esc gives; 0: Esc does nothing
  } cases[] = {
      {MB_OK, IDOK},           {MB_OKCANCEL, IDCANCEL}, {MB_YESNOCANCEL, IDCANCEL},
      {MB_RETRYCANCEL, IDCANCEL}, {MB_YESNO, 0},         {MB_ABORTRETRYIGNORE, 0},
  };
  for (const Case& c : cases) {
    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(box, &esc);
      stayedOpen = box->isVisible();
      if (stayedOpen) box->buttons().front()->click();
    });
    TQtDialogs dialogs;
    const int result = dialogs.MessageBox("text", "caption", c.flags);
    if (c.result == 0) EXPECT_TRUE(stayedOpen) << c.flags;
    else EXPECT_EQ(result, c.result) << c.flags;
  }
}
