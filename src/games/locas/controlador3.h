// Runs the turns of game 3 ("locas"): draws each word and shows it with a syllable missing.
// It builds the word catalogue, sets up each turn (picture, gapped word, drop target, four
// option cards), keeps the turn's clock and, after ten turns, shows the results board.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/class_field.h"
#include "games/kit/Mresultado.h"
#include "parents/SegunLoQueSabe.h"

namespace silabeo {

class controlador3 : public ComponentOf<controlador3> {
 public:
  Ref<GameObject> numero;
  Ref<GameObject> Interrogacion;
  std::vector<Ref<GameObject>> elementoMono;
  std::vector<std::string> silabas;
  std::vector<int> silabasNum;
  std::vector<std::string> silabasCortas;
  std::vector<std::string> sil;
  Ref<GameObject> bur;
  // The object whose label shows the word with its gap: the drop target itself.
  Ref<GameObject> text;
  std::string el;
  Ref<GameObject> propInstances;
  Ref<GameObject> comenzar;
  std::vector<AudioClip> sonidos;
  int cant = 0;
  Ref<GameObject> resultado;
  Ref<Mresultado> resul;
  std::map<std::string, int> hashtable;
  std::array<Ref<GameObject>, 4> opciones;

  static inline ClassField<float> timer{10.0f};
  static inline ClassField<int> valor{0};
  static inline ClassField<Ref<GameObject>> gameObjectActivo{Ref<GameObject>()};
  static inline ClassField<bool> comen{false};

  void awake() override;
  void update() override;
  // The turn's clock counts unseen: only an answer reads it.
  double nextChange() const override { return kNever; }
  void skipped(int frames, float dt) override;

  void cargaEle();
  void iniciar();
  int numAleatorio(std::vector<int>& list);

 private:
  void cargaElemnetos();
  void armaCatalogo();
  void rellenoOpciones(const std::string& texto);
  std::string obtengoSilaba(std::vector<std::string>& sil, const std::vector<std::string>& strArr);
  void ocultaNumeros(bool valor);
  void habilitaColliderNumeros(bool valor);
  void eliminaClone();
  void recogeTarjetas();
  void muestraBoton(bool visible);
  // Says the turn's word once the question has been asked: the child hears what to complete.
  void diPalabra();

  std::optional<SegunLoQueSabe::Estado> segun_;  // what the child knows, while they draw by it
  std::vector<std::size_t> hechas_;              // this game's words so far, as indexes of `silabas`
};

}  // namespace silabeo
