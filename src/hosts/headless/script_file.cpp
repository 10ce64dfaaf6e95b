/*
 * Reads a path in one bounded call and hands back either its bytes, unchanged, or an error message
 * with the text left empty.
 */
#include "hosts/headless/script_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace silabeo {

ScriptFile ScriptFile::read(const std::string& path) {
  ScriptFile out;
  auto fail = [&](const std::string& why) {
    out.error = "the script file \"" + path + "\" " + why;
    return out;
  };
  if (path.empty()) {
    out.error = "--script needs a file name";
    return out;
  }
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return fail("is a folder");
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot be read");
  // Pipes and devices are read too (a script may come from another program), within the bound.
  std::string text(kMaxBytes + 1, '\0');
  // Asking for one byte past the bound tells a file of exactly kMaxBytes from a larger one. A
  // shorter file sets eofbit and failbit but not badbit, so gcount gives its length.
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return fail("cannot be read");
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxBytes) return fail("is larger than " + std::to_string(kMaxBytes >> 20) + " MiB");
  out.text = std::move(text);
  return out;
}

}  // namespace silabeo
