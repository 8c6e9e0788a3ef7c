#pragma once
// Toolset description files "Drovans\<toolset>.dvn": where they live, their
// built-in copies, and the tool blocks of a loaded description.
#include <array>
#include <string>

#include "platform/text/Exception.h"
#include "platform/text/StringList.h"

// A description that cannot be taken as it stands.
class EToolsetFormatError : public Exception {
 public:
  using Exception::Exception;
};

// ProgramDir + "Drovans\" + fileName.
std::string ToolsetDescriptionPath(const std::string& fileName);

// Name of the built-in copy of a description: its file name (after the
// last '\' or ':') without blanks, '.' and '-'.
std::string BuiltInDescriptionName(const std::string& fileName);

// Writes the built-in copy over fileName, creating its folder when it is
// missing. Raises EResNotFound for a file with no built-in copy and
// EFCreateError when it cannot be written (an old file stays intact).
void RestoreBuiltInDescription(const std::string& fileName);

// The content lines of the tool blocks "CSG", "BSP", "VIS", "NETVIS" and
// "RAD" (1..5) of a whole description; a missing block gives no lines. A
// block without its end line raises EToolsetFormatError, so that no tool
// gets a block cut short.
std::array<TStringList, 6> ReadToolBlocks(const TStringList& description);
