#pragma once
// The operating system's text for an error number, always in English
// (ASCII): it goes into the system's CP1251 messages whatever the locale.
#include <string>

std::string SysErrorMessage(int errorCode);

// The text in the user's language (the environment's locale) where the
// system has it translated and CP1251 can hold it, in CP1251; else the
// English text above. For lines the user reads, not for exception texts.
std::string SysErrorText(int errorCode);
