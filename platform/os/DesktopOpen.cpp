#include "platform/os/DesktopOpen.h"

#include "platform/os/Process.h"

bool OpenWithDesktop(const std::string& target) {
  const std::string opener = FindProgramOnPath("xdg-open");
  if (opener.empty() || target.empty() || target.find('"') != std::string::npos) return false;
  // One quoted word: a drive path reaches the opener as a native path, a
  // web address as it stands.
  return StartProgram(opener, "\"" + target + "\"", "", SW_SHOWNORMAL);
}
