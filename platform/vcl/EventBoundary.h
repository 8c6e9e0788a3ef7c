#pragma once
// The layer's event boundary. Every handler of the system runs through it:
// an exception that escapes the handler is shown as the application's error
// box and goes no further, so it never unwinds through the event loop.
#include <exception>
#include <functional>

void RunGuarded(const std::function<void()>& body);

// The error box for an exception (text: its message; caption: the
// application's title).
void ShowException(const std::exception& e);
