#pragma once
// Writing whole files so that every failure is seen, also the ones that show only when the
// data is flushed at close (a full disk, a file-size limit), and so that a file that fails
// is not left cut short under its name.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

// The error "NAME: reason" for the system error number `error`.
std::runtime_error FileError(const std::string& name, int error);

// Writes `bytes` to `file` and flushes them. Throws FileError when that fails.
void Write(std::FILE* file, const std::string& name, std::string_view bytes);

// Writes `bytes` to `file` and closes it, likewise; the close's failure counts too.
void WriteAndClose(std::FILE* file, const std::string& name, std::string_view bytes);

// Puts a file holding `bytes` at `path`: written under a temporary name beside it and renamed
// once closed, so `path` holds either the whole of `bytes` or what it held before (nothing,
// when it was not there). Throws FileError naming `path`; the temporary file is removed then.
// A path that names anything but a file (a device, a pipe, a symbolic link) is written in
// place, as a rename would replace the link or device instead of writing to it.
void WriteFile(const std::string& path, std::string_view bytes);
