// The rich-text reader on any bytes: it either refuses them with its own
// errors or gives a document that the writer writes and the reader reads
// back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/vcl/Rtf.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckDocument(const TRtfDocument& doc) {
  for (const TRtfParagraph& p : doc.Paragraphs) {
    Check(p.Runs.empty() || p.Format == p.Runs.front().Format);
    for (std::size_t i = 0; i < p.Runs.size(); ++i) {
      const TCharFormat& f = p.Runs[i].Format;
      Check(!p.Runs[i].Text.empty());
      Check(i == 0 || !(p.Runs[i - 1].Format == f));
      Check(f.Size >= kRtfMinFontSize && f.Size <= kRtfMaxFontSize);
      Check(f.FontName.size() <= kRtfMaxFontName);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TRtfDocument doc;
  try {
    doc = ReadRtf(bytes);
  } catch (const ERtfError&) {
    return 0;
  } catch (const ECodePageError&) {
    return 0;
  }
  CheckDocument(doc);
  const std::string written = WriteRtf(doc);
  if (written.size() <= kRtfMaxDocumentSize) Check(ReadRtf(written).Paragraphs == doc.Paragraphs);
  return 0;
}
