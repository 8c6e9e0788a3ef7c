#include "common/qx_CfgBlocks.h"

#include "common/qx_SpecStr.h"
#include "platform/text/Exception.h"
#include "platform/text/StringList.h"

int ExtractCfgBlock(TStringList& dest, TStringList& src, const std::string& name, bool withMarkers,
                    bool cut) {
  const int s = src.IndexOf("[" + name + "]");
  if (s == -1) return -1;
  const std::string endLine = "[END_" + name + "]";
  int end = s + 1;
  while (end < src.Count() && !SameTextOem(src.Get(end), endLine)) ++end;
  const bool ended = end < src.Count();
  // The lines are copied and cut as one stretch each, so a long block
  // costs its length once.
  const int first = withMarkers ? s : s + 1;
  dest.AddLines(src, first, end - first);
  if (withMarkers && ended) dest.Add(endLine);
  if (cut) src.DeleteLines(s, (ended ? end + 1 : end) - s);
  // Without its end line the block ran to the end of the list, and the
  // next line read is past it.
  if (!ended) throw EListError::IndexOutOfBounds(cut ? s : end);
  return cut ? s : end;
}

int AppendCfgBlock(TStringList& dest, const std::string& name) {
  dest.Add("[" + name + "]");
  dest.Add("[END_" + name + "]");
  return dest.Count() - 2;
}
