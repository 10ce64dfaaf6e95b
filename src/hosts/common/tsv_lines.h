// Splits the text of a tab-separated index file (voices.tsv, promotions.tsv) into lines.
// An editor's byte-order mark and CR line ends are dropped, empty lines skipped, and each
// line keeps its number for the messages about it.
#pragma once

#include <string>
#include <vector>

namespace silabeo {

struct TsvLine {
  int number = 0;  // from 1
  std::string text;
  std::vector<std::string> fields;
};

class TsvLines {
 public:
  static std::vector<TsvLine> of(const std::string& text);
};

}  // namespace silabeo
