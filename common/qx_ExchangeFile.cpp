/*
 * Reads the file through the capped regular-file reader and sets the lines' text.
 */
#include "common/qx_ExchangeFile.h"

#include "platform/os/Files.h"

void ReadExchangeFile(TStringList& Lines, const std::string& FileName) {
  Lines.SetText(ReadRegularFileBytes(FileName, MaxExchangeFileBytes));
}
