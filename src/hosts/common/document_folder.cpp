/*
 * Maps document names to text files in one folder and reads, replaces or exports them. Each name
 * is checked before it becomes part of a path. Reads go through BoundedFile, and a file it cannot
 * accept is moved out of the way; writes go through AtomicFile. Failures are logged here, and the
 * caller gets an empty result or false.
 */
#include "hosts/common/document_folder.h"

#include <system_error>

#include "hosts/common/atomic_file.h"
#include "hosts/common/bounded_file.h"
#include "hosts/common/set_aside.h"

namespace silabeo {

namespace fs = std::filesystem;

namespace {

// Names come from the game, but a name is never allowed to reach outside the folder.
bool plainName(const std::string& name, bool dots) {
  // Refusing a leading dot rules out "." and ".." as well as hidden files.
  if (name.empty() || name.size() > 64 || name[0] == '.') return false;
  for (char c : name) {
    // Slashes and backslashes are not in the set, so a name cannot hold a path.
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              (dots && c == '.');
    if (!ok) return false;
  }
  return true;
}

}  // namespace

DocumentFolder::DocumentFolder(fs::path folder, Log& log) : folder_(std::move(folder)), log_(log) {}

// Does not check the name: read() and write() do that before they call it.
fs::path DocumentFolder::pathOf(const std::string& name) const { return folder_ / (name + ".txt"); }

void DocumentFolder::setAside(const fs::path& file, const std::string& why) {
  std::string failure;
  if (auto kept = SetAside::keep(file, failure))
    log_.error("DocumentFolder: " + file.string() + " " + why + "; kept as " + kept->string());
  else
    log_.error("DocumentFolder: " + file.string() + " " + why + "; it could not be set aside (" + failure + ")");
}

std::optional<std::string> DocumentFolder::read(const std::string& name) {
  if (!plainName(name, false)) {
    log_.error("DocumentFolder: no document may be called \"" + name + "\"");
    return std::nullopt;
  }
  fs::path file = pathOf(name);
  BoundedFile::Result got = BoundedFile::read(file, kMaxBytes);
  // A missing document is normal, so nothing is logged or set aside.
  if (got.status == BoundedFile::Status::Absent) return std::nullopt;
  if (got.status != BoundedFile::Status::Read) {
    setAside(file, got.status == BoundedFile::Status::TooLarge ? "is far too large (" + got.why + ")" : got.why);
    return std::nullopt;
  }
  // A text editor may have put a byte-order mark in front: it is no part of the text.
  if (got.bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) got.bytes.erase(0, 3);
  // The move is spelled out because a member of a local object is not moved on return by itself.
  return std::move(got.bytes);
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
  // An export never replaces an earlier one: the same minute's second export is name-2.csv.
  fs::path first = folder_ / name, file = first;
  std::string error;
  bool taken = false;
  // Creating the file is itself the test for a free name, so no other program can take it between
  // a check and the write. If notas.csv is taken, notas-2.csv is tried, then notas-3.csv, up to
  // notas-999.csv.
  for (int n = 2; !AtomicFile::write(file, text, error, AtomicFile::Durability::Kept, AtomicFile::Mode::New, &taken);
       ++n) {
    // A failure other than a taken name would not be cured by another number, so it ends the
    // search.
    if (!taken || n > kMostExports) {
      log_.error("DocumentFolder: " + error + "; nothing was exported");
      return "";
    }
    // Built from the first name each time, so the numbers do not pile up as name-2-3.
    file = folder_ / (first.stem().string() + "-" + std::to_string(n) + first.extension().string());
  }
  std::error_code ec;
  fs::path full = fs::absolute(file, ec);
  // If the absolute path cannot be had, the path as built is given; the export itself has
  // succeeded.
  log_.info("DocumentFolder: exported " + (ec ? file : full).string());
  return (ec ? file : full).string();
}

}  // namespace silabeo
