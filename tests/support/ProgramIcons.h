#pragma once
// The programs' icons as drawn (resources/icons, QX_ICONS_DIR of the test
// target), and a comparison of pictures that forgives what a trip through
// the screen's pixel format rounds.
#include <gtest/gtest.h>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <sstream>
#include <string>

// name: "shell", "agent" or "traycompile".
inline QImage DrawnIcon(const std::string& name, int size) {
  return QImage(QString::fromStdString(std::string(QX_ICONS_DIR) + "/" + name + "-" +
                                       std::to_string(size) + ".png"))
      .convertToFormat(QImage::Format_ARGB32);
}

inline QImage IconPicture(const QIcon& icon, int size) {
  return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Alike but for rounding: the alpha within one step, the colour of the
// pixels that are mostly opaque within a few (premultiplied pixels lose the
// colour of the nearly transparent ones). why says where they differ.
inline bool AlikePictures(const QImage& a, const QImage& b, std::string* why = nullptr) {
  std::ostringstream text;
  if (a.isNull() || a.size() != b.size()) {
    text << "sizes " << a.width() << "x" << a.height() << " and " << b.width() << "x" << b.height();
  } else {
    for (int y = 0; y < a.height() && text.tellp() == 0; ++y)
      for (int x = 0; x < a.width(); ++x) {
        const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
        const bool opaque = p.alpha() >= 128;
        if (std::abs(p.alpha() - q.alpha()) > 1 ||
            (opaque && (std::abs(p.red() - q.red()) > 3 || std::abs(p.green() - q.green()) > 3 ||
                        std::abs(p.blue() - q.blue()) > 3))) {
          text << "pixel " << x << "," << y << " is " << std::hex << p.rgba() << " not "
               << q.rgba();
          break;
        }
      }
  }
  if (why) *why = text.str();
  return text.tellp() == 0;
}

// The picture the icon shows at that size is the one drawn.
inline testing::AssertionResult IconShows(const QIcon& icon, const std::string& drawn, int size) {
  std::string why;
  if (AlikePictures(IconPicture(icon, size), DrawnIcon(drawn, size), &why))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "not the " << drawn << " icon at " << size << ": " << why;
}
