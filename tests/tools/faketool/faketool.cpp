// faketool: a stand-in for the outside programs the system starts (compile
// tools, the game, a terminal emulator). It records how it was called and
// then does what its flags say, in order. Arguments it does not know are only
// recorded, so it can stand in for any tool's command line.
//
//   --record FILE     append the record of this call to FILE (also taken from
//                     the environment variable FAKETOOL_RECORD)
//   --write FILE[=TEXT]  create or overwrite FILE with TEXT (empty without =)
//   --print TEXT      write TEXT and a line end to standard output and error
//   --wait-for FILE   sleep until FILE exists
//   --sleep MS        sleep MS milliseconds
//   --exit CODE       end with CODE (default 0) once the rest is done
//   --delete FILE     remove FILE (a missing one is no error)
//   --raise SIGNAL    end by that signal (no core file) once the rest is done
//   --spawn-child     leave a child behind that sleeps until it is killed
//   --map-outputs     act as a compile tool on the map named by the last
//                     argument (its path without extension): append a line
//                     with the tool's name to MAP.log and write MAP.err,
//                     MAP.prt and MAP.bsp, each holding that name (also
//                     when the environment sets FAKETOOL_MAP_OUTPUTS)
//
// FAKETOOL_FLAGS_<name> (name: the program's file name, e.g. hlbsp) holds
// blank-separated flags taken before the command line's own, so a test can
// make one of several tools fail or wait where it does not write the lines.
//
// The record of one call, one item a line:
//   call
//   cwd <current folder>
//   stdin <what fd 0 is>   stdout <...>   stderr <...>   (as /proc shows them)
//   fds <the further open descriptors, blank-separated; empty when none>
//   arg <argv[i]>          (one line per argument, argv[0] first)
//   end
#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string FdTarget(int fd) {
  char buffer[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = readlink(link.c_str(), buffer, sizeof buffer - 1);
  if (n < 0) return "closed";
  return std::string(buffer, static_cast<std::size_t>(n));
}

std::string FurtherDescriptors() {
  std::vector<int> fds;
  DIR* d = opendir("/proc/self/fd");
  if (!d) return {};
  const int own = dirfd(d);
  while (const dirent* e = readdir(d)) {
    if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
    const int fd = std::atoi(e->d_name);
    if (fd > 2 && fd != own) fds.push_back(fd);
  }
  closedir(d);
  std::string list;
  for (const int fd : fds) list += (list.empty() ? "" : " ") + std::to_string(fd);
  return list;
}

void Record(const std::string& file, int argc, char** argv) {
  std::ostringstream out;
  char cwd[4096];
  out << "call\n";
  out << "cwd " << (getcwd(cwd, sizeof cwd) ? cwd : "?") << "\n";
  out << "stdin " << FdTarget(0) << "\nstdout " << FdTarget(1) << "\nstderr " << FdTarget(2)
      << "\n";
  out << "fds " << FurtherDescriptors() << "\n";
  for (int i = 0; i < argc; ++i) out << "arg " << argv[i] << "\n";
  out << "end\n";
  std::ofstream f(file, std::ios::app | std::ios::binary);
  f << out.str();
}

void SleepMs(long ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void WriteMapOutputs(const std::string& map, const std::string& program) {
  const auto slash = program.find_last_of('/');
  const std::string tool = slash == std::string::npos ? program : program.substr(slash + 1);
  std::ofstream(map + ".log", std::ios::binary | std::ios::app) << tool << "\n";
  for (const char* ext : {".err", ".prt", ".bsp"})
    std::ofstream(map + ext, std::ios::binary | std::ios::trunc) << tool << "\n";
}

std::string ProgramName(const std::string& program) {
  const auto slash = program.find_last_of('/');
  return slash == std::string::npos ? program : program.substr(slash + 1);
}

// The flags FAKETOOL_FLAGS_<name> gives, then the command line's own.
std::vector<std::string> Flags(int argc, char** argv) {
  std::vector<std::string> flags;
  if (const char* env = std::getenv(("FAKETOOL_FLAGS_" + ProgramName(argv[0])).c_str())) {
    std::istringstream words(env);
    for (std::string word; words >> word;) flags.push_back(word);
  }
  flags.insert(flags.end(), argv + 1, argv + argc);
  return flags;
}

void SpawnChild() {
  if (fork() == 0) {
    for (;;) pause();
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string recordFile;
  if (const char* env = std::getenv("FAKETOOL_RECORD")) recordFile = env;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--record") == 0) recordFile = argv[i + 1];
  // Recorded first, before any descriptor of our own is opened.
  if (!recordFile.empty()) Record(recordFile, argc, argv);

  const std::vector<std::string> flags = Flags(argc, argv);
  const std::size_t count = flags.size();
  int exitCode = 0;
  int endSignal = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string flag = flags[i];
    const bool hasValue = i + 1 < count;
    if (flag == "--record" && hasValue) {
      ++i;
    } else if (flag == "--spawn-child") {
      SpawnChild();
    } else if (flag == "--raise" && hasValue) {
      endSignal = std::atoi(flags[++i].c_str());
    } else if (flag == "--write" && hasValue) {
      const std::string spec = flags[++i];
      const auto eq = spec.find('=');
      std::ofstream f(spec.substr(0, eq), std::ios::binary | std::ios::trunc);
      if (eq != std::string::npos) f << spec.substr(eq + 1);
    } else if (flag == "--print" && hasValue) {
      const std::string text = flags[++i];
      std::cout << text << std::endl;
      std::cerr << text << std::endl;
    } else if (flag == "--wait-for" && hasValue) {
      const std::string file = flags[++i];
      while (access(file.c_str(), F_OK) != 0) SleepMs(20);
    } else if (flag == "--sleep" && hasValue) {
      SleepMs(std::atol(flags[++i].c_str()));
    } else if (flag == "--exit" && hasValue) {
      exitCode = std::atoi(flags[++i].c_str());
    } else if (flag == "--delete" && hasValue) {
      std::remove(flags[++i].c_str());
    } else if (flag == "--map-outputs" && hasValue) {
      WriteMapOutputs(argv[argc - 1], argv[0]);
    }
  }
  // A tool started by a program whose command line the test does not write.
  if (std::getenv("FAKETOOL_MAP_OUTPUTS") && argc > 1) WriteMapOutputs(argv[argc - 1], argv[0]);
  if (endSignal != 0) {
    const struct rlimit noCore { 0, 0 };
    setrlimit(RLIMIT_CORE, &noCore);
    signal(endSignal, SIG_DFL);
    raise(endSignal);
  }
  return exitCode;
}
