// What a step of a timed sequence waits for before the next step runs.
#pragma once

#include <functional>

namespace silabeo {

struct Wait {
  enum class Kind { Seconds, Until, End };
  Kind kind = Kind::End;
  float seconds = 0;
  std::function<bool()> condition;
};

inline Wait seconds(float s) { return Wait{Wait::Kind::Seconds, s, {}}; }
inline Wait until(std::function<bool()> condition) { return Wait{Wait::Kind::Until, 0, std::move(condition)}; }
// Ends the sequence after this step.
inline Wait done() { return Wait{}; }

using Step = std::function<Wait()>;

}  // namespace silabeo
