#pragma once
// The substitute tool of tests/tools/faketool: where it is, and what it
// recorded about its calls.
#include <string>
#include <vector>

// Native path of the built faketool (beside the programs in bin/).
std::string FakeToolPath();

struct TFakeToolCall {
  std::string Cwd;
  std::string Stdin, Stdout, Stderr;  // what the standard handles were
  std::string Fds;                    // further open descriptors; empty: none
  std::vector<std::string> Args;      // argv, [0] included
};

// Every call recorded in the file, in order; none when it does not exist.
std::vector<TFakeToolCall> ReadFakeToolCalls(const std::string& recordFile);
