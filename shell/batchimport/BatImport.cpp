/*
 * Connects the generic conversion to the shell's choice windows and to the toolset's description
 * file. The file is read only when the conversion asks for it.
 */
#include "shell/batchimport/BatImport.h"

#include "common/qx_ListProc.h"
#include "shell/batchimport/BatImportWindows.h"
#include "shell/batchimport/BatToPreset.h"
#include "shell/toolsets/ToolsetDescription.h"

bool ImportBatLines(TBatLineList& Lines, TStringList& Dest, const std::string& Context,
                    const std::string& Toolset, const std::string& BatFolder) {
  TBatImportWindows windows;
  const std::string description = ToolsetDescriptionPath(Toolset + ".dvn");
  return ConvertBatLinesToPreset(
      Lines, Dest, Context, Toolset, windows,
      [&](TStringList& list) {
        // The list is emptied first, so it holds only this file's lines.
        list.Clear();
        return LoadListBoxFromFile(list, description, false);
      },
      BatFolder);
}
