#pragma once
// Writing whole files so that every failure is seen, also the ones that show only when the
// data is flushed at close (a full disk, a file-size limit).
#include <cstdio>
#include <string>
#include <string_view>

// Writes `bytes` to `file` and closes it. Throws std::runtime_error "NAME: reason" when the
// write or the close fails.
void WriteAndClose(std::FILE* file, const std::string& name, std::string_view bytes);

// Creates (or empties) the file at `path` and writes `bytes` to it, likewise.
void WriteFile(const std::string& path, std::string_view bytes);
