/*
 * Tests PeerIsSameUser. On a connected socket it compares the peer's uid with the expected one:
 * ours by default, the value given to SetExpectedPeerUid, and ours again after -1. A pipe or an
 * invalid descriptor is refused.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/os/PeerCredentials.h"

TEST(PeerCredentials, AcceptsOnlyTheExpectedUser) {
  int fds[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  EXPECT_TRUE(PeerIsSameUser(fds[0]));
  EXPECT_TRUE(PeerIsSameUser(fds[1]));
  SetExpectedPeerUid(static_cast<long long>(getuid()) + 1);
  EXPECT_FALSE(PeerIsSameUser(fds[0]));
  // Under root, 0 would match, so another uid is used.
  SetExpectedPeerUid(0 == getuid() ? 65534 : 0);
  EXPECT_FALSE(PeerIsSameUser(fds[1]));
  SetExpectedPeerUid(-1);
  EXPECT_TRUE(PeerIsSameUser(fds[0]));
  close(fds[0]);
  close(fds[1]);
}

TEST(PeerCredentials, RefusesWhatIsNotAConnectedSocket) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  EXPECT_FALSE(PeerIsSameUser(fds[0]));
  close(fds[0]);
  close(fds[1]);
  EXPECT_FALSE(PeerIsSameUser(-1));
}
