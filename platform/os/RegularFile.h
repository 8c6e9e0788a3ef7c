#pragma once
// Opens a file of the message folder that must be a regular file (a lock,
// the handle counter, a published window). Never blocks and never follows a
// link: a pipe, a device or a link put in its place is refused (-1), not
// waited on. flags are open()'s; O_CLOEXEC, O_NOFOLLOW and O_NONBLOCK are
// added.
#include <sys/types.h>

#include <string>

int OpenRegularFile(const std::string& path, int flags, mode_t mode = 0);
