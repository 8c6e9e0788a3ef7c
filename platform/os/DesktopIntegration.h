#pragma once
// Per-user desktop integration on the freedesktop mechanisms: a document
// type that opens in a program (a shared-mime-info package and a desktop
// entry) and the programs started at logon (XDG autostart). Nothing here
// needs administrator rights. Names and texts are the system's own (CP1251,
// paths in system form); the files are written in UTF-8.
#include <string>
#include <vector>

#include "platform/text/Exception.h"

// A change of the desktop's lists that could not be made.
class ERegistryException : public Exception {
 public:
  using Exception::Exception;
};

// Native folders ($XDG_DATA_HOME, else ~/.local/share; $XDG_CONFIG_HOME,
// else ~/.config), without a trailing '/'. Empty when neither the variable
// nor HOME is set.
std::string XdgDataHome();
std::string XdgConfigHome();

struct TDesktopFileType {
  std::string Name;         // the type's own name ("QXP"): letters and digits
  std::string Extension;    // "QXP": files "*.qxp" in any case
  std::string Description;  // shown by file managers
  std::string Program;      // system path of the program that opens the files
  // Further named ways to open a file; each runs the program as "open" does.
  std::vector<std::string> ActionNames;
};

// A program's icon on the desktop: the resources hold it at several sizes
// as ":/DESKTOPICON/<name>/<size>.png", where name is the program's file
// name in lower case without ".exe" ("qxpro"). Each entry written for a
// program installs that icon into the user's icon theme
// (XdgDataHome()/icons/hicolor/<size>x<size>/apps/<name>.png) and names it
// (Icon=<name>); an entry of a program the resources hold no icon for names
// none.

// Writes (or rewrites: registering again gives the same files) the type's
// package "mime/packages/qx-<name>.xml" and entry "applications/qx-<name>.desktop"
// under XdgDataHome(), with the icon of the program, then refreshes the
// desktop's caches with update-mime-database / update-desktop-database
// where they are installed.
// Raises ERegistryException (or the file layer's errors) on failure.
void RegisterDesktopFileType(const TDesktopFileType& type);

// name.desktop in XdgConfigHome()/autostart: written to start program at
// logon in the program's own folder, with its icon, or deleted (a missing
// entry is no change; the icon stays). Raises ERegistryException on failure.
void SetDesktopAutostart(const std::string& name, const std::string& program, bool remove);

// The Exec form of a program and its file placeholder: the program quoted by
// the desktop entry rules, so blanks and the characters a launcher would
// read specially are taken as they stand (native UTF-8 in, value out).
std::string DesktopExecValue(const std::string& nativeProgram, const std::string& fieldCode);
