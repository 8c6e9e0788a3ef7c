/*
 * Records a file in the desktop's recent-files list by rewriting that XBEL file.
 * AddToRecentDocuments builds a TRecentEntry for the file and this program, then reads the whole
 * list. Merge copies the list token by token into a new buffer, changing only the first bookmark
 * that names the same local file and, inside it, the application entry with our name. Where no
 * such bookmark, applications element or application exists, the Write helpers add one at the
 * matching end tag. The merged bytes replace the list in one write.
 */
#include "platform/os/RecentDocuments.h"

#include <unistd.h>

#include <QDateTime>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QString>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <climits>

#include "platform/os/DesktopIntegration.h"
#include "platform/os/Files.h"
#include "platform/os/Paths.h"
#include "platform/text/Exception.h"

namespace {

const QString kBookmarkNs =
    QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString kMimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");

QString Now() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs); }

// readlink does not end the buffer with a zero, so only its n bytes are taken; when it fails, a
// fixed name is used.
QString ProgramName() {
  char buffer[PATH_MAX + 1];
  const ssize_t n = readlink("/proc/self/exe", buffer, PATH_MAX);
  if (n <= 0) return QStringLiteral("QXpro");
  return QFileInfo(QString::fromUtf8(buffer, static_cast<qsizetype>(n))).fileName();
}

struct TRecentEntry {
  QString LocalFile;
  QString Href;
  QString MimeType;
  QString App;
  QString Time;
};

void WriteApplication(QXmlStreamWriter& w, const TRecentEntry& e, int count) {
  w.writeEmptyElement(kBookmarkNs, QStringLiteral("application"));
  w.writeAttribute(QStringLiteral("name"), e.App);
  w.writeAttribute(QStringLiteral("exec"), "'" + e.App + " %u'");
  w.writeAttribute(QStringLiteral("modified"), e.Time);
  w.writeAttribute(QStringLiteral("count"), QString::number(count));
}

// The written strings only indent the block, so it lines up with the entries around it; indent is
// the indentation of the enclosing bookmark.
void WriteInfo(QXmlStreamWriter& w, const TRecentEntry& e, const QString& indent) {
  w.writeCharacters("\n" + indent + "  ");
  w.writeStartElement(QStringLiteral("info"));
  w.writeCharacters("\n" + indent + "    ");
  w.writeStartElement(QStringLiteral("metadata"));
  w.writeAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
  w.writeCharacters("\n" + indent + "      ");
  w.writeEmptyElement(kMimeNs, QStringLiteral("mime-type"));
  w.writeAttribute(QStringLiteral("type"), e.MimeType);
  w.writeCharacters("\n" + indent + "      ");
  w.writeStartElement(kBookmarkNs, QStringLiteral("applications"));
  w.writeCharacters("\n" + indent + "        ");
  WriteApplication(w, e, 1);
  w.writeCharacters("\n" + indent + "      ");
  w.writeEndElement();
  w.writeCharacters("\n" + indent + "    ");
  w.writeEndElement();
  w.writeCharacters("\n" + indent + "  ");
  w.writeEndElement();
  w.writeCharacters("\n" + indent);
}

// Called only at the closing xbel tag, so a new bookmark becomes the last one in the list.
void WriteNewBookmark(QXmlStreamWriter& w, const TRecentEntry& e) {
  w.writeCharacters(QStringLiteral("  "));
  w.writeStartElement(QStringLiteral("bookmark"));
  w.writeAttribute(QStringLiteral("href"), e.Href);
  w.writeAttribute(QStringLiteral("added"), e.Time);
  w.writeAttribute(QStringLiteral("modified"), e.Time);
  w.writeAttribute(QStringLiteral("visited"), e.Time);
  WriteInfo(w, e, QStringLiteral("  "));
  w.writeEndElement();
  w.writeCharacters(QStringLiteral("\n"));
}

// Compares decoded local paths, so an href that encodes the same file differently still matches;
// an href that is not a file URL never matches.
bool SameFile(const QString& href, const QString& localFile) {
  const QUrl url(href);
  return url.isLocalFile() && url.toLocalFile() == localFile;
}

