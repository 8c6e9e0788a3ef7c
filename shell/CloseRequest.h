#pragma once
// A close request from outside the window (SIGTERM, as the desktop session
// sends at its end and as the window manager's close would): it goes the
// main window's normal close path, questions and all, instead of killing
// the program unsaved. A refused close leaves the shell running.
class TForm;

void InstallCloseRequestHandler(TForm* mainForm);
