#include "hosts/common/tsv_lines.h"

#include <sstream>

namespace silabeo {

std::vector<TsvLine> TsvLines::of(const std::string& text) {
  std::vector<TsvLine> out;
  std::istringstream in(text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    TsvLine l{number, line, {}};
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
      l.fields.push_back(line.substr(from, tab - from));
    // What follows the last tab is a field even when empty, so a kept line has at least one.
    l.fields.push_back(line.substr(from));
    out.push_back(std::move(l));
  }
  return out;
}

}  // namespace silabeo
