#include "hosts/common/atomic_file.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace silabeo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMark = ".tmp-";
constexpr int kTries = 16;

// The system's own words ("Read-only file system", "No space left on device").
std::string reason(int err) { return std::generic_category().message(err); }

// A rename is only durable once the folder that holds the name is on the disk too.
void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Nobody can guess the next name, so nobody can put a link or a pipe there beforehand.
std::string randomSuffix() {
  static thread_local std::mt19937_64 gen = [] {
    std::random_device rd;
    std::seed_seq seq{rd(), rd(), rd(), rd(), static_cast<unsigned>(::getpid())};
    return std::mt19937_64(seq);
  }();
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(gen()));
  return buf;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

bool AtomicFile::isTemporaryOf(const fs::path& file, const fs::path& candidate) {
  std::string prefix = file.filename().string() + std::string(kMark);
  std::string name = candidate.filename().string();
  return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0;
}

void AtomicFile::removeStale(const fs::path& file) {
  std::error_code ec;
  fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!isTemporaryOf(file, it->path())) continue;
    std::error_code e;
    fs::file_type type = it->symlink_status(e).type();
    // A link is removed, never followed; a file only once no live run can still be writing it.
    if (type == fs::file_type::symlink || (type == fs::file_type::regular && it->last_write_time(e) < old))
      fs::remove(it->path(), e);
  }
}

bool AtomicFile::write(const fs::path& file, std::string_view bytes, std::string& why, Durability durability,
                       Mode mode, bool* exists) {
  if (exists != nullptr) *exists = false;
  std::error_code ec;
  if (file.has_parent_path() && !fs::is_directory(file.parent_path(), ec)) {
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
      why = "the folder " + file.parent_path().string() + " cannot be made (" + ec.message() + ")";
      return false;
    }
  }

  fs::path tmp;
  int fd = -1, err = 0;
  for (int i = 0; i < kTries && fd < 0; ++i) {
    tmp = fs::path(file.string() + std::string(kMark) + randomSuffix());
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
    err = errno;
    if (fd < 0 && err != EEXIST) break;
  }
  if (fd < 0) {
    why = tmp.string() + " cannot be written (" + reason(err) + ")";
    return false;
  }
  err = 0;
  if (!writeAll(fd, bytes)) err = errno;
  if (err == 0 && durability == Durability::Kept && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) {
    why = "writing " + tmp.string() + " failed (" + reason(err) + ")";
    fs::remove(tmp, ec);
    return false;
  }
  if (mode == Mode::New) {
    // link() never replaces a name: of two writers of one new name, one wins and one is told.
    int linked = ::link(tmp.c_str(), file.c_str());
    err = linked == 0 ? 0 : errno;
    if (err == EPERM || err == ENOTSUP || err == ENOSYS) {
      // A folder that keeps no hard links (a FAT stick): a look first, then the rename.
      std::error_code e;
      err = fs::symlink_status(file, e).type() != fs::file_type::not_found ? EEXIST : 0;
      if (err == 0) {
        fs::rename(tmp, file, e);
        err = e ? e.value() : 0;
      }
    }
    fs::remove(tmp, ec);
    if (err != 0) {
      if (exists != nullptr) *exists = err == EEXIST;
      why = file.string() + " cannot be made (" + reason(err) + ")";
      return false;
    }
  } else {
    fs::rename(tmp, file, ec);
    if (ec) {
      why = file.string() + " cannot be replaced (" + ec.message() + ")";
      fs::remove(tmp, ec);
      return false;
    }
  }
  if (durability == Durability::Kept) {
    syncFolder(file.parent_path());
    removeStale(file);
  }
  return true;
}

}  // namespace silabeo
