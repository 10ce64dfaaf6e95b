// The parents' screen: reads the history once it opens, shows one game's charts, words to
// hear again and days played, exports the history as CSV and clears it after a second yes.
#pragma once

#include <string>
#include <vector>

#include "engine/app.h"
#include "parents/Partida.h"

namespace silabeo {

class PanelPadres : public ComponentOf<PanelPadres> {
 public:
  // ---- authored by the scene ----
  Ref<GameObject> barras;  // carries GraficaBarras
  Ref<GameObject> linea;   // carries GraficaLinea
  std::vector<Ref<GameObject>> pestanas;  // "pestana_<game>", one per game the history keeps
  std::vector<Ref<GameObject>> filasRepetir;
  std::vector<Ref<GameObject>> filasDias;
  Ref<GameObject> vacio;      // shown over the charts while a game has no history (or none was kept)
  Ref<GameObject> total;      // how many games of this game are kept
  Ref<GameObject> mensaje;    // what the last action did, else what the device did not keep
  Ref<GameObject> confirmacion;  // the second question before clearing
  Ref<GameObject> voces;         // to the own-voice screen, where the host can record
  std::string juego = "cuenta";

  void start() override;

  void elige(const std::string& juego);
  void exporta();
  void pideBorrar();
  void borra();
  void noBorra();

  // What the screen shows now, for the tests' eyes as much as the grown-up's.
  const std::vector<Partida>& historia() const { return historia_; }

 private:
  void muestra();
  void dice(const std::string& texto);
  std::vector<Partida> historia_;
  std::string texto_;  // what the last action said ("" once another game is chosen)
  std::string vacioTexto_;  // the scene's words for a game with no history
};

}  // namespace silabeo
