#pragma once
// Whole programs under test get the user's clicks and typing through the
// environment: QX_SCRIPTED_INPUT=<file> names the steps, one a line (UTF-8;
// blank lines and lines starting with '#' are skipped):
//   click <Form>.<Control>         a button, check box or menu item
//   type <Form>.<Control> <text>   the field's text replaced as if typed
//   wait <native file>             until that file exists
//   drop <Form> <native file>[|<native file>...]   files dropped on the form
//   locate <Form>.<Control>        nothing done: the log tells where the
//                                  control lies, for a real click from outside
// Steps run in order from the event loop (modal loops included). Each waits
// until its form is shown, is the modal window when one is open, and its
// control can be used. Every step taken is appended to <file>.log as it
// stands; a locate step with the control's place on the screen in the
// display's pixels after it, then its place in its window's client area
// (which a move of the window still on its way leaves true):
// "locate QXWin.FMAPpath <x> <y> <width> <height> <x in window> <y in window>". Nothing happens
// when the variable is not set; a script that cannot be read ends the program (exit status 2) with
// the reason.
void InstallScriptedInputFromEnvironment();
