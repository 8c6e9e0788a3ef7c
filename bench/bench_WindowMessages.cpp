// Cost of the window-message transport between two processes: one send
// round trip, and one send answered inside by a send back.
//
//   bench_WindowMessages [ROUNDS]      (default 20000)
//
// Starts a copy of itself as the partner, in a message folder of its own
// (QX_IPC_DIR) unless one is set, and prints microseconds per operation.
#include <stdlib.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/os/WindowMessages.h"

namespace {

constexpr const char* kBenchClass = "TBenchMain";
constexpr const char* kPartnerClass = "TBenchPartner";
// Codes carried as the message's code argument: kPlain is answered with the value, kNested makes
// the partner send kBack to the bench first, and kQuit stops the partner.
constexpr int kPlain = 1, kNested = 2, kBack = 3, kQuit = 4;

int RunPartner(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  HWND bench = 0;
  const HWND self = RegisterWindowEndpoint(kPartnerClass, "",
                                           [&](unsigned, std::int64_t code, std::int64_t value) {
                                             if (code == kNested) {
                                               // Looked up on the first nested message and kept;
                                               // the bench registers before starting this process,
                                               // so its endpoint exists by then.
                                               if (bench == 0) bench = FindWindow(kBenchClass);
                                               // The partner answers with what the bench's handler
                                               // returns for kBack, which is the value itself.
                                               return SendMessage(bench, WM_USER, kBack, value);
                                             }
                                             if (code == kQuit) QCoreApplication::quit();
                                             return value;
                                           });
  if (self == 0) return 1;
  return app.exec();
}

double MicrosecondsPerSend(HWND partner, int code, int rounds) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) SendMessage(partner, WM_USER, code, i);
  const std::chrono::duration<double, std::micro> elapsed =
      std::chrono::steady_clock::now() - start;
  // Callers pass at least one round, so the division never divides by zero.
  return elapsed.count() / rounds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--partner") return RunPartner(argc, argv);
  // A count that atoi reads as zero or less, such as "abc" or "-5", becomes 1.
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;

  std::string ownFolder;
  // Set before registering and before starting the partner, which inherits the environment, so
  // both processes use the same folder.
  if (!getenv("QX_IPC_DIR")) {
    char pattern[] = "/tmp/qx-bench-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    ownFolder = pattern;
    setenv("QX_IPC_DIR", (ownFolder + "/ipc").c_str(), 1);
  }

  const HWND self = RegisterWindowEndpoint(
      kBenchClass, "", [](unsigned, std::int64_t, std::int64_t value) { return value; });
  QProcess partnerProcess;
  partnerProcess.setProcessChannelMode(QProcess::ForwardedChannels);
  partnerProcess.start(QString::fromLocal8Bit(argv[0]), {"--partner"});
  HWND partner = 0;
  // Up to 1000 tries 10 ms apart, about ten seconds for the partner to register.
  for (int i = 0; i < 1000 && partner == 0; ++i) {
    partner = FindWindow(kPartnerClass);
    if (partner == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (self == 0 || partner == 0) {
    std::fprintf(stderr, "the partner did not come up\n");
    return 1;
  }

  // Runs rounds / 10 + 1 rounds, 2001 for the default; the result is discarded.
  MicrosecondsPerSend(partner, kPlain, rounds / 10 + 1);  // warm up
  const double plain = MicrosecondsPerSend(partner, kPlain, rounds);
  const double nested = MicrosecondsPerSend(partner, kNested, rounds);
  std::printf("send round trip:              %8.2f us/op (%d rounds)\n", plain, rounds);
  std::printf("send answered by a send back: %8.2f us/op (%d rounds)\n", nested, rounds);

  // Posted rather than sent, so the bench waits for no answer; then it waits up to ten seconds for
  // the process to exit.
  PostMessage(partner, WM_USER, kQuit, 0);
  partnerProcess.waitForFinished(10000);
  UnregisterWindowEndpoint(self);
  // Removes the folder and all its contents, only when this run created it.
  if (!ownFolder.empty()) std::filesystem::remove_all(ownFolder);
  return 0;
}
