/*
 * Turns a tab-separated file into picture and text pairs in file order: read() fetches the bytes
 * within a limit, and parse() checks each line, using origin only to name the source in the log.
 */
#include "hosts/common/promotions.h"

#include "hosts/common/bounded_file.h"
#include "hosts/common/tsv_lines.h"
#include "hosts/common/voice_manifest.h"

namespace silabeo {

std::vector<Promotion> Promotions::read(const std::filesystem::path& file, Log& log) {
  BoundedFile::Result got = BoundedFile::read(file, kMostBytes);
  if (got.status != BoundedFile::Status::Read) {
    log.error("Promotions: " + file.string() + " " + (got.why.empty() ? "is missing" : got.why) +
              "; the house ads have nothing to show");
    return {};
  }
  return parse(got.bytes, file.string(), log);
}

std::vector<Promotion> Promotions::parse(const std::string& text, const std::string& origin, Log& log) {
  std::vector<Promotion> out;
  for (const TsvLine& line : TsvLines::of(text)) {
    // The field count is tested first because the later tests index both fields. A third field
    // rejects the line just as a missing one does.
    if (line.fields.size() != 2 || !plainFileStem(line.fields[0]) || line.fields[1].empty()) {
      log.error("Promotions: " + origin + " line " + std::to_string(line.number) +
                ": expected picture<TAB>text; skipped");
      continue;
    }
    out.push_back({line.fields[0], line.fields[1]});
  }
  return out;
}

}  // namespace silabeo
