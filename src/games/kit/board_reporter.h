// Writes the results board to the transcript each time it appears.
// One line per row, "board Mono W A S Seg", as the child sees it.
#pragma once

#include "engine/fingers.h"

namespace silabeo {

class BoardReporter {
 public:
  explicit BoardReporter(Fingers& driver) : driver_(driver) {}
  // After every frame.
  void check();

 private:
  Fingers& driver_;
  bool shown_ = false;
};

}  // namespace silabeo
