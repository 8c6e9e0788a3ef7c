#pragma once
// Whole-program tests of the shell: the real QXpro and QXAgent in a fresh
// program folder, with a private message folder, the IPC trace, scripted
// boxes, a sound log and a temporary desktop home.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

class ShellE2eTest : public testing::Test {
 protected:
  ShellE2eTest();
  ~ShellE2eTest() override;
  // Ends whatever still runs from the test's folder (the agent the shell
  // started lives in a session of its own, out of reach of the group kill)
  // and fails the test when some program is left.
  void TearDown() override;

  std::unique_ptr<TChild> StartShell(const std::string& name,
                                     const std::vector<std::string>& answers);
  // The same with the user's steps (QX_SCRIPTED_INPUT); its log is
  // name.input.log.
  std::unique_ptr<TChild> StartShell(const std::string& name,
                                     const std::vector<std::string>& answers,
                                     const std::vector<std::string>& userSteps);
  // The shell given these command-line words and the user's steps.
  std::unique_ptr<TChild> StartShellWithArgs(const std::string& name,
                                             const std::vector<std::string>& answers,
                                             const std::vector<std::string>& args,
                                             const std::vector<std::string>& userSteps);
  std::unique_ptr<TChild> StartAgent();
  // qxmsg in the agent's place, its window titled as the agent's: it
  // answers every send with 0 and closes only when told by a rule.
  std::unique_ptr<TListener> StartListeningAgent(const std::vector<std::string>& rules = {});
  // The trace lines, in order, as "QXpro out send 7".
  std::vector<TTraceLine> Trace() const { return ReadTrace(root / "trace"); }
  std::vector<std::string> TraceTexts() const;
  bool WaitTrace(const std::string& text, std::size_t count = 1);
  // The boxes a shell started as name showed (log of its dialog script).
  std::vector<std::string> Boxes(const std::string& name) const;
  std::vector<std::string> Sounds() const { return ReadLines(root / "sounds"); }
  bool AgentWindowExists();
  // qxmsg run to its end with these arguments ("send", "TQXWin", "2", "0").
  bool RunQxmsg(const std::vector<std::string>& args);
  // The built-in settings with the start-up splash off, so that a start
  // does not wait for it: what every test writes before a start.
  std::string BuiltInSettings() const;
  // The built-in settings as shipped (the splash on): what a first start
  // creates.
  std::string ShippedSettings() const { return ReadWholeFile(QX_SETTINGS_RESOURCE); }
  std::string Diagnostics() const;

  std::filesystem::path root, prog;
  // The shells started keep the splash's four-second wait; off by default,
  // so that a test whose settings show the splash does not pay for it.
  bool splashWaits = false;
  // Further variables for the shells started (and so their agent and tools).
  TEnvironment extraEnv;

 private:
  TEnvironment Env(const std::string& name) const;
  int runs_ = 0;
};
