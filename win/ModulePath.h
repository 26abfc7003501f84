#pragma once
#include <functional>
#include <optional>
#include <string>

// The short (8.3) form of an existing path; nothing when the volume keeps
// none for it.
using ShortPathOf = std::function<std::optional<std::wstring>(const std::wstring& path)>;

// The running executable's full path as the system gives it, whatever its
// length.
std::wstring ModuleFileNameWide();
// The system's short form of a path (GetShortPathNameW).
std::optional<std::wstring> ShortPathName(const std::wstring& path);

// The executable's path in UTF-8, naming the same file: as the system gives
// it when that is valid UTF-16; else through the short form of its folder
// (or of the whole path, when the executable's own name is the one that is
// not), when that is valid; else nothing.
std::optional<std::string> ExactModulePath(const std::wstring& modulePath, const ShortPathOf& shortPathOf);
