#include "platform/os/DesktopIntegration.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/os/Files.h"
#include "platform/os/Paths.h"
#include "platform/os/Process.h"
#include "platform/os/Resources.h"
#include "platform/os/SysError.h"
#include "platform/text/Cp1251.h"

namespace {

std::string XdgHome(const char* variable, const char* fallbackUnderHome) {
  // The base directory rules: a relative value is invalid and ignored.
  const char* value = std::getenv(variable);
  std::string folder;
  if (value && value[0] == '/') {
    folder = value;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') return {};
    folder = std::string(home) + "/" + fallbackUnderHome;
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string RequireFolder(const std::string& folder) {
  if (folder.empty()) throw ERegistryException("No home folder to keep the desktop's lists in");
  return folder;
}

std::string AbsoluteNative(const std::string& native) {
  if (native.empty() || native[0] == '/') return native;
  char cwd[PATH_MAX + 1];
  if (!getcwd(cwd, sizeof cwd)) return native;
  return std::string(cwd) + "/" + native;
}

// The files go through the file layer (atomic writes), which takes system
// names.
// False when the file already held the text: nothing was written.
bool WriteDesktopFile(const std::string& nativeFolder, const std::string& name,
                      const std::string& utf8Text) {
  const std::string folder = ToWindowsPath(nativeFolder + "/");
  if (!ForceDirectories(folder)) throw ERegistryException("Failed to create key " + folder);
  const std::string file = folder + ToWindowsPath(name);
  try {
    if (FileExists(file) && ReadFileBytes(file) == utf8Text) return false;
  } catch (const EInOutError&) {
    // Unreadable: written anew below.
  }
  WriteFileAtomic(file, utf8Text);
  return true;
}

bool IsPlainName(const std::string& name) {
  if (name.empty()) return false;
  for (const char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

std::string LowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 0x20);
  return s;
}

// A string value of a desktop entry.
std::string DesktopString(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\t')
      out += "\\t";
    else if (c == ' ' && i == 0)
      out += "\\s";
    else
      out += c;
  }
  return out;
}

std::string XmlText(const std::string& utf8) {
  std::string out;
  for (const char c : utf8) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

std::string ProgramNative(const std::string& program) {
  return AbsoluteNative(ToNativeExecutablePath(program));
}

// The folder a native file lies in, without a trailing '/' (the root keeps
// it).
std::string FolderOfNative(const std::string& nativeFile) {
  const auto slash = nativeFile.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : nativeFile.substr(0, slash);
}

// The file's name without folder and ".exe": what a launcher lists.
std::string ProgramTitle(const std::string& nativeProgram) {
  const auto slash = nativeProgram.rfind('/');
  std::string name = slash == std::string::npos ? nativeProgram : nativeProgram.substr(slash + 1);
  if (name.size() > 4 && LowerAscii(name.substr(name.size() - 4)) == ".exe")
    name.resize(name.size() - 4);
  return name;
}

// The caches only speed the desktop up; a tool that is missing or fails
// leaves the files to be read directly.
void RefreshCache(const char* tool, const std::string& folder,
                  const std::vector<std::string>& options = {}) {
  const std::string program = FindProgramOnPath(tool);
  if (program.empty()) return;
  TProcessStart start;
  start.Executable = program;
  start.Arguments = {program};
  start.Arguments.insert(start.Arguments.end(), options.begin(), options.end());
  start.Arguments.push_back(folder);
  start.ShowMode = SW_HIDE;
  start.Wait = true;
  StartNativeProcess(start);
}

// "16.png" -> "16": the size of a picture of a program's icon.
std::string IconSize(const std::string& file) {
  const std::size_t digits = file.find_first_not_of("0123456789");
  if (digits == 0 || digits == std::string::npos || file.substr(digits) != ".png" || digits > 4)
    return {};
  return file.substr(0, digits);
}

// Installs the program's icon from the resources into the user's theme;
// the name an entry gives in Icon=, empty when there is no icon. The icon
// only adorns the entry: one that cannot be written leaves the entry
// without it rather than unwritten.
std::string InstallProgramIcon(const std::string& nativeProgram) {
  const std::string name = LowerAscii(ProgramTitle(nativeProgram));
  if (!IsPlainName(name)) return {};
  const std::string resType = "DESKTOPICON/" + name;
  const std::string data = XdgDataHome();
  const std::vector<std::string> files = ResourceNames(resType);
  if (files.empty() || data.empty()) return {};
  const std::string theme = data + "/icons/hicolor";
  bool changed = false;
  std::size_t written = 0;
  for (const std::string& file : files) {
    const std::string size = IconSize(file);
    if (size.empty()) continue;
    try {
      changed |= WriteDesktopFile(theme + "/" + size + "x" + size + "/apps", name + ".png",
                                  LoadResourceBytes(resType, file));
      ++written;
    } catch (const Exception&) {
      return {};
    }
  }
  // Where the user's theme keeps a cache, a desktop may look at nothing
  // else: it is rebuilt with the new pictures.
  if (changed && access((theme + "/icon-theme.cache").c_str(), F_OK) == 0)
    RefreshCache("gtk-update-icon-cache", theme, {"-q", "-t", "-f"});
  return written ? name : std::string();
}

std::string IconLine(const std::string& iconName) {
  return iconName.empty() ? std::string() : "Icon=" + iconName + "\n";
}

std::string AutostartFileName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
    throw ERegistryException("Invalid autostart name '" + name + "'");
  return Cp1251ToUtf8(name) + ".desktop";
}

}  // namespace

std::string XdgDataHome() { return XdgHome("XDG_DATA_HOME", ".local/share"); }
std::string XdgConfigHome() { return XdgHome("XDG_CONFIG_HOME", ".config"); }

std::string DesktopExecValue(const std::string& nativeProgram, const std::string& fieldCode) {
  std::string quoted = "\"";
  for (const char c : nativeProgram) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  quoted += '"';
  std::string value = DesktopString(quoted);
  if (!fieldCode.empty()) value += " " + fieldCode;
  return value;
}

void RegisterDesktopFileType(const TDesktopFileType& type) {
  if (!IsPlainName(type.Name) || !IsPlainName(type.Extension))
    throw ERegistryException("Invalid file type '" + type.Name + "' ('" + type.Extension + "')");
  const std::string data = RequireFolder(XdgDataHome());
  const std::string id = "qx-" + LowerAscii(type.Name);
  const std::string mimeType = "application/x-" + id;
  const std::string description = Cp1251ToUtf8(type.Description);

  // The glob outweighs the default 50 of other packages: like the registry
  // key, the newest registration of the extension wins. The document icon
  // stays with the desktop entry: a package can only name themed icons.
  const std::string package =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
      "  <mime-type type=\"" +
      mimeType +
      "\">\n"
      "    <comment>" +
      XmlText(description) +
      "</comment>\n"
      "    <glob pattern=\"*." +
      LowerAscii(type.Extension) +
      "\" weight=\"80\" case-sensitive=\"false\"/>\n"
      "  </mime-type>\n"
      "</mime-info>\n";
  const bool packageChanged = WriteDesktopFile(data + "/mime/packages", id + ".xml", package);

  const std::string program = ProgramNative(type.Program);
  const std::string exec = DesktopExecValue(program, "%f");
  std::string entry =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=" +
      DesktopString(ProgramTitle(program)) +
      "\n"
      "Comment=" +
      DesktopString(description) + "\n" + IconLine(InstallProgramIcon(program)) + "Exec=" + exec +
      "\n"
      "MimeType=" +
      mimeType +
      ";\n"
      "Terminal=false\n"
      "NoDisplay=true\n";
  std::string actions;
  for (std::size_t i = 0; i < type.ActionNames.size(); ++i) {
    const std::string actionId = "Open" + std::to_string(i + 1);
    actions += actionId + ";";
    entry += "\n[Desktop Action " + actionId +
             "]\n"
             "Name=" +
             DesktopString(Cp1251ToUtf8(type.ActionNames[i])) +
             "\n"
             "Exec=" +
             exec + "\n";
  }
  if (!actions.empty()) {
    const std::string marker = "NoDisplay=true\n";
    entry.insert(entry.find(marker) + marker.size(), "Actions=" + actions + "\n");
  }
  const bool entryChanged = WriteDesktopFile(data + "/applications", id + ".desktop", entry);

  // The refresh tools are slow to start; a registration that changed
  // nothing (every start of the shell repeats it) leaves the caches alone.
  if (packageChanged) RefreshCache("update-mime-database", data + "/mime");
  if (entryChanged) RefreshCache("update-desktop-database", data + "/applications");
}

void SetDesktopAutostart(const std::string& name, const std::string& program, bool remove) {
  const std::string fileName = AutostartFileName(name);
  const std::string folder = RequireFolder(XdgConfigHome()) + "/autostart";
  if (remove) {
    const std::string file = folder + "/" + fileName;
    if (unlink(file.c_str()) != 0 && errno != ENOENT) {
      const int error = errno;
      throw ERegistryException("Unable to delete value " + name + ". " + SysErrorMessage(error));
    }
    return;
  }
  const std::string native = ProgramNative(program);
  // Started in its own folder, not in the home folder a session starts in.
  const std::string entry =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=" +
      DesktopString(Cp1251ToUtf8(name)) + "\n" + IconLine(InstallProgramIcon(native)) +
      "Exec=" + DesktopExecValue(native, "") +
      "\n"
      "Path=" +
      DesktopString(FolderOfNative(native)) +
      "\n"
      "Terminal=false\n";
  WriteDesktopFile(folder, fileName, entry);
}
