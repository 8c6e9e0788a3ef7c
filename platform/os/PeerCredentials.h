#pragma once
// Only processes of the same user may talk to our windows, and we talk only
// to windows of the same user: both ends of every connection are checked
// with the kernel's credentials of the peer (SO_PEERCRED).
#include <sys/types.h>

// True when the process at the other end of the connected Unix socket `fd`
// runs as the expected user (this process's real user unless a test set
// another one).
bool PeerIsSameUser(int fd);

// Tests make every real peer look foreign by expecting another user; a
// negative value goes back to this process's own user.
void SetExpectedPeerUid(long long uid);
uid_t ExpectedPeerUid();
