#pragma once
// Switching the computer off: the login manager (org.freedesktop.login1 on
// the system bus) is asked to power off at once, without asking the user;
// applications are not asked either. Whether it may is the login manager's
// (polkit's) decision, per call.
#include <functional>

// False when the request was refused or nobody answered it.
bool RequestPowerOff();

// Tests replace the request (an empty function puts the real one back).
// Whole-program tests set QX_POWEROFF_LOG=<file> instead: every request is
// then appended to that file as the line "poweroff" and nothing is switched
// off.
void SetPowerOffRequest(std::function<bool()> request);
