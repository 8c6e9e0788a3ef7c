/*
 * Locates the built faketool beside the test executables and turns the record file it appends to
 * into one entry per call, in file order. Each "call" line opens a new entry, and the key lines
 * after it fill that entry until the next "call".
 */
#include "support/FakeTool.h"

#include <filesystem>
#include <fstream>

std::string FakeToolPath() {
  // Test executables live in <build>/tests, the tools in <build>/bin.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe");
  // Goes two levels up from the running test, e.g. /b/tests/unit gives /b/bin/faketool.
  return (exe.parent_path().parent_path() / "bin" / "faketool").string();
}

std::vector<TFakeToolCall> ReadFakeToolCalls(const std::string& recordFile) {
  std::vector<TFakeToolCall> calls;
  // A file that cannot be opened leaves the stream failed, so the loop never runs and the result
  // is empty.
  std::ifstream in(recordFile, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (line == "call") {
      calls.emplace_back();
      continue;
    }
    // Lines before the first "call" and each "end" line are skipped.
    if (calls.empty() || line == "end") continue;
    const auto blank = line.find(' ');
    const std::string key = line.substr(0, blank);
    // A line without a blank is all key and gives an empty value; "fds " with nothing after it
    // gives an empty Fds. Unknown keys are ignored.
    const std::string value = blank == std::string::npos ? "" : line.substr(blank + 1);
    TFakeToolCall& call = calls.back();
    if (key == "cwd")
      call.Cwd = value;
    else if (key == "stdin")
      call.Stdin = value;
    else if (key == "stdout")
      call.Stdout = value;
    else if (key == "stderr")
      call.Stderr = value;
    else if (key == "fds")
      call.Fds = value;
    else if (key == "arg")
      call.Args.push_back(value);
  }
  return calls;
}
