// Reads a small file the user may have broken: never blocks, never reads more than a bound.
// A pipe, a device or a folder in the file's place is told apart from a file, not opened for data.
// Every file the program reads comes in through here.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace silabeo {

class BoundedFile {
 public:
  enum class Status { Read, Absent, NotAFile, TooLarge, Unreadable };
  struct Result {
    Status status = Status::Absent;
    std::string bytes;  // the whole file when Read
    std::string why;    // what is wrong, in words a person can act on, unless Read or Absent
  };

  // Follow: a symbolic link is read through (the system's fonts are links). Refuse: a link in
  // the file's place is not a file (the user's own files are never links the program made).
  enum class Links { Follow, Refuse };

  static Result read(const std::filesystem::path& file, std::size_t mostBytes, Links links = Links::Follow);
  // A file of exactly `size` bytes, read straight where its parts belong (a kept picture's rows
  // into the picture) instead of into `bytes`: `into(at)` gives the place for the bytes from
  // offset `at` on, and may look at what was read before it; an empty place stops the read
  // (Unreadable). A file of any other size is not read at all.
  static Result readInto(const std::filesystem::path& file, std::size_t size,
                         const std::function<std::span<char>(std::size_t at)>& into, Links links = Links::Follow);
};

}  // namespace silabeo
