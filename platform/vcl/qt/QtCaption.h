#pragma once
// The width a window needs for the window manager to write its whole
// title: the caption in bold (title bars use a bold face of the desktop's
// font) and room for the title bar's icon and buttons beside it.
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>
#include <algorithm>

inline int CaptionWidth(const QString& caption) {
  // Icon, minimise, maximise and close, with the bar's padding.
  constexpr int kTitleBarButtons = 110;
  QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  title.setBold(true);
  QFont font = QGuiApplication::font();
  font.setBold(true);
  const int text = std::max(QFontMetrics(title).horizontalAdvance(caption),
                            QFontMetrics(font).horizontalAdvance(caption));
  return text + kTitleBarButtons;
}
