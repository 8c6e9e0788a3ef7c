#pragma once
// The published side of window endpoints: the files in the message folder
// through which windows of other processes are found.
//   handles          the last handle given out (advanced under a file lock,
//                    so a handle is never given out twice, in any process)
//   <handle>.lock    locked (flock) by the owner for the endpoint's life;
//                    an unlocked one belongs to an endpoint whose process died
//   <handle>.sock    the endpoint's listening socket
//   <handle>.win     "QXWIN1", the owner's pid, the class and the title (both
//                    hex-encoded, so any bytes are safe), one per line
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TPublishedWindow {
  std::uint64_t Handle = 0;
  pid_t Pid = 0;
  std::string ClassName;
  std::string Title;
};

std::string EndpointSocketPath(const std::string& folder, std::uint64_t handle);

// A new handle, never 0; 0 when the folder cannot be used.
std::uint64_t AllocateWindowHandle(const std::string& folder);

// Creates and locks <handle>.lock; the descriptor (or -1) is kept by the
// owner until the endpoint goes.
int LockEndpoint(const std::string& folder, std::uint64_t handle);

// Writes <handle>.win whole (a temporary file and a rename), so a reader
// sees the old title or the new one, never a mix.
bool PublishWindow(const std::string& folder, const TPublishedWindow& window);

// Removes the endpoint's files; the lock file last.
void RemoveEndpointFiles(const std::string& folder, std::uint64_t handle);

// The windows whose owners live, oldest first. Files of endpoints whose
// process died are removed on the way.
std::vector<TPublishedWindow> ListLiveWindows(const std::string& folder);

// Class and title are at most this long.
inline constexpr std::size_t kMaxWindowTextLength = 1024;
