#pragma once
// Whole programs under test get the scripted dialog double through the
// environment: QX_SCRIPTED_DIALOGS=<file> names a script of answers, and
// every box and dialog shown is appended to <file>.log.
//
// The script: UTF-8, one answer a line, used in order; blank lines and lines
// starting with '#' are skipped, a CR before the line end is dropped. A
// keyword, then (after one blank) the rest of the line as it stands:
//   box <button>          a number or ok, cancel, abort, retry, ignore, yes, no;
//                         or hold: the box stays open until the program ends
//                         its event loops, and answers as a box closed
//                         without a click (ClosedBoxButton)
//   open[:<index>] <file>[|<file>...]   files chosen, filter index (default 1)
//   save[:<index>] <file>
//   folder <folder>
//   font <face>;<size>;<styles>;<r>,<g>,<b>[;<charset>[;<pitch>]]
//                         styles: bold, italic, underline, strikeout joined
//                         by ',' (or nothing); charset 204 and pitch 0 by
//                         default
//   color <r>,<g>,<b>
//   input <text>          "input" alone answers with an empty text
//   cancel <open|save|folder|font|color|input>
// A file or folder in Windows form ("C:\..." or "Z:\...") is taken as it
// stands; any other is a native path and is turned into Windows form as the
// real dialogs do.
//
// The log: UTF-8, one line per box or dialog, five fields separated by TAB:
//   kind  caption  text  offered  answer
// kind is box, open, save, folder, font, color or input; a line that starts
// with '!' was not answered by the script (the box took its default button,
// the dialog was cancelled). Line breaks inside a field are written as '¶',
// a TAB as a blank.
//   box     caption  text    flags (decimal)           the button (decimal)
//   hold    caption  text    flags (decimal)           (empty); a held box as it
//                                                      opens, before its box line
//   open    title    filter  <index> <folder>|<name>   cancel, or ok <index> <file>|<file>...
//   save    the same
//   folder  (empty)  prompt  (empty)                   cancel, or ok <folder>
//   font    (empty)  (empty) the font, as in the script  cancel, or ok <font>
//   color   (empty)  (empty) <r>,<g>,<b>               cancel, or ok <r>,<g>,<b>
//   input   caption  prompt  the default text          cancel, or ok <text>
#include <string>

#include "platform/vcl/ScriptedDialogs.h"

// One line of a script (UTF-8, without its line end). False with the reason
// when the line is not an answer; blank and comment lines are not passed.
bool ParseDialogScriptLine(const std::string& line, TDialogReply& reply, std::string& error);

// The log line of a box or dialog (UTF-8, without its line end).
std::string DialogLogLine(const TShownBox& shown);

// Fonts as the script and the log write them (UTF-8).
std::string FontSpecText(const TCharFormat& font);
bool ParseFontSpec(const std::string& text, TCharFormat& font);

// Installs the program's dialog service: the scripted double of
// QX_SCRIPTED_DIALOGS when it is set, else the Qt dialogs. A script that
// cannot be read or holds a line that is not an answer ends the program
// (exit status 2) with the reason on the standard error stream.
void InstallDialogServiceFromEnvironment();

// The same for a script file given directly (tests); false with the reason.
bool InstallScriptedDialogsFromFile(const std::string& nativeScript, std::string& error);
