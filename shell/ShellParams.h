#pragma once
// The shell's command-line parameters in system form (CP1251; a native
// absolute path in Windows form), as the program block received them.
#include <string>
#include <vector>

void SetShellParams(int argc, char** argv);
// Parameter n from 1; empty when there is none.
std::string ParamStr(int n);
// False when parameter n was given but names a file code page 1251 cannot
// hold (ParamStr gives the empty text for it).
bool ParamInSystemForm(int n);

// The box of a file named on the command line whose name code page 1251
// cannot hold; the name itself cannot be shown in it.
extern const std::string UnheldCommandLineFileText;
