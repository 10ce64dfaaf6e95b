/*
 * Encodes a surface to PNG through an SDL stream whose callbacks work on a string, then copies
 * that string to the file with stdio. The string and the stream position are locals of the writing
 * call, reached through the stream's two user pointers, so both must outlive the stream. No file
 * is opened until the encoding has succeeded.
 */
#include "hosts/sdl/png_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "hosts/sdl/image_library.h"

namespace silabeo {

namespace {

// An SDL stream that appends what is written to a string.
struct Sink {
  static Sint64 size(SDL_RWops* rw) { return static_cast<Sint64>(of(rw).size()); }
  static Sint64 seek(SDL_RWops* rw, Sint64 offset, int whence) {
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? pos(rw) : static_cast<Sint64>(of(rw).size());
    Sint64 to = base + offset;
    if (to < 0) return -1;
    pos(rw) = to;
    return to;
  }
  static size_t read(SDL_RWops*, void*, size_t, size_t) { return 0; }
  static size_t write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    std::string& s = of(rw);
    auto at = static_cast<std::size_t>(pos(rw));
    std::size_t n = size * count;
    // Grows only when the write ends past the end, so going back overwrites in place. With 10
    // bytes held and the position at 14, writing 4 resizes to 18 and leaves bytes 10 to 13 zero.
    if (s.size() < at + n) s.resize(at + n);
    std::memcpy(s.data() + at, data, n);
    pos(rw) = static_cast<Sint64>(at + n);
    return count;
  }
  static int close(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
  }
  static std::string& of(SDL_RWops* rw) { return *static_cast<std::string*>(rw->hidden.unknown.data1); }
  static Sint64& pos(SDL_RWops* rw) { return *static_cast<Sint64*>(rw->hidden.unknown.data2); }
};

}  // namespace

bool PngFile::write(SDL_Surface& picture, const std::filesystem::path& file, std::string& why) {
  std::string bytes;
  Sint64 position = 0;
  const ImageLibrary* image = ImageLibrary::get();
  if (image == nullptr) {
    why = ImageLibrary::why();
    return false;
  }
  SDL_RWops* rw = SDL_AllocRW();
  if (rw == nullptr) {
    why = SDL_GetError();
    return false;
  }
  rw->size = Sink::size;
  rw->seek = Sink::seek;
  rw->read = Sink::read;
  rw->write = Sink::write;
  rw->close = Sink::close;
  rw->hidden.unknown.data1 = &bytes;
  rw->hidden.unknown.data2 = &position;
  // The 1 hands the stream over to be closed, which frees it through Sink::close; freeing it here
  // too would be a double free.
  if (image->savePngRw(&picture, rw, 1) != 0 || bytes.empty()) {
    why = std::string("the picture cannot be made (") + SDL_GetError() + ")";
    return false;
  }
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (f == nullptr) {
    why = std::strerror(errno);
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Saved at once, since the flush and close below may change errno; the first failure is the one
  // reported.
  int err = ok ? 0 : errno;
  if (std::fflush(f) != 0 && ok) {
    ok = false;
    err = errno;
  }
  // fclose stands before the test of ok so that the file is closed even after an earlier failure.
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    why = std::strerror(err != 0 ? err : EIO);
    std::error_code ec;
    // Only a regular file is removed: a path that names a device must not lose its node.
    if (std::filesystem::is_regular_file(file, ec)) std::filesystem::remove(file, ec);
  }
  return ok;
}

}  // namespace silabeo
