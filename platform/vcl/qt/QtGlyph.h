#pragma once
// Pictures of buttons, images and tray icons (inside the layer only): a
// source starting with ':' is a built-in resource, anything else a file in
// system form.
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <string>

#include "platform/os/Paths.h"

inline QString GlyphSourcePath(const std::string& source) {
  if (!source.empty() && source[0] == ':') return QString::fromUtf8(source.c_str());
  return QString::fromUtf8(ToNativePath(source).c_str());
}

inline QPixmap LoadPixmap(const std::string& source) {
  if (source.empty()) return {};
  return QPixmap(GlyphSourcePath(source));
}

// A picture kept at several sizes: every file of a folder (a resource
// folder such as ":/MAINICON"); any other source is one picture.
inline QIcon LoadIcon(const std::string& source) {
  if (source.empty()) return {};
  const QDir folder(GlyphSourcePath(source));
  if (!folder.exists()) return QIcon(LoadPixmap(source));
  QIcon icon;
  for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
    icon.addFile(folder.filePath(name));
  return icon;
}

// The desktop's icon of that freedesktop name, so buttons match the user's
// theme; our own picture where the theme has none (or no name is given).
inline QIcon LoadThemedIcon(const std::string& themeName, const std::string& fallbackSource) {
  const QIcon fallback(LoadPixmap(fallbackSource));
  if (themeName.empty()) return fallback;
  return QIcon::fromTheme(QString::fromLatin1(themeName.c_str()), fallback);
}
