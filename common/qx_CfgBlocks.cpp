#include "common/qx_CfgBlocks.h"

#include "common/qx_SpecStr.h"
#include "platform/text/StringList.h"

int ExtractCfgBlock(TStringList& dest, TStringList& src, const std::string& name,
                    bool withMarkers, bool cut) {
  const int s = src.IndexOf("[" + name + "]");
  if (s == -1) return -1;
  const std::string endLine = "[END_" + name + "]";
  int i = s;
  if (!withMarkers) {
    if (cut)
      src.Delete(i);
    else
      ++i;
  }
  // Get raises the list-index error when the end line is missing.
  while (!SameTextOem(src.Get(i), endLine)) {
    dest.Add(src.Get(i));
    if (cut)
      src.Delete(i);
    else
      ++i;
  }
  if (withMarkers) dest.Add(endLine);
  if (cut) src.Delete(i);
  return i;
}
