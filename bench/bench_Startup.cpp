// Start-up to ready: from the start of QXpro in a prepared program folder
// (settings, colour file and toolset descriptions in place, qxmsg playing a
// running agent) to the shell's last greeting of the agent (its post of
// 101), against a bare Qt main window started and shown the same way, and
// against the same window showing one label: the bare window never starts
// the font system, which any window with a text pays for.
//
//   bench_Startup [RUNS]      (default 15, after one warm-up run each)
//
// Runs offscreen and prints medians in milliseconds.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

pid_t Spawn(const std::vector<std::string>& args, const std::string& folder, int outFd) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    if (outFd >= 0) dup2(outFd, 1);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 2);
    if (outFd < 0) dup2(null, 1);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

void End(pid_t pid) {
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

bool FileHas(const fs::path& file, const std::string& text) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line))
    if (line.find(text) != std::string::npos) return true;
  return false;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The baselines' child: a main window shown, with or without a label, then
// "ready" once the show has been handled.
int BareWindow(int argc, char** argv, bool label) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(713, 525);
  if (label) window.setCentralWidget(new QLabel(QStringLiteral("Общие")));
  window.show();
  QTimer::singleShot(0, [] {
    std::puts("ready");
    std::fflush(stdout);
  });
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc > 1 && std::string(argv[1]) == "--bare-window") return BareWindow(argc, argv, false);
  if (argc > 1 && std::string(argv[1]) == "--bare-label") return BareWindow(argc, argv, true);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const fs::path self = fs::canonical("/proc/self/exe");
  const fs::path bin = self.parent_path();

  char tmpl[] = "/tmp/qx-bench-startup-XXXXXX";
  if (!mkdtemp(tmpl)) return 1;
  const fs::path root = tmpl, prog = root / "prog", ipc = root / "ipc";
  fs::create_directories(prog);
  fs::create_directory(ipc);
  fs::permissions(ipc, fs::perms::owner_all);
  fs::copy_file(bin / "QXpro", prog / "QXpro");
  fs::copy_file(QX_SETTINGS_RESOURCE, prog / "kvrt shell.ini");
  fs::copy(QX_DROVANS_DIR, prog / "Drovans");
  setenv("QX_IPC_DIR", ipc.c_str(), 1);
  setenv("QX_SOUND_LOG", "/dev/null", 1);
  setenv("QX_POWEROFF_LOG", "/dev/null", 1);
  setenv("HOME", root.c_str(), 1);
  setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  // The first start writes the colour file (after its box): not measured.
  { std::ofstream(root / "first.dialogs") << "box ok\n"; }

  const pid_t agent = Spawn({(bin / "qxmsg").string(), "listen", "TQXAgentWin", "KVRT SHELL Agent"},
                            root.string(), -1);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  std::vector<double> shell, bare, labelled;
  for (int i = 0; i <= runs; ++i) {
    const fs::path trace = root / "trace";
    fs::remove(trace);
    setenv("QX_IPC_TRACE", trace.c_str(), 1);
    setenv("QX_SCRIPTED_DIALOGS", (root / (i == 0 ? "first.dialogs" : "none.dialogs")).c_str(), 1);
    if (i == 1) std::ofstream(root / "none.dialogs") << "";
    const auto t0 = Clock::now();
    const pid_t pid = Spawn({(prog / "QXpro").string()}, prog.string(), -1);
    while (!FileHas(trace, " out post 101 ")) {
      if (waitpid(pid, nullptr, WNOHANG) == pid) {
        std::fprintf(stderr, "the shell ended before it was ready\n");
        return 1;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    End(pid);
    unsetenv("QX_IPC_TRACE");
    unsetenv("QX_SCRIPTED_DIALOGS");
    if (i > 0) shell.push_back(ms);

    for (const char* kind : {"--bare-window", "--bare-label"}) {
      int fds[2];
      if (pipe(fds) != 0) return 1;
      const auto b0 = Clock::now();
      const pid_t window = Spawn({self.string(), kind}, root.string(), fds[1]);
      close(fds[1]);
      char buf[16];
      if (read(fds[0], buf, sizeof buf) <= 0) return 1;
      const double bms = std::chrono::duration<double, std::milli>(Clock::now() - b0).count();
      close(fds[0]);
      End(window);
      if (i > 0) (kind == std::string("--bare-label") ? labelled : bare).push_back(bms);
    }
  }
  End(agent);
  fs::remove_all(root);
  const double s = Median(shell), b = Median(bare), l = Median(labelled);
  std::printf("shell start-up to ready: median %7.1f ms\n", s);
  std::printf("bare Qt main window:     median %7.1f ms  (shell: %.2f times)\n", b, s / b);
  std::printf("the same with a label:   median %7.1f ms  (shell: %.2f times)\n", l, s / l);
  std::printf("%d runs each\n", runs);
  return 0;
}
