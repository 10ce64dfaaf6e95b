/*
 * Opens a path, checks on the open descriptor that it is a regular file, and hands back its bytes
 * or a reason in words. Both public reads go through openFile(), then compare the size fstat gives
 * with the caller's bound before taking data. That size can be out of date by the time the bytes
 * come, so each read also counts what really arrives. Whoever gets a descriptor from openFile()
 * closes it on every path out.
 */
#include "hosts/common/bounded_file.h"

#include <algorithm>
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

// Opened for reading when it is a plain file; otherwise -1 and `r` says why.
int openFile(const std::filesystem::path& file, BoundedFile::Links links, BoundedFile::Result& r, struct stat& st) {
  using Status = BoundedFile::Status;
  // Non-blocking, so a pipe with no writer cannot hold up the start; it is checked, then closed.
  int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == BoundedFile::Links::Refuse ? O_NOFOLLOW : 0);
  int fd = ::open(file.c_str(), flags);
  if (fd < 0) {
    int err = errno;
    // With Follow, ELOOP means links that lead round in circles; that case goes on below and ends
    // as Unreadable.
    if (err == ELOOP && links == BoundedFile::Links::Refuse) {
      r = {Status::NotAFile, "", "is a symbolic link, not a file"};
      return -1;
    }
    // Absent leaves `why` empty, so a caller can treat a missing file as normal and not as a fault
    // to report.
    r.status = err == ENOENT ? Status::Absent : Status::Unreadable;
    if (err != ENOENT) r.why = "cannot be opened (" + reason(err) + ")";
    return -1;
  }
  // The descriptor is examined, not the path, so the file checked is the very one that will be
  // read.
  if (::fstat(fd, &st) != 0) {
    r = {Status::Unreadable, "", "cannot be examined (" + reason(errno) + ")"};
  } else if (!S_ISREG(st.st_mode)) {
    r = {Status::NotAFile, "", std::string("is ") + kindOf(st.st_mode) + ", not a file"};
  } else {
    // The descriptor now belongs to the caller; the other branches fall through to the close.
    return fd;
  }
  ::close(fd);
  return -1;
}

}  // namespace

BoundedFile::Result BoundedFile::read(const std::filesystem::path& file, std::size_t mostBytes, Links links) {
  Result r;
  struct stat st {};
  int fd = openFile(file, links, r, st);
  if (fd < 0) return r;
  if (static_cast<unsigned long long>(st.st_size) > mostBytes) {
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
        // Assigning a whole Result also drops the bytes gathered so far, so a failed read hands
        // out no partial text.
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

BoundedFile::Result BoundedFile::readInto(const std::filesystem::path& file, std::size_t size,
                                          const std::function<std::span<char>(std::size_t at)>& into, Links links) {
  Result r;
  struct stat st {};
  int fd = openFile(file, links, r, st);
  if (fd < 0) return r;
  // With 100 bytes expected, 120 gives TooLarge and 80 gives Unreadable.
  auto sizeWrong = [&](unsigned long long has) {
    return Result{has > size ? Status::TooLarge : Status::Unreadable, "",
                  "holds " + std::to_string(has) + " bytes, not the " + std::to_string(size) + " expected"};
  };
  if (static_cast<unsigned long long>(st.st_size) != size) {
    r = sizeWrong(static_cast<unsigned long long>(st.st_size));
    ::close(fd);
    return r;
  }
  r.status = Status::Read;
  std::size_t at = 0;
  while (at < size) {
    std::span<char> place = into(at);
    if (place.empty()) {
      r = {Status::Unreadable, "", "does not hold what was expected"};
      break;
    }
    // A place larger than what remains is filled in part: at offset 90 of 100, a place of 64 takes
    // 10 bytes.
    std::size_t want = std::min(place.size(), size - at), got = 0;
    int err = 0;
    while (got < want) {
      ssize_t n = ::read(fd, place.data() + got, want - got);
      if (n < 0 && errno == EINTR) continue;
      // Kept at once, since a later call may change errno. End of file leaves `err` at 0, which
      // tells a short file from a failed read.
      if (n < 0) err = errno;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    at += got;
    if (err != 0) {
      r = {Status::Unreadable, "", "cannot be read (" + reason(err) + ")"};
      break;
    }
    if (got < want) {
      r = sizeWrong(at);  // cut while it was read
      break;
    }
  }
  // Grown while it was read: not the file that was asked for.
  char more = 0;
  // One byte past the expected end is enough to show growth. The places already filled keep their
  // data, so the caller must go by the status.
  if (r.status == Status::Read && ::read(fd, &more, 1) > 0) r = sizeWrong(size + 1);
  ::close(fd);
  return r;
}

}  // namespace silabeo
