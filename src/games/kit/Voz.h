// What the game says: every clip but the few effects (chimes, the soft wrong sound, the
// bell, applause) is speech, and speech that starts stops the speech still sounding.
#pragma once

#include <string>

#include "engine/app.h"

namespace silabeo {

class Voz {
 public:
  // Sentences, words, clapped words, syllables and letters are speech; effects are not.
  static bool esVoz(const std::string& clip);
  // Gives the run's audio the rule; each scene does so as it is built.
  static void instala(App& app);
};

}  // namespace silabeo
