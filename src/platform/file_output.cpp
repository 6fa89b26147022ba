#include "platform/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

bool NamesFileOrNothing(const std::string& path) {
  struct stat info;
  if (lstat(path.c_str(), &info) != 0) return errno == ENOENT;
  return S_ISREG(info.st_mode);
}

// Creates a new, empty file beside `path` and returns it open for writing, with its name in
// `temporary`. The name starts with a dot, so listings do not show it beside the finished files.
std::FILE* CreateBeside(const std::string& path, std::string& temporary) {
  static std::atomic<unsigned> serial = 0;
  const std::filesystem::path target(path);
  const std::string prefix = "." + target.filename().string() + "." + std::to_string(getpid()) + ".";
  for (;;) {
    temporary = target.parent_path() / (prefix + std::to_string(serial++));
    // Made like any new file (0666 less the umask), which the renamed file then keeps.
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;  // left by an earlier process of the same id
    if (fd < 0) throw FileError(path, errno);
    if (std::FILE* file = fdopen(fd, "wb")) return file;
    const int error = errno;
    close(fd);
    unlink(temporary.c_str());
    throw FileError(path, error);
  }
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
  if (!NamesFileOrNothing(path)) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw FileError(path, errno);
    WriteAndClose(file, path, bytes);
    return;
  }
  std::string temporary;
  std::FILE* file = CreateBeside(path, temporary);
  try {
    WriteAndClose(file, path, bytes);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) throw FileError(path, errno);
  } catch (...) {
    unlink(temporary.c_str());
    throw;
  }
}
