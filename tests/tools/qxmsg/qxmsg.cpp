// qxmsg: finds, sends to, posts to and plays windows over the window-message
// layer, for tests that need a partner program. See Usage().
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/InstanceLock.h"
#include "platform/os/WindowMessages.h"

namespace {

// Describes every command and its argument counts. main's size checks and ParseRules' kArity table
// must agree with it.
const char* const kUsage =
    "usage:\n"
    "  qxmsg find CLASS [TITLE]\n"
    "      print the handle of the oldest window of CLASS (and TITLE); exit 1 if none\n"
    "  qxmsg send CLASS CODE VALUE\n"
    "      send WM_USER CODE VALUE to the window of CLASS and print its answer;\n"
    "      exit 1 if there is no such window\n"
    "  qxmsg post CLASS CODE VALUE [COUNT]\n"
    "      post it (COUNT times, one by default, each refused one again until the\n"
    "      window takes it); exit 1 when no window took it\n"
    "  qxmsg listen CLASS [TITLE] [RULE...]\n"
    "      register a window (title empty unless given), print \"ready HANDLE\", then\n"
    "      one line per message received, \"send CODE VALUE\" or \"post CODE VALUE\",\n"
    "      until killed. A send is answered with 0 unless a rule says otherwise.\n"
    "      Rules run in the order given, for each message with that CODE, before\n"
    "      a send is answered:\n"
    "        --on CODE send CLASS2 CODE2 VALUE2  send to the window of CLASS2 and\n"
    "                                            print \"answer CODE2 RESULT\"\n"
    "        --on CODE post CLASS2 CODE2 VALUE2  post to it\n"
    "        --on CODE reply RESULT              answer the send with RESULT\n"
    "        --on CODE sleep MS                  wait MS milliseconds, handling nothing\n"
    "        --on CODE title TEXT                change the own window's title\n"
    "        --on CODE close                     remove the own window, keep running\n"
    "        --on CODE quit                      end once back in the event loop\n"
    "  qxmsg lock CLASS TITLE\n"
    "      wait for a line on stdin (so that tests can release several copies at\n"
    "      once), then take the single-instance lock of CLASS and TITLE: print\n"
    "      \"won\" and hold it until stdin ends, or print \"lost\" and exit 1\n"
    "Every output line is flushed at once. listen and lock also end with the\n"
    "process that started them, so a test that dies leaves none behind.\n"
    "QX_IPC_DIR and QX_IPC_TRACE apply.\n";

// Exit code 2 marks a bad command line, kept apart from 1, which means no window, a refused post
// or a lost lock.
int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

// Accepts only a whole base-10 integer. "-5" and "12" pass, but "", "12x", " 12" and "+3" fail. A
// value outside long long also fails, because from_chars reports result_out_of_range.
bool ParseInt(const std::string& text, long long& value) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && p == text.data() + text.size();
}

// Asks the kernel to send SIGTERM when the parent dies. The second getppid check covers a parent
// that died before prctl ran, since the process has then already been reparented.
void EndWithParent() {
  const pid_t parent = getppid();
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) raise(SIGTERM);  // it went before the call
}

