#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeView>

#include "platform/os/Paths.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/QtDialogs.h"
#include "support/ChildProcess.h"
#include "support/TestSupport.h"
#include "support/XDisplay.h"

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
      {MB_OKCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2,
       QMessageBox::Information,
       {"ОК", "Отмена"},
       "Отмена",
       IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, QMessageBox::Question, {"Да", "Нет"}, "Да", IDYES},
      {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
       QMessageBox::Question,
       {"Да", "Нет"},
       "Нет",
       IDNO},
      {MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON3,
       QMessageBox::Warning,
       {"Да", "Нет", "Отмена"},
       "Отмена",
       IDCANCEL},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2,
       QMessageBox::NoIcon,
       {"Повторить", "Прервать", "Пропустить"},
       "Повторить",
       IDRETRY},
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

// Esc and the close button answer as a box closed without a click: Cancel,
// else No, else a lone OK; an Abort/Retry/Ignore box cannot be closed so.
// A box that ends without any button (the program ends its loops) gives the
// same answer, Abort for the one Esc cannot close; never Yes.
TEST(QtDialogs, ABoxClosedWithoutAClickNeverAnswersYes) {
  enum TWay { Escape, CloseButton, Ended };
  struct Case {
    int flags;
    int result;  // 0: the box stays open
  } cases[] = {
      {MB_OK, IDOK},
      {MB_OKCANCEL, IDCANCEL},
      {MB_YESNOCANCEL, IDCANCEL},
      {MB_RETRYCANCEL, IDCANCEL},
      {MB_YESNO, IDNO},
      {MB_YESNO | MB_DEFBUTTON1, IDNO},
      {MB_ABORTRETRYIGNORE, 0},
  };
  for (TWay way : {Escape, CloseButton, Ended}) {
    for (const Case& c : cases) {
      bool stayedOpen = false;
      QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (way == Escape) {
          QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
          QApplication::sendEvent(box, &esc);
        } else if (way == CloseButton) {
          box->close();
        } else {
          box->done(0);
          return;
        }
        stayedOpen = box->isVisible();
        if (stayedOpen) box->done(0);
      });
      TQtDialogs dialogs;
      const int result = dialogs.MessageBox("text", "caption", c.flags);
      EXPECT_EQ(result, ClosedBoxButton(c.flags)) << c.flags << " way " << way;
      if (way == Ended) continue;
      if (c.result == 0)
        EXPECT_TRUE(stayedOpen) << c.flags;
      else
        EXPECT_EQ(result, c.result) << c.flags << " way " << way;
    }
  }
  EXPECT_EQ(ClosedBoxButton(MB_ABORTRETRYIGNORE), IDABORT);
}

// Qt's own dialogs and buttons speak Russian whatever the locale.
TEST(QtDialogs, QtsOwnTextsAreRussian) {
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("Отмена"));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"),
            QString::fromUtf8("Перейти к:"));
}

// OK without a change gives back the face that was offered, even where the
// desktop shows another family in its place; a face the user picks is taken.
TEST(QtDialogs, TheFontDialogKeepsAFaceTheUserLeftAlone) {
  TCharFormat font;
  font.FontName = "Arial";
  font.Size = 10;
  font.Pitch = VARIABLE_PITCH;
  QString picked;
  for (bool change : {false, true}) {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      if (change) {
        auto* fonts = dialog->findChild<QFontDialog*>();
        ASSERT_NE(fonts, nullptr);
        for (const QString& family : QFontDatabase::families())
          if (family != fonts->currentFont().family() && !family.startsWith(QLatin1Char('.'))) {
            picked = family;
            break;
          }
        fonts->setCurrentFont(QFont(picked));
        picked = fonts->currentFont().family();
      }
      dialog->accept();
    });
    TQtDialogs dialogs;
    TCharFormat f = font;
    ASSERT_TRUE(dialogs.FontDialog(f));
    if (!change) {
      EXPECT_EQ(f.FontName, "Arial");
      EXPECT_EQ(f.Pitch, VARIABLE_PITCH);
      EXPECT_EQ(f.Size, 10);
    } else if (!picked.isEmpty()) {
      EXPECT_EQ(f.FontName, picked.toStdString());
    }
  }
}

