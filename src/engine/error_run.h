// Logs a run of like errors (the broken lines of one file) without flooding the log: the
// first few in full, the rest as one line at the end ("... and 999,990 more").
#pragma once

#include <cstddef>
#include <string>

#include "engine/log.h"

namespace silabeo {

class ErrorRun {
 public:
  static constexpr std::size_t kShown = 10;

  // `rest` ends the summary line: "Historial: and 12 more broken entries" + rest.
  ErrorRun(Log& log, std::string prefix, std::string what, std::string rest = "", std::size_t shown = kShown);
  ~ErrorRun();
  ErrorRun(const ErrorRun&) = delete;
  ErrorRun& operator=(const ErrorRun&) = delete;

  void error(std::string text);
  // Says how many were not shown; the destructor does it when nobody did.
  void finish();
  std::size_t count() const { return count_; }

  // 999990 -> "999,990".
  static std::string grouped(std::size_t n);

 private:
  Log& log_;
  std::string prefix_, what_, rest_;
  std::size_t shown_, count_ = 0;
  bool finished_ = false;
};

}  // namespace silabeo
