/*
 * Compares the user id the kernel reports for a Unix socket peer with an expected id. A negative
 * stored id means this process's real user.
 */
#include "platform/os/PeerCredentials.h"

#include <sys/socket.h>
#include <unistd.h>

namespace {
long long g_expectedUid = -1;
}

void SetExpectedPeerUid(long long uid) { g_expectedUid = uid; }

uid_t ExpectedPeerUid() { return g_expectedUid < 0 ? getuid() : static_cast<uid_t>(g_expectedUid); }

bool PeerIsSameUser(int fd) {
  struct ucred cred {};
  socklen_t len = sizeof cred;
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred) return false;
  return cred.uid == ExpectedPeerUid();
}
