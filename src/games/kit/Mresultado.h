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
  AnotaPartida anota_;
};

}  // namespace silabeo
