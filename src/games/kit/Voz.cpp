#include "games/kit/Voz.h"

namespace silabeo {

bool Voz::esVoz(const std::string& clip) {
  // The generated effects of assets/sounds; everything else a scene plays is a voice.
  for (const char* efecto : {"bien", "mal", "campana", "aplauso"})
    if (clip == efecto) return false;
  return !clip.empty();
}

void Voz::instala(App& app) { app.audio().setSpeechRule(&Voz::esVoz); }

}  // namespace silabeo
