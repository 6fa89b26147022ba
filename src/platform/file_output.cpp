#include "platform/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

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

// What a path names once the symbolic links at its end are followed.
struct Target {
  std::filesystem::path path;
  bool exists = false;
  struct stat info {};
};

// Follows the links at the end of `path`, each relative target from its link's folder. Throws
// FileError naming `path` when a link cannot be read, or they go round in a loop.
Target Follow(const std::string& path) {
  Target target{path};
  for (int links = 0;; ++links) {
    if (lstat(target.path.c_str(), &target.info) != 0) {
      if (errno != ENOENT) throw FileError(path, errno);
      return target;  // nothing there (yet)
    }
    target.exists = true;
    if (!S_ISLNK(target.info.st_mode)) return target;
    if (links == kMaxLinks) throw FileError(path, ELOOP);
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(target.path, error);
    if (error) throw FileError(path, error.value());
    target.path = target.path.parent_path() / next;  // an absolute target replaces the whole
    target.exists = false;
  }
}

// A folder opened to make, rename and remove files in; closed when it goes out of scope.
class OpenFolder {
 public:
  explicit OpenFolder(const std::filesystem::path& folder)
      : fd_(open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;
  ~OpenFolder() {
    if (fd_ >= 0) close(fd_);
  }
  int Fd() const { return fd_; }

 private:
  int fd_;
};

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
// as the process may. A group that cannot be kept gets no more than others may (its bits become
// theirs); an owner or group that is not kept loses its set-id bit. Where even the mode cannot
// be set, the file stays as it was made, its owner's only.
void TakeOver(int fd, const struct stat& old) {
  mode_t mode = old.st_mode & 07777;
  if (fchown(fd, old.st_uid, old.st_gid) != 0) {
    mode &= ~S_ISUID;
    if (fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
      mode = (mode & ~(S_ISGID | S_IRWXG)) | ((mode & S_IRWXO) << 3);
    }
  }
  fchmod(fd, mode);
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
  try {
    Write(file, name, bytes);
  } catch (...) {
    std::fclose(file);
    throw;
  }
  if (std::fclose(file) != 0) throw FileError(name, errno);
}

void WriteFile(const std::string& path, std::string_view bytes) {
  const Target target = Follow(path);
  if ((target.exists && !S_ISREG(target.info.st_mode)) || !target.path.has_filename()) {
    WriteInPlace(path, bytes);  // a device, a pipe; a folder fails there, saying so
    return;
  }
  const OpenFolder folder(target.path.parent_path());
  if (folder.Fd() < 0) throw FileError(path, errno);
  char temporary[sizeof temporaryName];
  // A file that replaces another is its owner's only until it has the other's mode.
  const int fd = CreateTemporary(folder.Fd(), target.exists ? 0600 : 0666, temporary);
  if (fd < 0) {
    // A folder the user may not write in, with a file the user may write: written as it is.
    if (!target.exists || (errno != EACCES && errno != EPERM)) throw FileError(path, errno);
    WriteInPlace(path, bytes);
    return;
  }
  try {
    if (target.exists) TakeOver(fd, target.info);
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
      const int error = errno;
      close(fd);
      throw FileError(path, error);
    }
    WriteAndClose(file, path, bytes);
    if (renameat(folder.Fd(), temporary, folder.Fd(), target.path.filename().c_str()) != 0) {
      throw FileError(path, errno);
    }
  } catch (...) {
    unlinkat(folder.Fd(), temporary, 0);
    Withdraw();
    throw;
  }
  Withdraw();
}

void RemoveTemporaryFile() {
  const int saved = errno;
  const int folder = temporaryFolder.load();
  if (folder >= 0) unlinkat(folder, temporaryName, 0);
  errno = saved;
}
