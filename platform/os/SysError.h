#pragma once
// The operating system's text for an error number, always in English
// (ASCII): it goes into the system's CP1251 messages whatever the locale.
#include <string>

std::string SysErrorMessage(int errorCode);
