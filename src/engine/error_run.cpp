/*
 * Each error is counted, but only the first shown_ go straight to the log; finish turns the
 * surplus into one line and does so once.
 */
#include "engine/error_run.h"

namespace silabeo {

ErrorRun::ErrorRun(Log& log, std::string prefix, std::string what, std::string rest, std::size_t shown)
    : log_(log), prefix_(std::move(prefix)), what_(std::move(what)), rest_(std::move(rest)), shown_(shown) {}

ErrorRun::~ErrorRun() { finish(); }

void ErrorRun::finish() {
  if (finished_) return;
  finished_ = true;
  if (count_ > shown_) log_.error(prefix_ + "and " + grouped(count_ - shown_) + " more " + what_ + rest_);
}

void ErrorRun::error(std::string text) {
  if (count_++ < shown_) log_.error(prefix_ + std::move(text));
}

std::string ErrorRun::grouped(std::size_t n) {
  std::string digits = std::to_string(n), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes wherever a multiple of three digits is left: in 12345, i = 2 leaves three,
    // giving 12,345.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace silabeo
