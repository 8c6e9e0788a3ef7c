#pragma once
// The program's built-in files, compiled in with Qt's resource system under
// ":/<type>/<name>" (names as the system gives them; an upper-case copy of
// the name is tried too, as resource names were case-blind).
#include <string>

// Every byte of the resource; raises EResNotFound when there is none.
std::string LoadResourceBytes(const std::string& resType, const std::string& resName);