namespace {

// What an open or save dialog shows once open; it is then cancelled.
struct TSeenFileDialog {
  QString Name;  // the proposed name
  // For every cell but the names: the width its text needs and the width
  // its column has, at the dialog's first size and at its least.
  std::vector<std::pair<int, int>> Cells;
  int Rows = 0;
};

void MeasureCells(const QTreeView* view, TSeenFileDialog& seen) {
  const int margin =
      2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
  for (int row = 0; row < seen.Rows; ++row)
    for (int column = 1; column < view->header()->count(); ++column) {
      const QModelIndex index = view->model()->index(row, column, view->rootIndex());
      seen.Cells.emplace_back(
          view->fontMetrics().horizontalAdvance(index.data().toString()) + margin,
          view->header()->sectionSize(column));
    }
}

TSeenFileDialog ShowFileDialog(bool save, const TFileDialogOptions& options) {
  TSeenFileDialog seen;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return ADD_FAILURE() << "no file dialog open";
    // The cells are measured in the detail view, whichever view the last
    // dialog of this user left in force.
    dialog->setViewMode(QFileDialog::Detail);
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    // The folder is read in the background.
    for (int i = 0; i < 200 && view && view->model()->rowCount(view->rootIndex()) == 0; ++i) {
      QApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(5);
    }
    QApplication::processEvents();
    seen.Name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    if (view) {
      seen.Rows = view->model()->rowCount(view->rootIndex());
      MeasureCells(view, seen);
      dialog->resize(dialog->minimumSizeHint());
      QApplication::processEvents();
      MeasureCells(view, seen);
    }
    dialog->reject();
  });
  TQtDialogs dialogs;
  TFileDialogResult result;
  EXPECT_FALSE(save ? dialogs.SaveDialog(options, result) : dialogs.OpenDialog(options, result));
  return seen;
}

}  // namespace

// The open dialog is shared by commands of different kinds of file: a name
// left from one kind is not proposed under another's filter.
TEST(QtDialogs, AFileDialogProposesOnlyANameOfTheKindItShows) {
  const std::string configs = "Файлы конфигурации (*.qxp)|*.qxp|Bat (*.bat)|*.bat"_cp;
  struct Case {
    bool save;
    std::string filter;
    int index;
    std::string name;
    const char* proposed;
  } cases[] = {
      {false, configs, 1, "firstmap.map", ""},
      {false, configs, 1, "x.qxp", "x.qxp"},
      {false, configs, 1, "X.QXP", "X.QXP"},
      {false, configs, 2, "x.qxp", ""},
      {false, configs, 2, "x.bat", "x.bat"},
      {true, configs, 1, "Безымянный"_cp, "Безымянный"},
      {true, configs, 1, "old.bat", ""},
      {false, "Приложения (*.exe)|*.exe"_cp, 1, "x.qxp", ""},
      {false, "Все файлы(*.*)|*.*"_cp, 1, "hulls.txt", "hulls.txt"},
      {false, "Pictures|*.bmp; *.jpg", 1, "a.jpg", "a.jpg"},
  };
  for (const Case& c : cases) {
    TFileDialogOptions options;
    options.Filter = c.filter;
    options.FilterIndex = c.index;
    options.FileName = c.name;
    EXPECT_EQ(ShowFileDialog(c.save, options).Name.toStdString(), c.proposed)
        << c.name << " " << c.index;
  }
}

// The names give way when the dialog is narrow; a size, a type or a date is
// never cut short.
TEST(QtDialogs, TheFileDialogsShowTheirSizesTypesAndDatesWhole) {
  TTempDir folder;
  for (const char* name : {"a.qxp", "b.tar.gz"}) folder.Write(name, "x");
  TFileDialogOptions options;
  options.Filter = "Все файлы(*.*)|*.*"_cp;
  options.InitialDir = ToWindowsPath(folder.Path());
  const TSeenFileDialog seen = ShowFileDialog(false, options);
  ASSERT_EQ(seen.Rows, 2);
  ASSERT_FALSE(seen.Cells.empty());
  for (const auto& [text, column] : seen.Cells) EXPECT_LE(text, column);
}

// The type list shows the descriptions without their masks; the entry the
// user picks from it is the one reported, whichever was offered first.
TEST(QtDialogs, TheFileTypeChosenInTheListIsTheOneReported) {
  TTempDir folder;
  struct Case {
    bool save;
    int offered;
    Qt::Key key;  // pressed on the type list
    int reported;
  } cases[] = {
      {true, 1, Qt::Key_End, 2}, {true, 2, Qt::Key_Home, 1},  {true, 1, Qt::Key_Home, 1},
      {true, 2, Qt::Key_End, 2}, {false, 1, Qt::Key_Down, 2}, {false, 2, Qt::Key_Up, 1},
  };
  for (const Case& c : cases) {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return ADD_FAILURE() << "no file dialog open";
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (!types || !name) {
        dialog->reject();
        return ADD_FAILURE() << "no type list or name field";
      }
      QTest::keyClick(types, c.key);
      name->setText(QStringLiteral("chosen"));
      QTest::keyClick(name, Qt::Key_Return);
    });
    TFileDialogOptions options;
    options.Filter =
        "Файлы конфигурации KVRT SHELL (*.qxp)|*.qxp|Исполняемые файлы DOS (*.bat)|*.bat"_cp;
    options.FilterIndex = c.offered;
    options.InitialDir = ToWindowsPath(folder.Path());
    TQtDialogs dialogs;
    TFileDialogResult result;
    ASSERT_TRUE(c.save ? dialogs.SaveDialog(options, result) : dialogs.OpenDialog(options, result))
        << c.offered << " " << c.key;
    EXPECT_EQ(result.FilterIndex, c.reported) << c.save << " " << c.offered << " " << c.key;
    ASSERT_EQ(result.Files.size(), 1u);
    EXPECT_EQ(result.Files[0], ToWindowsPath((folder.Path() / "chosen").string()));
  }
}

