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

// Puts a file holding `bytes` at `path`, the name resolved by the kernel as for the shell's `>`
// (its /dev/fd/N links, its protection of links in sticky folders), so that what `>` would
// write to is written, and what `>` is refused is refused likewise. A regular file with a name
// in a folder is written under a short temporary name beside it (".weldcalc-PID-N", which fits
// wherever its own name fits) and renamed once closed, so that the name holds either the whole
// of `bytes` or what it held before (nothing, when it was not there). Throws FileError naming
// `path`; the temporary file is removed then.
// - A file that is replaced keeps its mode, set-id bits included, and its owner and group
//   where the process may set each (a group that cannot be kept gets no more than others
//   may: its bits become theirs; an owner or group not kept loses its set-id bit), all set
//   once the bytes are written. Its other names (hard links), if any, keep the file as it was.
// - A symbolic link is followed and the file it ends at replaced beside it; the link stays as
//   it is. A link to nothing makes the file it names (a relative target from its folder).
// - Anything else (a device, a pipe, a deleted file) is written in place, as is a file that
//   cannot be replaced beside itself (a folder the user may not write in; another user's file
//   in a sticky folder) but that the user may write: such a write that fails may leave the
//   file cut short, and its other names see the new bytes.
void WriteFile(const std::string& path, std::string_view bytes);

// Removes the temporary file that WriteFile is writing, if any, so that a signal that ends
// the process leaves none behind. Async-signal-safe. (One WriteFile at a time is tracked: the
// driver writes its files one after another.)
void RemoveTemporaryFile();
