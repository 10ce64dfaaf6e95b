/*
 * Builds the record of one game from the calls made during it. The order is empieza(), then for
 * each turn palabra(), silaba() if there is one, and cuenta(), and at the end termina(). The
 * answers gathered on the way get their date and game only in termina(), so respuestas() is
 * complete after it and until the next empieza().
 */
#include "parents/AnotaPartida.h"

#include "engine/calendar.h"
#include "parents/Dominio.h"

namespace silabeo {

void AnotaPartida::empieza() {
  hechas_.clear();
  respuestas_.clear();
  actual_.clear();
  silaba_.clear();
  fallo_ = false;
  terminada_ = false;
}

// Clears the syllable too, so silaba() has to come after this call.
void AnotaPartida::palabra(const std::string& palabra) {
  actual_ = Partida::limpiaPalabra(palabra);
  silaba_.clear();
  fallo_ = false;
}

void AnotaPartida::silaba(const std::string& silaba) { silaba_ = Partida::limpiaPalabra(silaba); }

void AnotaPartida::cuenta(int palabras, int intentos, float segundos) {
  // Before the return, so that a miss reported alone is remembered: cuenta(0, 1) and then
  // cuenta(1, 0) record the word as not right at the first try.
  if (intentos > 0) fallo_ = true;
  if (palabras <= 0) return;
  // A word with no name (a scene that told none) still counts on the board, not here.
  if (!actual_.empty()) {
    hechas_.push_back({actual_, !fallo_});
    if (silaba_.empty()) respuestas_.push_back({0, "", Dominio::kPalabra, actual_, !fallo_, segundos});
    else respuestas_.push_back({0, "", Dominio::kSilaba, Dominio::clave(silaba_), !fallo_, segundos});
  }
  actual_.clear();
  silaba_.clear();
  fallo_ = false;
}

std::optional<Partida> AnotaPartida::termina(App& app, const std::array<Partida::Fila, 4>& filas) {
  bool jugada = false;
  for (const auto& f : filas) jugada = jugada || f.palabras > 0 || f.intentos > 0;
  if (terminada_ || !jugada) return std::nullopt;
  terminada_ = true;
  Partida p;
  p.fecha = calendar::format(calendar::local(app.wallTime()));
  p.juego = Partida::juegoDeEscena(app.sceneName());
  p.filas = filas;
  p.palabras = hechas_;
  for (AnswerRecord& r : respuestas_) {
    r.unixSeconds = app.wallTime().unixSeconds;
    r.game = p.juego;
  }
  return p;
}

}  // namespace silabeo
