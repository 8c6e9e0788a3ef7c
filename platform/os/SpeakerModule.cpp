// PlayOnSpeaker through the speaker module beside the program, loaded at the
// first sound and kept for the rest of the run.
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

#include "platform/os/Sound.h"

namespace {

using TPlay = bool (*)(const TWave*);

TPlay LoadSpeaker() {
  static std::once_flag once;
  static TPlay play = nullptr;
  std::call_once(once, [] {
    std::string path;
    if (const char* module = std::getenv("QX_SPEAKER_MODULE"); module && *module) {
      path = module;
    } else {
      std::error_code ec;
      const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
      if (ec) return;
      path = (exe.parent_path() / "libqx_speaker.so").string();
    }
    if (void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
      play = reinterpret_cast<TPlay>(dlsym(module, "QxPlayOnSpeaker"));
  });
  return play;
}

}  // namespace

bool PlayOnSpeaker(const TWave& wave) {
  const TPlay play = LoadSpeaker();
  return play && play(&wave);
}
