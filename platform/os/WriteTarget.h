#pragma once
// Where a whole-file write of a name lands. A symbolic link is followed only
// when it is the user's own: every link of the chain belongs to the user, and
// so does the file it ends at (a chain ending at a name not there yet makes
// that file). Any other link (one another user planted in a folder others
// can write) is never written through: the name itself is replaced.
#include <sys/stat.h>
#include <sys/types.h>

#include <string>

// Whose files count as the user's: this process's effective user, unless a
// test set another one (a negative value goes back) or the environment
// names one in QX_EXPECTED_OWNER_UID (whole-program tests make the links
// they plant look like another user's).
void SetExpectedOwnerUid(long long uid);
uid_t ExpectedOwnerUid();
bool OwnedByUser(const struct stat& st);

struct TWriteTarget {
  std::string Path;           // the native name the new file is to take
  bool ReplacesLink = false;  // Path is a link that is replaced, not followed
};

// native: the name as given. Returns 0, or the errno of a chain that cannot
// be followed (a loop, an unreadable link). A name that cannot be looked at
// is passed on as it stands, for the write to report.
int ResolveWriteTarget(const std::string& native, TWriteTarget& target);
