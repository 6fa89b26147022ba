#include "platform/file_output.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const std::string& name, int error) {
  throw std::runtime_error(name + ": " + std::strerror(error));
}

}  // namespace

void WriteAndClose(std::FILE* file, const std::string& name, std::string_view bytes) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const int writeError = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written) Fail(name, writeError);
  if (!closed) Fail(name, errno);
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) Fail(path, errno);
  WriteAndClose(file, path, bytes);
}
