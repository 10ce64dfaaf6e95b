// The game's spoken lines (instructions, prompts, praise, try-again, greetings and
// goodbyes): a new line stops the one still playing. Syllables, words and effects are not lines.
#pragma once

#include <string>

#include "engine/app.h"

namespace silabeo {

class Voz {
 public:
  static bool esLinea(const std::string& clip);
  // Gives the run's audio the rule; each scene does so as it is built.
  static void instala(App& app);
};

}  // namespace silabeo
