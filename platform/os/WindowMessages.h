#pragma once
// Window messages between the programs, in place of the platform's
// FindWindow, SendMessage and PostMessage.
//
// A window that other programs look up registers an endpoint: a Unix stream
// socket in the per-user message folder (MessageFolder.h) with its class and
// current title published beside it. Only peers of the same user are
// accepted, at both ends of a connection.
//
// Semantics kept from the platform the system was made for:
//  - SendMessage blocks until the receiver's handler has returned and gives
//    its result. While it waits, this process handles messages *sent* to it,
//    nested to any depth, and nothing else: posted messages and user input
//    wait (the event loop does not run).
//  - PostMessage queues the message in the receiver's event loop and returns
//    at once.
//  - The Qt event loop (QCoreApplication::exec and every modal loop:
//    QDialog::exec, QMessageBox, QEventLoop) dispatches both, in the order
//    they arrived; posts that came in while this process waited in a send are
//    handled after that send has returned, in order.
//  - A message for a window of this process is a direct, re-entrant call of
//    its handler (sent) or queued in this process's event loop (posted).
//  - A handle names one endpoint and is never given out again, in any
//    process. Sending to a zero handle, to a window that has gone or to one
//    of another user does nothing and returns at once.
// Every call belongs to the thread that runs the Qt event loop.
//
// Limits: whatever peers of the same user do, a process stays reachable and
// bounded. It keeps at most kMaxPeerConnections connections from other
// processes; one more, or one it has no descriptor for, is closed at once.
// At most kMaxQueuedPosts messages posted by other processes wait in its
// queue at a time; the connection whose post would go past that is closed
// (the posts it made before stay queued).
//
// QX_IPC_TRACE=<file>: every message this process sends or handles is
// appended to <file> as one line of space-separated fields:
//   <program> <pid> <direction> <kind> <code> <argument> <depth> <handle> <msg>
//   program    the executable's file name
//   direction  out  sent or posted by this process to another one
//              in   handled here, coming from another process
//              self to and from a window of this process (no frame travels)
//   kind       send | post
//   code       wParam, argument: lParam (signed decimal)
//   depth      1 + the number of sends this process is inside at that moment
//              (waiting for its own or handling another's): a send handled
//              while this process waits in a send of its own has depth 2
//   handle     the receiving window
//   msg        the message number (1024 = WM_USER)
// "in" lines are written when the handler is called, so posts appear in the
// order they are handled.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

using HWND = std::uint64_t;
inline constexpr unsigned WM_USER = 0x400;

inline constexpr std::size_t kMaxPeerConnections = 64;
inline constexpr std::size_t kMaxQueuedPosts = 10000;

using TWindowMessageHandler =
    std::function<std::int64_t(unsigned msg, std::int64_t wParam, std::int64_t lParam)>;

// 0 when the message folder is refused or the endpoint cannot be set up
// (among others: a folder path too long for a socket name, about 80 bytes).
HWND RegisterWindowEndpoint(const std::string& className, const std::string& title,
                            TWindowMessageHandler handler);
// The window goes: it is no longer found, senders waiting on it return and
// messages still queued for it are dropped.
void UnregisterWindowEndpoint(HWND window);
// Publishes the new title at once (FindWindow sees it when this returns).
bool SetWindowEndpointTitle(HWND window, const std::string& title);

// The oldest live window of the class (and, when given, with that exact
// title), of any process of this user; 0 when there is none.
HWND FindWindow(const std::string& className,
                const std::optional<std::string>& title = std::nullopt);

std::int64_t SendMessage(HWND window, unsigned msg, std::int64_t wParam, std::int64_t lParam);
// True when a live endpoint took the message.
bool PostMessage(HWND window, unsigned msg, std::int64_t wParam, std::int64_t lParam);

// True inside a handler called for a sent message (its sender waits for the
// result), false inside one called for a posted message or outside handlers.
bool InSendMessage();

// An exception that escapes a handler is caught here (a send is answered
// with 0) and given to this hook; the default writes it to stderr.
void SetWindowMessageExceptionHook(std::function<void(std::exception_ptr)> hook);
