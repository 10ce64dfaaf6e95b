/*
 * Hands each line to the sink first, then stores it in a bounded history that the exact-match
 * searches scan.
 */
#include "engine/log.h"

#include <algorithm>

namespace silabeo {

void Log::write(LogLevel level, std::string text) {
  LogLine line{level, std::move(text)};
  if (sink_) sink_(line);
  // At 20000 lines the oldest 10000 go together, so the costly shift is rare.
  if (lines_.size() >= kKeep) lines_.erase(lines_.begin(), lines_.begin() + kKeep / 2);
  lines_.push_back(std::move(line));
}

bool Log::contains(const std::string& text) const { return count(text) > 0; }

int Log::count(const std::string& text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const LogLine& l) { return l.text == text; }));
}

}  // namespace silabeo
