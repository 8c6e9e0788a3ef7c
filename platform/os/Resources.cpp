/*
 * Reads built-in files from Qt's resource tree. Names arrive in CP1251 and are turned into UTF-16
 * resource paths; names read back are turned into CP1251 again.
 */
#include "platform/os/Resources.h"

#include <QDir>
#include <QFile>
#include <QString>

#include "platform/text/AnsiCase.h"
#include "platform/text/Cp1251.h"
#include "platform/text/Exception.h"

namespace {

QString ResourcePath(const std::string& type, const std::string& name) {
  return QString::fromStdU16String(Cp1251ToUtf16(":/" + type + "/" + name));
}

}  // namespace

std::string LoadResourceBytes(const std::string& resType, const std::string& resName) {
  // The name as given is tried first, then its upper-case form; the first one that opens is read
  // whole.
  for (const QString& path : {ResourcePath(resType, resName),
                              ResourcePath(AnsiUpperCase(resType), AnsiUpperCase(resName))}) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }
  throw EResNotFound("Resource " + resName + " not found");
}

std::vector<std::string> ResourceNames(const std::string& resType) {
  std::vector<std::string> names;
  const QDir folder(QString::fromStdU16String(Cp1251ToUtf16(":/" + resType)));
  // Lists files only, sorted by name; a type with no folder gives an empty list.
  for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
    names.push_back(Utf16ToCp1251(name.toStdU16String()));
  return names;
}
