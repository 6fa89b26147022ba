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

// Puts a file holding `bytes` at `path`: written under a short temporary name beside it
// (".weldcalc-PID-N", which fits wherever `path`'s own name fits) and renamed once closed, so
// `path` holds either the whole of `bytes` or what it held before (nothing, when it was not
// there). Throws FileError naming `path`; the temporary file is removed then.
// - A file that is replaced keeps its mode, and its owner and group where the process may
//   set them (a group that cannot be kept gets no more than others may: its bits become
//   theirs). Its other names (hard links), if any, keep the file as it was.
// - A symbolic link is followed (a relative target from the link's folder) and the file it
//   ends at is replaced beside it; the link stays as it is.
// - A device or a pipe (anything but a file) is written in place, as is a file that its
//   folder does not let a temporary file be made beside (not writable by the user, who may
//   write the file itself): such a write that fails may leave the file cut short.
void WriteFile(const std::string& path, std::string_view bytes);

// Removes the temporary file that WriteFile is writing, if any, so that a signal that ends
// the process leaves none behind. Async-signal-safe. (One WriteFile at a time is tracked: the
// driver writes its files one after another.)
void RemoveTemporaryFile();
