#pragma once
// The program's built-in files, compiled in with Qt's resource system under
// ":/<type>/<name>" (names as the system gives them; an upper-case copy of
// the name is tried too, as resource names were case-blind).
#include <string>
#include <vector>

// Every byte of the resource; raises EResNotFound when there is none.
std::string LoadResourceBytes(const std::string& resType, const std::string& resName);

// The names of the resources of one type (":/<type>/*"), sorted; none when
// there is no such type.
std::vector<std::string> ResourceNames(const std::string& resType);
