/*
 * Decides which of a compile's required files are absent and words the messages about them.
 * MissingCompileFiles builds each used stage's tool path through ToolProgramPath and leaves the
 * existence checks to the test functions the caller passes in.
 */
#include "shell/compile/RequiredFiles.h"

#include "platform/text/CpLiteral.h"

std::string ToolProgramPath(const std::string& ToolsetDir, const std::string& Executable) {
  std::string dir = ToolsetDir;
  // An empty folder yields a bare backslash. For example, "" and "hlcsg.exe" give "\hlcsg.exe",
  // and a folder already ending in a backslash gets no second one.
  if (dir.empty() || dir.back() != '\\') dir += '\\';
  return dir + Executable;
}

std::vector<std::string> MissingCompileFiles(const TRequiredFiles& Files,
                                             const TFileTest& MapExists,
                                             const TFileTest& ToolExists) {
  std::vector<std::string> missing;
  if (!MapExists(Files.MapFile)) missing.push_back(Files.MapFile);
  for (int stage = 1; stage <= 5; ++stage) {
    if (!Files.Used[stage]) continue;
    const std::string path = ToolProgramPath(Files.ToolsetDir, Files.Executables[stage]);
    if (!ToolExists(path)) missing.push_back(path);
  }
  return missing;
}

std::string MissingFileLine(const std::string& Name) {
  return "(Запуск компиляции) Файл \""_cp + Name + "\" не найден!"_cp;
}

std::string MissingFilesBoxText(const std::vector<std::string>& Names) {
  std::string text = "Компиляция невозможна - не найдены необходимые файлы:"_cp + "\r\r";
  for (const std::string& name : Names) text += name + "\r";
  return text;
}
