// Presents a syllable family in game 4 ("pasoApaso"): the consonant, then each syllable
// fading in with its sound and the picture of a word that begins with it, which then
// shrinks onto its place on the board. Holds the chosen family for the exercise.
#pragma once

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/class_field.h"

namespace silabeo {

class controlador4 : public ComponentOf<controlador4> {
 public:
  // The chosen family: its five syllables in vowel order, then the consonant alone.
  static inline ClassField<std::vector<std::string>> silaba{std::vector<std::string>{}};

  std::vector<Ref<GameObject>> letras;
  std::vector<Ref<GameObject>> objetos;
  std::vector<AudioClip> sonidoSilaba;
  std::vector<AudioClip> sonidoActivos;
  std::vector<std::string> nombres_el;
  Ref<GameObject> spriteActivo;
  bool fade = false;
  float startTime = 0;
  float minimum = 0;
  float maximum = 1;
  float duration = 2;
  Ref<GameObject> propInstances;

  void awake() override;
  void update() override;
  double nextChange() const override;

  void comenzar();
  void buscaSonido();
  void FadeIn(const std::vector<Ref<GameObject>>& etiquetas);
  void muestroElemento(const std::string& tex, GameObject* posObj);
  void minimisoElemento(GameObject* posObj);
  void stopAnimacion();
  void ocultaMuestra(const std::string& tag, bool valor);
  std::string sacarAcentos(const std::string& texto) const;

 private:
  void apareceEtiqueta(const std::vector<Ref<GameObject>>& etiquetas, std::size_t k, const std::string& texto);
  void suena(std::size_t k);
  void limpiaPresentacion();
};

}  // namespace silabeo