// Flushes after every line, so a test reading through a pipe sees each line at once and not when
// the buffer fills.
void PrintLine(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

// One --on rule: the WM_USER code it matches, the action name and its arguments. Arguments stay as
// text and are parsed again when the rule fires.
struct TRule {
  long long Code = 0;
  std::string Action;
  std::vector<std::string> Args;
};

// Parses the rules after CLASS [TITLE]; false on a malformed one.
bool ParseRules(const std::vector<std::string>& args, std::size_t from, std::vector<TRule>& rules) {
  // Number of arguments each action takes. Any action name not in this table is rejected.
  static const std::vector<std::pair<std::string, std::size_t>> kArity = {
      {"send", 3},  {"post", 3},  {"reply", 1}, {"sleep", 1},
      {"title", 1}, {"close", 0}, {"quit", 0}};
  for (std::size_t i = from; i < args.size();) {
    // Every rule needs at least "--on CODE ACTION". Anything else here is malformed.
    if (args[i] != "--on" || i + 2 >= args.size()) return false;
    TRule rule;
    if (!ParseInt(args[i + 1], rule.Code)) return false;
    rule.Action = args[i + 2];
    std::size_t arity = 99;
    for (const auto& [name, n] : kArity)
      if (name == rule.Action) arity = n;
    // Example: for "--on 5 send B 1 2" starting at i, the arity is 3, so i + 6 must not exceed
    // args.size().
    if (arity == 99 || i + 3 + arity > args.size()) return false;
    rule.Args.assign(args.begin() + static_cast<long>(i + 3),
                     args.begin() + static_cast<long>(i + 3 + arity));
    // Every argument but a class name or a title is a number.
    long long unused = 0;
    // Numbers are checked once here, so the handler can ignore ParseInt's result when the rule
    // fires.
    for (std::size_t a = 0; a < rule.Args.size(); ++a) {
      const bool text =
          rule.Action == "title" || ((rule.Action == "send" || rule.Action == "post") && a == 0);
      if (!text && !ParseInt(rule.Args[a], unused)) return false;
    }
    rules.push_back(std::move(rule));
    // The next rule starts right after this rule's last argument.
    i += 3 + arity;
  }
  return true;
}

int Listen(int argc, char** argv, const std::vector<std::string>& args) {
  std::string title;
  std::size_t rulesFrom = 2;
  // Any third argument other than --on is taken as the title, so a title spelled "--on" cannot be
  // given.
  if (args.size() > 2 && args[2] != "--on") {
    title = args[2];
    rulesFrom = 3;
  }
  std::vector<TRule> rules;
  if (!ParseRules(args, rulesFrom, rules)) return Usage();

  QCoreApplication app(argc, argv);
  // Filled in after registration. The handler captures it by reference, so the title and close
  // rules act on the registered handle.
  HWND self = 0;
  auto handler = [&](unsigned msg, std::int64_t code, std::int64_t value,
                     bool sent) -> std::int64_t {
    // Messages other than WM_USER are answered with 0 and not printed.
    if (msg != WM_USER) return 0;
    PrintLine(std::string(sent ? "send " : "post ") + std::to_string(code) + " " +
              std::to_string(value));
    // Stays 0 unless a reply rule matches. When several do, the last one's value is the answer.
    std::int64_t result = 0;
    // Every rule with this code runs, in command-line order, before the handler returns its
    // answer.
    for (const TRule& rule : rules) {
      if (rule.Code != code) continue;
      long long a = 0, b = 0;
      if (rule.Action == "send" || rule.Action == "post") {
        ParseInt(rule.Args[1], a);
        ParseInt(rule.Args[2], b);
        // FindWindow gives 0 when no window of that class exists, and that 0 is passed on as the
        // target.
        const HWND target = FindWindow(rule.Args[0]);
        if (rule.Action == "post") {
          PostMessage(target, WM_USER, a, b);
        } else {
          const std::int64_t answer = SendMessage(target, WM_USER, a, b);
          PrintLine("answer " + std::to_string(a) + " " + std::to_string(answer));
        }
      } else if (rule.Action == "reply") {
        ParseInt(rule.Args[0], a);
        result = a;
      } else if (rule.Action == "sleep") {
        ParseInt(rule.Args[0], a);
        // Blocks inside the handler, so no other message is handled until it returns.
        std::this_thread::sleep_for(std::chrono::milliseconds(a));
      } else if (rule.Action == "title") {
        SetWindowEndpointTitle(self, rule.Args[0]);
      } else if (rule.Action == "close") {
        // Removes only the window. The event loop keeps running until a quit or a signal.
        UnregisterWindowEndpoint(self);
      } else if (rule.Action == "quit") {
        // Only asks the loop to end. The remaining rules still run and the answer is still
        // returned.
        QCoreApplication::quit();
      }
    }
    return result;
  };
  // InSendMessage tells a send from a post, which decides both the printed word and whether an
  // answer matters.
  self = RegisterWindowEndpoint(args[1], title, [&](unsigned msg, std::int64_t w, std::int64_t l) {
    return handler(msg, w, l, InSendMessage());
  });
  if (self == 0) {
    std::fputs("qxmsg: cannot register the window\n", stderr);
    return 1;
  }
  // Printed only after registration succeeds, so a test can wait for this line before it finds or
  // messages the window.
  PrintLine("ready " + std::to_string(self));
  const int rc = app.exec();
  // Also runs after a close rule has already removed the window.
  UnregisterWindowEndpoint(self);
  return rc;
}

int Lock(const std::vector<std::string>& args) {
  if (args.size() != 3) return Usage();
  std::string line;
  // The first stdin line, or its end, is the start signal. Several copies released together then
  // race for the lock.
  std::getline(std::cin, line);
  TInstanceLock lock;
  if (!lock.TryAcquire(args[1], args[2])) {
    PrintLine("lost");
    return 1;
  }
  PrintLine("won");
  // Keeps the lock object in scope, and so holds the lock, until stdin reaches its end.
  while (std::getline(std::cin, line)) {
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Drops the program name, so args[0] is the command.
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  const std::string& command = args[0];
  // A find with a wrong argument count falls through to Usage at the end.
  if (command == "find" && (args.size() == 2 || args.size() == 3)) {
    const HWND window = args.size() == 3 ? FindWindow(args[1], args[2]) : FindWindow(args[1]);
    if (window == 0) return 1;
    PrintLine(std::to_string(window));
    return 0;
  }
  if ((command == "send" && args.size() == 4) ||
      (command == "post" && (args.size() == 4 || args.size() == 5))) {
    long long code = 0, value = 0, count = 1;
    if (!ParseInt(args[2], code) || !ParseInt(args[3], value)) return Usage();
    // An optional COUNT must be a whole number of at least 1.
    if (args.size() == 5 && (!ParseInt(args[4], count) || count < 1)) return Usage();
    const HWND window = FindWindow(args[1]);
    if (window == 0) return 1;
    if (command == "post") {
      for (long long i = 0; i < count; ++i) {
        // A receiver whose queue is full refuses a post, as Windows' queue
        // would; a program that keeps posting tries again.
        int tries = 0;
        // With COUNT 1, a single refusal exits 1. With more, each message is retried up to 10000
        // times, 1 ms apart (about 10 s), before giving up.
        while (!PostMessage(window, WM_USER, code, value)) {
          if (count == 1 || ++tries > 10000) return 1;
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
      }
      return 0;
    }
    // A send prints the receiver's answer as one line.
    PrintLine(std::to_string(SendMessage(window, WM_USER, code, value)));
    return 0;
  }
  if (command == "listen" && args.size() >= 2) {
    // Only listen and lock keep running, so only they tie themselves to the parent, before doing
    // any work.
    EndWithParent();
    return Listen(argc, argv, args);
  }
  // Lock checks its own argument count.
  if (command == "lock") {
    EndWithParent();
    return Lock(args);
  }
  return Usage();
}
