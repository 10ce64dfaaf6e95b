// A sound clip as game code sees it: a name and a length in seconds.
#pragma once

#include <string>

namespace silabeo {

struct AudioClip {
  std::string name;
  float length = 0;
  bool valid() const { return !name.empty(); }
  friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

}  // namespace silabeo
