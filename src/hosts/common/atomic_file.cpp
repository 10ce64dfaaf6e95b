#include "hosts/common/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace silabeo {

namespace fs = std::filesystem;

namespace {

// The system's own words ("Read-only file system", "No space left on device").
std::string reason(int err) { return std::generic_category().message(err); }

// A rename is only durable once the folder that holds the name is on the disk too.
void syncFolder([[maybe_unused]] const fs::path& folder) {
#if defined(__unix__) || defined(__APPLE__)
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#endif
}

}  // namespace

fs::path AtomicFile::temporaryPath(const fs::path& file) { return fs::path(file.string() + ".tmp"); }

bool AtomicFile::write(const fs::path& file, std::string_view bytes, std::string& why) {
  std::error_code ec;
  if (file.has_parent_path() && !fs::is_directory(file.parent_path(), ec)) {
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
      why = "the folder " + file.parent_path().string() + " cannot be made (" + ec.message() + ")";
      return false;
    }
  }

  fs::path tmp = temporaryPath(file);
  errno = 0;
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (f == nullptr) {
    why = tmp.string() + " cannot be written (" + reason(errno) + ")";
    return false;
  }
  int err = 0;
  auto fail = [&err](bool bad) {
    if (bad && err == 0) err = errno != 0 ? errno : EIO;
  };
  errno = 0;
  fail(std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size());
  fail(std::fflush(f) != 0);
#if defined(__unix__) || defined(__APPLE__)
  fail(::fsync(fileno(f)) != 0);
#endif
  fail(std::fclose(f) != 0);
  if (err != 0) {
    why = "writing " + tmp.string() + " failed (" + reason(err) + ")";
    fs::remove(tmp, ec);
    return false;
  }
  fs::rename(tmp, file, ec);
  if (ec) {
    why = file.string() + " cannot be replaced (" + ec.message() + ")";
    fs::remove(tmp, ec);
    return false;
  }
  syncFolder(file.parent_path());
  return true;
}

}  // namespace silabeo
