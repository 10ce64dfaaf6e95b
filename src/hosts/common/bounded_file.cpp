#include "hosts/common/bounded_file.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace silabeo {

namespace {

std::string reason(int err) { return std::generic_category().message(err); }

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a plain file";
}

}  // namespace

BoundedFile::Result BoundedFile::read(const std::filesystem::path& file, std::size_t mostBytes, Links links) {
  Result r;
  // Non-blocking, so a pipe with no writer cannot hold up the start; it is checked, then closed.
  int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
  int fd = ::open(file.c_str(), flags);
  if (fd < 0) {
    int err = errno;
    if (err == ELOOP && links == Links::Refuse) return {Status::NotAFile, "", "is a symbolic link, not a file"};
    r.status = err == ENOENT ? Status::Absent : Status::Unreadable;
    if (err != ENOENT) r.why = "cannot be opened (" + reason(err) + ")";
    return r;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    r = {Status::Unreadable, "", "cannot be examined (" + reason(errno) + ")"};
  } else if (!S_ISREG(st.st_mode)) {
    r = {Status::NotAFile, "", std::string("is ") + kindOf(st.st_mode) + ", not a file"};
  } else if (static_cast<unsigned long long>(st.st_size) > mostBytes) {
    r = {Status::TooLarge, "",
         "is " + std::to_string(st.st_size) + " bytes, more than the " + std::to_string(mostBytes) + " allowed"};
  } else {
    // The size is read again as the bytes come, in case the file grows while it is read.
    r.status = Status::Read;
    char buf[65536];
    for (;;) {
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        r = {Status::Unreadable, "", "cannot be read (" + reason(errno) + ")"};
        break;
      }
      if (n == 0) break;
      r.bytes.append(buf, static_cast<std::size_t>(n));
      if (r.bytes.size() > mostBytes) {
        r = {Status::TooLarge, "", "holds more than the " + std::to_string(mostBytes) + " bytes allowed"};
        break;
      }
    }
  }
  ::close(fd);
  return r;
}

}  // namespace silabeo
