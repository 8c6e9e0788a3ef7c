/*
 * Joins a paragraph's runs into its text, appends a paragraph of at most one run, and tells RTF
 * bytes from other bytes by their first five.
 */
#include "platform/vcl/Rtf.h"

std::string TRtfParagraph::Text() const {
  std::string text;
  for (const TRtfRun& run : Runs) text += run.Text;
  return text;
}

void TRtfDocument::AddParagraph(const std::string& text, const TCharFormat& format) {
  TRtfParagraph paragraph;
  paragraph.Format = format;
  if (!text.empty()) paragraph.Runs.push_back(TRtfRun{text, format});
  Paragraphs.push_back(std::move(paragraph));
}

bool LooksLikeRtf(const std::string& bytes) { return bytes.rfind("{\\rtf", 0) == 0; }
