#include "games/kit/Voz.h"

#include "engine/text.h"

namespace silabeo {

bool Voz::esLinea(const std::string& clip) {
  for (const char* linea : {"hola", "adios", "calificar", "sin_internet", "fin_juego"})
    if (clip == linea) return true;
  for (const char* prefijo : {"intro_", "pregunta_", "instruccion_", "otra_vez"})
    if (text::startsWith(clip, prefijo)) return true;
  // Praise is "bien1" to "bien5"; "bien" alone is the right-answer chime.
  return clip.size() == 5 && text::startsWith(clip, "bien") && clip[4] >= '0' && clip[4] <= '9';
}

void Voz::instala(App& app) { app.audio().setLineRule(&Voz::esLinea); }

}  // namespace silabeo
