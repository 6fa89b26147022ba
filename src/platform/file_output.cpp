#include "platform/file_output.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// Links followed before a path is taken for a loop, as the kernel does (MAXSYMLINKS).
constexpr int kMaxLinks = 40;

// The temporary file being written, for RemoveTemporaryFile: its folder, open, and its name
// there. The name is set before the folder is published, and the folder withdrawn before it is
// closed, so that a signal handler finds either nothing or a name to remove (one that may not
// be there yet, or any more: removing it then fails, harmlessly).
std::atomic<int> temporaryFolder{-1};
char temporaryName[48];
static_assert(std::atomic<int>::is_always_lock_free, "read by a signal handler");

void Publish(int folder, const char* name) {
  temporaryFolder.store(-1);
  std::strcpy(temporaryName, name);
  temporaryFolder.store(folder);
}

void Withdraw() { temporaryFolder.store(-1); }

// `fd`, or where it took the number of a closed standard stream, a copy numbered above them:
// a name that leads through that stream (/dev/stdout, /proc/self/fd/1) would else lead to it.
int AboveStandardStreams(int fd) {
  if (fd < 0 || fd > STDERR_FILENO) return fd;
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  const int error = errno;
  close(fd);
  errno = error;
  return moved;
}

// An open file descriptor, closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(AboveStandardStreams(fd)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int Fd() const { return fd_; }

 private:
  int fd_;
};

// Where a name given for output ends, as the kernel resolves it for the shell's `>`: with its own
// links (/dev/fd/N, /proc/self/fd/N) and its protection of links in sticky folders.
struct Target {
  std::filesystem::path folder;  // empty when the file is written in place
  std::filesystem::path name;    // in `folder`
  bool exists = false;           // a file under `name` to replace
  struct stat info {};           // that file's
};

// What `found` (open with O_PATH) is: a regular file with a name in a folder, to be replaced;
// else (a device, a pipe, a socket, a folder, a deleted file) a file written in place. Its
// name is the one the kernel keeps for it; whether that still holds it is checked where the
// file is replaced.
Target Found(int found, const std::string& path) {
  struct stat info;
  if (fstat(found, &info) != 0) throw FileError(path, errno);
  if (!S_ISREG(info.st_mode) || info.st_nlink == 0) return {};
  std::error_code error;
  const std::filesystem::path name =
      std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(found), error);
  if (error || !name.is_absolute()) return {};
  return {name.parent_path(), name.filename(), true, info};
}

// A file to be made under `name`.
Target New(const std::filesystem::path& name) {
  if (!name.has_filename()) return {};  // "folder/": refused where it is opened
  return {name.parent_path().empty() ? "." : name.parent_path(), name.filename()};
}

