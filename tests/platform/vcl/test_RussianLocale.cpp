// Qt writes numbers, sizes and dates of its own dialogs in Russian, and the
// file dialog's words its Russian catalogue lacks are given.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

TEST(RussianLocale, QtsOwnTextsAreRussian) {
  EXPECT_EQ(QLocale().language(), QLocale::Russian);
  EXPECT_EQ(QLocale().formattedDataSize(2520), QString::fromUtf8("2,46 KiB"));
  EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"),
            QString::fromUtf8("Папка"));
  // Everything else still goes to Qt's own catalogue or stays as it is.
  EXPECT_EQ(QCoreApplication::translate("NoSuchContext", "Folder"), QString("Folder"));
}
