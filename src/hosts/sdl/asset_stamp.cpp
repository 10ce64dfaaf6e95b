/*
 * Hashes the path, size and change time of the files to check into one fingerprint, and keeps it
 * in a small text file with the clip lengths. A caller takes the fingerprint first, then passes it
 * to read, which gives lengths back only if the stored one is equal, or to write once the files
 * have passed. The text has a header line of version and fingerprint, then one line per clip with
 * a tab before its seconds. Whatever read cannot accept counts as no stamp.
 */
#include "hosts/sdl/asset_stamp.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <system_error>

#include <sys/stat.h>

#include "hosts/common/atomic_file.h"
#include "hosts/common/bounded_file.h"
#include "hosts/common/clip_files.h"

namespace silabeo {

namespace fs = std::filesystem;

namespace {

// Goes into both the hash and the header, so changing it makes read turn down every stamp written
// before.
constexpr const char* kVersion = "silabeo asset stamp 2";
constexpr std::uintmax_t kLargestStamp = 1u << 20;

void add(std::uint64_t& h, const std::string& s) {
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  h = (h ^ 0xFF) * 1099511628211ull;  // a separator, so that "ab"+"c" differs from "a"+"bc"
}

// The path is hashed even when the file is absent, so a file that appears, vanishes or stops being
// a regular file changes the result.
void addFile(std::uint64_t& h, const fs::path& file) {
  add(h, file.string());
  // One look at the file for both its size and its time: a start makes hundreds of them.
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    add(h, "missing");
    return;
  }
  add(h, std::to_string(st.st_size) + "@" + std::to_string(st.st_mtim.tv_sec) + "." +
             std::to_string(st.st_mtim.tv_nsec));
}

}  // namespace

std::string AssetStamp::fingerprint(const std::vector<std::string>& pictures, const std::vector<std::string>& clips,
                                    const fs::path& assets, const fs::path& ownVoices) {
  std::uint64_t h = 14695981039346656037ull;
  add(h, kVersion);
  // The set sorts and drops duplicates, so the order and repetition of the caller's names do not
  // alter the fingerprint.
  std::set<std::string> names(pictures.begin(), pictures.end());
  for (const auto& p : names) addFile(h, assets / "pictures" / (p + ".svg"));
  addFile(h, assets / "voices.tsv");
  Log quiet;
  ClipFiles files(assets, ownVoices, quiet);
  names = std::set<std::string>(clips.begin(), clips.end());
  for (const auto& c : names) {
    // The name is hashed besides the path, or "no file" would not tell which clip lacks one.
    add(h, c);
    auto file = files.find(c);
    if (file) addFile(h, *file);
    else add(h, "no file");
  }
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

std::optional<std::map<std::string, float>> AssetStamp::read(const fs::path& file, const std::string& fingerprint) {
  BoundedFile::Result got = BoundedFile::read(file, kLargestStamp);
  if (got.status != BoundedFile::Status::Read) return std::nullopt;
  std::istringstream in(got.bytes);
  std::string line;
  if (!std::getline(in, line) || line != std::string(kVersion) + " " + fingerprint) return std::nullopt;
  std::map<std::string, float> lengths;
  while (std::getline(in, line)) {
    // The last tab splits the line; at position 0 the name would be empty. One bad line discards
    // the whole stamp.
    std::size_t tab = line.rfind('\t');
    if (tab == std::string::npos || tab == 0) return std::nullopt;
    char* end = nullptr;
    float seconds = std::strtof(line.c_str() + tab + 1, &end);
    // Written as !(seconds > 0) so that NaN is refused along with zero and negatives.
    if (end == line.c_str() + tab + 1 || *end != '\0' || !(seconds > 0)) return std::nullopt;
    lengths[line.substr(0, tab)] = seconds;
  }
  return lengths;
}

bool AssetStamp::write(const fs::path& file, const std::string& fingerprint,
                       const std::map<std::string, float>& lengths) {
  std::ostringstream text;
  text << kVersion << ' ' << fingerprint << '\n';
  for (const auto& [clip, seconds] : lengths) {
    // Either character would break the line format, so nothing is written at all.
    if (clip.find('\n') != std::string::npos || clip.find('\t') != std::string::npos) return false;
    char buf[32];
    // Nine significant digits bring a float back exactly: 0.1f is written as 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(seconds));
    text << clip << '\t' << buf << '\n';
  }
  std::string why;
  return AtomicFile::write(file, text.str(), why, AtomicFile::Durability::Cache);
}

}  // namespace silabeo