namespace {

// The widths a column of the dialog's view has and its cells need.
struct TColumnFit {
  int Column = 0;
  int Needed = 0;
  int Width = 0;
};

std::vector<TColumnFit> ColumnsOf(const QTreeView* view) {
  std::vector<TColumnFit> columns;
  // The tree's own measure, public through its base.
  const QAbstractItemView* cells = view;
  for (int column = 0; column < view->header()->count(); ++column)
    if (!view->isColumnHidden(column))
      columns.push_back(
          {column, cells->sizeHintForColumn(column), view->header()->sectionSize(column)});
  return columns;
}

// Waits for the folder, read in the background, to come into the view.
void WaitForRows(const QAbstractItemView* view, int rows) {
  for (int i = 0; i < 400 && view->model()->rowCount(view->rootIndex()) < rows; ++i) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
  QApplication::processEvents();
}

}  // namespace

// Run again by the test below on a private display at each scale: the
// names of the presets read whole in the detail and the list view, beside
// a long type description, as the dialog first comes up.
TEST(QtDialogsOnDisplay, TheNamesReadWhole) {
  if (qEnvironmentVariableIsEmpty("QX_DIALOG_NAMES_ON_DISPLAY")) GTEST_SKIP();
  TTempDir folder;
  const char* names[] = {"Безымянный.qxp", "professional-compile.qxp", "de_dust2 final.bat"};
  for (const char* name : names) folder.Write(name, "x");
  TFileDialogOptions options;
  options.Filter = "Все файлы(*.*)|*.*"_cp;
  options.InitialDir = ToWindowsPath(folder.Path());
  for (QFileDialog::ViewMode mode : {QFileDialog::Detail, QFileDialog::List}) {
    SCOPED_TRACE(mode == QFileDialog::Detail ? "detail" : "list");
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return ADD_FAILURE() << "no file dialog open";
      dialog->setViewMode(mode);
      auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
      auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
      if (!tree || !list) {
        dialog->reject();
        return ADD_FAILURE() << "no views";
      }
      const QAbstractItemView* view = mode == QFileDialog::Detail
                                          ? static_cast<const QAbstractItemView*>(tree)
                                          : static_cast<const QAbstractItemView*>(list);
      WaitForRows(view, 3);
      EXPECT_EQ(view->model()->rowCount(view->rootIndex()), 3);
      if (mode == QFileDialog::Detail) {
        for (const TColumnFit& c : ColumnsOf(tree))
          EXPECT_LE(c.Needed, c.Width) << "column " << c.Column;
      } else {
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
          const QModelIndex index = list->model()->index(row, 0, list->rootIndex());
          EXPECT_LE(list->sizeHintForIndex(index).width(), list->visualRect(index).width())
              << index.data().toString().toStdString();
        }
      }
      // Grown for the names, the dialog is still wholly on its screen.
      const QRect area = dialog->screen()->availableGeometry();
      EXPECT_TRUE(area.contains(dialog->frameGeometry()))
          << dialog->frameGeometry().x() << "," << dialog->frameGeometry().y() << " "
          << dialog->frameGeometry().width() << "x" << dialog->frameGeometry().height();
      dialog->reject();
    });
    TQtDialogs dialogs;
    TFileDialogResult result;
    EXPECT_FALSE(dialogs.OpenDialog(options, result));
  }
}

TEST(QtDialogs, TheNamesReadWholeOnADesktopAtEachScale) {
  if (!TXDisplay::Installed()) GTEST_SKIP() << "Xvfb, openbox and xprop are needed";
  for (const char* scale : {"1", "1.5"}) {
    SCOPED_TRACE(scale);
    TTempDir folder;
    TXDisplay display(folder.Path());
    ASSERT_TRUE(display.Ready()) << display.StartOutput();
    TEnvironment env = display.Env();
    env.insert(env.end(), {{"QT_SCALE_FACTOR", scale},
                           {"QX_DIALOG_NAMES_ON_DISPLAY", "1"},
                           {"HOME", folder.Native()},
                           {"XDG_CONFIG_HOME", folder.Native("config")}});
    int code = -1;
    const std::filesystem::path out = folder.Path() / "run.out";
    ASSERT_TRUE(RunToEnd({"/proc/self/exe", "--gtest_filter=QtDialogsOnDisplay.*"}, folder.Path(),
                         env, out, &code));
    const std::string text = ReadWholeFile(out);
    EXPECT_EQ(code, 0) << text;
    EXPECT_NE(text.find("[       OK ] QtDialogsOnDisplay.TheNamesReadWhole"), std::string::npos)
        << text;
  }
}
