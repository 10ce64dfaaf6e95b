// Reads a small file the user may have broken: never blocks, never reads more than a bound.
// A pipe, a device or a folder in the file's place is told apart from a file, not opened for data.
#pragma once

#include <cstddef>
#include <filesystem>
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

  static Result read(const std::filesystem::path& file, std::size_t mostBytes);
};

}  // namespace silabeo
