#include "games/kit/board_reporter.h"

namespace silabeo {

void BoardReporter::check() {
  static const char* const kRows[] = {"Mono", "Bisi", "Tris", "Poli"};
  // The rows are active only while the board is shown.
  bool shown = driver_.app().findWithTag(kRows[0]) != nullptr;
  if (shown && !shown_) {
    for (const char* tag : kRows) {
      GameObject* row = driver_.app().findWithTag(tag);
      if (row == nullptr) continue;
      std::string line = tag;
      for (int i = 1; i <= 3; ++i) {
        GameObject* cell = row->child(static_cast<std::size_t>(i));
        line += ' ';
        line += cell != nullptr && cell->label() != nullptr ? cell->label()->text : "-";
      }
      driver_.note("board", line);
    }
  }
  shown_ = shown;
}

}  // namespace silabeo
