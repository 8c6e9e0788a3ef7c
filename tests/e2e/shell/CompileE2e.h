#pragma once
// A compile in the real shell with the real agent: a map, faketool as the
// tools (NETVIS is off by default, so it needs none), an output folder, and
// the settings that point the shell at them.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ShellE2e.h"
#include "support/FakeTool.h"
#include "support/SoundRecorder.h"

class CompileE2eTest : public ShellE2eTest {
 protected:
  static std::string WindowsForm(const std::filesystem::path& native) {
    std::string path = "Z:" + native.string();
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
  }
  static std::string WithValue(std::string text, const std::string& key, const std::string& value) {
    const std::size_t at = text.find("\r\n" + key + "=") + 2;
    return text.replace(at, text.find("\r\n", at) - at, key + "=" + value);
  }

  // The built-in settings pointed at the map, the tools and the output
  // folder, with further keys replaced as given.
  std::string PrepareRun(const std::vector<std::pair<std::string, std::string>>& values = {}) {
    namespace fs = std::filesystem;
    fs::create_directory(prog / "maps");
    fs::create_directory(prog / "tools");
    fs::create_directory(prog / "out");
    WriteWholeFile(prog / "maps" / "de_x.map", "{}\r\n");
    for (const char* tool : {"hlcsg", "hlbsp", "hlvis", "hlrad"})
      LinkOrCopy(FakeToolPath(), prog / "tools" / tool);
    // So that the sound log names the finish sound.
    WriteWholeFile(prog / "Sounds" / "qx_ProcFinished.wav", TinyWaveFile());
    std::string settings = BuiltInSettings();
    settings = WithValue(settings, "Map Path", WindowsForm(prog / "maps" / "de_x.map"));
    settings = WithValue(settings, "Drovan Path", WindowsForm(prog / "tools"));
    settings = WithValue(settings, "Confirm", "000000");
    settings = WithValue(settings, "Bsp Path", WindowsForm(prog / "out"));
    for (const auto& [key, value] : values) settings = WithValue(settings, key, value);
    WriteWholeFile(prog / "kvrt shell.ini", settings);
    return settings;
  }

  // The shell as start starts it (one of the StartShell calls), with the
  // tools recording into calls and writing the map's outputs; true once the
  // agent has connected.
  template <class Start>
  bool StartRecordingShell(Start&& start) {
    // The shell hands its environment to the agent, and the agent to the tools.
    setenv("FAKETOOL_RECORD", (root / "calls").c_str(), 1);
    setenv("FAKETOOL_MAP_OUTPUTS", "1", 1);
    shell = start();
    unsetenv("FAKETOOL_RECORD");
    unsetenv("FAKETOOL_MAP_OUTPUTS");
    // The agent said it is ready (1) before it asked for the shell's answer.
    return WaitTrace("QXAgent in send 101");
  }
  // The shell started as "shell" with these answers, the tools recording.
  bool StartRunningShell(const std::vector<std::string>& answers = {"box ok"}) {
    return StartRecordingShell([&] { return StartShell("shell", answers); });
  }

  // The agent's own Compile button sends code 2 in the same way.
  bool SendCompileCommand() {
    int code = -1;
    return RunToEnd({QXMSG_PATH, "send", "TQXWin", "2", "0"}, root,
                    ChildEnvironment(root / "ipc", root / "trace", root / "qxmsg.dialogs"),
                    root / "qxmsg.out", &code) &&
           code == 0;
  }

  bool WaitRunEnd() {
    return WaitUntil([this] {
      for (const TTraceLine& line : Trace())
        if (line.Text() == "QXAgent out send 54" && line.Argument == 7) return true;
      return false;
    });
  }

  std::unique_ptr<TChild> shell;
};
