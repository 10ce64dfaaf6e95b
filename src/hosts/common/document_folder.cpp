#include "hosts/common/document_folder.h"

#include <cstdio>
#include <system_error>

#include "hosts/common/atomic_file.h"

namespace silabeo {

namespace fs = std::filesystem;

namespace {

// Names come from the game, but a name is never allowed to reach outside the folder.
bool plainName(const std::string& name, bool dots) {
  if (name.empty() || name.size() > 64 || name[0] == '.') return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              (dots && c == '.');
    if (!ok) return false;
  }
  return true;
}

}  // namespace

DocumentFolder::DocumentFolder(fs::path folder, Log& log) : folder_(std::move(folder)), log_(log) {}

fs::path DocumentFolder::pathOf(const std::string& name) const { return folder_ / (name + ".txt"); }

void DocumentFolder::setAside(const fs::path& file, const std::string& why) {
  std::error_code ec;
  fs::path bad(file.string() + ".bad");
  fs::rename(file, bad, ec);
  if (ec)
    log_.error("DocumentFolder: " + file.string() + " " + why + "; it could not be set aside (" + ec.message() + ")");
  else
    log_.error("DocumentFolder: " + file.string() + " " + why + "; kept as " + bad.string());
}

std::optional<std::string> DocumentFolder::read(const std::string& name) {
  if (!plainName(name, false)) {
    log_.error("DocumentFolder: no document may be called \"" + name + "\"");
    return std::nullopt;
  }
  fs::path file = pathOf(name);
  std::error_code ec;
  if (!fs::exists(file, ec)) return std::nullopt;
  std::uintmax_t size = fs::file_size(file, ec);
  if (ec || size > kMaxBytes) {
    setAside(file, ec ? "cannot be measured" : "is far too large");
    return std::nullopt;
  }
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (f == nullptr) {
    setAside(file, "cannot be opened");
    return std::nullopt;
  }
  std::string text;
  char buf[8192];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && text.size() <= kMaxBytes) text.append(buf, n);
  bool bad = std::ferror(f) != 0;
  std::fclose(f);
  if (bad) {
    setAside(file, "cannot be read");
    return std::nullopt;
  }
  return text;
}

bool DocumentFolder::write(const std::string& name, const std::string& text) {
  if (!plainName(name, false)) {
    log_.error("DocumentFolder: no document may be called \"" + name + "\"");
    return false;
  }
  std::string error;
  if (AtomicFile::write(pathOf(name), text, error)) return true;
  log_.error("DocumentFolder: " + error + "; the stored " + name + " is unchanged");
  return false;
}

std::string DocumentFolder::exportFile(const std::string& name, const std::string& text) {
  if (!plainName(name, true)) {
    log_.error("DocumentFolder: no exported file may be called \"" + name + "\"");
    return "";
  }
  fs::path file = folder_ / name;
  std::string error;
  if (!AtomicFile::write(file, text, error)) {
    log_.error("DocumentFolder: " + error + "; nothing was exported");
    return "";
  }
  std::error_code ec;
  fs::path full = fs::absolute(file, ec);
  log_.info("DocumentFolder: exported " + (ec ? file : full).string());
  return (ec ? file : full).string();
}

}  // namespace silabeo