// Resolves `path` through the kernel. A link to nothing is followed by hand to the name that
// `>` would make, each name on the way resolved by the kernel again. Throws FileError naming
// `path` where the kernel refuses a name, or links go round in a loop.
Target Resolve(const std::string& path) {
  std::filesystem::path name = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    const Descriptor found(open(name.c_str(), O_PATH | O_CLOEXEC));
    if (found.Fd() >= 0) return Found(found.Fd(), path);
    if (errno != ENOENT) throw FileError(path, errno);
    // Nothing there, or a link to nothing. The link is held while the kernel is asked again to
    // follow it, so that the link read is one that the kernel lets be followed (it refuses a
    // protected link before it looks further); a name that changes meanwhile is resolved afresh.
    const Descriptor link(open(name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat held, now;
    if (link.Fd() < 0 || fstat(link.Fd(), &held) != 0 || !S_ISLNK(held.st_mode)) return New(name);
    if (const Descriptor again(open(name.c_str(), O_PATH | O_CLOEXEC)); again.Fd() >= 0 || errno != ENOENT) {
      continue;
    }
    if (lstat(name.c_str(), &now) != 0 || now.st_dev != held.st_dev || now.st_ino != held.st_ino) continue;
    char next[PATH_MAX];
    const ssize_t size = readlinkat(link.Fd(), "", next, sizeof next);
    if (size < 0) throw FileError(path, errno);
    // An absolute target replaces the whole.
    name = name.parent_path() / std::string_view(next, static_cast<std::size_t>(size));
  }
  throw FileError(path, ELOOP);
}

// Makes a new, empty file in `folder` under a short name of its own (".weldcalc-PID-N": the
// dot keeps it out of listings) and returns it open for writing, with the name in `name`;
// -1 and errno when it cannot be made. The name is published for RemoveTemporaryFile.
int CreateTemporary(int folder, mode_t mode, char (&name)[sizeof temporaryName]) {
  static std::atomic<unsigned> serial = 0;
  const long pid = getpid();
  for (;;) {
    std::snprintf(name, sizeof name, ".weldcalc-%ld-%u", pid, serial++);
    Publish(folder, name);
    const int fd = openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    const int error = errno;
    Withdraw();
    if (error != EEXIST) {  // else left by an earlier process of the same id: the next name
      errno = error;
      return -1;
    }
  }
}

// Gives the new file `fd` the mode, owner and group of the file `old` that it replaces, as far
// as the process may: owner and group each on its own, since one refused would refuse both. A
// group that cannot be kept gets no more than others may (its bits become theirs); an owner or
// group that is not kept loses its set-id bit. Where even the mode cannot be set, the file stays
// as it was made, its owner's only.
void TakeOver(int fd, const struct stat& old) {
  mode_t mode = old.st_mode & 07777;
  if (fchown(fd, old.st_uid, static_cast<gid_t>(-1)) != 0) mode &= ~S_ISUID;
  if (fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    mode = (mode & ~(S_ISGID | S_IRWXG)) | ((mode & S_IRWXO) << 3);
  }
  fchmod(fd, mode);
}

// Writes `bytes` to `file`, runs `beforeClose` once they are flushed, and closes it; throws
// FileError naming `name` when any of that fails, the file closed.
void WriteThenClose(std::FILE* file, const std::string& name, std::string_view bytes,
                    const std::function<void()>& beforeClose) {
  try {
    Write(file, name, bytes);
    if (beforeClose) beforeClose();
  } catch (...) {
    std::fclose(file);
    throw;
  }
  if (std::fclose(file) != 0) throw FileError(name, errno);
}

void Discard(int folder, const char* temporary) {
  unlinkat(folder, temporary, 0);
  Withdraw();
}

// Puts `bytes` under `target`'s name through a temporary file beside it, renamed over the name.
// Returns false, having left nothing, where the file there cannot be replaced so but may be
// written as `>` writes it, in place: where the folder refuses the temporary file or the rename
// (a folder the user may not write in; another user's file in a sticky folder), or the name
// holds another file by now. Throws FileError naming `path` when anything else fails.
bool Replace(const Target& target, const std::string& path, std::string_view bytes) {
  const auto inPlace = [&](int error) {
    if (!target.exists || (error != EACCES && error != EPERM)) throw FileError(path, error);
    return false;
  };
  const Descriptor folder(open(target.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (folder.Fd() < 0) return inPlace(errno);
  struct stat now;
  if (target.exists && (fstatat(folder.Fd(), target.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 ||
                        now.st_dev != target.info.st_dev || now.st_ino != target.info.st_ino)) {
    return false;
  }
  char temporary[sizeof temporaryName];
  // A file that replaces another is its owner's only until it has the other's mode.
  const int fd = CreateTemporary(folder.Fd(), target.exists ? 0600 : 0666, temporary);
  if (fd < 0) return inPlace(errno);
  try {
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
      const int error = errno;
      close(fd);
      throw FileError(path, error);
    }
    // The mode once the bytes are written, as a write clears the set-id bits.
    WriteThenClose(file, path, bytes, [&] {
      if (target.exists) TakeOver(fd, target.info);
    });
    if (renameat(folder.Fd(), temporary, folder.Fd(), target.name.c_str()) == 0) {
      Withdraw();
      return true;
    }
    inPlace(errno);
  } catch (...) {
    Discard(folder.Fd(), temporary);
    throw;
  }
  Discard(folder.Fd(), temporary);
  return false;
}

void WriteInPlace(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw FileError(path, errno);
  WriteAndClose(file, path, bytes);
}

}  // namespace

std::runtime_error FileError(const std::string& name, int error) {
  return std::runtime_error(name + ": " + std::strerror(error));
}

void Write(std::FILE* file, const std::string& name, std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0) {
    throw FileError(name, errno);
  }
}

void WriteAndClose(std::FILE* file, const std::string& name, std::string_view bytes) {
  WriteThenClose(file, name, bytes, {});
}

void WriteFile(const std::string& path, std::string_view bytes) {
  const Target target = Resolve(path);
  if (target.folder.empty() || !Replace(target, path, bytes)) WriteInPlace(path, bytes);
}

void RemoveTemporaryFile() {
  const int saved = errno;
  const int folder = temporaryFolder.load();
  if (folder >= 0) unlinkat(folder, temporaryName, 0);
  errno = saved;
}
