/*
 * Builds the ordered list of font files to try: a configured file if it exists, then at most one
 * Andika face per folder. candidates() puts assets/fonts ahead of the folders its caller passes
 * and asks andikaIn() for the best face in each. A folder that is missing or holds no match adds
 * nothing.
 */
#include "hosts/sdl/font_file.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace silabeo {

namespace fs = std::filesystem;

namespace {

// The upright regular face of any Andika file in a folder (names differ between releases).
fs::path andikaIn(const fs::path& dir) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return {};
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    std::string n = entry.path().filename().string();
    if (n.rfind("Andika", 0) == 0 && entry.path().extension() == ".ttf") found.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes the choice repeatable.
  std::sort(found.begin(), found.end());
  // The suffix is the outer loop, so its rank beats name order: Andika-Regular.ttf wins although
  // Andika-R.ttf sorts before it.
  for (const char* face : {"-Regular.ttf", "-R.ttf", "Andika.ttf"})
    for (const auto& p : found)
      if (p.filename().string().ends_with(face)) return p;
  // With none of those endings, Andika-Medium.ttf is taken here although Andika-Bold.ttf sorts
  // first.
  for (const auto& p : found) {
    std::string n = p.filename().string();
    if (n.find("Bold") == std::string::npos && n.find("Italic") == std::string::npos) return p;
  }
  return found.empty() ? fs::path() : found.front();
}

}  // namespace

std::vector<fs::path> FontFile::systemFolders() {
  return {"/usr/share/fonts/truetype/andika", "/usr/local/share/fonts/truetype/andika", "/usr/share/fonts/andika",
          "/usr/local/share/fonts"};
}

std::vector<fs::path> FontFile::candidates(const std::string& setting, const fs::path& assets,
                                           const std::vector<fs::path>& folders, Log& log) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!setting.empty()) {
    if (fs::is_regular_file(setting, ec))
      out.emplace_back(setting);
    else
      log.error("FontFile: font.file names " + setting + ", which is not a file; looking for Andika");
  }
  std::vector<fs::path> dirs{assets / "fonts"};
  dirs.insert(dirs.end(), folders.begin(), folders.end());
  for (const auto& d : dirs)
    if (fs::path p = andikaIn(d); !p.empty()) out.push_back(p);
  if (out.empty()) log.error("FontFile: no font found: install Debian's fonts-sil-andika or set font.file; text is not drawn");
  return out;
}

}  // namespace silabeo
