#pragma once
// The shell's command-line parameters in system form (CP1251; a native
// absolute path in Windows form), as the program block received them.
#include <string>
#include <vector>

void SetShellParams(int argc, char** argv);
// Parameter n from 1; empty when there is none.
std::string ParamStr(int n);
