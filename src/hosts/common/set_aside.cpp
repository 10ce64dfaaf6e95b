#include "hosts/common/set_aside.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <tuple>

namespace silabeo {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kStampLength = 16;  // 20261224T050555Z

std::string prefixOf(const fs::path& file) { return file.filename().string() + ".bad-"; }

std::string stamp(std::time_t now) {
  std::tm t{};
  gmtime_r(&now, &t);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &t);
  return buf;
}

// A kept copy's place in time: its stamp, then the number that tells apart copies of one second.
struct Age {
  std::string stamp;
  unsigned long n = 1;  // the first of a second has no number
  fs::path path;
  bool operator<(const Age& o) const { return std::tie(stamp, n) < std::tie(o.stamp, o.n); }
};

std::optional<Age> ageOf(const fs::path& candidate, const std::string& prefix) {
  std::string name = candidate.filename().string();
  if (name.size() < prefix.size() + kStampLength || name.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  Age a{name.substr(prefix.size(), kStampLength), 1, candidate};
  std::string rest = name.substr(prefix.size() + kStampLength);
  if (rest.empty()) return a;
  if (rest.size() < 2 || rest[0] != '-' || rest.find_first_not_of("0123456789", 1) != std::string::npos)
    return std::nullopt;
  a.n = std::strtoul(rest.c_str() + 1, nullptr, 10);
  return a;
}

std::vector<Age> agesOf(const fs::path& file) {
  std::vector<Age> ages;
  std::error_code ec;
  fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::string prefix = prefixOf(file);
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (auto a = ageOf(it->path(), prefix)) ages.push_back(*a);
  std::sort(ages.begin(), ages.end());
  return ages;
}

}  // namespace

std::vector<fs::path> SetAside::copies(const fs::path& file) {
  std::vector<fs::path> out;
  for (const Age& a : agesOf(file)) out.push_back(a.path);
  return out;
}

std::optional<fs::path> SetAside::keep(const fs::path& file, std::string& why, std::size_t kept, std::time_t now) {
  std::error_code ec;
  std::string when = stamp(now);
  // Within one second the copies are numbered on from the newest, never into a freed name.
  unsigned long n = 0;
  for (const Age& a : agesOf(file))
    if (a.stamp == when) n = std::max(n, a.n);
  fs::path base = fs::path(file.string() + ".bad-" + when), target;
  do {
    ++n;
    target = n == 1 ? base : fs::path(base.string() + "-" + std::to_string(n));
  } while (fs::symlink_status(target, ec).type() != fs::file_type::not_found);
  fs::rename(file, target, ec);
  if (ec) {
    why = ec.message();
    return std::nullopt;
  }
  // The newest copies are the ones a person looks for; a folder someone put there is left alone.
  std::vector<Age> ages = agesOf(file);
  for (std::size_t i = 0; i + kept < ages.size(); ++i)
    if (fs::symlink_status(ages[i].path, ec).type() != fs::file_type::directory) fs::remove(ages[i].path, ec);
  return target;
}

}  // namespace silabeo
