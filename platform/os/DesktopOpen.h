#pragma once
// The shell's "open" of a document or a web address: handed to the
// desktop's opener (xdg-open), never waited for.
#include <string>

// target: a path in system form or a web address. False when no opener is
// installed or it could not be started; what the opener then makes of the
// target is not known here.
bool OpenWithDesktop(const std::string& target);
