// The results board: words, failed attempts and seconds per syllable count (1 to 4),
// kept as "W-A-S-K" records and written onto the four board rows at the end of a game.
#pragma once

#include <map>
#include <string>

#include "engine/app.h"
#include "parents/AnotaPartida.h"

namespace silabeo {

class Mresultado : public ComponentOf<Mresultado> {
 public:
  std::map<int, std::string> Resultado;

  void awake() override { inicializa(); }

  void inicializa();
  void carga(int silaba, int cantPalabra, int intentos, float tiempo);
  void muestraResultado();
  // The word the turn now asks about, for the progress history.
  void palabraActual(const std::string& palabra) { anota_.palabra(palabra); }
  // The syllable of that word the turn asks for, when it asks for one.
  void silabaActual(const std::string& silaba) { anota_.silaba(silaba); }
  // The answers of the game so far (the records get them when it ends).
  const std::vector<AnswerRecord>& respuestas() const { return anota_.respuestas(); }
  // A game with no board (game 4's round) hands its words to the history and starts afresh.
  void entrega();

  struct Cifras {
    int palabras = 0;
    int intentos = 0;
    float segundos = 0;
  };
  // The figures of one record, read back as the board reads them.
  Cifras cifras(int silaba) const;
  // Whole seconds as the board shows them: nearest, a half going to the even neighbour.
  static long redondea(float segundos);

 private:
  std::array<Partida::Fila, 4> filas() const;
  AnotaPartida anota_;
};

}  // namespace silabeo