// Copies the list token by token, updating or adding our bookmark. False
// when the list is not one we can read: it is then left alone.
bool Merge(const QByteArray& original, const TRecentEntry& e, QByteArray& merged) {
  QXmlStreamReader r(original);
  QXmlStreamWriter w(&merged);
  int depth = 0;
  int bookmarkDepth = 0;  // depth of our bookmark while inside it
  // found marks that our bookmark was met, so only the first match is updated; appsSeen and
  // appSeen mark an applications element and our application inside that bookmark.
  bool found = false, appsSeen = false, appSeen = false;
  while (!r.atEnd()) {
    const auto token = r.readNext();
    if (token == QXmlStreamReader::Invalid) return false;
    if (token == QXmlStreamReader::StartElement) {
      ++depth;
      // A document whose root element is not xbel is not treated as a bookmark list.
      if (depth == 1 && r.name() != QLatin1String("xbel")) return false;
      const bool ourBookmark = depth == 2 && !found && r.name() == QLatin1String("bookmark") &&
                               r.namespaceUri().isEmpty() &&
                               SameFile(r.attributes().value("href").toString(), e.LocalFile);
      // Only an application element of the bookmark namespace, at any depth below our bookmark,
      // whose name equals ours.
      const bool ourApp = bookmarkDepth && r.namespaceUri() == kBookmarkNs &&
                          r.name() == QLatin1String("application") &&
                          r.attributes().value("name") == e.App;
      // Other start elements are copied unchanged; noting the applications element keeps the
      // bookmark's end from adding a second info block.
      if (!ourBookmark && !ourApp) {
        w.writeCurrentToken(r);
        if (bookmarkDepth && r.namespaceUri() == kBookmarkNs &&
            r.name() == QLatin1String("applications"))
          appsSeen = true;
        continue;
      }
      // Our element is rebuilt by hand so that its stamps can be replaced; its namespace
      // declarations are copied first, so prefixes used below it stay bound.
      w.writeStartElement(r.namespaceUri().toString(), r.name().toString());
      for (const auto& ns : r.namespaceDeclarations())
        w.writeNamespace(ns.namespaceUri().toString(), ns.prefix().toString());
      for (const auto& a : r.attributes()) {
        const QString name = a.qualifiedName().toString();
        if (ourBookmark && (name == QLatin1String("modified") || name == QLatin1String("visited")))
          continue;
        if (ourApp && (name == QLatin1String("modified") || name == QLatin1String("count")))
          continue;
        w.writeAttribute(a);
      }
      if (ourBookmark) {
        found = true;
        bookmarkDepth = depth;
        w.writeAttribute(QStringLiteral("modified"), e.Time);
        w.writeAttribute(QStringLiteral("visited"), e.Time);
      } else {
        appSeen = true;
        w.writeAttribute(QStringLiteral("modified"), e.Time);
        // A missing or non-numeric count reads as 0 and becomes 1; a count of 3 becomes 4.
        w.writeAttribute(QStringLiteral("count"),
                         QString::number(r.attributes().value("count").toInt() + 1));
      }
      continue;
    }
    if (token == QXmlStreamReader::EndElement) {
      // Our bookmark has an applications list without our entry, so ours goes in as its last
      // child.
      if (bookmarkDepth && r.namespaceUri() == kBookmarkNs &&
          r.name() == QLatin1String("applications") && !appSeen) {
        WriteApplication(w, e, 1);
        appSeen = true;
      }
      // Our bookmark ends. If no applications element was met inside it, a whole info block with
      // our entry goes in before its end tag.
      if (depth == bookmarkDepth) {
        if (!appsSeen) WriteInfo(w, e, QStringLiteral("  "));
        bookmarkDepth = 0;
      }
      // The xbel element ends and no bookmark of ours was found, so a new one goes in before the
      // closing tag.
      if (depth == 1 && !found) WriteNewBookmark(w, e);
      --depth;
    }
    w.writeCurrentToken(r);
  }
  return !r.hasError();
}

}  // namespace

void AddToRecentDocuments(const std::string& fileName) {
  try {
    const std::string data = XdgDataHome();
    if (data.empty()) return;
    const std::string listNative = data + "/recently-used.xbel";
    const std::string list = ToWindowsPath(listNative);
    if (!FileExists(list)) return;

    TRecentEntry e;
    // Relative names are made absolute against the current folder, so the same file matches
    // however it was named.
    e.LocalFile = QFileInfo(QString::fromStdString(ToNativePath(fileName))).absoluteFilePath();
    e.Href = QString::fromLatin1(QUrl::fromLocalFile(e.LocalFile).toEncoded());
    e.MimeType = QMimeDatabase().mimeTypeForFile(e.LocalFile).name();
    e.App = ProgramName();
    e.Time = Now();

    const std::string bytes = ReadFileBytes(list);
    QByteArray merged;
    if (!Merge(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), e, merged)) return;
    // The list is replaced whole through the atomic write, so a reader sees either the old list or
    // the new one.
    WriteFileAtomic(list,
                    std::string_view(merged.constData(), static_cast<std::size_t>(merged.size())));
  } catch (const Exception&) {
    // The list is a convenience; a failure leaves it as it was.
  }
}
