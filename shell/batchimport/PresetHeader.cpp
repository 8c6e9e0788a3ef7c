/*
 * Prepends the preset header to finished preset lines.
 */
#include "shell/batchimport/PresetHeader.h"

#include "common/qx_defines.h"
#include "platform/text/StringList.h"

void InsertPresetHeader(TStringList& List, const std::string& FormatVer,
                        const std::string& FormatType) {
  // The lines are inserted at 0 in reverse order, so the file kind ends up first and Formattype
  // third.
  List.Insert(0, "Formattype=" + FormatType);
  List.Insert(0, "Formatver=" + FormatVer);
  List.Insert(0, QxpFileKinds[0]);
}
