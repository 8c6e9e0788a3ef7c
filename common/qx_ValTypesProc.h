#pragma once
// Numbers from the texts of toolset descriptions, presets and imported batch
// files. A bad text never stops the reading: it is reported in the message
// window (an error line and a warning line naming the default, both tagged
// with the caller's context) and the default is returned instead.
#include <string>

#include "platform/text/NumberText.h"

// Kind 1 integer, 2 real. True when S is not an acceptable number text of
// that kind: empty, more than one '-' or '.', a '.' at either end, a '-' not
// in front, or (kinds 1 and 2 only) a character other than digits, '-' and,
// for reals, '.'.
bool IsBadNumber(const std::string& s, int kind);

// Blanks are removed first. An empty S gives the default without a report.
// Digits beyond the 32-bit range are a bad number too; a lone "-", which
// passes the check but does not convert, raises EConvertError.
int StrToIntChecked(const std::string& s, int def, const std::string& context);

// The same for texts that must never stop a reading (a batch file's
// words): a text that passes the check but does not convert is reported as
// a bad number like any other, and the default is taken.
int StrToIntOrDefault(const std::string& s, int def, const std::string& context);

// Field N of S split at Sep, taken as it stands; a missing field is reported
// as the empty text. Out of range and "-" as with StrToIntChecked.
int GetFieldInt(const std::string& s, int n, char sep, int def, const std::string& context);

Extended GetFieldFloat(const std::string& s, int n, char sep, Extended def,
                       const std::string& context);

// The system's own real conversion (',' separator, surrounding blanks and an
// exponent allowed). An empty S gives the default without a report; a value
// beyond the range of a double ("1e400") is a bad number.
Extended StrToFloatChecked(const std::string& s, const std::string& context, Extended def);

// For files that write a point: every '.' is read as ','. Raises
// EConvertError on a bad text, with no report.
Extended StrToFloatDot(const std::string& s);

// StrToFloatChecked with a point or a comma read as the decimal mark; the
// report shows S as it was given.
Extended StrToFloatDotChecked(const std::string& s, const std::string& context, Extended def);
