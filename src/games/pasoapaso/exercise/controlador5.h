// Runs game 4's complete-the-word exercise: in cycles of five turns, one per syllable of the
// chosen family, it shows a word with that syllable as a magenta gap and writes the
// family's five syllables on the five cards, in the letter case the child picked.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/class_field.h"
#include "games/pasoapaso/controlador4.h"
#include "parents/SegunLoQueSabe.h"

namespace silabeo {

class controlador5 : public ComponentOf<controlador5> {
 public:
  static inline ClassField<bool> comen{false};
  // "Ma" for upper-case cards, anything else for lower case.
  static inline ClassField<std::string> estadoSilaba{std::string("Mi")};
  static inline ClassField<std::string> SilabaActiva{std::string()};
  static inline ClassField<Ref<GameObject>> gameObjectActivo{Ref<GameObject>()};
  static inline ClassField<float> timer{10.0f};

  Ref<controlador4> contro;
  std::vector<std::string> silabasCortas;
  std::vector<int> silabasNum;
  int silabaActiva = 0;
  std::vector<Ref<GameObject>> elementos;
  std::vector<int> elementosNum;
  std::vector<int> silabasNumDinamico;
  std::vector<std::string> sil;
  Ref<GameObject> propInstances;
  std::array<Ref<GameObject>, 5> opciones;
  AudioClip intruccion;

  void update() override;
  // The turn's clock counts unseen: only an answer reads it.
  double nextChange() const override { return kNever; }
  void skipped(int frames, float dt) override;

  void cargaEle();
  void cargaElemnetos();
  void iniciar();
  void obtengoElementos();
  void cargaSilabas();
  void rellenoOpciones(const std::string& texto);
  std::string obtengoSilaba(std::vector<std::string>& sil, const std::vector<std::string>& strArr);
  void sacaArreglo(const std::string& pos, std::vector<int>& strArr);
  std::string mayusMinus(const std::string& texto) const;
  int numAleatorio(std::vector<int>& list);
  void eliminaClone();
  void ocultaNumeros(bool valor);

 private:
  bool eligeSilaba();
  // Says the turn's word once the instruction is over: the child hears what to complete.
  void diPalabra();
  float instruccionHasta_ = 0;  // when the instruction of the exercise ends
  void muestraPalabra(int n);
  void recogeTarjetas();
  std::vector<GameObject*> palabras() const;
  // "Según lo que sabe": the place in silabasNum of the cycle's next syllable, and the place in
  // elementosNum of the turn's word.
  std::size_t eligeSilabaSegun() const;
  int eligePalabraSegun();

  std::optional<SegunLoQueSabe::Estado> segun_;  // what the child knows, while they draw by it
  std::optional<std::string> ultima_;            // the last word shown
};

}  // namespace silabeo
