// The system's texts for error numbers: the English one for exceptions, and
// the one for the user's lines.
#include <errno.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/os/SysError.h"

namespace {

// The locale messages come in, by the environment's order of precedence.
std::string MessagesLocaleName() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "C";
}

bool Untranslated(const std::string& locale) {
  return locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0;
}

TEST(SysError, TheUsersTextIsTheEnglishOneWhereNoTranslationIsAtHand) {
  const struct {
    int Error;
    const char* English;
  } cases[] = {{ENOENT, "No such file or directory"},
               {EACCES, "Permission denied"},
               {ENOEXEC, "Exec format error"},
               {9999, "Unknown error 9999"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.English);
    EXPECT_EQ(SysErrorMessage(c.Error), c.English);
    EXPECT_FALSE(SysErrorText(c.Error).empty());
    if (Untranslated(MessagesLocaleName())) {
      EXPECT_EQ(SysErrorText(c.Error), c.English);
    }
  }
}

}  // namespace
